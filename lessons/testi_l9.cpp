/*
 * Makes L10_21 a second name for Lmb, not a copy.
 */
#include "lessons/testi_l9.h"

const LangText& L10_21 = Lmb;

#define T(name) \
    { #name, &name }
#undef T
