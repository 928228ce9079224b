/*
 * Holds the words for two endgames, king and two rooks and king and one rook, in Italian, English,
 * French, German and Spanish, in that order. The table at the end pairs the name of each text with
 * its address, so a reader of the table reaches the objects themselves and not copies. The
 * included header declares the texts extern; without that, const objects at namespace scope would
 * stay private to this source.
 */
#include "lessons/testi_l12.h"

// clang-format off
const LangText L_12{{"LEZIONE 12a", "LESSON 12a", "LECON 12a", "LEKTION 12a", "LECCION 12a"}};
const LangText L_12_00{{"MATTI ELEMENTARI", "SIMPLE CHECKMATES", "MATS ELEMENTAIRES",
                        "EINFACHE MATTBILDER", "MATES ELEMENTALES"}};
const LangText L_12b{{"LEZIONE 12b", "LESSON 12b", "LECON 12b", "LEKTION 12b", "LECCION 12b"}};
const LangText L12_02{{"Re e 2 Torri contro Re", "King and 2 Rooks against King",
                       "Roi et 2 Tours contre Roi", "Koenig und 2 Tuerme gegen Koenig",
                       "Rey y 2 Torres contra Rey"}};
// Italian accents are written here as an apostrophe, as in e' and puo', and German umlauts as oe
// and ue, which keeps the strings plain ASCII.
const LangText L12_03{{"Il metodo giusto e' spingere il Re avversario sul bordo della scacchiera",
                       "The right method is to drive the King to the edge of the board",
                       "La bonne methode est de pousser le Roi vers le bord de l'echiquier",
                       "Die richtige Methode ist, den Koenig an den Rand des Brettes zu treiben",
                       "El metodo correcto es llevar al Rey al borde del tablero"}};
// A rook holds a whole file or rank: with a rook on G1 and the G file clear, a king on H5 cannot
// step to G4, G5 or G6.
const LangText L12_04{{"La Torre blocca la fuga del Re", "The Rook blocks the King's escape",
                       "La Tour bloque la fuite du Roi", "Der Turm sperrt dem Koenig den Weg",
                       "La Torre corta la huida del Rey"}};
const LangText L12_05{{"Il nero fa la sua mossa", "Black makes his move", "Les noirs jouent leur coup",
                       "Schwarz macht seinen Zug", "Las negras hacen su jugada"}};
const LangText L12_06{{"Scacco. Il Re nero e' costretto verso il bordo",
                       "Check. The black King is forced to the edge",
                       "Echec. Le Roi noir est pousse vers le bord",
                       "Schach. Der schwarze Koenig muss zum Rand",
                       "Jaque. El Rey negro es llevado al borde"}};
// Speaks of a column, so it fits only a mate at the side of the board. With one rook holding the G
// file, a second rook checking from H2 leaves a king on H5 nowhere to go.
const LangText L12_09{{"Al nero resta solo l'ultima colonna", "Black has only the last column",
                       "Il ne reste aux noirs que la derniere colonne",
                       "Schwarz bleibt nur die letzte Linie", "A las negras solo les queda la ultima columna"}};
const LangText L12_10{{"Strategia completata. Scacco matto!", "Strategy completed. Check Mate!",
                       "Strategie accomplie. Echec et mat!", "Strategie vollendet. Schachmatt!",
                       "Estrategia completada. Jaque mate!"}};
const LangText L12_11{{"Prova ad attuare la strategia del matto", "Try and carry out the check mate strategy",
                       "Essaie d'appliquer la strategie du mat", "Versuche, die Mattstrategie auszufuehren",
                       "Intenta llevar a cabo la estrategia del mate"}};
const LangText L12_12{{"Vuoi ripartire dalla posizione iniziale?",
                       "Do you want to start from the original position?",
                       "Veux-tu recommencer depuis la position de depart?",
                       "Willst du von der Ausgangsstellung neu beginnen?",
                       "Quieres empezar desde la posicion original?"}};
const LangText L12_13{{"Re e Torre contro Re", "King and Rook against King", "Roi et Tour contre Roi",
                       "Koenig und Turm gegen Koenig", "Rey y Torre contra Rey"}};
const LangText L12_14{{"Il Re aiuta la Torre", "King helps the Rook", "Le Roi aide la Tour",
                       "Der Koenig hilft dem Turm", "El Rey ayuda a la Torre"}};
// Kings may not stand next to each other, so a white king on F5 takes G4, G5 and G6 from a black
// king on H5. A rook check along the H file is then mate; the white king does the work of the
// missing second rook.
const LangText L12_15{{"Il Re nero non puo' scappare perche' il Re bianco glielo impedisce",
                       "The black King cannot escape because the white King prevents it",
                       "Le Roi noir ne peut pas s'echapper car le Roi blanc l'en empeche",
                       "Der schwarze Koenig kann nicht fliehen, weil der weisse Koenig es verhindert",
                       "El Rey negro no puede escapar porque el Rey blanco se lo impide"}};
const LangText L12_16{{"La Torre spinge il Re sul bordo", "Rook forces the king to the edge",
                       "La Tour pousse le Roi vers le bord", "Der Turm treibt den Koenig an den Rand",
                       "La Torre empuja al Rey al borde"}};
const LangText L12_17{{"Il Re nero cerca di scappare", "The black King tries to escape",
                       "Le Roi noir essaie de s'echapper", "Der schwarze Koenig versucht zu fliehen",
                       "El Rey negro intenta escapar"}};
// The pronoun means the black king named in L12_17, so this line makes sense only after that one.
const LangText L12_18{{"Il Re bianco lo insegue", "The white King pursues him", "Le Roi blanc le poursuit",
                       "Der weisse Koenig verfolgt ihn", "El Rey blanco lo persigue"}};
// clang-format on

const NamedText L12Texts[] = {
    {"L_12", &L_12},     {"L_12_00", &L_12_00}, {"L_12b", &L_12b},   {"L12_02", &L12_02},
    {"L12_03", &L12_03}, {"L12_04", &L12_04},   {"L12_05", &L12_05}, {"L12_06", &L12_06},
    {"L12_09", &L12_09}, {"L12_10", &L12_10},   {"L12_11", &L12_11}, {"L12_12", &L12_12},
    {"L12_13", &L12_13}, {"L12_14", &L12_14},   {"L12_15", &L12_15}, {"L12_16", &L12_16},
    {"L12_17", &L12_17}, {"L12_18", &L12_18},
};
// Gives 18, one for each text above. Name and address are typed separately in each entry, so
// renaming a text means changing both; a text left out of the table still compiles and goes
// uncounted.
const int L12TextsCount = static_cast<int>(sizeof L12Texts / sizeof L12Texts[0]);
