#include "lessons/progress.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <type_traits>

#include "base/sound.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

constexpr const char* kHeader = "veldaro-progress";
constexpr int kVersion = 1;

std::string filePath;     // empty: the progress is not kept
std::string givenPath;    // as StartProgress was given it, also when not kept
std::string lastWritten;  // the text the file holds
bool writeFailed = false;  // said once on standard error
platform::FileLock lock;   // held while the progress is kept

int16_t get(const ProgressTable::Value& v) {
    return std::visit([](auto* p) { return static_cast<int16_t>(*p); }, v);
}

void set(const ProgressTable::Value& v, int16_t n) {
    std::visit([n](auto* p) { *p = static_cast<std::remove_reference_t<decltype(*p)>>(n); }, v);
}

std::string tableLine(const ProgressTable& t) {
    std::string line = t.name;
    bool flags = t.low == 0;
    for (int16_t limit : t.limits) flags = flags && limit == 1;
    if (flags) {
        line += ' ';
        for (const auto& v : t.values) line += static_cast<char>('0' + get(v));
    } else {
        for (const auto& v : t.values) line += ' ' + std::to_string(get(v));
    }
    return line;
}

// The values of a table's line (after its name), or false when they do not fit the table.
bool readValues(const ProgressTable& t, std::istringstream& in, std::vector<int16_t>& out) {
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    // A flag table comes as one string of digits.
    if (words.size() == 1 && t.values.size() > 1 && words[0].size() == t.values.size()) {
        const std::string digits = words[0];
        words.clear();
        for (char c : digits) words.emplace_back(1, c);
    }
    if (words.size() != t.values.size()) return false;
    for (size_t i = 0; i < words.size(); ++i) {
        const char* s = words[i].c_str();
        char* end = nullptr;
        errno = 0;
        const long n = std::strtol(s, &end, 10);
        if (errno != 0 || end == s || *end != '\0' || n < t.low || n > t.limits[i]) return false;
        out.push_back(static_cast<int16_t>(n));
    }
    return true;
}

}  // namespace

std::string UserProgressPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/veldaro/progress";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::string(home) + "/.local/share/veldaro/progress";
    return {};
}

std::string ProgressText() {
    std::string text = std::string(kHeader) + ' ' + std::to_string(kVersion) + '\n';
    for (const ProgressTable& t : ProgressTables()) text += tableLine(t) + '\n';
    for (const ProgressLine& l : ProgressLines())
        if (const std::string words = l.text(); !words.empty())
            text += l.name + (' ' + words) + '\n';
    return text;
}

std::string ReadProgress(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    std::istringstream head(line);
    std::string word;
    long version = 0;
    if (!(head >> word >> version) || word != kHeader || version < 1)
        return "not a progress file, ignored";
    if (version > kVersion)
        return "written by a newer Veldaro (version " + std::to_string(version) +
               "), left as it is";
    const std::vector<ProgressTable>& tables = ProgressTables();
    const std::vector<ProgressLine>& kinds = ProgressLines();
    std::vector<std::string> words(kinds.size());
    std::vector<int> numbers(kinds.size(), 0);
    int damaged = 0, number = 1, first = 0;
    auto damage = [&](int n) {
        if (damaged++ == 0 || n < first) first = n;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty()) continue;
        std::istringstream in(line);
        std::string name;
        in >> name;
        const ProgressTable* table = nullptr;
        for (const ProgressTable& t : tables)
            if (name == t.name) table = &t;
        size_t kind = kinds.size();
        for (size_t k = 0; k < kinds.size(); ++k)
            if (name == kinds[k].name) kind = k;
        std::vector<int16_t> values;
        if (table && readValues(*table, in, values)) {
            for (size_t i = 0; i < values.size(); ++i) set(table->values[i], values[i]);
        } else if (kind < kinds.size()) {
            std::getline(in >> std::ws, words[kind]);
            numbers[kind] = number;
        } else {
            damage(number);
        }
    }
    // The owned lines are taken once the tables are, which they may depend on.
    for (size_t k = 0; k < kinds.size(); ++k)
        if (!kinds[k].take(words[k])) damage(numbers[k]);
    if (damaged == 0) return {};
    return std::to_string(damaged) + " damaged line" + (damaged > 1 ? "s" : "") +
           " (the first is line " + std::to_string(first) + ") ignored, the rest taken";
}

const std::string& ProgressPath() {
    return givenPath;
}

void StartProgress(const std::string& path, bool load) {
    SoundSwitched = ProgressChanged;
    filePath = givenPath = path;
    writeFailed = false;
    lastWritten = ProgressText();  // nothing to write while nothing changed
    lock.release();
    if (path.empty()) return;
    // One copy of the program keeps the progress; a second one started meanwhile would write
    // over the first one's changes.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (!lock.take(path + ".lock")) {
        std::fprintf(stderr,
                     "veldaro: %s is in use by another copy of Veldaro, progress not kept\n",
                     path.c_str());
        filePath.clear();
        return;
    }
    if (!load) return;
    std::string text;
    const platform::ReadStatus read = platform::readFile(path, platform::kProgressLimit, text);
    if (read == platform::ReadStatus::missing) {
        // No file yet is a first run, nothing to tell; a file that is there and cannot be
        // opened is.
        if (errno != ENOENT)
            std::fprintf(stderr, "veldaro: cannot open %s (%s), starting afresh\n", path.c_str(),
                         std::strerror(errno));
        return;
    }
    if (read != platform::ReadStatus::ok) {
        std::fprintf(stderr, "veldaro: cannot read %s (%s), starting afresh\n", path.c_str(),
                     platform::readProblem(read, platform::kProgressLimit).c_str());
        return;
    }
    const std::string complaint = ReadProgress(text);
    if (!complaint.empty()) std::fprintf(stderr, "veldaro: %s: %s\n", path.c_str(), complaint.c_str());
    if (complaint.rfind("written by a newer", 0) == 0) filePath.clear();
    lastWritten = ProgressText();
    if (!complaint.empty()) lastWritten.clear();  // the next change mends the file
}

void ProgressChanged() {
    if (filePath.empty()) return;
    const std::string text = ProgressText();
    if (text == lastWritten) return;
    // Replaced in one step: a failure at any step leaves the old file whole.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(filePath).parent_path(), error);
    if (platform::replaceFile(filePath, text)) {
        lastWritten = text;
        writeFailed = false;
        platform::userFileSaved();
    } else if (!writeFailed) {
        writeFailed = true;
        std::fprintf(stderr, "veldaro: cannot write %s (%s), progress not kept\n", filePath.c_str(),
                     std::strerror(errno));
    }
}
