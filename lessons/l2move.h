// The piece lessons 2b to 2g: the king, the rook, the bishop, the queen, the knight and the
// pawn. Each shows its title picture, a presentation of the piece's moves that the learner may
// see again, then two series of marking exercises (every square the piece reaches) with a help
// example of the piece on D4, and the final score with its advice. The six differ only in their
// tables, so one procedure runs them all.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/lessons.h"
#include "app/testi.h"
#include "board/board.h"
#include "lessons/lutil.h"

// Short piece names for the exercise tables.
namespace pc {
constexpr int16_t wK = kWhiteKing, wQ = kWhiteQueen, wB = kWhiteBishop, wN = kWhiteKnight,
                  wR = kWhiteRook, wP = kWhitePawn;
constexpr int16_t bK = kBlackKing, bQ = kBlackQueen, bB = kBlackBishop, bN = kBlackKnight,
                  bR = kBlackRook, bP = kBlackPawn;
}  // namespace pc

// A marking exercise over a placement list and its solution squares, nothing found yet.
template <size_t C, size_t S>
constexpr ExMarkRec Mark(const ExCnfItem (&cnf)[C], const SquareName (&sol)[S]) {
    return ExMarkRec{{static_cast<int16_t>(C), cnf, static_cast<int16_t>(S), sol}, {}};
}

// A presentation's page: the movement title on line 1 in a text colour, the rule from line 3.
void MovementPage(const LangText& title, int16_t titleColor, const LangText& rule);
// A pause of a presentation: true when it ended with the right arrow or the menu request, which
// end the presentation.
bool PresentWait();

// What one piece lesson is made of.
struct PieceLesson {
    const char* picture;       // the title picture's file
    const LangText& number;    // "LESSON 2.d": the lesson screen and the exercise headings
    const LangText& subtitle;  // under it on the lesson screen
    const LangText& name;      // the title picture's title, over the exercises and the help
    void (*present)();         // the presentation
    ExSerItem* series1;
    ExSerItem* series2;
    int16_t count;  // exercises per series
    const ExSerItem* help;
    Score &score1, &score2;
    const LessonEntry& entry;  // its registration: the entry guard and the reset
};

// A piece lesson's exercises for veldaro-lessons, named as the menu names the lesson ("2b").
void DumpPieceLesson(ExerciseWriter& out, const char* lesson, const PieceLesson& l);

// Runs a piece lesson from its title picture to its final score: 110 on the menu request,
// otherwise the code that ended the last pause.
Result RunPieceLesson(const PieceLesson& lesson);

// The presentation the rook, bishop, queen and knight share: the movement title and rule, then
// the white piece glides from D5 to each target in turn and back to D5 before the next.
struct GlideScript {
    const LangText& title;
    int16_t titleColor;  // text colour index of the title
    const LangText& rule;
    int16_t piece;
    bool emptyFirst;            // the board is emptied before the title page too
    bool pauseAtEnd;            // a second's pause once the piece is off
    const char* const* routes;  // each route is one or more square names run together: "D7C7"
    int16_t nRoutes;
};
void PresentGlides(const GlideScript& script);

// ---- The six lessons: entry from the menu, presentation, series, help, counters, reset --------

// Their tables, for the tools and tests that look at every lesson.
extern const PieceLesson KingLesson, RookLesson, BishopLesson, QueenLesson, KnightLesson,
    PawnLesson;

Result L2King();
void PresentMoveKing();
extern MarkSeries<8> ExSer1K, ExSer2K;
extern ExSerItem HelpKing;
extern Score Score1K, Score2K;
extern int16_t &ScoreTot1K, &ScoreLost1K, &ScorePerCent1K;
extern int16_t &ScoreTot2K, &ScoreLost2K, &ScorePerCent2K;

Result L2Rook();
void PresentMoveRook();
extern MarkSeries<5> ExSer1T, ExSer2T;
extern ExSerItem HelpRook;
extern Score Score1T, Score2T;
extern int16_t &ScoreTot1T, &ScoreLost1T, &ScorePerCent1T;
extern int16_t &ScoreTot2T, &ScoreLost2T, &ScorePerCent2T;

Result L2Bishop();
void PresentMoveBishop();
extern MarkSeries<5> ExSer1A, ExSer2A;
extern ExSerItem HelpBish;
extern Score Score1A, Score2A;
extern int16_t &ScoreTot1A, &ScoreLost1A, &ScorePerCent1A;
extern int16_t &ScoreTot2A, &ScoreLost2A, &ScorePerCent2A;

Result L2Queen();
void PresentMoveQueen();
extern MarkSeries<5> ExSer1D, ExSer2D;
extern ExSerItem HelpQueen;
extern Score Score1D, Score2D;
extern int16_t &ScoreTot1D, &ScoreLost1D, &ScorePerCent1D;
extern int16_t &ScoreTot2D, &ScoreLost2D, &ScorePerCent2D;

Result L2Knight();
void PresentMoveKnight();
extern MarkSeries<5> ExSer1C, ExSer2C;
extern ExSerItem HelpKnight;
extern Score Score1C, Score2C;
extern int16_t &ScoreTot1C, &ScoreLost1C, &ScorePerCent1C;
extern int16_t &ScoreTot2C, &ScoreLost2C, &ScorePerCent2C;

Result L2Pawn();
void PresentMovePawn();
extern MarkSeries<5> ExSer1P, ExSer2P;
extern ExSerItem HelpPawn;
extern Score Score1P, Score2P;
extern int16_t &ScoreTot1P, &ScoreLost1P, &ScorePerCent1P;
extern int16_t &ScoreTot2P, &ScoreLost2P, &ScorePerCent2P;
