// The lesson data as other programs read it: every exercise the program holds, taken from the
// same tables the lessons run, one record each. veldaro-lessons prints them as JSON lines.
//
// Each lesson adds its exercises with a dumper of its own (lessons/<lesson>_dump.cpp) that walks
// its tables and hands every exercise to the writer, named in its registration (app/lessons.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/texts.h"
#include "lessons/lutil.h"  // ExCnfItem

struct ExerciseDump {
    std::string lesson;  // as the menu names it: "1", "2a" ... "2h", "3a", "3b", "4a" ... "12b"
    int series = 1;      // counted from 1, as the learner sees them
    int exercise = 1;
    // name, place, mark, move, yesno, queen, captures, position, or another plain word where
    // none fits.
    std::string kind;
    std::string fen;                  // the position as the learner sees it
    std::vector<std::string> answer;  // squares "e4", moves "e2e4" / "e7e8q", "yes" / "no"
    std::string help;                 // the help text in English, empty when there is none
};

class ExerciseWriter {
  public:
    virtual ~ExerciseWriter() = default;
    virtual void write(const ExerciseDump& exercise) = 0;
};

// Every registered lesson's exercises, in the menu's order.
void DumpAllLessons(ExerciseWriter& out);

// One exercise as a JSON object on one line (no newline).
std::string ExerciseJson(const ExerciseDump& exercise);

// ---- For the dumpers -------------------------------------------------------------------------

// A FEN of 64 board piece codes in square order (-1 empty), with the side to move ('w' or 'b')
// and the castling and en-passant fields ("-" where the exercise is not about them).
std::string BoardFen(const int16_t (&board)[64], char side, const char* castling = "-",
                     const char* enPassant = "-");
// The same for an exercise position (square names in either case).
std::string CnfFen(const ExCnfItem* cnf, int16_t n, char side, const char* castling = "-",
                   const char* enPassant = "-");
// 'w' for a white piece code (8..13), 'b' for a black one.
char SideOf(int16_t piece);
// "e4" for square 28; "e4" for the name "E4".
std::string SquareText(int16_t square);
std::string SquareText(const char* name);
// The English text of a table.
std::string English(const LangText& text);
