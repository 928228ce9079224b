// The text-table type, the current language, and the texts the modules below the shell draw
// themselves: the yes and no words of the input services and the promotion chooser's line.
// Every other table lives in app/testi.h.
#pragma once

#include <cstdint>

// Five texts in the order of Lang (Italian, English, French, German, Spanish). Texts use only
// the font's characters: digits, letters without accents (German umlauts spelt ae, oe, ue) and
// ? / . ' , ! and the degree sign.
struct LangText {
    const char* text[5];
    const char* operator[](int lang) const { return text[lang]; }
};

// The current language: 0 Italian, 1 English, 2 French, 3 German, 4 Spanish.
extern int16_t Lang;

// The yes and no words.
extern const LangText YL, NL;

// The promotion chooser.
extern const LangText t000ch;
