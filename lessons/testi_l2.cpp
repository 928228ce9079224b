// The texts of the piece lessons and the review, in Italian, English, French, German, Spanish.
#include "lessons/testi_l2.h"

// ---- 2.b The king --------------------------------------------------------------------------

const LangText tb2000king = {
    {"LEZIONE 2.b", "LESSON 2.b", "LECON 2.b", "LEKTION 2.b", "LECCION 2.b"}};
// Only the place of a string ties it to its language, so a swapped pair still compiles and gives
// the wrong words.
const LangText tb2001king = {{"SUA MAESTA IL RE", "HIS MAJESTY THE KING", "SA MAJESTE LE ROI",
                              "SEINE MAJESTAET DER KOENIG", "SU MAJESTAD EL REY"}};
const LangText tb2002king = {{"RE", "KING", "ROI", "KOENIG", "REY"}};
const LangText tb2003king = {{"Movimento del Re", "Movement of the King", "Marche du Roi",
                              "Gangart des Koenigs", "Movimiento del Rey"}};
// Starts in lower case in all five languages and reads on from the title in tb2003king, while the
// rules of the other pieces are full sentences. From E4 the king has 8 squares, from the corner A1
// only 3.
const LangText tb2004king = {{"una casa in ogni direzione", "one square in any direction",
                              "une case dans toutes les directions", "ein Feld in jede Richtung",
                              "una casilla en cualquier direccion"}};

// ---- 2.c The rook --------------------------------------------------------------------------

const LangText tb2000r = {{"LEZIONE 2.c", "LESSON 2.c", "LECON 2.c", "LEKTION 2.c", "LECCION 2.c"}};
const LangText tb2001r = {{"LA TORRE", "THE ROOK", "LA TOUR", "DER TURM", "LA TORRE"}};
const LangText tb2003r = {{"Movimento della Torre", "Movement of the Rook", "Marche de la Tour",
                           "Gangart des Turms", "Movimiento de la Torre"}};
// On an empty board this gives 14 squares wherever the rook stands, 7 along the file and 7 along
// the rank.
const LangText tb2004r = {{
    "Si muove di quante case vuole in verticale o in orizzontale",
    "Moves of any no. of spaces in a vert. or horiz. direction",
    "Se deplace d'autant de cases qu'elle veut a la verticale ou a l'horizontale",
    "Zieht beliebig viele Felder senkrecht oder waagerecht",
    "Se mueve cuantas casillas quiera en vertical u horizontal",
}};

// ---- 2.d The bishop ------------------------------------------------------------------------

const LangText tb2000a = {{"LEZIONE 2.d", "LESSON 2.d", "LECON 2.d", "LEKTION 2.d", "LECCION 2.d"}};
const LangText tb2001a = {{"L'ALFIERE", "THE BISHOP", "LE FOU", "DER LAEUFER", "EL ALFIL"}};
const LangText tb2003a = {{"Movimento dell'Alfiere", "Movement of the Bishop", "Marche du Fou",
                           "Gangart des Laeufers", "Movimiento del Alfil"}};
const LangText tb2004a = {{
    "Si muove di quante case vuole in diagonale",
    "Moves of any no. of spaces in a diagonal dir.",
    "Se deplace d'autant de cases qu'il veut en diagonale",
    "Zieht beliebig viele Felder schraeg",
    "Se mueve cuantas casillas quiera en diagonal",
}};

// ---- 2.e The queen -------------------------------------------------------------------------

const LangText tb2000q = {{"LEZIONE 2.e", "LESSON 2.e", "LECON 2.e", "LEKTION 2.e", "LECCION 2.e"}};
// French and German share the word DAME, yet both are written, since dropping one would shift the
// languages after it.
const LangText tb2001q = {{"DONNA", "QUEEN", "DAME", "DAME", "DAMA"}};
const LangText tb2003q = {{"Movimento della Donna", "Movement of the Queen", "Marche de la Dame",
                           "Gangart der Dame", "Movimiento de la Dama"}};
// Joins the rook's and the bishop's rules: from D4 on an empty board, 14 squares plus 13 make 27.
const LangText tb2004q = {{
    "Si muove di quante case vuole in ogni direzione",
    "Moves of any no. of spaces in any direction",
    "Se deplace d'autant de cases qu'elle veut dans toutes les directions",
    "Zieht beliebig viele Felder in jede Richtung",
    "Se mueve cuantas casillas quiera en cualquier direccion",
}};

// ---- 2.f The knight ------------------------------------------------------------------------

const LangText tb2000kn = {
    {"LEZIONE 2.f", "LESSON 2.f", "LECON 2.f", "LEKTION 2.f", "LECCION 2.f"}};
const LangText tb2001kn = {{"CAVALLO", "KNIGHT", "CAVALIER", "SPRINGER", "CABALLO"}};
const LangText tb2003kn = {{"Movimento del Cavallo", "Movement of the Knight", "Marche du Cavalier",
                            "Gangart des Springers", "Movimiento del Caballo"}};
// The French and Spanish rules are split over two literals, which the compiler joins. The space
// before the first closing quote keeps the words apart, and a comma between the halves would make
// the second half count as a language of its own. From A1 the rule gives B3 and C2.
const LangText tb2004kn = {{
    "Si muove a 'L', 2 case in verticale o in orizzontale e 1 casa a destra o a sinistra",
    "Moves in an 'L', 2 horiz. or vert. spaces and 1 space to the right or left",
    "Se deplace en 'L', 2 cases a l'horizontale ou a la verticale et 1 case a droite ou a "
    "gauche",
    "Zieht wie ein 'L', 2 Felder waagerecht oder senkrecht und 1 Feld nach rechts oder links",
    "Se mueve en 'L', 2 casillas en horizontal o vertical y 1 casilla a la derecha o a la "
    "izquierda",
}};

