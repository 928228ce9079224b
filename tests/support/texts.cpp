#include "support/texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

namespace testsupport {

void expectFontTexts(const NamedText* texts, int count) {
    // Besides the font's glyphs: the space, and "-" and ";", which print as gaps.
    auto allowed = [](unsigned char c) {
        return std::isalnum(c) || std::strchr(" ?/.',!-;", c) || c == 0xF8;
    };
    for (int i = 0; i < count; ++i) {
        const NamedText& t = texts[i];
        int conversions = -1;
        for (int lang = 0; lang < 5; ++lang) {
            const char* s = (*t.text)[lang];
            ASSERT_NE(s, nullptr) << t.name;
            int n = 0;
            for (const char* p = s; *p; ++p) {
                EXPECT_TRUE(allowed(*p) || *p == '%') << t.name << " " << lang << " '" << *p << "'";
                n += *p == '%';
            }
            if (conversions >= 0) {
                EXPECT_EQ(n, conversions) << t.name;
            }
            conversions = n;
        }
    }
}

}  // namespace testsupport
