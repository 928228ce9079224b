/*
 * Holds the wording of checkmate exercises in Italian, English, French, German and Spanish, then
 * the table that makes each text reachable by its name. Most hints work from one of two sides of a
 * mate: the squares the king can still reach, or the piece that protects the mating piece from
 * capture. The squares and pieces are literal words that nothing here checks against a board, so
 * they have to be kept in step with the exercises by hand.
 */
#include "lessons/testi_l8.h"

const LangText L8000 = {{"LEZIONE 8", "LESSON 8", "LECON 8", "LEKTION 8", "LECCION 8"}};
const LangText L8001 = {
    {"SCACCHI MATTI", "CHECKMATES", "ECHECS ET MATS", "MATTBILDER", "JAQUES MATE"}};
// Asks for two things, the piece and its target square, whereas L8e02 fixes the piece as the white
// queen and asks only for the square.
const LangText L8e0 = {{"Dai scacco matto. Indica il pezzo da muovere e dove muoverlo",
                        "Give checkmate. Show the piece to move and where to move it",
                        "Fais echec et mat. Montre la piece a jouer et ou la jouer",
                        "Setze matt. Zeige die Figur, die ziehen soll, und wohin",
                        "Da jaque mate. Indica la pieza que hay que mover y a donde"}};
const LangText L8e02 = {{
    "Indica dove mettere la Donna bianca per dare scacco matto al Re nero",
    "Show where to put the white Queen in order to checkmate the black King",
    "Montre ou placer la Dame blanche pour mettre le Roi noir echec et mat",
    "Zeige, wohin die weisse Dame muss, um den schwarzen Koenig mattzusetzen",
    "Indica donde poner la Dama blanca para dar jaque mate al Rey negro",
}};

// Naming the flight squares tells the player what the move must achieve: attack the king and leave
// neither F8 nor H8 open to it.
const LangText L8h_1 = {
    {"Il Re nero puo andare solo in F8 e H8", "The black King may move only to F8 and H8",
     "Le Roi noir ne peut aller qu'en F8 et H8", "Der schwarze Koenig kann nur nach F8 und H8",
     "El Rey negro solo puede ir a F8 y H8"}};
// Protection matters because a queen right next to the king could otherwise be taken; the king may
// not capture a defended piece. The dots belong to the string in all five versions and leave the
// square for the player to find.
const LangText L8h_2 = {{"Donna protetta dalla Torre....", "Queen protected by the Rook....",
                         "Dame protegee par la Tour....", "Dame gedeckt durch den Turm....",
                         "Dama protegida por la Torre...."}};
const LangText L8h_3 = {{"Il Re nero puo andare solo in G8", "The black King can only move to G8",
                         "Le Roi noir ne peut aller qu'en G8",
                         "Der schwarze Koenig kann nur nach G8",
                         "El Rey negro solo puede ir a G8"}};
const LangText L8h_4 = {{"Donna protetta dal Cavallo....", "Queen protected by the Knight....",
                         "Dame protegee par le Cavalier....", "Dame gedeckt durch den Springer....",
                         "Dama protegida por el Caballo...."}};
const LangText L8h_5 = {{"Donna protetta dall'Alfiere in diagonale.....",
                         "Queen protected by the Bishop in a diag. dir.....",
                         "Dame protegee par le Fou en diagonale.....",
                         "Dame diagonal gedeckt durch den Laeufer.....",
                         "Dama protegida por el Alfil en diagonal....."}};
const LangText L8h_6 = {{"Torre protetta dal Cavallo....", "Rook protected by the Knight....",
                         "Tour protegee par le Cavalier....", "Turm gedeckt durch den Springer....",
                         "Torre protegida por el Caballo...."}};
const LangText L8h_7 = {{"Donna protetta dal Re....", "Queen protected by the King....",
                         "Dame protegee par le Roi....", "Dame gedeckt durch den Koenig....",
                         "Dama protegida por el Rey...."}};
// The numbering goes from 7 to 9, so a help's number says nothing about its place in the table:
// L8h_9 stands at index 11 of L8Texts.
const LangText L8h_9 = {{"Pedone protetto da un altro Pedone....",
                         "Pawn protected by another Pawn....", "Pion protege par un autre Pion....",
                         "Bauer gedeckt durch einen anderen Bauern....",
                         "Peon protegido por otro Peon...."}};
// A mating move may land on an occupied square, so captures belong among the moves to look at.
const LangText L8h_10 = {
    {"Puoi dare scacco matto anche catturando", "You can checkmate even while capturing",
     "Tu peux faire echec et mat meme en prenant", "Du kannst auch mit einem Schlagzug mattsetzen",
     "Puedes dar jaque mate incluso capturando"}};

