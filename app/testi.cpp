// The shell's texts in the five languages. Lessons add their own tables here.
#include "app/testi.h"

int16_t Lang = 0;

const LangText YL = {{"Si", "Yes", "Oui", "Ja", "Si"}};
const LangText NL = {{"No", "No", "Non", "Nein", "No"}};

const LangText t0000 = {{"premi un tasto", "press any key", "Appuie touche", "Taste druecken",
                         "Pulsa una tecla"}};
const LangText t0001 = {{"Punti Eser.", "Exer. points", "Points exerc.", "uebun. Punkte",
                         "Puntaje"}};
const LangText t0002 = {{"Tot.", "Tot.", "Tot.", "Tot.", "Tot."}};
const LangText t0003 = {{"Perc.", "Perc.", "Perc.", "Proz.", "Porc."}};
const LangText t0004 = {{"Eserc.", "Exer.", "Exerc.", "uebung", "Ejerc."}};
const LangText t00041 = {{"di", "of", "de", "von", "de"}};
const LangText t0005 = {{"ESATTO !", "RIGHT !", "EXACT !", "Richtig !", "EXACTO !"}};
const LangText t0006 = {{"SBAGLIATO !", "WRONG !", "ERREUR !", "Falsch !", "ERROR !"}};
const LangText t0007 = {{"Riprova", "Try again", "Rejoue", "Wierderhole", "Repite"}};
const LangText t0184 = {{"Freccia Sinistra", "Left Arrow", "Fleches gauche", "Pfeil links",
                         "Flecha izquierda"}};
const LangText t0183 = {{"per ripetere", "to repeat", "Pour refaire", "zur Wiederhlg.",
                         "Para repetir"}};
const LangText t0182 = {{"Freccia Destra", "Right Arrow", "Fleches droite", "Pfeil rechts",
                         "Flecha Derecha"}};
const LangText t0181 = {{"per continuare", "to continue", "Pour continuer", "zur Fortsetzg.",
                         "para seguir"}};
const LangText t0161 = {{
    "Ti consigliamo di rifare la seconda serie di esercizi; la prima volta non hai ottenuto un "
    "buon punteggio",
    "We advise redoing the second set of exercises; you didn't score well the first time around",
    "Nous te conseillons de refaire la deuxieme serie d'exercices; la premiere fois ton score "
    "n'etait pas bon",
    "Wir raten dir, die zweite Uebungsreihe zu wiederholen; beim ersten Mal war dein Ergebnis "
    "nicht gut",
    "Te aconsejamos repetir la segunda serie de ejercicios; la primera vez no obtuviste una "
    "buena puntuacion",
}};
const LangText t0170 = {{
    "Ti consigliamo di ripetere la lezione e i suoi esercizi; la prima volta non hai ottenuto "
    "un buon punteggio",
    "We advise repeating the lesson and related exercises; you didn't score well the first time "
    "around",
    "Nous te conseillons de refaire la lecon et ses exercices; la premiere fois ton score "
    "n'etait pas bon",
    "Wir raten dir, die Lektion und ihre Uebungen zu wiederholen; beim ersten Mal war dein "
    "Ergebnis nicht gut",
    "Te aconsejamos repetir la leccion y sus ejercicios; la primera vez no obtuviste una buena "
    "puntuacion",
}};
const LangText t0190 = {{
    "premi OK per fare la seconda serie di esercizi; un tasto qualsiasi per tornare al menu",
    "press OK to do the second set of exercises; any key to go to the menu",
    "appuie sur OK pour faire la deuxieme serie d'exercices; une touche pour revenir au menu",
    "druecke OK fuer die zweite Uebungsreihe; eine beliebige Taste fuer das Menue",
    "pulsa OK para hacer la segunda serie de ejercicios; una tecla para volver al menu",
}};

const LangText t0000end = {{"Fine Programma", "Quit", "Fin de programme", "Ende",
                            "Fin del Programa"}};
const LangText t0001end = {{"Sei Sicuro?", "Are you sure?", "Es tu sur?", "Bist du sicher?",
                            "Estas seguro?"}};

const LangText t000ch = {{"scegli un pezzo", "choose a piece", "choisis une piece",
                          "waehle eine Figur", "elige una pieza"}};

const LangText tm1000 = {{"La Scacchiera", "The Chessboard", "L'echiquier", "Schachbrett",
                          "El Tablero"}};
const LangText tm200a = {{"Disposizione dei pezzi", "Placement of the pieces",
                          "Placement des pieces", "Aufstellung der Figuren",
                          "Colocacion de piezas"}};
