/*
 * Defines the texts of a chess lesson on protecting threatened pieces and lists them in a table
 * that pairs each constant's name with its address. A text holds its five versions by position:
 * Italian, English, French, German, Spanish. The include matters for linkage, because a
 * namespace-scope const stays local to its file unless an extern declaration has been seen first.
 * A new text therefore needs its extern line, its definition and its table entry, and the compiler
 * does not report a forgotten entry.
 */
#include "lessons/testi_l6.h"

// The strings stay in plain ASCII: accents are dropped, as in LECON, and German umlauts are
// spelled out, as in Laeufer.
const LangText L6000 = {{"LEZIONE 6", "LESSON 6", "LECON 6", "LEKTION 6", "LECCION 6"}};
const LangText L6001 = {{"LA DIFESA", "DEFENSE", "LA DEFENSE", "VERTEIDIGUNG", "LA DEFENSA"}};
// The German version is two adjacent literals that the compiler joins, so the first ends in a
// space and no comma may stand between them. A comma left out between two languages would join
// those as well and move the later ones up one place.
const LangText L6e20 = {{
    "Difendi il pezzo in pericolo muovendo un altro pezzo. Attento a non perdere pezzi",
    "Defend the piece in jeopardy by moving another piece. Be careful not to lose pieces",
    "Defends la piece en danger en jouant une autre piece. Attention a ne pas perdre de pieces",
    "Verteidige die bedrohte Figur, indem du eine andere Figur ziehst. Pass auf, dass du keine "
    "Figuren verlierst",
    "Defiende la pieza en peligro moviendo otra pieza. Cuidado con no perder piezas",
}};
const LangText L6e201 = {{
    "Difenditi catturando, oppure spostando o difendendo il tuo pezzo. Non perdere pezzi",
    "Defend yourself by capturing, or by moving or by defending your piece. Do not lose pieces",
    "Protege ta piece en prenant, en la deplacant ou en la defendant. Ne perds pas de pieces",
    "Verteidige dich durch Schlagen, durch Wegziehen oder durch Decken deiner Figur. Verliere "
    "keine Figuren",
    "Defiendete capturando, moviendo o defendiendo tu pieza. No pierdas piezas",
}};

const LangText L6h_1 = {{"Cavallo esposto all'attacco", "Knight open to attack",
                         "Cavalier expose a l'attaque", "Der Springer ist bedroht",
                         "Caballo expuesto al ataque"}};
const LangText L6h_2 = {{"Alfiere esposto all'attacco", "Bishop open to attack",
                         "Fou expose a l'attaque", "Der Laeufer ist bedroht",
                         "Alfil expuesto al ataque"}};
// From here to L6h_8 a help names the attacked piece and the piece that has to defend it; the dots
// leave the square open.
const LangText L6h_3 = {
    {"Alfiere esposto all'attacco. Con il Re...", "Bishop open to attack. With the King...",
     "Fou expose a l'attaque. Avec le Roi...", "Der Laeufer ist bedroht. Mit dem Koenig...",
     "Alfil expuesto al ataque. Con el Rey..."}};
const LangText L6h_4 = {
    {"Torre esposta all'attacco. Con l'Alfiere...", "Rook open to attack. With the Bishop...",
     "Tour exposee a l'attaque. Avec le Fou...", "Der Turm ist bedroht. Mit dem Laeufer...",
     "Torre expuesta al ataque. Con el Alfil..."}};
// B6 is fixed text, true only while the exercise has its pawn on that square.
const LangText L6h_5 = {{"Il Pedone B6 e esposto all'attacco. Solo il Cavallo...",
                         "Pawn B6 is open to attack. Only the Knight...",
                         "Le Pion B6 est expose a l'attaque. Seul le Cavalier...",
                         "Der Bauer B6 ist bedroht. Nur der Springer...",
                         "El Peon B6 esta expuesto al ataque. Solo el Caballo..."}};
const LangText L6h_6 = {
    {"Torre esposta all'attacco. Solo il Pedone...", "Rook open to attack. Only the Pawn...",
     "Tour exposee a l'attaque. Seul le Pion...", "Der Turm ist bedroht. Nur der Bauer...",
     "Torre expuesta al ataque. Solo el Peon..."}};
