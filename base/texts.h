// The current language, and the texts the modules below the shell draw
// themselves: the yes and no words of the input services and the promotion chooser's line.
// The texts themselves are in the catalogues art/<lang>.texts.
#pragma once

#include <cstdint>

// LangText (one text in every language, in the order of Lang) and every text of the catalogues.
#include "texts/catalogue.h"

// The current language: 0 Italian, 1 English, 2 French, 3 German, 4 Spanish (kLanguages).
extern int16_t Lang;

// The yes and no words.
extern const LangText YL, NL;

// The promotion chooser.
extern const LangText t000ch;
