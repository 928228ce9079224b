// Every text the program shows, each a table of its five languages in the order of Lang
// (Italian, English, French, German, Spanish). Texts use only the font's characters: digits,
// letters without accents (German umlauts spelt ae, oe, ue) and ? / . ' , ! and the degree sign.
#pragma once

#include <cstdint>

struct LangText {
    const char* text[5];
    const char* operator[](int lang) const { return text[lang]; }
};

// The current language: 0 Italian, 1 English, 2 French, 3 German, 4 Spanish.
extern int16_t Lang;

// The yes and no words.
extern const LangText YL, NL;

// Text panel.
extern const LangText t0000, t0001, t0002, t0003, t0004, t00041, t0005, t0006, t0007;
extern const LangText t0181, t0182, t0183, t0184, t0161, t0170, t0190;

// The quit confirmation.
extern const LangText t0000end, t0001end;

// The promotion chooser.
extern const LangText t000ch;

// Main-menu titles, and the entry numbers (the same in every language).
extern const LangText tm1000, tm200a, tm200b, tm200c, tm200d, tm200e, tm200f, tm200g, tm200h,
    tm300a, tm300b, tm400a, tm400b, tm400c, tm5000, tm6000, tm7000, tm8000, tm9000, tm1000_,
    tm1100, tm1200, tm2200, tm1300;
extern const char *const tm1000n, *const tm200an, *const tm200bn, *const tm200cn,
    *const tm200dn, *const tm200en, *const tm200fn, *const tm200gn, *const tm200hn,
    *const tm300an, *const tm300bn, *const tm400an, *const tm400bn, *const tm400cn,
    *const tm5000n, *const tm6000n, *const tm7000n, *const tm8000n, *const tm9000n,
    *const tm1000_n, *const tm1100n, *const tm1200n, *const tm2200n, *const tm1300n;

// Every table above, for checks of the whole collection.
struct NamedText {
    const char* name;
    const LangText* text;
};
extern const NamedText AllTexts[];
extern const int AllTextsCount;
