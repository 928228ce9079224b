#include "app/credits.h"

#include <iterator>

#include "app/app.h"
#include "app/testi.h"
#include "gfx/gfx.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

namespace {

// The roles in every language, each with what it made; the last lines say under which
// licences the course is given and where it lives.
const LangText kTitle = {{"Veldaro - RICONOSCIMENTI", "Veldaro - CREDITS", "Veldaro - GENERIQUE",
                          "Veldaro - MITWIRKENDE", "Veldaro - CREDITOS"}};
const LangText kContents = {{"Contenuti scacchistici, 13 lezioni ed esercizi",
                             "Chess contents by the chess team, 13 lessons",
                             "Contenus d'echecs, 13 lecons et exercices",
                             "Schachinhalte, 13 Lektionen und Aufgaben",
                             "Contenidos de ajedrez, 13 lecciones"}};
const LangText kCoding = {{"Programma, corso e motore, dagli sviluppatori",
                           "Coding by the developers, course and engine",
                           "Programme, cours et moteur, par les developpeurs",
                           "Programm, Kurs und Schachmotor, die Entwickler",
                           "Programa, curso y motor, por los desarrolladores"}};
const LangText kGraphics = {{"Grafica, scacchiera, pezzi e font",
                             "Graphics by the developers, board and font",
                             "Graphisme, echiquier, pieces et police",
                             "Grafik, Brett, Figuren und Schrift",
                             "Graficos, tablero, piezas y fuente"}};
const LangText kMoreCoding = {{"Altro codice, versione web e strumenti",
                               "Additional coding, browser build and tools",
                               "Autre code, version web et outils",
                               "Weiterer Code, Browserfassung und Werkzeuge",
                               "Mas codigo, version web y herramientas"}};
const LangText kTesting = {{"Collaudo, test e partite registrate",
                            "Testing by the developers, tests and replays",
                            "Tests, tests unitaires et parties rejouees",
                            "Tests, Modultests und Wiedergaben",
                            "Pruebas, tests y partidas grabadas"}};
const LangText kMoreTesting = {{"Altri collaudi, chi impara con Veldaro",
                                "Additional testing by our learners",
                                "Autres tests, ceux qui apprennent",
                                "Weitere Tests, unsere Lernenden",
                                "Mas pruebas, quienes aprenden"}};
const LangText kLicence = {{"Codice GPL 3.0 o succ., resto CC BY SA 4.0",
                            "Code GPL 3.0 or later, art, texts CC BY SA 4.0",
                            "Code GPL 3.0 ou plus, le reste CC BY SA 4.0",
                            "Code GPL 3.0 oder neuer, sonst CC BY SA 4.0",
                            "Codigo GPL 3.0 o posterior, resto CC BY SA 4.0"}};
const LangText kProject = {{"Progetto Veldaro, sorgenti nel suo repository",
                            "Produced by the Veldaro project, in its repository",
                            "Projet Veldaro, sources dans son depot",
                            "Projekt Veldaro, Quellen im Repository",
                            "Proyecto Veldaro, fuentes en su repositorio"}};

struct CreditLine {
    int16_t y;
    const LangText* text;
};

const CreditLine kCredits[] = {
    {0, &kTitle},      {20, &kContents},    {40, &kCoding},  {50, &kGraphics}, {60, &kMoreCoding},
    {70, &kTesting},   {80, &kMoreTesting}, {90, &kLicence}, {110, &kProject},
};

}  // namespace

const NamedText CreditTexts[] = {{"title", &kTitle},         {"contents", &kContents},
                                 {"coding", &kCoding},       {"graphics", &kGraphics},
                                 {"more coding", &kMoreCoding}, {"testing", &kTesting},
                                 {"more testing", &kMoreTesting}, {"licence", &kLicence},
                                 {"project", &kProject}};
const int CreditTextsCount = static_cast<int>(std::size(CreditTexts));

void Credits() {
    NUMyLoadGraph();
    if (int status = NLoadGraph(".\\spr\\_cred.spr"); status != 0) myexit(static_cast<int16_t>(status));
    NBlackPalette();
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, 1);
    textcolorvga(1, 0, 0);
    for (const CreditLine& line : kCredits) _textvga(1, 0, line.y, (*line.text)[Lang]);
    NRaster();
    NRefreshScreen();
    NSetPalette();
    // A key or a click ends it; the pointer is not drawn, as the credits file has none.
    for (;;) {
        if (platform::kbhit()) {
            if (platform::getch() == 0) platform::getch();
            return;
        }
        if (MousePress() > 0) return;
    }
}
