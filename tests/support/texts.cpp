#include "support/texts.h"

#include <gtest/gtest.h>

#include <cstring>

#include "textvga/charmap.h"

namespace testsupport {

void expectFontTexts(const NamedText* texts, int count) {
    // Besides the font's glyphs: the space, the % of a conversion and a reason's placeholder
    // ({P}, {S} ...), which is filled in before it is drawn.
    auto allowed = [](unsigned char c) { return c == ' ' || c == '%' || kGlyphOfByte[c] >= 0; };
    auto placeholder = [](const char* p) {
        return p[0] == '{' && p[1] && std::strchr("PpqQSTN", p[1]) && p[2] == '}';
    };
    for (int i = 0; i < count; ++i) {
        const NamedText& t = texts[i];
        int conversions = -1, placeholders = -1;
        for (int lang = 0; lang < kLanguages; ++lang) {
            const char* s = (*t.text)[lang];
            ASSERT_NE(s, nullptr) << t.name;
            int n = 0, m = 0;
            for (const char* p = s; *p; ++p) {
                if (placeholder(p)) {
                    ++m;
                    p += 2;
                    continue;
                }
                EXPECT_TRUE(allowed(*p)) << t.name << " " << lang << " '" << *p << "'";
                n += *p == '%';
            }
            if (conversions >= 0) {
                EXPECT_EQ(n, conversions) << t.name;
                EXPECT_EQ(m, placeholders) << t.name;
            }
            conversions = n;
            placeholders = m;
        }
    }
}

}  // namespace testsupport
