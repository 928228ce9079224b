// The reasons' texts in the five languages (Italian, English, French, German, Spanish), plain
// letters without accents. Each fits the reason's two panel lines with any piece and square
// put in (tests/rules_test.cpp).
#include "rules/testi_reasons.h"

// Holds the sentences that explain an answer, and the piece names put into them, as constants in
// five languages; the position in the braces is the language, so 1 is English. Placeholders in the
// sentences stand for pieces, squares and a count, which lets one text serve many positions. The
// names come in a subject and an object set because German articles change with the case. A table
// at the end pairs the name of each text with its address, so that code can walk the whole set.
// The constants need the extern declarations of the header, since a const object is otherwise
// local to its file.
const LangText trPieceKing = {{"il re", "the king", "le roi", "der Koenig", "el rey"}};
const LangText trPieceQueen = {{"la donna", "the queen", "la dame", "die Dame", "la dama"}};
const LangText trPieceRook = {{"la torre", "the rook", "la tour", "der Turm", "la torre"}};
const LangText trPieceBishop = {{"l'alfiere", "the bishop", "le fou", "der Laeufer", "el alfil"}};
const LangText trPieceKnight = {
    {"il cavallo", "the knight", "le cavalier", "der Springer", "el caballo"}};
const LangText trPiecePawn = {{"il pedone", "the pawn", "le pion", "der Bauer", "el peon"}};
// The object set differs from the subject set in German alone: "der Turm" takes a piece, but a
// piece takes "den Turm", and the pawn changes its ending as well, "der Bauer" to "den Bauern".
// "die Dame" is the same in both. Names start in lower case, as {p} and {q} need inside a
// sentence; {P} and {Q} stand at the start of theirs.
const LangText trObjectKing = {{"il re", "the king", "le roi", "den Koenig", "el rey"}};
const LangText trObjectQueen = {{"la donna", "the queen", "la dame", "die Dame", "la dama"}};
const LangText trObjectRook = {{"la torre", "the rook", "la tour", "den Turm", "la torre"}};
const LangText trObjectBishop = {{"l'alfiere", "the bishop", "le fou", "den Laeufer", "el alfil"}};
const LangText trObjectKnight = {
    {"il cavallo", "the knight", "le cavalier", "den Springer", "el caballo"}};
const LangText trObjectPawn = {{"il pedone", "the pawn", "le pion", "den Bauern", "el peon"}};
const LangText trOwnSquare = {{"E la sua casa.", "That is its own square.", "C'est sa propre case.",
                               "Dort steht sie schon.", "Es su propia casilla."}};
// Names the square but not the piece: {S} is enough here, as the piece is the mover's own.
const LangText trOwnPiece = {{"In {S} c'e un tuo pezzo.", "Your own piece is on {S}.",
                              "Ta piece est en {S}.", "Auf {S} steht eine eigene Figur.",
                              "En {S} hay una pieza tuya."}};
// The piece in the way can be of either colour, so the sentence names it and says nothing of whose
// it is. With a rook on D4 the English reads "The rook on D4 is in the way."
const LangText trBlocked = {{"{P} in {S} sbarra la strada.", "{P} on {S} is in the way.",
                             "{P} en {S} barre la route.", "{P} auf {S} steht im Weg.",
                             "{P} en {S} cierra el paso."}};
// For a diagonal step to an empty square. The next text is its counterpart, for a step straight
// ahead onto an occupied one.
const LangText trPawnStraight = {{"Il pedone avanza dritto.", "A pawn moves straight ahead.",
                                  "Le pion avance tout droit.", "Der Bauer zieht geradeaus.",
                                  "El peon avanza recto."}};
const LangText trPawnCapture = {{"Il pedone cattura in diagonale.", "A pawn takes only diagonally.",
                                 "Le pion prend en diagonale.", "Der Bauer schlaegt schraeg.",
                                 "El peon captura en diagonal."}};
// The rule is tested by rank, since a lesson position has no record of earlier moves. Speaking of
// the first move comes to the same thing: a pawn never moves back, so one on its first rank has
// not moved yet.
const LangText trPawnTwoSteps = {{"Due case solo alla prima mossa.",
                                  "Two squares only on its first move.",
                                  "Deux cases au premier coup.", "Zwei Felder nur beim ersten Zug.",
                                  "Dos casillas solo al salir."}};
const LangText trPawnBack = {{"Il pedone non torna mai indietro.", "A pawn never moves back.",
                              "Le pion ne recule jamais.", "Ein Bauer zieht nie zurueck.",
                              "El peon nunca retrocede."}};
