// The texts of the modules below the shell.
#include "base/texts.h"

int16_t Lang = 0;

const LangText YL = {{"Si", "Yes", "Oui", "Ja", "Si"}};
const LangText NL = {{"No", "No", "Non", "Nein", "No"}};

const LangText t000ch = {{"scegli un pezzo", "choose a piece", "choisis une piece",
                          "waehle eine Figur", "elige una pieza"}};
