#include "play/testi_play.h"

// clang-format off
const LangText* const StrengthNames[5] = {&_Strength0, &_Strength1, &_Strength2, &_Strength3,
                                          &_Strength4};
// clang-format on