const LangText trNothingToCapture = {
    {"{S} e vuota, niente da prendere.", "{S} is empty, nothing to take.",
     "{S} est vide, rien a prendre.", "{S} ist leer, nichts zu schlagen.",
     "{S} esta vacia, nada que tomar."}};
// The singular writes its 1 out and has no {N}. It is separate from the plural because verb and
// noun change too: the plural filled with 1 would read "1 squares are still to be marked."
const LangText trLeftOne = {{"Manca ancora 1 casa.", "1 square is still to be marked.",
                             "Il reste 1 case a marquer.", "1 Feld fehlt noch.",
                             "Falta 1 casilla por marcar."}};
const LangText trLeftMany = {{"Mancano ancora {N} case.", "{N} squares are still to be marked.",
                              "Il reste {N} cases a marquer.", "{N} Felder fehlen noch.",
                              "Faltan {N} casillas por marcar."}};
// The six texts from here on, one for each kind of piece, say how the piece moves, for a target
// off its lines. They have no placeholders, so the piece is written into each sentence and the
// name tables are not used.
const LangText trLinesKing = {{"Il re si muove di una sola casa.",
                               "The king moves just one square.", "Le roi ne bouge que d'une case.",
                               "Der Koenig zieht nur ein Feld.", "El rey solo mueve una casilla."}};
const LangText trLinesQueen = {
    {"La donna va dritta o in diagonale.", "The queen moves in straight lines.",
     "La dame va droit ou en diagonale.", "Die Dame zieht gerade und schraeg.",
     "La dama va recta o en diagonal."}};
const LangText trLinesRook = {{"La torre va solo in linea retta.", "The rook moves only straight.",
                               "La tour va tout droit.", "Der Turm zieht nur gerade.",
                               "La torre solo va en linea recta."}};
const LangText trLinesBishop = {
    {"L'alfiere va solo in diagonale.", "The bishop moves only diagonally.",
     "Le fou va en diagonale.", "Der Laeufer zieht nur schraeg.", "El alfil solo va en diagonal."}};
// 2 and 1 are the squares along one direction and across it: from D4 to E6 is two up and one to
// the right.
const LangText trLinesKnight = {
    {"Il cavallo salta a L, 2 e 1.", "The knight jumps in an L, 2 and 1.",
     "Le cavalier saute en L, 2 et 1.", "Der Springer springt 2 und 1 quer.",
     "El caballo salta en L, 2 y 1."}};
// The general rule for a pawn; the double step and the diagonal capture have texts of their own
// above.
const LangText trLinesPawn = {{"Il pedone avanza di una casa.", "A pawn moves one square ahead.",
                               "Le pion avance d'une case.", "Der Bauer zieht ein Feld vor.",
                               "El peon avanza una casilla."}};
// For a move that would open the mover's king to a check, where the text below is for a check that
// is already there and is not answered. {P} and {S} are the opponent's piece that gives the check
// and its square.
const LangText trWouldBeInCheck = {{"{P} in {S} darebbe scacco.", "{P} on {S} would give check.",
                                    "{P} en {S} ferait echec.", "{P} auf {S} gaebe Schach.",
                                    "{P} en {S} daria jaque."}};
// German puts the piece after the comma, inside the sentence, and so uses {p} where the other
// languages open with {P}. Placeholders are found by name, so a translation may order them as its
// grammar needs.
const LangText trStillInCheck = {{"{P} in {S} da ancora scacco.", "{P} on {S} still gives check.",
                                  "{P} en {S} fait encore echec.", "Noch Schach, {p} auf {S}.",
                                  "{P} en {S} sigue dando jaque."}};
const LangText trNoCheck = {{"Questa mossa non da scacco.", "This move gives no check.",
                             "Ce coup ne fait pas echec.", "Dieser Zug gibt kein Schach.",
                             "Esta jugada no da jaque."}};
// One escape square is enough to show that it is not mate, so {S} names a single one even when the
// king has several.
const LangText trKingEscapes = {{"Non e matto, il re va in {S}.",
                                 "No mate, the king can go to {S}.", "Pas mat, le roi va en {S}.",
                                 "Kein Matt, Flucht nach {S}.", "No es mate, el rey va a {S}."}};
// {q} is the piece taken and needs the object form: with a knight on F6 and a queen the German
// reads "Der Springer F6 nimmt die Dame."
const LangText trCanCapture = {{"{P} in {S} prende {q}.", "{P} on {S} takes {q}.",
                                "{P} en {S} prend {q}.", "{P} {S} nimmt {q}.",
                                "{P} en {S} toma {q}."}};