// Each names every square the black king can go to before the queen comes.
const LangText L8h_21 = {
    {"Il Re puo andare solo in G5, H3 e H5", "King may move only to G5, H3 and H5",
     "Le Roi ne peut aller qu'en G5, H3 et H5", "Der Koenig kann nur nach G5, H3 und H5",
     "El Rey solo puede ir a G5, H3 y H5"}};
// One placement has to attack the king and also take away C8, E7 and E8; with one of them left
// open it is check but not mate.
const LangText L8h_22 = {
    {"Il Re puo andare solo in C8, E7 e E8", "King may move only to C8, E7 and E8",
     "Le Roi ne peut aller qu'en C8, E7 et E8", "Der Koenig kann nur nach C8, E7 und E8",
     "El Rey solo puede ir a C8, E7 y E8"}};
// Close to L8h_3 but a constant of its own, so an edit to one does not reach the other.
const LangText L8h_23 = {{"Il Re puo andare solo in G8", "King may move only to G8",
                          "Le Roi ne peut aller qu'en G8", "Der Koenig kann nur nach G8",
                          "El Rey solo puede ir a G8"}};
// Squares can be checked against the position: only B7 and B8 touch both A7 and C8, so the king
// has to stand on one of them for this text to be true.
const LangText L8h_24 = {{"Il Re puo andare solo in A7 e C8", "King may move only to A7 and C8",
                          "Le Roi ne peut aller qu'en A7 et C8",
                          "Der Koenig kann nur nach A7 und C8", "El Rey solo puede ir a A7 y C8"}};
const LangText L8h_25 = {{"Il Re puo andare solo in A7 e B8", "King may move only to A7 and B8",
                          "Le Roi ne peut aller qu'en A7 et B8",
                          "Der Koenig kann nur nach A7 und B8", "El Rey solo puede ir a A7 y B8"}};
// By the same test, only C6 and D5 touch both C5 and D6.
const LangText L8h_26 = {{"Il Re puo andare solo in C5 e D6", "King may move only to C5 and D6",
                          "Le Roi ne peut aller qu'en C5 et D6",
                          "Der Koenig kann nur nach C5 und D6", "El Rey solo puede ir a C5 y D6"}};

const LangText L8h_31 = {{"Donna protetta dal Pedone....", "Queen protected by the Pawn....",
                          "Dame protegee par le Pion....", "Dame gedeckt durch den Bauern....",
                          "Dama protegida por el Peon...."}};
// Gives the two roles in turn: the bishop already holds the king in, and the rook is the piece to
// look at next.
const LangText L8h_32 = {{"L'Alfiere blocca la fuga del Re. Torre....",
                          "Bishop blocking the King's escape. Rook....",
                          "Le Fou bloque la fuite du Roi. Tour....",
                          "Der Laeufer versperrt dem Koenig die Flucht. Turm....",
                          "El Alfil bloquea la huida del Rey. Torre...."}};
// A trapped king is not yet mated. A check that can be neither blocked nor captured finishes it,
// while a side left unchecked with no legal move at all is stalemated.
const LangText L8h_33 = {{"Il Re e intrappolato, ma non e sotto scacco",
                          "King is trapped, but not checked",
                          "Le Roi est pris au piege, mais il n'est pas en echec",
                          "Der Koenig ist eingesperrt, steht aber nicht im Schach",
                          "El Rey esta atrapado, pero no esta en jaque"}};
const LangText L8h_37 = {{"Alfiere protetto dal Cavallo ...", "Bishop protected by the Knight ...",
                          "Fou protege par le Cavalier ...",
                          "Laeufer gedeckt durch den Springer ...",
                          "Alfil protegido por el Caballo ..."}};
const LangText L8h_38 = {
    {"Anche il Pedone puo dare scacco matto al Re", "Even the Pawn can checkmate the King",
     "Meme le Pion peut mettre le Roi echec et mat", "Auch ein Bauer kann den Koenig mattsetzen",
     "Incluso el Peon puede dar jaque mate al Rey"}};

// A misspelled name inside T does not compile, because &name needs a declared object, so a key
// cannot enter the table without its constant.
#define T(name) \
    { #name, &name }
// Has 24 entries, grouped like the definitions above; a new help goes in here as well as in the
// header.
const NamedText L8Texts[] = {
    T(L8000),  T(L8001),  T(L8e0),   T(L8e02),  T(L8h_1),  T(L8h_2),  T(L8h_3),  T(L8h_4),
    T(L8h_5),  T(L8h_6),  T(L8h_7),  T(L8h_9),  T(L8h_10), T(L8h_21), T(L8h_22), T(L8h_23),
    T(L8h_24), T(L8h_25), T(L8h_26), T(L8h_31), T(L8h_32), T(L8h_33), T(L8h_37), T(L8h_38),
};
#undef T
// Dividing the whole array's size by one element's gives 24, so no number has to be kept by hand.
const int L8TextsCount = sizeof L8Texts / sizeof L8Texts[0];
