// The language screen, shown once at start-up.
#pragma once

#include <cstdint>
#include <string>

// The language chosen last time (kept with the progress), -1 for none. The screen frames its
// flag, and Enter chooses it.
extern int16_t LastLang;

// Waits for a language, by its letter key or a click on its picture, or Enter for LastLang;
// returns 0..4 and keeps it as LastLang.
int16_t SelectLang();

// LastLang as the progress file's "Language" line holds it ("it", "en", "fr", "de", "es"; empty
// for none), and taken back from it: false for words that name no language.
std::string LanguageText();
bool TakeLanguage(const std::string& words);