const LangText tm200b = {{"Re", "King", "Roi", "Koenig", "Rey"}};
const LangText tm200c = {{"Torre", "Rook", "Tour", "Turm", "Torre"}};
const LangText tm200d = {{"Alfiere", "Bishop", "Fou", "Laeufer", "Alfil"}};
const LangText tm200e = {{"Donna", "Queen", "Dame", "Dame", "Dama"}};
const LangText tm200f = {{"Cavallo", "Knight", "Cavalier", "Springer", "Caballo"}};
const LangText tm200g = {{"Pedone", "Pawn", "Pion", "Bauer", "Peon"}};
const LangText tm200h = {{"Esercizi di ripasso", "Review exercises", "Exercices de revision",
                          "Wiederholung", "Ejercicios de repaso"}};
const LangText tm300a = {{"La cattura", "Capturing", "La prise", "Schlagen", "La captura"}};
const LangText tm300b = {{"La presa 'en passant'", "'En passant' capture",
                          "La prise 'en passant'", "Schlagen 'en passant'",
                          "Captura 'en passant'"}};
const LangText tm400a = {{"Lo scacco", "Checking", "L'echec", "Schach bieten", "El jaque"}};
const LangText tm400b = {{"L'arrocco", "Castling", "Le roque", "Die Rochade", "El enroque"}};
const LangText tm400c = {{"Lo scacco matto", "Checkmating", "L'echec et mat", "Schachmatt",
                          "El jaque mate"}};
const LangText tm5000 = {{"Cambi vantaggiosi", "Advantageous exchanges", "Echanges avantageux",
                          "Vorteilhafter Tausch", "Cambios ventajosos"}};
const LangText tm6000 = {{"La difesa", "Defense", "La defense", "Verteidigung", "La defensa"}};
const LangText tm7000 = {{"Scacco al Re", "Check to the King", "Echec au Roi",
                          "Schach dem Koenig", "Jaque al Rey"}};
const LangText tm8000 = {{"Scacchi matti", "Checkmates", "Echecs et mats", "Mattbilder",
                          "Jaques mate"}};
const LangText tm9000 = {{"Attacchi", "Attacks", "Attaques", "Angriffe", "Ataques"}};
const LangText tm10000 = {{"La patta", "Calling a draw", "La partie nulle", "Remis",
                           "Las tablas"}};
const LangText tm11000 = {{"Esercizi di ripasso", "Review exercises", "Exercices de revision",
                           "Wiederholung", "Ejercicios de repaso"}};
const LangText tm12000 = {{"Matti elementari", "Simple checkmates", "Mats elementaires",
                           "Einfache Mattbilder", "Mates elementales"}};
const LangText tmblank = {{"", "", "", "", ""}};
const LangText tm13000 = {{"Contro il computer", "Against the computer", "Contre l'ordinateur",
                           "Gegen den Computer", "Contra el ordenador"}};

const char* const tm1000n = "1.";
const char* const tm200an = "2.a";
const char* const tm200bn = "2.b";
const char* const tm200cn = "2.c";
const char* const tm200dn = "2.d";
const char* const tm200en = "2.e";
const char* const tm200fn = "2.f";
const char* const tm200gn = "2.g";
const char* const tm200hn = "2.h";
const char* const tm300an = "3.a";
const char* const tm300bn = "3.b";
const char* const tm400an = "4.a";
const char* const tm400bn = "4.b";
const char* const tm400cn = "4.c";
const char* const tm5000n = "5.";
const char* const tm6000n = "6.";
const char* const tm7000n = "7.";
const char* const tm8000n = "8.";
const char* const tm9000n = "9.";
const char* const tm10000n = "10.";
const char* const tm11000n = "11.";
const char* const tm12000n = "12.";
const char* const tmblankn = "";
const char* const tm13000n = "13.";

#define T(name) {#name, &name}
const NamedText AllTexts[] = {
    T(YL), T(NL), T(t0000), T(t0001), T(t0002), T(t0003), T(t0004), T(t00041), T(t0005),
    T(t0006), T(t0007), T(t0181), T(t0182), T(t0183), T(t0184), T(t0161), T(t0170), T(t0190),
    T(t0000end), T(t0001end), T(t000ch), T(tm1000), T(tm200a), T(tm200b), T(tm200c),
    T(tm200d), T(tm200e), T(tm200f), T(tm200g), T(tm200h), T(tm300a), T(tm300b), T(tm400a),
    T(tm400b), T(tm400c), T(tm5000), T(tm6000), T(tm7000), T(tm8000), T(tm9000), T(tm10000),
    T(tm11000), T(tm12000), T(tmblank), T(tm13000),
};
#undef T
const int AllTextsCount = sizeof AllTexts / sizeof AllTexts[0];
