/*
 * Supplies the wording of a lesson on giving check and getting out of it, with a table that pairs
 * each text's name with its address. The presentation texts build on one another and make sense
 * only in order, while the helps stand alone, one hint each. Nothing here computes a position:
 * pieces and squares such as H7 or D3 are literal words, so a changed exercise needs its text
 * changed in all five languages. The table points at the constants, so rewording a text needs no
 * change there.
 */
#include "lessons/testi_l7.h"

// The order is Italian, English, French, German, Spanish in every text below. Swapping two strings
// compiles without complaint and puts a sentence under the wrong language.
const LangText L7000 = {{"LEZIONE 7", "LESSON 7", "LECON 7", "LEKTION 7", "LECCION 7"}};
const LangText L7001 = {
    {"SCACCO AL RE", "CHECK TO THE KING", "ECHEC AU ROI", "SCHACH DEM KOENIG", "JAQUE AL REY"}};
const LangText L7002 = {{"DIFESA DALLO SCACCO", "DEFENSE FROM CHECK", "DEFENSE CONTRE L'ECHEC",
                         "ABWEHR DES SCHACHS", "DEFENSA DEL JAQUE"}};
const LangText L7e0 = {{"Dai scacco al Re. Attento a non perdere pezzi",
                        "Check the King. Be careful not to lose pieces",
                        "Fais echec au Roi. Attention a ne pas perdre de pieces",
                        "Biete dem Koenig Schach. Pass auf, dass du keine Figuren verlierst",
                        "Da jaque al Rey. Cuidado con no perder piezas"}};
// Names the three ways out of check together: interpose, capture, move. The presentation brings
// them in one at a time, in L7p03, L7p04 and L7p06.
const LangText L7e02 = {{
    "Gioca per uscire dallo scacco; interponi, cattura o muovi. Non perdere pezzi",
    "Play to get out of check; interfere, capture or move. Don't lose any pieces",
    "Joue pour sortir de l'echec; interpose, prends ou deplace. Ne perds aucune piece",
    "Ziehe so, dass du aus dem Schach kommst; dazwischenstellen, schlagen oder wegziehen. "
    "Verliere keine Figur",
    "Juega para salir del jaque; interpon, captura o mueve. No pierdas ninguna pieza",
}};

const LangText L7p01 = {{"Vediamo uno scacco al Re.", "Let's look at a check to the King.",
                         "Regardons un echec au Roi.", "Sehen wir uns ein Schach an.",
                         "Veamos un jaque al Rey."}};
// The 2 counts only escaping and interposing. L7p06 adds capture as the third way, so this text
// has to come before it.
const LangText L7p02 = {{"Il nero ha ora 2 possibilita.", "Black now has 2 possibilities.",
                         "Les noirs ont maintenant 2 possibilites.",
                         "Schwarz hat jetzt 2 Moeglichkeiten.",
                         "Las negras tienen ahora 2 posibilidades."}};
// A single word with no full stop, since L7p04 carries the sentence on with a small "or". The two
// read correctly only in this order.
const LangText L7p03 = {{"Fuggire", "Escape", "Fuir", "Fliehen", "Huir"}};
const LangText L7p04 = {{
    "oppure interporre un pezzo e togliere il Re dallo scacco.",
    "or interfere and get the King out of check.",
    "ou interposer une piece et sortir le Roi de l'echec.",
    "oder eine Figur dazwischenstellen und den Koenig aus dem Schach holen.",
    "o interponer una pieza y sacar al Rey del jaque.",
}};
// Nine literals make five entries: each language but Spanish is split in two, and the commas, not
// the line breaks, mark where a language ends. The rule itself rests on the knight's jump, which
// leaves no square in between to block.
const LangText L7p05 = {{
    "Lo scacco del Cavallo non si para interponendo un pezzo, il Cavallo salta. Il Re deve "
    "fuggire.",
    "A Knight's check cannot be blocked, the Knight jumps over the pieces. The King must "
    "escape.",
    "L'echec du Cavalier ne se pare pas en interposant une piece, le Cavalier saute. Le Roi "
    "doit fuir.",
    "Ein Schach des Springers kann man nicht verstellen, der Springer springt. Der Koenig muss "
    "fliehen.",
    "El jaque del Caballo no se puede tapar, el Caballo salta. El Rey debe huir.",
}};
// Capture does not depend on a line between the two pieces, so it can also answer a knight's
// check, where interposing cannot.
const LangText L7p06 = {{
    "C'e un terzo modo di uscire dallo scacco, prendere il pezzo che da scacco.",
    "There is a third way out of check, taking the piece that gives check.",
    "Il y a une troisieme facon de sortir de l'echec, prendre la piece qui fait echec.",
    "Es gibt einen dritten Weg aus dem Schach, die Schach bietende Figur schlagen.",
    "Hay una tercera forma de salir del jaque, capturar la pieza que da jaque.",
}};
// The small first letter in all five versions makes this the continuation of a line shown before
// it. The numbers jump from 06 to 08, so go by the constant's name, not by counting.
const LangText L7p08 = {{"il Re prende la Torre.", "the King takes the Rook.",
                         "le Roi prend la Tour.", "der Koenig schlaegt den Turm.",
                         "el Rey captura la Torre."}};
