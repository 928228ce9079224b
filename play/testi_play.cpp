#include "play/testi_play.h"

// clang-format off
const LangText _NewGame{{"Nuova partita", "New game", "Nouvelle partie", "Neues Spiel", "Nueva partida"}};
const LangText _LoadGame{{"Carico la partita", "Loading game", "Chargement du jeu", "Spiel laden",
                          "Cargar el juego"}};
const LangText _F1{{"Nuova partita", "New Play", "Nouvelle partie", "Neues Spiel", "Nueva partida"}};
const LangText _F2{{"Ruota la scacchiera", "Rotate the board", "Tourner l'echiquier", "Brett drehen",
                    "Girar el tablero"}};
const LangText _F5{{"Livello", "Level", "Niveau", "Stufe", "Nivel"}};
const LangText _F7{{"Salva", "Save", "Sauver", "Speichern", "Guardar"}};
const LangText _F8{{"Carica", "Load", "Charger", "Laden", "Cargar"}};
const LangText _ActLevel{{"Livello attuale %d", "Current level %d", "Niveau actuel %d",
                          "Aktuelle Stufe %d", "Nivel actual %d"}};
const LangText _SelLevel{{"Scegli il livello da 0 a 9", "Choose your Level from 0 to 9",
                          "Choisis ton niveau de 0 a 9", "Waehle deine Stufe von 0 bis 9",
                          "Elige tu nivel de 0 a 9"}};
const LangText _SelStrength{{"Le frecce su e giu cambiano la forza",
                             "Up and down arrows change the strength",
                             "Les fleches haut et bas changent la force",
                             "Pfeile auf und ab aendern die Staerke",
                             "Las flechas arriba y abajo cambian la fuerza"}};
const LangText _ActStrength{{"Forza attuale", "Current strength", "Force actuelle",
                             "Aktuelle Staerke", "Fuerza actual"}};
const LangText _Strength0{{"principiante", "beginner", "debutant", "Anfaenger", "principiante"}};
const LangText _Strength1{{"facile", "easy", "facile", "leicht", "facil"}};
const LangText _Strength2{{"media", "medium", "moyenne", "mittel", "media"}};
const LangText _Strength3{{"forte", "strong", "forte", "stark", "fuerte"}};
const LangText _Strength4{{"massima", "full", "maximale", "voll", "maxima"}};
const LangText* const StrengthNames[5] = {&_Strength0, &_Strength1, &_Strength2, &_Strength3,
                                          &_Strength4};
// clang-format on

const NamedText PlayTexts[] = {
    {"_NewGame", &_NewGame},
    {"_LoadGame", &_LoadGame},
    {"_F1", &_F1},
    {"_F2", &_F2},
    {"_F5", &_F5},
    {"_F7", &_F7},
    {"_F8", &_F8},
    {"_ActLevel", &_ActLevel},
    {"_SelLevel", &_SelLevel},
    {"_SelStrength", &_SelStrength},
    {"_ActStrength", &_ActStrength},
    {"_Strength0", &_Strength0},
    {"_Strength1", &_Strength1},
    {"_Strength2", &_Strength2},
    {"_Strength3", &_Strength3},
    {"_Strength4", &_Strength4},
};
const int PlayTextsCount = static_cast<int>(sizeof PlayTexts / sizeof PlayTexts[0]);
