// The main menu's entry numbers, the same in every language.
#include "app/testi.h"

// Gives the main menu's entry numbers as constant strings, a number and a dot for an entry on its
// own and a number, dot and letter within a group, such as 2.a to 2.h. Each name is a title's name
// from app/testi.h with an n added.
const char* const tm1000n = "1.";
const char* const tm200an = "2.a";
const char* const tm200bn = "2.b";
const char* const tm200cn = "2.c";
const char* const tm200dn = "2.d";
const char* const tm200en = "2.e";
const char* const tm200fn = "2.f";
const char* const tm200gn = "2.g";
const char* const tm200hn = "2.h";
const char* const tm300an = "3.a";
const char* const tm300bn = "3.b";
const char* const tm400an = "4.a";
const char* const tm400bn = "4.b";
const char* const tm400cn = "4.c";
const char* const tm5000n = "5.";
const char* const tm6000n = "6.";
const char* const tm7000n = "7.";
const char* const tm8000n = "8.";
const char* const tm9000n = "9.";
const char* const tm10000n = "10.";
const char* const tm11000n = "11.";
const char* const tm12000n = "12.";
const char* const tmblankn = "";
const char* const tm13000n = "13.";