// The rule behind L7p11 and L7h_30: a king that takes a defended piece would step into check,
// which chess forbids. Other pieces may take a defended piece, at the price of being retaken.
const LangText L7p09 = {{"Ma il Re non puo prendere un pezzo difeso.",
                         "But the King cannot take a piece that is defended.",
                         "Mais le Roi ne peut pas prendre une piece defendue.",
                         "Aber eine gedeckte Figur kann der Koenig nicht schlagen.",
                         "Pero el Rey no puede capturar una pieza defendida."}};
const LangText L7p10 = {{"Il bianco da scacco", "White checks", "Les blancs font echec",
                         "Weiss bietet Schach", "Las blancas dan jaque"}};
// Applies L7p09 to a position: the queen covers the rook's square, so the king's capture drops out
// and moving away is what remains.
const LangText L7p11 = {{
    "Il Re non puo prendere la Torre, protetta dalla Donna. Il Re deve spostarsi.",
    "The King cannot take the Rook, the Queen protects it. The King must move.",
    "Le Roi ne peut pas prendre la Tour, protegee par la Dame. Le Roi doit se deplacer.",
    "Der Koenig kann den Turm nicht schlagen, die Dame deckt ihn. Der Koenig muss wegziehen.",
    "El Rey no puede capturar la Torre, protegida por la Dama. El Rey debe moverse.",
}};

// This help and the next two narrow the search by the way a piece moves: diagonal here, vertical
// in L7h_3, a jump in L7h_4. Only the knight jumps, so L7h_4 gives away the piece as well.
const LangText L7h_1 = {{"Puoi dare scacco al Re solo in diagonale",
                         "Can only check the King in a diagonal direction",
                         "Tu ne peux faire echec au Roi qu'en diagonale",
                         "Du kannst dem Koenig nur diagonal Schach bieten",
                         "Solo puedes dar jaque al Rey en diagonal"}};
const LangText L7h_3 = {{"Al Re si puo dare scacco solo in verticale",
                         "The King can only be checked in a vertical direction",
                         "On ne peut faire echec au Roi qu'en vertical",
                         "Dem Koenig kann man nur senkrecht Schach bieten",
                         "Solo se puede dar jaque al Rey en vertical"}};
const LangText L7h_4 = {{"Puoi dare scacco al Re solo con un salto",
                         "You can check the King only with a jump",
                         "Tu ne peux faire echec au Roi qu'avec un saut",
                         "Du kannst dem Koenig nur mit einem Sprung Schach bieten",
                         "Solo puedes dar jaque al Rey con un salto"}};
const LangText L7h_5 = {{"Tutti i pezzi possono dare scacco al Re, anche i piu piccoli",
                         "All the pieces can check the King, even the minor ones",
                         "Toutes les pieces peuvent faire echec au Roi, meme les plus petites",
                         "Alle Figuren koennen dem Koenig Schach bieten, auch die kleinsten",
                         "Todas las piezas pueden dar jaque al Rey, incluso las menores"}};

// L7e02 forbids losing pieces, so stopping the check is not enough: the piece placed in between
// must not fall on the next move.
const LangText L7h_21 = {{
    "Non puoi interporre il Cavallo perche lo perderesti alla mossa successiva",
    "You cannot interfere with the Knight because you'll lose it next move",
    "Tu ne peux pas interposer le Cavalier car tu le perdrais au coup suivant",
    "Du kannst den Springer nicht dazwischenstellen, sonst verlierst du ihn im naechsten Zug",
    "No puedes interponer el Caballo porque lo perderias en la jugada siguiente",
}};
// With the king unable to move, the help points straight at interposing.
const LangText L7h_22 = {{"Il Re non puo muoversi, porta un pezzo a parare lo scacco",
                          "The King cannot move, bring in a piece to interfere the check",
                          "Le Roi ne peut pas bouger, amene une piece pour parer l'echec",
                          "Der Koenig kann nicht ziehen, stelle eine Figur dazwischen",
                          "El Rey no puede moverse, trae una pieza para tapar el jaque"}};
