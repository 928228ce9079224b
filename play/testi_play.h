// The play screen's labels: the confirmations of a new game and of loading, the function-key
// menu and the level dialog.
#pragma once

#include "app/testi.h"

extern const LangText _NewGame, _LoadGame;
extern const LangText _F1, _F2, _F5, _F7, _F8;
extern const LangText _ActLevel, _SelLevel;

extern const NamedText PlayTexts[];
extern const int PlayTextsCount;
