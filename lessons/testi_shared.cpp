#include "lessons/testi_shared.h"

const LangText LNPtb = {{"Torre bianca", "White Rook", "Tour blanche", "Weisser Turm",
                         "Torre blanca"}};
const LangText LNPcb = {{"Cavallo bianco", "White Knight", "Cavalier blanc", "Weisser Springer",
                         "Caballo blanco"}};
const LangText LNPab = {{"Alfiere bianco", "White Bishop", "Fou blanc", "Weisser Laeufer",
                         "Alfil blanco"}};
const LangText LNPdb = {{"Donna bianca", "White Queen", "Dame blanche", "Weisse Dame",
                         "Dama blanca"}};
const LangText LNPrb = {{"Re bianco", "White King", "Roi blanc", "Weisser Koenig",
                         "Rey blanco"}};
const LangText LNPpb = {{"Pedone bianco", "White Pawn", "Pion blanc", "Weisser Bauer",
                         "Peon blanco"}};
const LangText LNPtn = {{"Torre nera", "Black Rook", "Tour noire", "Schwarzer Turm",
                         "Torre negra"}};
const LangText LNPcn = {{"Cavallo nero", "Black Knight", "Cavalier noir", "Schwarzer Springer",
                         "Caballo negro"}};
const LangText LNPan = {{"Alfiere nero", "Black Bishop", "Fou noir", "Schwarzer Laeufer",
                         "Alfil negro"}};
const LangText LNPdn = {{"Donna nera", "Black Queen", "Dame noire", "Schwarze Dame",
                         "Dama negra"}};
const LangText LNPrn = {{"Re nero", "Black King", "Roi noir", "Schwarzer Koenig",
                         "Rey negro"}};
const LangText LNPpn = {{"Pedone nero", "Black Pawn", "Pion noir", "Schwarzer Bauer",
                         "Peon negro"}};

const LangText Lmb = {{"Muove il Bianco", "White moves", "Les Blancs jouent", "Weiss am Zug",
                       "Juegan las blancas"}};
const LangText Lmn = {{"Muove il Nero", "Black moves", "Les Noirs jouent", "Schwarz am Zug",
                       "Juegan las negras"}};

const LangText tb2200f = {{"DISCRETO", "FAIR", "ASSEZ BIEN", "BEFRIEDIGEND", "REGULAR"}};
const LangText tb2201f = {{"OTTIMO", "EXCELLENT", "EXCELLENT", "SEHR GUT", "EXCELENTE"}};
const LangText tb2202f = {{"ECCEZIONALE!", "OUTSTANDING!", "BRAVISSIMO!", "HERVORRAGEND!",
                           "MAGNIFICO!"}};
const LangText tb2203f = {{
    "Ti consigliamo di ripassare la lezione",
    "We advise reviewing the lesson",
    "Nous te conseillons de revoir la lecon",
    "Wir raten dir, die Lektion zu wiederholen",
    "Te aconsejamos repasar la leccion",
}};

const LangText L8e0 = {{
    "Dai scacco matto. Indica il pezzo da muovere e dove muoverlo",
    "Give checkmate. Show the piece to move and where to move it",
    "Fais echec et mat. Montre la piece a jouer et ou la jouer",
    "Setze matt. Zeige die Figur, die ziehen soll, und wohin",
    "Da jaque mate. Indica la pieza que hay que mover y adonde",
}};

#define T(name) {#name, &name}
const NamedText SharedTexts[] = {
    T(LNPtb), T(LNPcb), T(LNPab), T(LNPdb), T(LNPrb), T(LNPpb), T(LNPtn),
    T(LNPcn), T(LNPan), T(LNPdn), T(LNPrn), T(LNPpn), T(Lmb),   T(Lmn),
    T(tb2200f), T(tb2201f), T(tb2202f), T(tb2203f), T(L8e0),
};
#undef T
const int SharedTextsCount = sizeof SharedTexts / sizeof SharedTexts[0];
