// The play screen's labels: the confirmations of a new game and of loading, the function-key
// menu and the level dialog with the strength.
#pragma once

#include "app/testi.h"

extern const LangText _NewGame, _LoadGame;
extern const LangText _F1, _F2, _F5, _F7, _F8;
extern const LangText _ActLevel, _SelLevel;
// The strength in the level dialog: how to change it, the current one, the names of the steps
// from beginner to full.
extern const LangText _SelStrength, _ActStrength;
extern const LangText* const StrengthNames[5];
