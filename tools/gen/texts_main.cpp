// veldaro-texts: compiles the text catalogues into the program's text table.
//
//   veldaro-texts --font <font8.txt> --out <dir> [--code <dir>]... LANG=<catalogue>...
//
// The first catalogue given is the language 0 of the program, and so on; en is the reference
// (its keys, their order and its fit comments). --code names the directories whose sources use
// the texts: a key none of them names is a fault. Writes <dir>/texts/catalogue.h and .cpp (only
// when they change, so that nothing is rebuilt for nothing) and prints every fault as
// file:line:column; the status is 1 when there is one.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue.h"

using namespace gen;

namespace {

void writeIfChanged(const std::string& path, const std::string& content) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream old;
    old << in.rdbuf();
    if (in && old.str() == content) return;
    std::ofstream out(path, std::ios::binary);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string fontPath, outDir;
        std::vector<std::string> codeDirs, languages, files;
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            if ((a == "--font" || a == "--out" || a == "--code") && i + 1 < argc) {
                (a == "--font" ? fontPath : a == "--out" ? outDir : codeDirs.emplace_back()) =
                    argv[++i];
            } else if (a.find('=') != std::string::npos && a[0] != '-') {
                languages.push_back(a.substr(0, a.find('=')));
                files.push_back(a.substr(a.find('=') + 1));
            } else {
                std::fprintf(stderr, "veldaro-texts: unknown argument %s\n", a.c_str());
                return 2;
            }
        }
        int reference = -1;
        for (size_t i = 0; i < languages.size(); ++i)
            if (languages[i] == "en") reference = static_cast<int>(i);
        if (fontPath.empty() || outDir.empty() || reference < 0) {
            std::fprintf(stderr,
                         "usage: veldaro-texts --font FONT --out DIR [--code DIR]... en=FILE ...\n");
            return 2;
        }
        const Font font = loadFont(fontPath);
        std::vector<std::string> errors;
        const Catalogue c = compileCatalogues(languages, files, reference, font,
                                              namesInCode(codeDirs), errors);
        for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
        if (!errors.empty()) return 1;
        std::filesystem::create_directories(outDir + "/texts");
        writeIfChanged(outDir + "/texts/catalogue.h", catalogueHeader(c));
        writeIfChanged(outDir + "/texts/catalogue.cpp", catalogueSource(c));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veldaro-texts: %s\n", e.what());
        return 1;
    }
}
