// The current language.
#include "base/texts.h"

int16_t Lang = 0;

