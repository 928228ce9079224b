// The procedure every piece lesson runs, and the presentation four of them share.
#include "lessons/l2move.h"

#include "app/app.h"
#include "app/intro.h"
#include "app/panel.h"
#include "board/movement.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

// Runs a piece lesson from its title picture through the presentation and up to two exercise
// series to the final score, and plays the glide presentation for lessons that differ only in
// their routes. The menu request is tested after the pauses and steps, so that it unwinds from any
// depth: a presentation merely returns, and RunPieceLesson then asks again and passes the request
// up.
bool PresentWait() {
    return getContinueSosp() == Result::Forward || MenuR();
}

// The colour is set back to 0 before the rule is written, so only the title is coloured.
void MovementPage(const LangText& title, int16_t titleColor, const LangText& rule) {
    _ClearTable();
    settextcolorvga(1, titleColor, 0);
    _MyTxt(1, title[Lang]);
    settextcolorvga(1, 0, 0);
    _MyTxt(3, rule[Lang]);
    MyRefTable();
}

// An early return leaves the piece on the board for the caller to clear.
void PresentGlides(const GlideScript& s) {
    const int16_t home = NameToSquare("D5");
    if (s.emptyFirst) ClearBoard();
    MovementPage(s.title, s.titleColor, s.rule);
    if (PresentWait()) return;

    DelLine(10);
    ClearBoard();
    int16_t at = home;
    for (int16_t n = 0; n < s.nRoutes; ++n) {
        if (n > 0) {
            ClearPiece(at);
            platform::delayMs(1000);
        }
        PrintPiece(s.piece, home);
        platform::delayMs(500);
        at = home;
        // Steps over two characters per square, so a route needs an even length; an odd one would
        // jump past the terminating zero.
        for (const char* p = s.routes[n]; *p; p += 2) {
            int16_t to = NameToSquare(p);
            MovePieceSpecial(at, to);
            at = to;
        }
        if (PresentWait()) return;
    }
    ClearPiece(at);
    if (s.pauseAtEnd) platform::delayMs(1000);
    DelLine(10);
}

Result RunPieceLesson(const PieceLesson& l) {
    FreshIfFinished(l.entry);
    Present(l.picture, l.name[Lang]);
    TitleScreen(l.number[Lang], l.subtitle[Lang]);
    Result code = getContinueSosp();
    if (code != Result::Forward) {
        // The right arrow on the title screen skips this loop and goes straight to the exercises.
        do {  // the presentation, again on the left arrow
            if (MenuR()) return Result::Menu;
            l.present();
            if (MenuR()) return Result::Menu;
            ClearBoard();
        } while ((code = OkContinue()) == Result::Back);
    } else if (MenuR()) {
        return Result::Menu;
    }
    if (MenuOr(code) == Result::Menu) return Result::Menu;

    // Back stands for "go on to series 2", so a first series with nothing left open leads there
    // directly.
    Result follow = Result::Back;
    if (SelNumR(l.series1, 0, l.count) != -1) {
        if (MenuOr(PresEx(l.number[Lang])) == Result::Menu) return Result::Menu;
        const Result walk = ExerR(l.series1, l.score1.won, l.score1.lost, l.score1.percent,
                                  l.name[Lang], l.help, l.count);
        ClearTable();
        ClearBoard();
        if (MenuOr(walk) == Result::Menu) return Result::Menu;
        // This is the free function, not the lesson's own l.present.
        present();
        // 60 percent ends the lesson here; 59 leads to the offer of the second series.
        if (l.score1.percent >= 60) {
            LessonComplete(l.score1.won, l.score1.percent);
            return getContinueSosp();
        }
        WrRepEx();
        WriteScoreEnd(l.score1.won, l.score1.percent);
        if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;
        follow = MenuOr(SeconSerie());
    }
    if (follow != Result::Back) return follow;

    if (SelNumR(l.series2, 0, l.count) == -1) {
        ClearTable();
        LessonComplete(l.score2.won, l.score2.percent);
        return getContinueSosp();
    }
    if (MenuOr(PresEx(l.number[Lang])) == Result::Menu) return Result::Menu;
    const Result walk = ExerR(l.series2, l.score2.won, l.score2.lost, l.score2.percent,
                              l.name[Lang], l.help, l.count);
    ClearTable();
    ClearBoard();
    if (MenuOr(walk) == Result::Menu) return Result::Menu;
    present();
    if (l.score2.percent < 60) WrRepLess();
    return EndLesson(l.entry, l.score2);
}
