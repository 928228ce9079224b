// Lesson 12's texts.
#pragma once

#include "app/testi.h"

// The repeat question of a lesson-12 game.
extern const LangText L12_12;

extern const NamedText L12Texts[];
extern const int L12TextsCount;
