/*
 * Holds the words for check, castling and checkmate, each text in the order Italian, English,
 * French, German, Spanish. The parts lean on each other: check is an attack on the king, two of
 * the castling refusals rest on check, and checkmate is a check with no way out. Several texts
 * name a piece or a side of the board, so they are true only of the position they are shown with.
 * The table at the end pairs every text with its name.
 */
#include "lessons/testi_l4.h"

const LangText t400 = {{"LEZIONE 4.a", "LESSON 4.a", "LECON 4.a", "LEKTION 4.a", "LECCION 4.a"}};
const LangText t401 = {
    {"RE SOTTO SCACCO", "KING IN CHECK", "ROI EN ECHEC", "KOENIG IM SCHACH", "REY EN JAQUE"}};
// Names the rook, so it fits only a board where a rook gives the check; t401a is the same sentence
// for a bishop.
const LangText t401t = {{
    "La tua Torre da scacco al Re avversario.",
    "Your Rook has the opponent's King in check.",
    "Ta Tour met le Roi adverse en echec.",
    "Dein Turm bietet dem gegnerischen Koenig Schach.",
    "Tu Torre da jaque al Rey contrario.",
}};
const LangText t405 = {{
    "La mossa successiva e obbligata, il Re deve spostarsi in una casa sicura,",
    "The next move is forced, the King must be moved to a safe space,",
    "Le coup suivant est force, le Roi doit aller sur une case sure,",
    "Der naechste Zug ist erzwungen, der Koenig muss auf ein sicheres Feld,",
    "La jugada siguiente es obligada, el Rey debe ir a una casilla segura,",
}};
const LangText t401a = {{
    "Il tuo Alfiere da scacco al Re avversario.",
    "Your Bishop has the opponent's King in check.",
    "Ton Fou met le Roi adverse en echec.",
    "Dein Laeufer bietet dem gegnerischen Koenig Schach.",
    "Tu Alfil da jaque al Rey contrario.",
}};
const LangText t411 = {{
    "Vediamo un esempio tratto da una partita",
    "Let's look at the following example taken from a game",
    "Voyons l'exemple suivant, tire d'une partie",
    "Sehen wir uns ein Beispiel aus einer Partie an",
    "Veamos el siguiente ejemplo, sacado de una partida",
}};
// The words of t401 in ordinary letters; a new wording has to go into both.
const LangText t412 = {
    {"Re sotto scacco", "King in Check", "Roi en echec", "Koenig im Schach", "Rey en jaque"}};
const LangText t415 = {{
    "Il Re e sotto scacco e deve muoversi",
    "The King is in check and must move",
    "Le Roi est en echec et doit bouger",
    "Der Koenig steht im Schach und muss ziehen",
    "El Rey esta en jaque y debe moverse",
}};
const LangText t420 = {{
    "Indica la casa dove deve andare il pezzo indicato per dare scacco al Re",
    "Indicates the square where the indicated piece must go to check the King",
    "Montre la case ou doit aller la piece indiquee pour mettre le Roi en echec",
    "Zeige das Feld, auf das die angezeigte Figur ziehen muss, um dem Koenig Schach zu bieten",
    "Indica la casilla adonde debe ir la pieza indicada para dar jaque al Rey",
}};

const LangText t4b00 = {{"LEZIONE 4.b", "LESSON 4.b", "LECON 4.b", "LEKTION 4.b", "LECCION 4.b"}};
const LangText t4b001 = {{"L'ARROCCO", "CASTLING", "LE ROQUE", "DIE ROCHADE", "EL ENROQUE"}};
const LangText t4b01c = {
    {"Arrocco corto", "Short castling", "Petit roque", "Kurze Rochade", "Enroque corto"}};
const LangText t4b01l = {
    {"Arrocco lungo", "Long castling", "Grand roque", "Lange Rochade", "Enroque largo"}};
// Left and right depend on how the board is shown. Seen from White's side, a king on E1 has the A1
// rook on its left and the H1 rook on its right.
const LangText t4b02 = {{
    "Non si puo arroccare con la Torre di sinistra, si puo farlo con quella di destra.",
    "It is illegal to castle with the left-hand Rook, you may do it with the right-hand one.",
    "Il est interdit de roquer avec la Tour de gauche, tu peux le faire avec celle de droite.",
    "Mit dem linken Turm ist die Rochade verboten, mit dem rechten darfst du sie machen.",
    "No se puede enrocar con la Torre de la izquierda, puedes hacerlo con la de la derecha.",
}};
// Castling out of check is illegal, but the check only suspends the right. The king move this text
// asks for ends it for good, since a king that has moved may not castle.
const LangText t4b09 = {{
    "Non si puo arroccare, perche il Re e sotto scacco, devi muovere il Re",
    "It is illegal to Castle, because the King is in check, you must move the King",
    "Il est interdit de roquer, car le Roi est en echec, tu dois bouger le Roi",
    "Die Rochade ist verboten, weil der Koenig im Schach steht, du musst den Koenig ziehen",
    "No se puede enrocar, porque el Rey esta en jaque, debes mover el Rey",
}};
const LangText L4b1 = {{"Indica se l'arrocco e regolare", "Show if Castling is legal",
                        "Dis si le roque est permis", "Zeige, ob die Rochade erlaubt ist",
                        "Indica si el enroque es legal"}};
