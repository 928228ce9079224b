// The lines of a replay script (see the README), put on the headless machine's script as they
// are read: veldaro-replay reads its scripts with it, and a fuzz target throws text at it.
#pragma once

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "platform/headless/headless.h"
#include "platform/keynames.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "textvga/charmap.h"

namespace replay {

namespace hl = platform::headless;

// Where shot lines write their pictures.
inline std::string outDir = ".";

inline size_t textsShown = 0;  // drawn texts already printed by a texts line
inline size_t cuesShown = 0;   // sound cues already printed

// The pointer's hot spot is 4 pixels right of and below the corner the mouse driver reports.
inline int driverX(int hotX) {
    return std::max(0, hotX - 4);
}
inline int driverY(int hotY) {
    return std::max(0, hotY - 4);
}

// A drawn text, in the font's ISO 8859-15, as UTF-8.
inline std::string utf8(const std::string& latin9) {
    std::string out;
    for (unsigned char c : latin9) {
        const char32_t u = latin9Unicode(c);
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | u >> 6);
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | u >> 12);
            out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

// The texts drawn since the last texts line, and the sound cues in their places ("cue right").
inline void printTexts() {
    const auto& all = hl::drawnTexts();
    const auto& cues = hl::playedCues();
    for (;; ++textsShown) {
        for (; cuesShown < cues.size() && cues[cuesShown].afterTexts <= textsShown; ++cuesShown)
            std::printf("cue %s\n", platform::cueName(cues[cuesShown].cue));
        if (textsShown == all.size()) break;
        const auto& t = all[textsShown];
        std::printf("%d %d %d %s\n", t.x, t.y, t.color, utf8(t.text).c_str());
    }
    std::fflush(stdout);
}

inline void printHash() {
    std::printf("hash %016" PRIx64 "\n", platform::screenHash());
    std::fflush(stdout);
}

inline void shot(const std::string& name) {
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    std::string path = outDir + "/" + name + ".png";
    if (!platform::captureScreen(path, 1)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

// Script lines put on the headless machine's script; the program runs only once every line
// has been read.
class Parser {
  public:
    explicit Parser(std::string file) : file_(std::move(file)) {}

    // Puts the line's events on the machine's script; false (with a message on stderr) when the
    // line is malformed.
    bool line(int lineNumber, const std::string& text) {
        number_ = lineNumber;
        std::istringstream in(text);
        std::string word;
        if (!(in >> word) || word[0] == '#') return true;
        std::vector<std::string> args;
        for (std::string a; in >> a;) args.push_back(a);
        if (word == "key" || word == "ctrl" || word == "alt" || word == "shift") {
            if (args.size() != 1) return refuse("'" + word + "' takes one key name");
            std::vector<int> codes = platform::keyCodes(word, args[0]);
            if (codes.empty()) return refuse("no key '" + word + " " + args[0] + "'");
            if (codes.size() == 2)
                hl::extended(codes[1]);
            else
                hl::key(codes[0]);
            return true;
        }
        if (word == "type") {
            std::string rest = text.substr(text.find("type") + 4);
            rest.erase(0, rest.find_first_not_of(" \t"));
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
            if (rest.empty()) return refuse("'type' needs the characters to type");
            for (char c : rest)
                if (c < 32 || c > 126) return refuse("'type' takes printable characters only");
            hl::text(rest);
            return true;
        }
        if (word == "click" || word == "press" || word == "release" || word == "move") {
            int x, y;
            if (args.size() != 2 || !number(args[0], 0, 323, x) || !number(args[1], 0, 203, y))
                return refuse("'" + word + "' takes X (0..323) and Y (0..203)");
            const int dx = driverX(x), dy = driverY(y);
            if (word == "click")
                hl::click(dx, dy);
            else if (word == "press")
                hl::pressAt(dx, dy);
            else if (word == "release")
                hl::releaseAt(dx, dy);
            else
                hl::mouseMove(dx, dy);
            return true;
        }
        if (word == "square") {
            const int file =
                args.size() == 1 && args[0].size() == 2 ? std::tolower(args[0][0]) - 'a' : -1;
            const int rank = file >= 0 ? args[0][1] - '1' : -1;
            if (file < 0 || file > 7 || rank < 0 || rank > 7)
                return refuse("'square' takes a square name, a1 to h8");
            // Asked for when the click is due: the board shown then may be turned.
            hl::clickWhere([square = static_cast<int16_t>(rank * 8 + file)] {
                int16_t x, y;
                ShownSquareCentre(square, x, y);
                return std::pair<int, int>{driverX(x), driverY(y)};
            });
            return true;
        }
        if (word == "wait") {
            int ms;
            if (args.size() != 1 || !number(args[0], 0, 86400000, ms))
                return refuse("'wait' takes milliseconds (0..86400000)");
            hl::wait(static_cast<unsigned>(ms));
            return true;
        }
        if (word == "shot") {
            if (args.size() != 1 ||
                args[0].find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789_-") != std::string::npos)
                return refuse("'shot' takes a name of letters, digits, '_' and '-'");
            hl::checkpoint([name = args[0]] { shot(name); });
            return true;
        }
        if (word == "texts" || word == "hash") {
            if (!args.empty()) return refuse("'" + word + "' takes nothing");
            hl::checkpoint(word == "texts" ? printTexts : printHash);
            return true;
        }
        return refuse("unknown line '" + word + "'");
    }

  private:
    bool refuse(const std::string& why) const {
        std::fprintf(stderr, "%s:%d: %s\n", file_.c_str(), number_, why.c_str());
        return false;
    }
    static bool number(const std::string& s, int low, int high, int& out) {
        if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out = std::stoi(s);
        return out >= low && out <= high;
    }

    std::string file_;
    int number_ = 0;
};


}  // namespace replay