const LangText L6h_7 = {
    {"Cavallo esposto all'attacco. Solo la Donna...", "Knight open to attack. Only the Queen...",
     "Cavalier expose a l'attaque. Seule la Dame...", "Der Springer ist bedroht. Nur die Dame...",
     "Caballo expuesto al ataque. Solo la Dama..."}};
const LangText L6h_8 = {
    {"Torre esposta all'attacco. Solo il Cavallo...", "Rook open to attack. Only the Knight...",
     "Tour exposee a l'attaque. Seul le Cavalier...", "Der Turm ist bedroht. Nur der Springer...",
     "Torre expuesta al ataque. Solo el Caballo..."}};

// Rules out one of the ways L6e201 offers, moving away, because the rook's move costs the bishop.
const LangText L6h_21 = {
    {"Se la Torre si sposta, l'Alfiere viene preso", "If the Rook moves, the Bishop will be taken",
     "Si la Tour bouge, le Fou sera pris", "Wenn der Turm wegzieht, wird der Laeufer geschlagen",
     "Si la Torre se mueve, el Alfil sera capturado"}};
const LangText L6h_22 = {{
    "Non puoi prendere il Pedone perche e difeso da un altro pedone",
    "You may not take the Pawn because he is defended by another pawn",
    "Tu ne peux pas prendre le Pion car il est defendu par un autre pion",
    "Du darfst den Bauern nicht schlagen, er ist von einem anderen Bauern gedeckt",
    "No puedes capturar el Peon porque esta defendido por otro peon",
}};
const LangText L6h_23 = {{"L'Alfiere non ha case libere. Deve prendere",
                          "The Bishop has no available squares. He must capture",
                          "Le Fou n'a aucune case libre. Il doit prendre",
                          "Der Laeufer hat kein freies Feld. Er muss schlagen",
                          "El Alfil no tiene casillas libres. Debe capturar"}};
// Taking is ruled out because the knight would recapture, which leaves the one free square.
const LangText L6h_24 = {{
    "Non puoi prendere l'Alfiere, e difeso dal Cavallo. C'e una sola casa libera",
    "You may not take the Bishop, it's defended by the Knight. There's only one free square",
    "Tu ne peux pas prendre le Fou, il est defendu par le Cavalier. Il n'y a qu'une case libre",
    "Du darfst den Laeufer nicht schlagen, der Springer deckt ihn. Es gibt nur ein freies Feld",
    "No puedes capturar el Alfil, esta defendido por el Caballo. Solo hay una casilla libre",
}};
// Squares tell the two knights apart: the one on C4 has to stay so that the one on C1 is not lost.
const LangText L6h_25 = {{
    "Se si muove il Cavallo C4 o il Pedone D2, il Cavallo C1 viene preso",
    "If either C4 Knight or D2 Pawn move, C1 Knight will be taken",
    "Si le Cavalier C4 ou le Pion D2 bouge, le Cavalier C1 sera pris",
    "Zieht der Springer C4 oder der Bauer D2, wird der Springer C1 geschlagen",
    "Si se mueve el Caballo C4 o el Peon D2, el Caballo C1 sera capturado",
}};
const LangText L6h_26 = {{
    "La Donna e in pericolo, non puo allontanarsi perche poi l'Alfiere D2 verrebbe preso",
    "Queen is in jeopardy, she can't move far away because Bishop D2 would then be taken",
    "La Dame est en danger, elle ne peut pas s'eloigner car le Fou D2 serait alors pris",
    "Die Dame ist in Gefahr, sie kann nicht weit wegziehen, weil sonst der Laeufer D2 "
    "geschlagen wird",
    "La Dama esta en peligro, no puede alejarse porque entonces el Alfil D2 seria capturado",
}};

// Stringizing keeps key and constant in step: T(L6e20) gives { "L6e20", &L6e20 }, so a renamed
// constant takes its key along.
#define T(name) \
    { #name, &name }
const NamedText L6Texts[] = {
    T(L6000), T(L6001), T(L6e20), T(L6e201), T(L6h_1),  T(L6h_2),  T(L6h_3),  T(L6h_4),  T(L6h_5),
    T(L6h_6), T(L6h_7), T(L6h_8), T(L6h_21), T(L6h_22), T(L6h_23), T(L6h_24), T(L6h_25), T(L6h_26),
};
#undef T
// Worked out at compile time, 18 here. It has to stand where the array's full size is known; the
// same division on a pointer to the table would give a wrong count.
const int L6TextsCount = sizeof L6Texts / sizeof L6Texts[0];