// Both squares belong to the same piece: {S} is where it stands now and {T} where it would step in
// between. A rook on A1 that can go to A8 gives "The rook on A1 can block on A8."
const LangText trCanBlock = {{"{P} in {S} para in {T}.", "{P} on {S} can block on {T}.",
                              "{P} en {S} pare en {T}.", "{P} auf {S} deckt auf {T}.",
                              "{P} en {S} tapa en {T}."}};
// Same words as the capture text above, but for another reason: there the capture shows that a
// check is not mate, here it is the opponent's capture that costs the mover a piece. Rewording one
// leaves the other as it is.
const LangText trLoses = {{"{P} in {S} prende {q}.", "{P} on {S} takes {q}.",
                           "{P} en {S} prend {q}.", "{P} {S} nimmt {q}.", "{P} en {S} toma {q}."}};
// The castling texts answer a yes or no question, so each opens with the answer itself: the six
// that forbid it with no, the one that allows it with yes.
const LangText trCastleKingMoved = {{"No, il re si e gia mosso.", "No, the king has moved.",
                                     "Non, le roi a deja bouge.", "Nein, der Koenig hat gezogen.",
                                     "No, el rey ya se ha movido."}};
// Also given when the rook is not on its square at all.
const LangText trCastleRookMoved = {{"No, la torre si e gia mossa.", "No, the rook has moved.",
                                     "Non, la tour a deja bouge.", "Nein, der Turm hat gezogen.",
                                     "No, la torre ya se ha movido."}};
// {S} can be a square the king never touches: in long castling for White a piece on B1 forbids it,
// though the king goes only from E1 to C1.
const LangText trCastleBetween = {{"No, in {S} c'e un pezzo.", "No, {S} is not empty.",
                                   "Non, {S} n'est pas vide.", "Nein, {S} ist nicht frei.",
                                   "No, {S} no esta libre."}};
const LangText trCastleInCheck = {{"No, il re e sotto scacco.", "No, the king is in check.",
                                   "Non, le roi est en echec.", "Nein, der Koenig steht im Schach.",
                                   "No, el rey esta en jaque."}};
// The square crossed, not the one landed on: for White castling short this is F1, while an attack
// on G1 belongs to the next text.
const LangText trCastleThrough = {
    {"No, il re passa per {S}, attaccata.", "No, {S} on its way is attacked.",
     "Non, le roi passe par {S}, attaquee.", "Nein, {S} auf dem Weg ist bedroht.",
     "No, el rey cruza {S}, atacada."}};
const LangText trCastleInto = {
    {"No, il re finisce in {S}, attaccata.", "No, its new square {S} is attacked.",
     "Non, le roi arrive en {S}, attaquee.", "Nein, das Zielfeld {S} ist bedroht.",
     "No, el rey cae en {S}, atacada."}};
// {S} is the square crossed and {T} the one landed on: F1 and G1 for White castling short, D1 and
// C1 for long.
const LangText trCastleAllowed = {
    {"Si, {S} e {T} sono libere e sicure.", "Yes, {S} and {T} are free and safe.",
     "Oui, {S} et {T} sont libres et sures.", "Ja, {S} und {T} frei und sicher.",
     "Si, {S} y {T} estan libres y seguras."}};
// {Q} is the captured piece as the subject, so German needs the subject form: a knight that takes
// a rook gives "Der Turm ist mehr wert."
const LangText trWorthMore = {{"{Q} vale di piu.", "{Q} is worth more.", "{Q} vaut plus.",
                               "{Q} ist mehr wert.", "{Q} vale mas."}};
// The square goes with the second piece and is therefore {T}, not {S}, even though it is the only
// one in the sentence.
const LangText trUndefended = {{"{Q} in {T} e senza difesa.", "{Q} on {T} is not defended.",
                                "{Q} en {T} est sans defense.", "{Q} auf {T} ist ungedeckt.",
                                "{Q} en {T} no tiene defensa."}};
const LangText trPlaceRook = {{"Le torri vanno negli angoli.", "The rooks go in the corners.",
                               "Les tours vont dans les coins.", "Die Tuerme stehen in den Ecken.",
                               "Las torres van en las esquinas."}};
const LangText trPlaceKnight = {
    {"I cavalli stanno accanto alle torri.", "Knights stand next to the rooks.",
     "Les cavaliers sont pres des tours.", "Die Springer stehen neben den Tuermen.",
     "Los caballos van junto a las torres."}};
const LangText trPlaceBishop = {
    {"Gli alfieri stanno accanto ai cavalli.", "Bishops stand next to the knights.",
     "Les fous sont pres des cavaliers.", "Die Laeufer neben den Springern.",
     "Alfiles junto a los caballos."}};
