// The shell's texts in the five languages. Lessons add their own tables here.
#include "app/testi.h"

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

// ---- Exercises: the framework's shared texts and Lesson 2a -------------------------------

const LangText L_ESERCIZI = {{"ESERCIZI", "EXERCISES", "EXERCICES", "UEBUNGEN", "EJERCICIOS"}};
const LangText LRispEs = {{"giusto", "right", "juste", "richtig", "correcto"}};
const LangText tu0001 = {{"soluzione possibile", "possible solution", "solution possible",
                          "moegliche Loesung", "solucion posible"}};
const LangText tu0002 = {{
    "Indica in quali case puoi andare con una mossa",
    "Show to which squares you can go in one move",
    "Montre sur quelles cases tu peux aller en un coup",
    "Zeige, auf welche Felder du mit einem Zug ziehen kannst",
    "Indica a que casillas puedes ir con una jugada",
}};
const LangText tu0003 = {{
    "Indica in quali case puoi andare con una mossa, comprese quelle in cui puoi prendere un "
    "pezzo",
    "Show to which squares you can go in one move including those in which you can take a "
    "piece",
    "Montre sur quelles cases tu peux aller en un coup, y compris celles ou tu peux prendre une "
    "piece",
    "Zeige, auf welche Felder du mit einem Zug ziehen kannst, auch die, auf denen du eine Figur "
    "schlagen kannst",
    "Indica a que casillas puedes ir con una jugada, incluidas las casillas donde puedes "
    "capturar una pieza",
}};
const LangText tu0004 = {{"e ora fai la mossa giusta", "and now do the correct move",
                          "et maintenant joue le bon coup", "und jetzt mache den richtigen Zug",
                          "y ahora haz la jugada correcta"}};

const LangText ta2000 = {{"LEZIONE 2.a", "LESSON 2.a", "LECON 2.a", "LEKTION 2.a",
                          "LECCION 2.a"}};
const LangText ta2001 = {{"I PEZZI E IL LORO VALORE", "PIECES AND THEIR VALUE",
                          "LES PIECES ET LEUR VALEUR", "DIE FIGUREN UND IHR WERT",
                          "LAS PIEZAS Y SU VALOR"}};
const LangText ta2002 = {{"DISPOSIZIONE DEI PEZZI", "PLACEMENT OF THE PIECES",
                          "PLACEMENT DES PIECES", "AUFSTELLUNG DER FIGUREN",
                          "COLOCACION DE LAS PIEZAS"}};
const LangText ta2003 = {{"Indica la casa del pezzo", "Shows the piece's square",
                          "Montre la case de la piece", "Zeige das Feld der Figur",
                          "Indica la casilla de la pieza"}};
const LangText ta2004 = {{"Disposizione corretta", "Correct placement", "Placement correct",
                          "Richtige Aufstellung", "Colocacion correcta"}};
const LangText ta2010 = {{"Torri", "Rooks", "Tours", "Tuerme", "Torres"}};
const LangText ta2011 = {{"Cavalli", "Knights", "Cavaliers", "Springer", "Caballos"}};
const LangText ta2012 = {{"Alfieri", "Bishops", "Fous", "Laeufer", "Alfiles"}};
const LangText ta2013 = {{"Re e Donna", "King and Queen", "Roi et Dame", "Koenig und Dame",
                          "Rey y Dama"}};
const LangText ta2014 = {{"Pedoni", "Pawns", "Pions", "Bauern", "Peones"}};
const LangText ta2015 = {{"Tutti i pezzi", "All the pieces", "Toutes les pieces",
                          "Alle Figuren", "Todas las piezas"}};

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
const LangText LNPrn = {{"Re nero", "Black King", "Roi noir", "Schwarzer Koenig", "Rey negro"}};
const LangText LNPpn = {{"Pedone nero", "Black Pawn", "Pion noir", "Schwarzer Bauer",
                         "Peon negro"}};
const LangText Lmb = {{"Muove il bianco", "White moves", "Les blancs jouent", "Weiss zieht",
                       "Juegan las blancas"}};
const LangText Lmn = {{"Muove il nero", "Black moves", "Les noirs jouent", "Schwarz zieht",
                       "Juegan las negras"}};

// ---- End of the exercise texts -----------------------------------------------------------

#define T(name) {#name, &name}
const NamedText AllTexts[] = {
    T(YL), T(NL), T(t0000), T(t0001), T(t0002), T(t0003), T(t0004), T(t00041), T(t0005),
    T(t0006), T(t0007), T(t0181), T(t0182), T(t0183), T(t0184), T(t0161), T(t0170), T(t0190),
    T(t0000end), T(t0001end), T(t000ch), T(tm1000), T(tm200a), T(tm200b), T(tm200c),
    T(tm200d), T(tm200e), T(tm200f), T(tm200g), T(tm200h), T(tm300a), T(tm300b), T(tm400a),
    T(tm400b), T(tm400c), T(tm5000), T(tm6000), T(tm7000), T(tm8000), T(tm9000), T(tm10000),
    T(tm11000), T(tm12000), T(tmblank), T(tm13000),
    // The exercise texts.
    T(L_ESERCIZI), T(LRispEs), T(tu0001), T(tu0002), T(tu0003), T(tu0004), T(ta2000),
    T(ta2001), T(ta2002), T(ta2003), T(ta2004), T(ta2010), T(ta2011), T(ta2012), T(ta2013),
    T(ta2014), T(ta2015), T(LNPtb), T(LNPcb), T(LNPab), T(LNPdb), T(LNPrb), T(LNPpb),
    T(LNPtn), T(LNPcn), T(LNPan), T(LNPdn), T(LNPrn), T(LNPpn), T(Lmb), T(Lmn),
};
#undef T
const int AllTextsCount = sizeof AllTexts / sizeof AllTexts[0];
