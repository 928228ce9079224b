/*
 * Holds the words on captures that win points and on attacking undefended pieces, in Italian,
 * English, French, German and Spanish. After the examples come two tasks: one asks whether a
 * capture pays, which the yes and no texts answer, and the other asks for an attacking move, with
 * the L5h_ texts speaking of threats and squares in danger. Many texts name pieces or squares, so
 * they hold only for the board they go with. The table at the end pairs each text with its name.
 */
#include "lessons/testi_l5.h"

const LangText L5000 = {{"LEZIONE 5", "LESSON 5", "LECON 5", "LEKTION 5", "LECCION 5"}};
const LangText L5001 = {{"SCAMBI VANTAGGIOSI", "ADVANTAGEOUS EXCHANGES", "ECHANGES AVANTAGEUX",
                         "VORTEILHAFTER TAUSCH", "CAMBIOS VENTAJOSOS"}};
const LangText L52 = {{"Esempio di presa vantaggiosa", "Example of an adv. capture",
                       "Exemple de prise avantageuse", "Beispiel fuer vorteilhaftes Schlagen",
                       "Ejemplo de captura ventajosa"}};
const LangText L53 = {{"Esempio di presa svantaggiosa", "Example of a disadvantageous capture",
                       "Exemple de prise desavantageuse", "Beispiel fuer unvorteilhaftes Schlagen",
                       "Ejemplo de captura desventajosa"}};
// Gives the reason behind L53: a capture is judged by the whole exchange, so what the opponent
// takes back counts too.
const LangText L54 = {{
    "La Donna viene presa, perdiamo piu di quanto guadagniamo",
    "The Queen gets taken, we lose more than we gain",
    "La Dame est prise, nous perdons plus que nous gagnons",
    "Die Dame wird geschlagen, wir verlieren mehr als wir gewinnen",
    "La Dama es capturada, perdemos mas de lo que ganamos",
}};
// The colour is written into the text, so the question makes sense only if the outline on the
// board is yellow.
const LangText L5e0 = {{
    "Indica se e vantaggiosa la presa che puo fare il pezzo evidenziato in giallo",
    "Show if the capture the piece outlined in yellow can make is favourable",
    "Indique si la prise que peut faire la piece entouree de jaune est avantageuse",
    "Zeige, ob das Schlagen, das die gelb umrandete Figur machen kann, vorteilhaft ist",
    "Indica si es ventajosa la captura que puede hacer la pieza marcada en amarillo",
}};
// Sets two conditions: the target must be undefended, and the moved piece must not be open to
// capture where it lands. A move that meets just one of them does not fulfil the task.
const LangText L5e20 = {{
    "Fai una mossa che attacchi un pezzo avversario non difeso. Non mettere in presa il tuo "
    "pezzo",
    "Make a move attacking an undefended opponent piece. Don't put your piece en prise",
    "Joue un coup qui attaque une piece adverse non defendue. Ne mets pas ta piece en prise",
    "Mache einen Zug, der eine ungedeckte gegnerische Figur angreift. Stelle deine Figur nicht "
    "ein",
    "Haz una jugada que ataque una pieza contraria no defendida. No dejes tu pieza en peligro",
}};
// The measure behind the yes and no texts below. An even trade does not pass: giving 3 points to
// win 3 is not gaining more than we lose.
const LangText L5Help = {{
    "Sono vantaggiose tutte le prese in cui guadagniamo piu punti di quanti ne perdiamo",
    "All captures in which we earn more points than we lose are advantageous",
    "Toutes les prises ou nous gagnons plus de points que nous n'en perdons sont avantageuses",
    "Vorteilhaft ist jedes Schlagen, bei dem wir mehr Punkte gewinnen als verlieren",
    "Son ventajosas todas las capturas en las que ganamos mas puntos de los que perdemos",
}};

const LangText L5es1 = {{"Si", "Yes", "Oui", "Ja", "Si"}};
// Even if the knight is taken back, 10 won less 3 lost leaves 7, so the answer holds whether or
// not the queen is defended. These are the values this lesson uses; many chess books give the
// queen 9.
const LangText L5es2 = {
    {"Si, il Cavallo vale 3 e la Donna 10", "Yes, the Knight is worth 3 and the Queen 10",
     "Oui, le Cavalier vaut 3 et la Dame 10", "Ja, der Springer ist 3 wert und die Dame 10",
     "Si, el Caballo vale 3 y la Dama 10"}};