// Here the king is not yet in check; the square it would land on is attacked. A black rook on the
// open G file, for example, forbids castling from E1 to G1.
const LangText t4b26 = {{
    "Non si puo arroccare perche metteresti il Re sotto scacco",
    "It is illegal to castle because you'd put the King in check",
    "Il est interdit de roquer car tu mettrais ton Roi en echec",
    "Die Rochade ist verboten, weil du den Koenig ins Schach stellen wuerdest",
    "No se puede enrocar porque pondrias el Rey en jaque",
}};
// The first half of a question in two steps. The king goes two squares towards the rook: from E1
// to G1 in short castling, to C1 in long.
const LangText t4b29 = {{
    "Indica la casa dove va il Re quando arrocca",
    "Show the square where the King must go when castling",
    "Montre la case ou va le Roi quand il roque",
    "Zeige das Feld, auf das der Koenig bei der Rochade zieht",
    "Indica la casilla adonde va el Rey al enrocar",
}};
// The leading dots carry on from t4b29, so this text cannot stand alone. The rook lands next to
// the king on its far side: F1 when the king is on G1, D1 when it is on C1.
const LangText t4b33 = {{".... e ora dove va la Torre", ".... and now where the Rook must go",
                         ".... et maintenant ou va la Tour", ".... und jetzt, wohin der Turm zieht",
                         ".... y ahora adonde va la Torre"}};
const LangText t4b40 = {{
    "Ti consigliamo di ripassare la lezione sull'arrocco",
    "We advise reviewing the lesson on castling",
    "Nous te conseillons de revoir la lecon sur le roque",
    "Wir raten dir, die Lektion ueber die Rochade zu wiederholen",
    "Te aconsejamos repasar la leccion sobre el enroque",
}};

const LangText t4c00 = {{"LEZIONE 4.c", "LESSON 4.c", "LECON 4.c", "LEKTION 4.c", "LECCION 4.c"}};
const LangText t4c01 = {{"SCACCO MATTO", "CHECKMATE", "ECHEC ET MAT", "SCHACHMATT", "JAQUE MATE"}};
// Check but not mate: the king can still move away, which is the difference from t4c13.
const LangText t4c10 = {{"Scacco al Re! Deve essere spostato",
                         "Check to the King! He must be moved", "Echec au Roi! Il doit bouger",
                         "Schach dem Koenig! Er muss ziehen", "Jaque al Rey! Hay que moverlo"}};
const LangText t4c13 = {{
    "Scacco matto! Il Re non ha case sicure dove andare",
    "Checkmate! There are no safe squares for the King to go to",
    "Echec et mat! Le Roi n'a aucune case sure ou aller",
    "Schachmatt! Der Koenig hat kein sicheres Feld mehr",
    "Jaque mate! El Rey no tiene casillas seguras adonde ir",
}};
// Taking the rook would put the king on a square the knight attacks, which is as illegal as
// staying in check. The text fits only a board where a knight defends the checking rook.
const LangText t4c18 = {{
    "Scacco matto! Il Re non ha case libere e non puo prendere la Torre, perche il Cavallo la "
    "difende",
    "Checkmate! The King has no free square and cannot take the Rook, because the Knight "
    "defends it",
    "Echec et mat! Le Roi n'a aucune case libre et ne peut pas prendre la Tour, car le "
    "Cavalier la defend",
    "Schachmatt! Der Koenig hat kein freies Feld und kann den Turm nicht schlagen, weil der "
    "Springer ihn deckt",
    "Jaque mate! El Rey no tiene casillas libres y no puede capturar la Torre, porque el "
    "Caballo la defiende",
}};

#define T(name) \
    { #name, &name }
// Nine entries for check, eleven for castling and five for checkmate, in the order of the
// definitions; the macro gives each its name and address.
const NamedText L4Texts[] = {
    T(t400),  T(t401),   T(t401t),  T(t405),   T(t401a), T(t411),  T(t412),  T(t415),  T(t420),
    T(t4b00), T(t4b001), T(t4b01c), T(t4b01l), T(t4b02), T(t4b09), T(L4b1),  T(t4b26), T(t4b29),
    T(t4b33), T(t4b40),  T(t4c00),  T(t4c01),  T(t4c10), T(t4c13), T(t4c18),
};
#undef T
const int L4TextsCount = sizeof L4Texts / sizeof L4Texts[0];
