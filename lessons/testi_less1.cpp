/*
 * Defines the wording of one chess lesson, each text as a set of five strings in the fixed order
 * Italian, English, French, German, Spanish. The texts are separate constants that code can use by
 * name, and a table at the end lists them all again as pairs of name and address. A new text
 * therefore needs its definition here, its extern declaration in the header and its line in the
 * table. The strings are plain ASCII, so accents are left out, as in LECON or Weiss.
 */
#include "lessons/testi_less1.h"

const LangText t01000 = {{"LEZIONE 1", "LESSON 1", "LECON 1", "LEKTION 1", "LECCION 1"}};
const LangText t01001 = {
    {"LA SCACCHIERA", "THE CHESSBOARD", "L'ECHIQUIER", "DAS SCHACHBRETT", "EL TABLERO"}};

// Adjacent literals join into one string, so only the comma after a sentence ends a language. A
// comma lost there would merge two languages and shift the later ones by one place; a space must
// also stay at the end of each broken piece.
const LangText t01002 = {{
    "Gli scacchi sono una battaglia tra due giocatori, il Bianco e il Nero, che iniziano la "
    "partita con 16 pezzi ciascuno.",
    "Chess is a battle between two players, White and Black, who start the game with 16 pieces "
    "each.",
    "Les echecs sont une bataille entre deux joueurs, les Blancs et les Noirs, qui commencent "
    "la partie avec 16 pieces chacun.",
    "Schach ist ein Kampf zwischen zwei Spielern, Weiss und Schwarz, die die Partie mit je 16 "
    "Figuren beginnen.",
    "El ajedrez es una batalla entre dos jugadores, las Blancas y las Negras, que empiezan la "
    "partida con 16 piezas cada uno.",
}};
const LangText t01003 = {{
    "I pezzi si muovono su una scacchiera di 64 case, bianche e nere alternate.",
    "The pieces move on a board of 64 squares, checkered white and black.",
    "Les pieces se deplacent sur un echiquier de 64 cases, blanches et noires en alternance.",
    "Die Figuren ziehen auf einem Brett mit 64 Feldern, abwechselnd weiss und schwarz.",
    "Las piezas se mueven en un tablero de 64 casillas, blancas y negras alternadas.",
}};
const LangText t01004 = {{
    "Ogni casa ha una sua LETTERA e un suo NUMERO.",
    "Each square has its own LETTER and NUMBER.",
    "Chaque case a sa LETTRE et son NUMERO.",
    "Jedes Feld hat seinen BUCHSTABEN und seine ZAHL.",
    "Cada casilla tiene su LETRA y su NUMERO.",
}};
const LangText t01005 = {{
    "Le lettere indicano le file VERTICALI, i numeri quelle ORIZZONTALI",
    "Letters label the VERTICAL rows, numbers the HORIZONTAL",
    "Les lettres designent les rangees VERTICALES, les chiffres les HORIZONTALES",
    "Buchstaben bezeichnen die SENKRECHTEN Reihen, Zahlen die WAAGERECHTEN",
    "Las letras indican las filas VERTICALES, los numeros las HORIZONTALES",
}};
const LangText t01006 = {{
    "Il nome di ogni casa sono le sue coordinate, la lettera della fila verticale seguita dal "
    "numero della fila orizzontale.",
    "Each square's name is its coordinates, the letter of its vertical row followed by the "
    "number of its horizontal row.",
    "Le nom de chaque case est fait de ses coordonnees, la lettre de sa rangee verticale suivie "
    "du chiffre de sa rangee horizontale.",
    "Der Name jedes Feldes sind seine Koordinaten, der Buchstabe der senkrechten Reihe und "
    "danach die Zahl der waagerechten Reihe.",
    "El nombre de cada casilla son sus coordenadas, la letra de su fila vertical seguida del "
    "numero de su fila horizontal.",
}};

const LangText t01007 = {{"VERT.", "VERT.", "VERT.", "SENKR.", "VERT."}};
const LangText t01008 = {{"ORIZZ.", "HORIZ.", "HORIZ.", "WAAG.", "HORIZ."}};

const LangText t01009 = {{"Questi sono i nomi delle case", "These are the squares' names",
                          "Voici les noms des cases", "Das sind die Namen der Felder",
                          "Estos son los nombres de las casillas"}};
const LangText t01010 = {{"Scrivi il nome della casa indicata",
                          "Write the names of the shown square", "Ecris le nom de la case indiquee",
                          "Schreibe den Namen des gezeigten Feldes",
                          "Escribe el nombre de la casilla indicada"}};
// This and the next text read as one sentence, hence the small first letter of the second. Their
// order follows the name of a square: letter first, then number, as in e4.
const LangText t01011 = {{"Prima trova la lettera", "First find the letter",
                          "Trouve d'abord la lettre", "Suche zuerst den Buchstaben",
                          "Primero busca la letra"}};
const LangText t01012 = {
    {"poi il numero", "then the number", "puis le chiffre", "dann die Zahl", "luego el numero"}};

// Builds one entry from a single identifier, so the name string and the address cannot disagree:
// T(t01000) becomes { "t01000", &t01000 }.
#define T(name) \
    { #name, &name }
const NamedText Less1Texts[] = {T(t01000), T(t01001), T(t01002), T(t01003), T(t01004),
                                T(t01005), T(t01006), T(t01007), T(t01008), T(t01009),
                                T(t01010), T(t01011), T(t01012)};
#undef T
// Taken from the array itself, so it follows the table when lines are added; now it is 13.
const int Less1TextsCount = sizeof Less1Texts / sizeof Less1Texts[0];
