/*
 * Defines the grade texts and the advice to review, five languages each in the order Italian,
 * English, French, German, Spanish, and lists them by name in a table.
 */
#include "lessons/testi_shared.h"

const LangText tb2200f = {{"DISCRETO", "FAIR", "ASSEZ BIEN", "BEFRIEDIGEND", "REGULAR"}};
const LangText tb2201f = {{"OTTIMO", "EXCELLENT", "EXCELLENT", "SEHR GUT", "EXCELENTE"}};
const LangText tb2202f = {
    {"ECCEZIONALE!", "OUTSTANDING!", "BRAVISSIMO!", "HERVORRAGEND!", "MAGNIFICO!"}};
const LangText tb2203f = {{
    "Ti consigliamo di ripassare la lezione",
    "We advise reviewing the lesson",
    "Nous te conseillons de revoir la lecon",
    "Wir raten dir, die Lektion zu wiederholen",
    "Te aconsejamos repasar la leccion",
}};

#define T(name) \
    { #name, &name }
const NamedText SharedTexts[] = {
    T(tb2200f),
    T(tb2201f),
    T(tb2202f),
    T(tb2203f),
};
#undef T
// Follows the table's length, so a new line needs no change here.
const int SharedTextsCount = sizeof SharedTexts / sizeof SharedTexts[0];
