// Texts several lessons share: the grades of a final score.
#pragma once

#include "app/testi.h"

// The grades "FAIR", "EXCELLENT", "OUTSTANDING!", and the advice to review the lesson.
extern const LangText tb2200f, tb2201f, tb2202f, tb2203f;