// ---- 2.g The pawn --------------------------------------------------------------------------

const LangText tb2000w = {{"LEZIONE 2.g", "LESSON 2.g", "LECON 2.g", "LEKTION 2.g", "LECCION 2.g"}};
const LangText tb2001w = {{"PEDONE", "PAWN", "PION", "BAUER", "PEON"}};
const LangText tb2003w = {{"Movimento del Pedone", "Movement of the Pawn", "Marche du Pion",
                           "Gangart des Bauern", "Movimiento del Peon"}};
// States the plain step only. The choice on the first move is in tb2005w, and capturing has its
// own heading in tb2006w.
const LangText tb2004w = {{
    "Si muove di una casa in avanti e non puo tornare indietro.",
    "Moves one square forward and may not turn back.",
    "Avance d'une case et ne peut pas revenir en arriere.",
    "Zieht ein Feld vorwaerts und darf nicht zurueck.",
    "Avanza una casilla y no puede retroceder.",
}};
// A white pawn on E2 may go to E3 or E4; once it has moved, the one-square step of tb2004w is what
// remains.
const LangText tb2005w = {{
    "Alla sua prima mossa puo avanzare di 1 o 2 case.",
    "May move 1 or 2 spaces forward on its first move.",
    "A son premier coup, il peut avancer de 1 ou 2 cases.",
    "Beim ersten Zug darf er 1 oder 2 Felder vorruecken.",
    "En su primera jugada puede avanzar 1 o 2 casillas.",
}};
const LangText tb2006w = {{"CATTURA", "CAPTURING", "PRISE", "SCHLAGEN", "CAPTURA"}};
const LangText tb2007w = {{"PROMOZIONE", "PROMOTION", "PROMOTION", "UMWANDLUNG", "PROMOCION"}};

// ---- 2.h The review ------------------------------------------------------------------------

const LangText tb2000fin = {
    {"LEZIONE 2.h", "LESSON 2.h", "LECON 2.h", "LEKTION 2.h", "LECCION 2.h"}};
// Lesson 11 has the same subtitle as a text of its own, L_11001, with another German wording, so a
// change here does not reach it.
const LangText tb2001fin = {{"ESERCIZI DI RIPASSO", "REVIEW EXERCISES", "EXERCICES DE REVISION",
                             "UEBUNGEN ZUR WIEDERHOLUNG", "EJERCICIOS DE REPASO"}};
// The last clause matters for the pawn, which moves straight but captures diagonally: a white pawn
// on E4, with a black piece on D5 and E5 and F5 empty, has D5 and E5 as answers. The other pieces
// capture the way they move.
const LangText tb2002fin = {{
    "Indica in quali case il pezzo puo andare con 1 mossa, comprese quelle in cui puo prendere",
    "Show to which squares the piece may go in 1 move, including those in which it may capture",
    "Montre sur quelles cases la piece peut aller en 1 coup, y compris celles ou elle peut "
    "prendre",
    "Zeige, auf welche Felder die Figur mit 1 Zug ziehen kann, auch die, auf denen sie "
    "schlagen kann",
    "Indica a que casillas puede ir la pieza con 1 jugada, incluidas aquellas donde puede "
    "capturar",
}};
// The six exercise titles are separate from the names in capitals above, so a new word for a piece
// has to go into both sets.
const LangText tb2010f = {{"Re", "King", "Roi", "Koenig", "Rey"}};
const LangText tb2011f = {{"Donna", "Queen", "Dame", "Dame", "Dama"}};
const LangText tb2012f = {{"Pedone", "Pawn", "Pion", "Bauer", "Peon"}};
const LangText tb2013f = {{"Cavallo", "Knight", "Cavalier", "Springer", "Caballo"}};
const LangText tb2014f = {{"La Torre", "The Rook", "La Tour", "Der Turm", "La Torre"}};
const LangText tb2015f = {{"Alfiere", "Bishop", "Fou", "Laeufer", "Alfil"}};

// Builds a table entry from one name: T(tb2000r) becomes { "tb2000r", &tb2000r }. The # operator
// takes the name as spelled, so string and address cannot drift apart when a text is renamed. The
// macro is undefined right after the table, which keeps its short name out of later code.
#define T(name) \
    { #name, &name }
// Follows the order of the definitions, lesson by lesson. A text missing here still compiles, so a
// new one has to be added by hand.
const NamedText L2Texts[] = {
    T(tb2000king), T(tb2001king), T(tb2002king), T(tb2003king), T(tb2004king), T(tb2000r),
    T(tb2001r),    T(tb2003r),    T(tb2004r),    T(tb2000a),    T(tb2001a),    T(tb2003a),
    T(tb2004a),    T(tb2000q),    T(tb2001q),    T(tb2003q),    T(tb2004q),    T(tb2000kn),
    T(tb2001kn),   T(tb2003kn),   T(tb2004kn),   T(tb2000w),    T(tb2001w),    T(tb2003w),
    T(tb2004w),    T(tb2005w),    T(tb2006w),    T(tb2007w),    T(tb2000fin),  T(tb2001fin),
    T(tb2002fin),  T(tb2010f),    T(tb2011f),    T(tb2012f),    T(tb2013f),    T(tb2014f),
    T(tb2015f),
};
#undef T
// Divides the size of the table by the size of one entry, here 37. This works only on the array
// itself; on a pointer to it, sizeof would give the size of the pointer.
const int L2TextsCount = sizeof L2Texts / sizeof L2Texts[0];
