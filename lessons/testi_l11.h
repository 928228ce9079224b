// The texts of Lesson 11, the review exercises: its title and subtitle. The exercises ask in
// the words of the lessons they review.
#pragma once

#include "app/testi.h"

extern const LangText L_11000, L_11001;