// Blocking fails against a knight, as L7p05 explains. The sentence holds for a position where the
// knight cannot be captured either, since L7p06 would otherwise give a second answer.
const LangText L7h_23 = {{"Quando da scacco il Cavallo, puoi solo muovere il Re",
                          "When the Knight checks, you can only move the King",
                          "Quand le Cavalier fait echec, tu ne peux que deplacer le Roi",
                          "Bietet der Springer Schach, kannst du nur den Koenig ziehen",
                          "Cuando el Caballo da jaque, solo puedes mover el Rey"}};
const LangText L7h_24 = {{"L'Alfiere non si puo prendere, e protetto dalla Donna",
                          "The Bishop can't be taken, it's protected by the Queen",
                          "Le Fou ne peut pas etre pris, il est protege par la Dame",
                          "Der Laeufer kann nicht geschlagen werden, die Dame deckt ihn",
                          "El Alfil no se puede capturar, esta protegido por la Dama"}};
// Points at capture without naming it: a checking bishop that is under attack can be taken, which
// ends the check.
const LangText L7h_25 = {
    {"L'Alfiere che da scacco e attaccato", "The checking Bishop is under attack",
     "Le Fou qui fait echec est attaque", "Der Schach bietende Laeufer ist angegriffen",
     "El Alfil que da jaque esta atacado"}};
// Rules out moves by the king and the queen, so the answer has to come from another piece.
const LangText L7h_26 = {{"Se muovi il Re o la Donna, il Cavallo viene preso",
                          "If you move the King or Queen, the Knight will be taken",
                          "Si tu deplaces le Roi ou la Dame, le Cavalier sera pris",
                          "Ziehst du den Koenig oder die Dame, wird der Springer geschlagen",
                          "Si mueves el Rey o la Dama, el Caballo sera capturado"}};
// Escape fails because the bishop covers H7, which leaves removing the rook. H7 has to match the
// exercise's position.
const LangText L7h_27 = {{
    "Il Re e prigioniero. La casa H7 e controllata dall'Alfiere, elimina la Torre",
    "The King is held captive. The H7 square is controlled by the Bishop, get rid of the Rook",
    "Le Roi est prisonnier. La case H7 est controlee par le Fou, elimine la Tour",
    "Der Koenig ist gefangen. Das Feld H7 beherrscht der Laeufer, beseitige den Turm",
    "El Rey esta atrapado. La casilla H7 esta controlada por el Alfil, elimina la Torre",
}};
const LangText L7h_28 = {{"Interponi senza perdere pezzi", "Interfere without losing pieces",
                          "Interpose sans perdre de pieces",
                          "Stelle dazwischen, ohne Figuren zu verlieren",
                          "Interpon sin perder piezas"}};
// Two threats at once: a move that only gets the king out of check still loses the rook on D3, so
// the right one has to deal with both.
const LangText L7h_29 = {
    {"Oltre allo scacco, la Torre D3 e attaccata", "Besides the check D3 Rook is under attack",
     "En plus de l'echec, la Tour D3 est attaquee", "Ausser dem Schach ist der Turm D3 angegriffen",
     "Ademas del jaque, la Torre D3 esta atacada"}};
const LangText L7h_30 = {{"L'Alfiere impedisce al Re di prendere la Donna",
                          "The Bishop is preventing blocking the King from taking the Queen",
                          "Le Fou empeche le Roi de prendre la Dame",
                          "Der Laeufer hindert den Koenig daran, die Dame zu schlagen",
                          "El Alfil impide que el Rey capture la Dama"}};

// The macro is defined just before the table and removed right after it, so its one-letter name
// cannot clash with later code.
#define T(name) \
    { #name, &name }
// Holds 29 entries in the order of the definitions above. Listing a text twice would compile
// unnoticed and give two entries with the same key.
const NamedText L7Texts[] = {
    T(L7000),  T(L7001),  T(L7002),  T(L7e0),   T(L7e02),  T(L7p01),  T(L7p02),  T(L7p03),
    T(L7p04),  T(L7p05),  T(L7p06),  T(L7p08),  T(L7p09),  T(L7p10),  T(L7p11),  T(L7h_1),
    T(L7h_3),  T(L7h_4),  T(L7h_5),  T(L7h_21), T(L7h_22), T(L7h_23), T(L7h_24), T(L7h_25),
    T(L7h_26), T(L7h_27), T(L7h_28), T(L7h_29), T(L7h_30),
};
#undef T
// Follows the table by itself: 29 now, 30 after one more T line.
const int L7TextsCount = sizeof L7Texts / sizeof L7Texts[0];
