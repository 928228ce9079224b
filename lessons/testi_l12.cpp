#include "lessons/testi_l12.h"

// clang-format off
const LangText L12_12{{"Vuoi ripartire dalla posizione iniziale?",
                       "Do you want to start from the original position?",
                       "Veux-tu recommencer depuis la position de depart?",
                       "Willst du von der Ausgangsstellung neu beginnen?",
                       "Quieres empezar desde la posicion original?"}};
// clang-format on

const NamedText L12Texts[] = {
    {"L12_12", &L12_12},
};
const int L12TextsCount = static_cast<int>(sizeof L12Texts / sizeof L12Texts[0]);
