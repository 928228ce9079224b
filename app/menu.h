// The main menu: 24 entries in two columns of twelve under the title picture.
#pragma once

#include <cstdint>

#include "app/testi.h"

extern const LangText* const menus[24];
extern const char* const* const nums[24];
// 1 for the entry whose lesson ran last.
extern int16_t LessSelected[24];

// Opens with entry n highlighted; returns the chosen entry 0..23, never the blank 22.
int16_t menu(int16_t n);
void WrLine(int16_t i, uint8_t color);
void SelectLine(int16_t i);
void DeSelectLine(int16_t i);
int16_t getLine(int16_t x, int16_t y);
