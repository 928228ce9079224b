#include "support/texts.h"

#include <gtest/gtest.h>

#include "textvga/charmap.h"

namespace testsupport {

void expectFontTexts(const NamedText* texts, int count) {
    // Besides the font's glyphs: the space, and the % of a conversion.
    auto allowed = [](unsigned char c) { return c == ' ' || c == '%' || kGlyphOfByte[c] >= 0; };
    for (int i = 0; i < count; ++i) {
        const NamedText& t = texts[i];
        int conversions = -1;
        for (int lang = 0; lang < kLanguages; ++lang) {
            const char* s = (*t.text)[lang];
            ASSERT_NE(s, nullptr) << t.name;
            int n = 0;
            for (const char* p = s; *p; ++p) {
                EXPECT_TRUE(allowed(*p)) << t.name << " " << lang << " '" << *p << "'";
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
