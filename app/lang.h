// The language screen, shown once at start-up.
#pragma once

#include <cstdint>

// Waits for a language, by its letter key or a click on its picture; returns 0..4.
int16_t SelectLang();
