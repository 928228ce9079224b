// Every text fits where it is drawn, in every language: each is drawn with the real font in the
// slot its catalogue's fit comment names (a panel's lines, a title, a menu column, a box).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/panel.h"
#include "app/testi.h"
#include "board/board.h"
#include "base/exit.h"
#include "gfx/gfx.h"
#include "lessons/lutil.h"
#include "platform/headless/headless.h"
#include "support/learner.h"
#include "support/shell.h"

namespace hl = platform::headless;

namespace {

// A number put in for %d: two wide digits, as wide as the program ever passes.
std::string filled(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p == '%') {
            while (p[1] >= '0' && p[1] <= '9') ++p;
            ++p;
            out += "88";
        } else {
            out += *p;
        }
    }
    return out;
}

class Fit : public testsupport::Shell {
  protected:
    void SetUp() override {
        Shell::SetUp();
        InitDrawBoard();
    }
    void TearDown() override {
        NoInitDrawBoard();
        Shell::TearDown();
    }
    void lessonScreen() {
        MenuReq = 0;
        NUMyLoadGraph();
        TitleScreen("", "");
        hl::clearDrawnTexts();
    }
    // Wrapped from panel line `first`: every word whole, the last line at `last` at the latest.
    static std::string panelFault(const std::string& text, int first, int last) {
        hl::clearDrawnTexts();
        _MyTxt(static_cast<int16_t>(first), text.c_str());
        std::string all;
        int lastLine = 0;
        for (const auto& t : testsupport::panelTexts()) {
            lastLine = (t.y - 74) / 8;
            all += (all.empty() ? "" : " ") + t.text;
        }
        if (all != text) return "a word is cut: \"" + all + "\"";
        if (lastLine > last)
            return "ends on line " + std::to_string(lastLine) + ", past line " + std::to_string(last);
        return "";
    }
};

TEST_F(Fit, EveryTextFitsItsSlotInEveryLanguage) {
    lessonScreen();
    for (int i = 0; i < AllTextsCount; ++i) {
        const NamedText& named = AllTexts[i];
        std::istringstream fit(named.fit);
        std::string kind;
        fit >> kind;
        ASSERT_FALSE(kind.empty()) << named.name << ": no fit comment in the English catalogue";
        // A reason and the piece names put into it are drawn with every piece and square
        // filled in: tests/rules_test.cpp wraps each to its two panel lines.
        if (kind == "reason" || kind == "piece") continue;
        for (int lang = 0; lang < kLanguages; ++lang) {
            const std::string text = filled((*named.text)[lang]);
            std::string fault;
            if (kind == "panel" || kind == "title") {
                int first = 0, last = 0;
                char dash = 0;
                fit.clear();
                fit.seekg(static_cast<std::streamoff>(kind.size()));
                ASSERT_TRUE((fit >> first >> dash >> last) && dash == '-' && first >= 1 &&
                            last >= first && last <= 13)
                    << named.name << ": fit \"" << named.fit << "\"";
                fault = panelFault(text, first, last);
            } else {
                int width = 94;  // "line": one panel line
                if (kind != "line") {
                    fit.clear();
                    fit.seekg(static_cast<std::streamoff>(kind.size()));
                    ASSERT_TRUE((kind == "menu" || kind == "dialog" || kind == "label" ||
                                 kind == "screen") &&
                                fit >> width)
                        << named.name << ": fit \"" << named.fit << "\"";
                }
                const int w = TestLen(text.c_str());
                if (w > width)
                    fault = std::to_string(w) + " pixels wide, " + std::to_string(width) + " fit";
            }
            EXPECT_EQ(fault, "") << named.name << " in language " << lang << " (" << named.fit
                                 << "): \"" << text << "\"";
        }
    }
}

}  // namespace
