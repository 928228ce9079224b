/*
 * Holds the wording of the game's messages as constant data, one set of five strings per message,
 * and a name-to-message list for walking them all. A reader picks a message, then indexes it by
 * language, so the order of the strings must be the same in every entry. A sixth string would not
 * compile, but a missing one would leave a null pointer in the last place. Including the header
 * also matters to the linker: its extern declarations give these const objects external linkage,
 * which namespace-scope constants otherwise lack.
 */
#include "engine/msgfile.h"

namespace engine {

// clang-format off
const MsgText commentCM{{"Scacco matto", "Checkmate", "Echec et Mat", "Schachmatt", "Jaque Mate"}};
const MsgText commentSM{{"Patta", "Draw", "Partie nulle", "Remis", "Empate"}};
// A format, not finished text: each language has exactly one %d, so a single int argument serves
// all five. Here 1 gives "Mate in 1 move"; the next entry holds the plural, where 3 gives "Mate in
// 3 moves".
const MsgText commentFC{{"Matto in %d mossa", "Mate in %d move", "Mat en %d de coup",
                         "Matt in %d Zuegen", "Mate en %d jugada"}};
const MsgText commentFCtot{{"Matto in %d mosse", "Mate in %d moves", "Mat en %d coups",
                            "Matt in %d Zuege", "Mate en %d jugada"}};
const MsgText commentC{{"Scacco", "Check", "Echec", "Schach", "Jaque"}};
// The 50 is part of the wording, not an argument, so these strings are shown as they stand.
const MsgText commentFM{{"Patta. 50 mosse", "Draw. 50 moves", "Partie nulle 50 coups",
                         "Remis. 50 Zuge", "Empate.50 jugadas"}};
const MsgText commentTR{{"Patta. 3 ripetiz.", "Draw. 3 repet.", "Partie nulle 3 repetitions",
                         "Remis. 3 Wiederhlg.", "Empate.3 repetir"}};
// loadit asks for this text by the number commentload, not by this object. It makes no call to
// clear the comment itself, whereas saveit clears its own before reporting the result.
const MsgText commentLC{{"Carico il gioco", "Load game", "Je charge le jeu", "Lade Spiel",
                         "Cargo el juego"}};
const MsgText commentSC{{"Salvo il gioco", "Save game", "Je sauve le jeu", "Speichere Spiel",
                         "Salvo el juego"}};

const MsgText white2play{{"Gioca il bianco", "White moves", "joue le blanc", "Weiss am Zug",
                          "el blanco juega"}};
const MsgText black2play{{"Gioca il nero", "Black moves", "joue le noir", "Schw. am Zug",
                          "el negro juega"}};
// Element 0 is white and element 1 black, so a colour value serves directly as the index; swapping
// the rows would name the wrong side.
const MsgText whoTotal[2] = {
    {{"Bianco Brivenor", "White Brivenor", "Blanche Brivenor", "Weiss Brivenor", "Blanco Brivenor"}},
    {{"Nero Brivenor", "Black Brivenor", "Noir Brivenor", "Schwarz Brivenor", "Negro Brivenor"}},
};
const MsgText whoMan[2] = {
    {{"Bianco uomo", "White player", "Blanche homme", "Weiss Mensch", "Blanco hombre"}},
    {{"Nero uomo", "Black player", "Noir homme", "Schwarz Mensch", "Negro hombre"}},
};
const MsgText blackTime{{"NERO", "BLACK", "NOIR", "SCHWARZ", "NEGRO"}};
const MsgText whiteTime{{"BIANCO", "WHITE", "BLANC", "WEISS", "BLANCO"}};
// The width of 2 pads a single digit with a space, so levels 5 and 12 both give eight characters
// in English: "Level  5" and "Level 12".
const MsgText levelMsg{{"Livello %2d", "Level %2d", "Niveau %2d", "Stufe %2d", "Nivel %2d"}};
const MsgText waitPC{{"Devi fare una mossa", "It's your move", "Tu dois faire un coup",
                      "Du bist am Zug", "Debes jugar"}};
const MsgText waitPL{{"Attendi la mia mossa", "Wait for my move", "Attends mon coup",
                      "Warte auf meinen Zug", "Espera mi jugada"}};

const MsgText wrgMoveMsg{{"Mossa impossibile", "Illegal move", "Coup impossible",
                          "Unmoeglicher Zug", "Jugada imposible"}};
const MsgText wrgMoveCheckMsg{{"Sei sotto scacco", "You're in check", "Tu es en echec",
                               "Stehst unter Schach", "En jaque"}};
const MsgText wrgInputMsg{{"Opzione sbagliata", "Wrong option", "option erronee", "Falsche Wahl",
                           "Opcion errada"}};
// After this message the board may be cleared or partly filled, since loadit clears it once the
// file is read and before the position is parsed.
const MsgText loadErr{{"Gioco non caricato", "Game not loaded", "Jeu non charge",
                       "Spiel nicht geladen", "No cargado"}};
const MsgText saveErr{{"Gioco non salvato", "Game not saved", "Jeu non sauvegarde",
                       "Spiel nicht gespeichert", "Error"}};
const MsgText optErr{{"Opzione sbagliata", "Wrong option", "Option erronee", "Falsche Wahl",
                      "Opcion errada"}};
const MsgText moveErr{{"Mossa sconosciuta", "Move not known", "Coup inconnu", "Unbekannter Zug",
                       "Jugada desconocida"}};
// clang-format on

const NamedMsg AllMsgs[] = {
    {"commentCM", &commentCM},
    {"commentSM", &commentSM},
    {"commentFC", &commentFC},
    {"commentFCtot", &commentFCtot},
    {"commentC", &commentC},
    {"commentFM", &commentFM},
    {"commentTR", &commentTR},
    {"commentLC", &commentLC},
    {"commentSC", &commentSC},
    {"white2play", &white2play},
    {"black2play", &black2play},
    {"whoTotal white", &whoTotal[0]},
    {"whoTotal black", &whoTotal[1]},
    {"whoMan white", &whoMan[0]},
    {"whoMan black", &whoMan[1]},
    {"blackTime", &blackTime},
    {"whiteTime", &whiteTime},
    {"levelMsg", &levelMsg},
    {"waitPC", &waitPC},
    {"waitPL", &waitPL},
    {"wrgMoveMsg", &wrgMoveMsg},
    {"wrgMoveCheckMsg", &wrgMoveCheckMsg},
    {"wrgInputMsg", &wrgInputMsg},
    {"loadErr", &loadErr},
    {"saveErr", &saveErr},
    {"optErr", &optErr},
    {"moveErr", &moveErr},
};
// The division must stay below the array's definition: the header declares AllMsgs without a
// bound, so sizeof works only here and other files need this constant. A new message is counted
// only once it has a row above; a two-colour message needs two rows.
const int AllMsgsCount = static_cast<int>(sizeof AllMsgs / sizeof AllMsgs[0]);

}  // namespace engine