// By the values in L5es5 the queen wins 1 and is lost for 10, a loss of 9 points.
const LangText L5es3 = {{
    "No, perche se la Donna prende il Pedone, viene presa alla mossa successiva",
    "No, because if the Queen takes the Pawn, she'll be taken next move",
    "Non, car si la Dame prend le Pion, elle sera prise au coup suivant",
    "Nein, denn wenn die Dame den Bauern schlaegt, wird sie im naechsten Zug geschlagen",
    "No, porque si la Dama captura el Peon, sera capturada en la jugada siguiente",
}};
const LangText L5es4 = {{
    "No, perche il Cavallo prende la Torre alla mossa successiva",
    "No, because the Knight captures the Rook next move",
    "Non, car le Cavalier prend la Tour au coup suivant",
    "Nein, denn der Springer schlaegt den Turm im naechsten Zug",
    "No, porque el Caballo captura la Torre en la jugada siguiente",
}};
const LangText L5es5 = {
    {"Si, il Pedone vale 1 e la Donna 10", "Yes, the Pawn is worth 1 and the Queen 10",
     "Oui, le Pion vaut 1 et la Dame 10", "Ja, der Bauer ist 1 wert und die Dame 10",
     "Si, el Peon vale 1 y la Dama 10"}};

const LangText L5h_2 = {{"La Torre puo minacciare l'Alfiere", "The Rook may threaten the Bishop",
                         "La Tour peut menacer le Fou", "Der Turm kann den Laeufer bedrohen",
                         "La Torre puede amenazar al Alfil"}};
// Needs the squares in question to be marked on the board, as do L5h_4 and L5h_7, which speak of
// the white and the black pieces instead of one knight.
const LangText L5h_3 = {{
    "Il Cavallo e in pericolo nelle case evidenziate",
    "The Knight is in jeopardy in the highlighted squares",
    "Le Cavalier est en danger sur les cases marquees",
    "Auf den markierten Feldern ist der Springer in Gefahr",
    "El Caballo esta en peligro en las casillas marcadas",
}};
const LangText L5h_4 = {{
    "I pezzi bianchi sono in pericolo nelle case evidenziate.",
    "The white pieces are in jeopardy in the highlighted squares.",
    "Les pieces blanches sont en danger sur les cases marquees.",
    "Auf den markierten Feldern sind die weissen Figuren in Gefahr.",
    "Las piezas blancas estan en peligro en las casillas marcadas.",
}};
// The queen uses one line to move and another to attack: going from D1 to D4, she strikes along
// the diagonal at G7 if E5 and F6 are empty.
const LangText L5h_5 = {{
    "La Donna puo muoversi in verticale e attaccare in diagonale",
    "The Queen may move in a vert. dir. and attack on a diagonal",
    "La Dame peut se deplacer en vertical et attaquer en diagonale",
    "Die Dame kann senkrecht ziehen und diagonal angreifen",
    "La Dama puede moverse en vertical y atacar en diagonal",
}};
// Singles out the rook as the target that L5e20 asks for; if the bishop or the pawn were taken,
// the other could take back.
const LangText L5h_6 = {{
    "L'Alfiere e il Pedone si difendono a vicenda, la Torre non e difesa",
    "The Bishop and Pawn defend each other, the Rook is not defended",
    "Le Fou et le Pion se defendent l'un l'autre, la Tour n'est pas defendue",
    "Laeufer und Bauer decken sich gegenseitig, der Turm ist ungedeckt",
    "El Alfil y el Peon se defienden mutuamente, la Torre no esta defendida",
}};
const LangText L5h_7 = {{
    "I pezzi neri sono in pericolo nelle case evidenziate",
    "The black pieces are in jeopardy in the highlighted squares",
    "Les pieces noires sont en danger sur les cases marquees",
    "Auf den markierten Feldern sind die schwarzen Figuren in Gefahr",
    "Las piezas negras estan en peligro en las casillas marcadas",
}};
// Names a square in all five languages, so the text and the position have to be changed together.
const LangText L5h_8 = {{
    "La Torre in G7 e l'unico pezzo attaccabile. Puo essere minacciata solo da lontano",
    "The G7 Rook is the only piece open to attack. It may be threatened only from afar",
    "La Tour G7 est la seule piece attaquable. On ne peut la menacer que de loin",
    "Der Turm G7 ist die einzige angreifbare Figur. Er kann nur aus der Ferne bedroht werden",
    "La Torre de G7 es la unica pieza atacable. Solo puede ser amenazada desde lejos",
}};

#define T(name) \
    { #name, &name }
const NamedText L5Texts[] = {
    T(L5000),  T(L5001), T(L52),   T(L53),   T(L54),   T(L5e0),  T(L5e20),
    T(L5Help), T(L5es1), T(L5es2), T(L5es3), T(L5es4), T(L5es5), T(L5h_2),
    T(L5h_3),  T(L5h_4), T(L5h_5), T(L5h_6), T(L5h_7), T(L5h_8),
};
#undef T
// Gives 20, taken from the table itself, so adding an entry needs no change here.
const int L5TextsCount = sizeof L5Texts / sizeof L5Texts[0];
