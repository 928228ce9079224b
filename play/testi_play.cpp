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
};
const int PlayTextsCount = static_cast<int>(sizeof PlayTexts / sizeof PlayTexts[0]);
