#include "lessons/testi_l9.h"

const LangText L9000 = {{"LEZIONE 9", "LESSON 9", "LECON 9", "LEKTION 9", "LECCION 9"}};
const LangText L9001 = {{"ATTACCHI", "ATTACKS", "ATTAQUES", "ANGRIFFE", "ATAQUES"}};
const LangText L901 = {
    {"Le 2 Torri bianche attaccano il Cavallo", "The 2 white Rooks attack the Knight",
     "Les 2 Tours blanches attaquent le Cavalier", "Die 2 weissen Tuerme greifen den Springer an",
     "Las 2 Torres blancas atacan el Caballo"}};
const LangText L902 = {{"Cavallo difeso dalla Torre nera", "Knight defended by Black Rook",
                        "Cavalier defendu par la Tour noire",
                        "Springer gedeckt durch den schwarzen Turm",
                        "Caballo defendido por la Torre negra"}};
const LangText L903 = {{
    "Il Cavallo e attaccato 2 volte e difeso 1 volta. Conviene prenderlo?",
    "The Knight is attacked twice and defended once. Does it pay to take it?",
    "Le Cavalier est attaque 2 fois et defendu 1 fois. Faut-il le prendre?",
    "Der Springer ist zweimal angegriffen und einmal gedeckt. Lohnt es sich, ihn zu schlagen?",
    "El Caballo esta atacado 2 veces y defendido 1 vez. Conviene capturarlo?",
}};
const LangText L904 = {{"Si, perche guadagniamo un pezzo.", "Yes, because we gain a piece.",
                        "Oui, car nous gagnons une piece.", "Ja, denn wir gewinnen eine Figur.",
                        "Si, porque ganamos una pieza."}};
const LangText L905 = {{
    "L'Alfiere bianco e attaccato 2 volte e difeso 1 volta",
    "The white Bishop's been attacked twice and defended once",
    "Le Fou blanc est attaque 2 fois et defendu 1 fois",
    "Der weisse Laeufer ist zweimal angegriffen und einmal gedeckt",
    "El Alfil blanco esta atacado 2 veces y defendido 1 vez",
}};
const LangText L906 = {{
    "Conviene prendere perche guadagniamo un pezzo",
    "It pays to capture because we gain a piece",
    "Il faut prendre car nous gagnons une piece",
    "Schlagen lohnt sich, denn wir gewinnen eine Figur",
    "Conviene capturar porque ganamos una pieza",
}};
const LangText L910 = {{
    "Prendi il pezzo attaccato 2 volte",
    "Take the piece that's been attacked 2ce",
    "Prends la piece attaquee 2 fois",
    "Schlage die zweimal angegriffene Figur",
    "Captura la pieza atacada 2 veces",
}};

const LangText L9h_1 = {{"L'Alfiere D6 e attaccato", "Bishop D6 is under attack",
                         "Le Fou D6 est attaque", "Der Laeufer D6 ist angegriffen",
                         "El Alfil D6 esta atacado"}};
const LangText L9h_2 = {{"Il Cavallo C7 e attaccato", "C7 Knight is under attack",
                         "Le Cavalier C7 est attaque", "Der Springer C7 ist angegriffen",
                         "El Caballo C7 esta atacado"}};
const LangText L9h_3 = {{"Il Cavallo F4 e attaccato", "F4 Knight is under attack",
                         "Le Cavalier F4 est attaque", "Der Springer F4 ist angegriffen",
                         "El Caballo F4 esta atacado"}};
const LangText L9h_4 = {{"Il Pedone D4 e attaccato", "D4 Pawn is under attack",
                         "Le Pion D4 est attaque", "Der Bauer D4 ist angegriffen",
                         "El Peon D4 esta atacado"}};
const LangText L9h_5 = {{"Il Pedone D5 e attaccato", "D5 Pawn is under attack",
                         "Le Pion D5 est attaque", "Der Bauer D5 ist angegriffen",
                         "El Peon D5 esta atacado"}};
const LangText L9h_6 = {{"Il Cavallo F6 e attaccato", "F6 Knight is under attack",
                         "Le Cavalier F6 est attaque", "Der Springer F6 ist angegriffen",
                         "El Caballo F6 esta atacado"}};
const LangText L9h_8 = {{"La Torre E3 e attaccata", "E3 Rook is under attack",
                         "La Tour E3 est attaquee", "Der Turm E3 ist angegriffen",
                         "La Torre E3 esta atacada"}};

const LangText L10_00 = {{"LEZIONE 10", "LESSON 10", "LECON 10", "LEKTION 10", "LECCION 10"}};
const LangText L10_01 = {{
    "STALLO, SCACCO PERPETUO, PATTA",
    "STALEMATE, PERPETUAL CHECK, DRAW",
    "PAT, ECHEC PERPETUEL, PARTIE NULLE",
    "PATT, EWIGES SCHACH, REMIS",
    "AHOGADO, JAQUE PERPETUO, TABLAS",
}};
const LangText L10_11 = {{"Nella posizione della scacchiera", "In the position of the board",
                          "Dans la position de l'echiquier", "In der Stellung auf dem Brett",
                          "En la posicion del tablero"}};
const LangText L10_12 = {
    {"Scacco al Re", "Check to the King", "Echec au Roi", "Schach dem Koenig", "Jaque al Rey"}};
const LangText L10_13 = {{"Il Re esce dallo scacco", "King gets out of check",
                          "Le Roi sort de l'echec", "Der Koenig entkommt dem Schach",
                          "El Rey sale del jaque"}};
const LangText L10_14 = {
    {"Il Bianco continua a dare scacco al Re", "White continues to check the King",
     "Les Blancs continuent a faire echec au Roi", "Weiss bietet dem Koenig weiter Schach",
     "Las Blancas siguen dando jaque al Rey"}};
const LangText L10_15 = {{
    "Il Nero non puo sfuggire agli scacchi. E scacco perpetuo e la partita e patta",
    "Black cannot escape the checks. It is perpetual check and the game is a draw",
    "Les Noirs ne peuvent echapper aux echecs. C'est l'echec perpetuel et la partie est nulle",
    "Schwarz kann den Schachs nicht entkommen. Das ist ewiges Schach und die Partie ist remis",
    "Las Negras no pueden escapar de los jaques. Es jaque perpetuo y la partida es tablas",
}};
const LangText& L10_21 = Lmb;
const LangText L10_22 = {{
    "Il Re nero non puo muovere e non e sotto scacco. E stallo e la partita e patta",
    "The black King cannot move and is not in check. It is stalemate and the game is a draw",
    "Le Roi noir ne peut pas bouger et n'est pas en echec. C'est pat et la partie est nulle",
    "Der schwarze Koenig kann nicht ziehen und steht nicht im Schach. Das ist Patt und die "
    "Partie ist remis",
    "El Rey negro no puede mover y no esta en jaque. Es ahogado y la partida es tablas",
}};

#define T(name) \
    { #name, &name }
const NamedText L9Texts[] = {
    T(L9000),  T(L9001),  T(L901),   T(L902),   T(L903),   T(L904),   T(L905),   T(L906),
    T(L910),   T(L9h_1),  T(L9h_2),  T(L9h_3),  T(L9h_4),  T(L9h_5),  T(L9h_6),  T(L9h_8),
    T(L10_00), T(L10_01), T(L10_11), T(L10_12), T(L10_13), T(L10_14), T(L10_15), T(L10_22),
};
#undef T
const int L9TextsCount = sizeof L9Texts / sizeof L9Texts[0];