// One text serves both colours: the white queen starts on D1, a light square, and the black one on
// D8, a dark square.
const LangText trPlaceQueen = {{"La donna sta sul suo colore.",
                                "The queen stands on her own colour.",
                                "La dame se place sur sa couleur.",
                                "Die Dame steht auf ihrer Farbe.", "La dama va en su color."}};
const LangText trPlaceKing = {{"Il re sta accanto alla donna.", "The king stands beside his queen.",
                               "Le roi se place pres de la dame.",
                               "Der Koenig steht neben der Dame.", "El rey va junto a la dama."}};
// Pawns need a text for each colour because the sentence names the rank, 2 for White and 7 for
// Black; the other pieces are placed by their neighbours, the corners or the square's colour,
// which hold for both sides.
const LangText trPlacePawnWhite = {
    {"I pedoni bianchi vanno in seconda.", "White pawns fill the second rank.",
     "Les pions blancs vont en 2e rangee.", "Weisse Bauern stehen auf Reihe 2.",
     "Los peones blancos van en la fila 2."}};
const LangText trPlacePawnBlack = {
    {"I pedoni neri vanno in settima.", "Black pawns fill the seventh rank.",
     "Les pions noirs vont en 7e rangee.", "Schwarze Bauern stehen auf Reihe 7.",
     "Los peones negros van en la fila 7."}};
// The letter is the file and the number the rank: D5 typed for D4 has the right letter and the
// wrong number, E4 typed for D4 the reverse, and E5 neither.
const LangText trFileRight = {
    {"{S}, lettera giusta, numero no.", "{S}, right letter, wrong number.",
     "{S}, bonne lettre, mauvais chiffre.", "{S}, Buchstabe richtig, Zahl nicht.",
     "{S}, la letra bien, el numero no."}};
const LangText trRankRight = {
    {"{S}, numero giusto, lettera no.", "{S}, right number, wrong letter.",
     "{S}, bon chiffre, mauvaise lettre.", "{S}, Zahl richtig, Buchstabe nicht.",
     "{S}, el numero bien, la letra no."}};
const LangText trNeitherRight = {{"{S}, ne lettera ne numero.", "{S}, wrong letter and number.",
                                  "{S}, ni la lettre ni le chiffre.",
                                  "{S}, Buchstabe und Zahl falsch.",
                                  "{S}, ni la letra ni el numero."}};

// Makes a table entry from one identifier: its spelling as a string and its address. Name and text
// therefore cannot drift apart, and renaming a constant changes the string in the table with it.
#define T(name) \
    { #name, &name }
// Entries point to the constants above and copy nothing. A new text must be added here by hand:
// the compiler does not notice one that is left out, and a walk over the table would pass it by.
const NamedReasonText AllReasonTexts[] = {
    T(trPieceKing),       T(trPieceQueen),     T(trPieceRook),      T(trPieceBishop),
    T(trPieceKnight),     T(trPiecePawn),      T(trObjectKing),     T(trObjectQueen),
    T(trObjectRook),      T(trObjectBishop),   T(trObjectKnight),   T(trObjectPawn),
    T(trOwnSquare),       T(trOwnPiece),       T(trBlocked),        T(trPawnStraight),
    T(trPawnCapture),     T(trPawnTwoSteps),   T(trPawnBack),       T(trNothingToCapture),
    T(trLeftOne),         T(trLeftMany),       T(trLinesKing),      T(trLinesQueen),
    T(trLinesRook),       T(trLinesBishop),    T(trLinesKnight),    T(trLinesPawn),
    T(trWouldBeInCheck),  T(trStillInCheck),   T(trNoCheck),        T(trKingEscapes),
    T(trCanCapture),      T(trCanBlock),       T(trLoses),          T(trCastleKingMoved),
    T(trCastleRookMoved), T(trCastleBetween),  T(trCastleInCheck),  T(trCastleThrough),
    T(trCastleInto),      T(trCastleAllowed),  T(trWorthMore),      T(trUndefended),
    T(trPlaceRook),       T(trPlaceKnight),    T(trPlaceBishop),    T(trPlaceQueen),
    T(trPlaceKing),       T(trPlacePawnWhite), T(trPlacePawnBlack), T(trFileRight),
    T(trRankRight),       T(trNeitherRight),
};
#undef T
// Worked out from the array, 54 as it stands, so it follows when entries are added or removed. It
// has to be computed where the initialiser is visible, as sizeof needs the complete array.
const int AllReasonTextsCount = sizeof AllReasonTexts / sizeof AllReasonTexts[0];
