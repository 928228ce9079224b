// The chess in Lessons 9 and 11, judged by the engine's own move generator on the positions and
// answers veldaro-lessons prints: every position is legal, every double attack's capture
// sequence plays move by move, and the review's answers do what each exercise asks.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/fen.h"
#include "engine/movgen.h"
#include "engine/perft.h"
#include "engine/small.h"
#include "lessons/lessondump.h"
#include "support/engine_helpers.h"

void DumpL9(ExerciseWriter& out);
void DumpL11(ExerciseWriter& out);

namespace {

struct Collect final : ExerciseWriter {
    std::vector<ExerciseDump> all;
    void write(const ExerciseDump& e) override { all.push_back(e); }
};

std::vector<ExerciseDump> dumped(void (*dumper)(ExerciseWriter&)) {
    Collect c;
    dumper(c);
    return c.all;
}

// The legal move of the side to move with this name; the empty move if there is none.
engine::MoveRec legalMove(const std::string& name) {
    for (const engine::MoveRec& m : enginetest::generated())
        if (engine::movename(m) == name && !engine::illegalmove(m)) return m;
    return engine::zeromove;
}

bool sideToMoveInCheck() {
    return engine::attacks(engine::state.opponent,
                           engine::state.piecetab[engine::state.player][0].isquare) != 0;
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Plays the moves in turn from the exercise's position; each must be legal and, in a capture
// sequence, take on the same square.
void playCaptures(const ExerciseDump& d, const std::string& sequence) {
    SCOPED_TRACE(sequence);
    enginetest::setup(d.fen);
    for (const std::string& name : words(sequence)) {
        const engine::MoveRec m = legalMove(name);
        ASSERT_NE(m.movpiece, engine::empty) << "not legal: " << name;
        EXPECT_NE(m.content, engine::empty) << name << " takes nothing";
        EXPECT_EQ(name.substr(2), words(sequence)[0].substr(2)) << "all three take on one square";
        enginetest::makemove(m);
    }
}

TEST(Lesson9Chess, EveryDoubleAttackIsLegalAndItsCapturesPlayMoveByMove) {
    const std::vector<ExerciseDump> all = dumped(DumpL9);
    ASSERT_EQ(all.size(), 8u);
    for (const ExerciseDump& d : all) {
        SCOPED_TRACE("Lesson 9 exercise " + std::to_string(d.exercise) + " " + d.fen);
        std::string error;
        ASSERT_TRUE(engine::setupfen(d.fen, &error)) << error;
        EXPECT_FALSE(sideToMoveInCheck());
        ASSERT_FALSE(d.answer.empty());
        for (const std::string& sequence : d.answer) {
            EXPECT_EQ(words(sequence).size(), 3u);
            playCaptures(d, sequence);
        }
    }
}

// Exercise 8 as it first stood, the white pawn on h6: the black king is in check with White to
// move, and after the first capture the rook on e8 may not take back.
TEST(Lesson9Chess, ThePawnOnH6WouldMakeExercise8Impossible) {
    const std::string fen = "4r3/1bp3k1/1n3ppP/8/2P5/1P2r3/1B2RK2/R7 w - - 0 1";
    EXPECT_FALSE(engine::setupfen(fen));
    EXPECT_EQ(dumped(DumpL9)[7].fen, "4r3/1bp3k1/1n3pp1/7P/2P5/1P2r3/1B2RK2/R7 w - - 0 1");
}

enum class Goal { Legal, Check, Mate, EnPassant, NoShortCastling, LongCastling, Capture, Captures };

TEST(Lesson11Chess, EveryReviewPositionIsLegalAndItsAnswerDoesWhatItAsks) {
    const Goal goals[10] = {Goal::EnPassant,    Goal::Check, Goal::NoShortCastling,
                            Goal::LongCastling, Goal::Mate,  Goal::Capture,
                            Goal::Legal,        Goal::Mate,  Goal::Captures,
                            Goal::Legal};
    const std::vector<ExerciseDump> all = dumped(DumpL11);
    ASSERT_EQ(all.size(), 10u);
    for (const ExerciseDump& d : all) {
        SCOPED_TRACE("Lesson 11 exercise " + std::to_string(d.exercise) + " " + d.fen);
        std::string error;
        ASSERT_TRUE(engine::setupfen(d.fen, &error)) << error;
        EXPECT_FALSE(sideToMoveInCheck());
        ASSERT_FALSE(d.answer.empty());
        const std::string& answer = d.answer[0];
        switch (goals[d.exercise - 1]) {
            case Goal::Legal:
            case Goal::Check:
            case Goal::Mate:
            case Goal::EnPassant: {
                const engine::MoveRec m = legalMove(answer);
                ASSERT_NE(m.movpiece, engine::empty) << "not legal: " << answer;
                const Goal goal = goals[d.exercise - 1];
                if (goal == Goal::EnPassant) {
                    EXPECT_NE(m.spe, 0) << "the pawn takes en passant";
                }
                enginetest::makemove(m);
                if (goal == Goal::Check || goal == Goal::Mate) {
                    EXPECT_TRUE(sideToMoveInCheck());
                }
                if (goal == Goal::Mate) {
                    EXPECT_EQ(engine::perft(1), 0u) << "the king has a way out";
                }
                break;
            }
            case Goal::NoShortCastling:
                EXPECT_EQ(answer, "no");
                EXPECT_EQ(legalMove("e8g8").movpiece, engine::empty);
                break;
            case Goal::LongCastling:
                EXPECT_EQ(answer, "yes");
                EXPECT_NE(legalMove("e8c8").movpiece, engine::empty);
                break;
            case Goal::Capture: {  // the outlined rook has a capture to judge
                EXPECT_EQ(answer, "no");
                bool capture = false;
                for (const engine::MoveRec& m : enginetest::generated())
                    capture |= engine::squarename(m.oldsquare) == "e7" &&
                               m.content != engine::empty && !engine::illegalmove(m);
                EXPECT_TRUE(capture);
                break;
            }
            case Goal::Captures:
                EXPECT_EQ(d.answer.size(), 2u) << "either attacker may take first";
                for (const std::string& sequence : d.answer) playCaptures(d, sequence);
                break;
        }
    }
}

}  // namespace
