// Start-up, the menu loop and the quit question.
#include "app/app.h"

#include "app/credits.h"
#include "app/intro.h"
#include "app/lang.h"
#include "app/lessons.h"
#include "app/menu.h"
#include "app/panel.h"
#include "app/testi.h"
#include "base/sound.h"
#include "board/board.h"
#include "board/pick.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

// Sets up the screen, text and mouse, plays the introduction and asks for the language, then
// alternates for good between the menu and the chosen lesson. The entry chosen last goes back to
// the menu, which reopens on it, and progress is offered for saving after each lesson.
int16_t NLess = 0;

bool AskToQuit() {
    if (!MySure(t0000end[Lang])) return false;
    Credits();
    return true;
}

void ExitLess() {
    NFillWind(0, 0, 319, 199, 0);
    NFadePaletteOut(0, 255, 20);
    NUMyLoadGraph();
}

void VeldaroMain() {
    QuitRequest = AskToQuit;
    NPictureMissing = PictureMissing;
    if (int status = NInitGraph(); status != 0) myexit(static_cast<int16_t>(status));
    if (InitTextVga() == -1) myexit(2);
    if (StartMouse() == -1) Sq_Hot = OldSq_Hot = 0;
    NFadeCut = [] { return InputWaiting() != 0; };
    prcolare = 102;
    prcolbke = 105;
    Intro();
    prcolare = 172;
    prcolbke = 204;
    Lang = SelectLang();
    ProgressChanged();  // the language is kept with the progress
    platform::languageChosen(Lang);
    InitDrawBoard();
    int16_t previous = 0;
    for (;;) {
        // MySure draws its box in this pair, so a question over the menu gets 172 and 204, one
        // inside a lesson 102 and 105.
        prcolare = 172;
        prcolbke = 204;
        NLess = menu(NLess);
        prcolare = 102;
        prcolbke = 105;
        if (const LessonEntry* lesson = LessonAt(NLess)) {
            const Result end = lesson->run();
            ProgressChanged();
            if (end != Result::Menu) SoundCue(platform::Cue::LessonEnd);  // it ran to its end
            ExitLess();
        }
        if (NLess >= 0 && NLess < kLessonSlots) {
            // Cleared before the new mark is set, so choosing entry 3 twice in a row still leaves
            // it at 1.
            LessSelected[previous] = 0;
            LessSelected[NLess] = 1;
            previous = NLess;
        }
    }
}
