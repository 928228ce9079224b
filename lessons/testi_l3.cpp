/*
 * Holds the words on capturing and on the en passant capture, in the order Italian, English,
 * French, German, Spanish. The en passant texts build on each other: the pawn's double step, the
 * capture it allows, an example from a game, the two questions and the closing rule. The header's
 * extern declarations let other sources use these constants, and the table at the end lists them
 * all by name.
 */
#include "lessons/testi_l3.h"

const LangText t3000 = {{"LEZIONE 3.a", "LESSON 3.a", "LECON 3.a", "LEKTION 3.a", "LECCION 3.a"}};
const LangText t3000b = {{"LEZIONE 3.b", "LESSON 3.b", "LECON 3.b", "LEKTION 3.b", "LECCION 3.b"}};
const LangText t3001 = {{"LA PRESA", "CAPTURING", "LA PRISE", "DAS SCHLAGEN", "LA CAPTURA"}};
// The single quotes belong to the text and return wherever the term is used below. Spanish has its
// own term, 'al paso', kept the same in those texts.
const LangText t3002b = {
    {"'EN PASSANT'", "'EN PASSANT'", "'EN PASSANT'", "'EN PASSANT'", "'AL PASO'"}};
const LangText t3010 = {{
    "Indica quali pezzi puo prendere in 1 mossa il pezzo indicato",
    "Indicate which pieces may be captured by the indicated piece in 1 move",
    "Montre quelles pieces la piece indiquee peut prendre en 1 coup",
    "Zeige, welche Figuren die angezeigte Figur mit 1 Zug schlagen kann",
    "Indica que piezas puede capturar en 1 jugada la pieza indicada",
}};

const LangText t3010b = {{
    "Come sai, dalla sua casa iniziale il Pedone puo avanzare di 2 case",
    "As stated, the Pawn may move forward 2 spaces from its starting position",
    "Comme tu le sais, depuis sa case de depart le Pion peut avancer de 2 cases",
    "Wie du weisst, darf der Bauer von seinem Ausgangsfeld 2 Felder vorruecken",
    "Como sabes, desde su casilla inicial el Peon puede avanzar 2 casillas",
}};
// White plays E2 to E4 past a black pawn on D4, which may then take on E3, where a single step
// would have ended. "This Pawn" is the one that has just made the double step.
const LangText t3016b = {{
    "Ora il Nero puo prendere questo Pedone come se fosse avanzato di una casa sola",
    "Now Black may take this Pawn as if it had moved forward one square only",
    "Maintenant les Noirs peuvent prendre ce Pion comme s'il n'avait avance que d'une case",
    "Jetzt darf Schwarz diesen Bauern schlagen, als waere er nur ein Feld vorgerueckt",
    "Ahora las negras pueden capturar este Peon como si hubiera avanzado una sola casilla",
}};
const LangText t3023b = {{
    "Vediamo ora un esempio tratto da una partita vera",
    "Let's look at the following example taken from a real game",
    "Voyons l'exemple suivant, tire d'une vraie partie",
    "Sehen wir uns ein Beispiel aus einer echten Partie an",
    "Veamos el siguiente ejemplo, sacado de una partida real",
}};
const LangText t3026b = {{
    "In questa posizione il Bianco puo prendere 'en passant'",
    "In this position White can capture 'en passant'",
    "Dans cette position les Blancs peuvent prendre 'en passant'",
    "In dieser Stellung kann Weiss 'en passant' schlagen",
    "En esta posicion las blancas pueden capturar 'al paso'",
}};

// The answer is the square behind the taken pawn, not the one it stood on: after Black plays D7 to
// D5, a white pawn on E5 lands on D6.
const LangText t3031b = {{
    "Indica dove va il Pedone bianco dopo la presa 'en passant'",
    "Show where to put the White Pawn after the 'en passant' capture",
    "Montre ou va le Pion blanc apres la prise 'en passant'",
    "Zeige, wohin der weisse Bauer nach dem Schlagen 'en passant' kommt",
    "Indica donde va el Peon blanco despues de la captura 'al paso'",
}};
// A text of its own because it names the colour. Black's pawns move down the board, so the landing
// square is on rank 3, where White's is on rank 6.
const LangText t3031n = {{
    "Indica dove va il Pedone nero dopo la presa 'en passant'",
    "Show where to put the Black Pawn after the 'en passant' capture",
    "Montre ou va le Pion noir apres la prise 'en passant'",
    "Zeige, wohin der schwarze Bauer nach dem Schlagen 'en passant' kommt",
    "Indica donde va el Peon negro despues de la captura 'al paso'",
}};
const LangText t3040b = {{"BRAVO !", "GOOD !", "BRAVO !", "GUT !", "BIEN !"}};
// The right lapses at once: if White answers D7 to D5 with some other move, the pawn on E5 can no
// longer take it this way. Each language is two joined literals, so commas outside the quotes
// stand only between languages.
const LangText t3041b = {{
    "Ricorda, la presa 'en passant' si puo fare solo alla mossa subito dopo il passo doppio, "
    "mai piu tardi",
    "Remember, the 'en passant' capture can only be made on the move right after the double "
    "step, never later",
    "Souviens-toi, la prise 'en passant' n'est possible qu'au coup qui suit le double pas, "
    "jamais plus tard",
    "Merke dir, 'en passant' darf nur im Zug direkt nach dem Doppelschritt geschlagen werden, "
    "nie spaeter",
    "Recuerda, la captura 'al paso' solo es posible en la jugada justo despues del paso doble, "
    "nunca mas tarde",
}};

#define T(name) \
    { #name, &name }
const NamedText L3Texts[] = {
    T(t3000),  T(t3000b), T(t3001),  T(t3002b), T(t3010),  T(t3010b), T(t3016b),
    T(t3023b), T(t3026b), T(t3031b), T(t3031n), T(t3040b), T(t3041b),
};
#undef T
// Comes to 13 and follows the table by itself when an entry is added.
const int L3TextsCount = sizeof L3Texts / sizeof L3Texts[0];
