// The rules service: why a wrong answer is wrong, computed from the position, and its words.
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/panel.h"
#include "base/texts.h"
#include "board/board.h"
#include "engine/board.h"
#include "engine/fen.h"
#include "lessons/lutil.h"
#include "rules/reasons.h"
#include "rules/testi_reasons.h"
#include "support/shell.h"

using testsupport::Shell;
using namespace rules;

namespace {

class Reasons : public Shell {};

bool c0(const std::string& s) {
    return !s.empty() && s[0] >= 'a' && s[0] <= 'z';
}

// Every text in every language, with each piece and the widest square names put in, wraps to
// the reason's two panel lines.
TEST_F(Reasons, EveryTextFitsItsTwoPanelLines) {
    std::string widest = "A";
    for (char c = 'B'; c <= 'H'; ++c)
        if (TestLen(std::string(1, c).c_str()) > TestLen(widest.c_str()))
            widest = std::string(1, c);
    char digit = '1';
    for (char c = '2'; c <= '8'; ++c)
        if (TestLen(std::string(1, c).c_str()) > TestLen(std::string(1, digit).c_str())) digit = c;
    const std::string square = widest + digit;
    const LangText* subjects[] = {&trPieceKing,   &trPieceQueen,  &trPieceRook,
                                  &trPieceBishop, &trPieceKnight, &trPiecePawn};
    const LangText* objects[] = {&trObjectKing,   &trObjectQueen,  &trObjectRook,
                                 &trObjectBishop, &trObjectKnight, &trObjectPawn};
    // The reasons are the catalogues' texts of fit kind "reason".
    std::vector<const NamedText*> reasons;
    for (int k = 0; k < AllTextsCount; ++k) {
        const std::string fit = AllTexts[k].fit, name = AllTexts[k].name;
        if (fit == "reason") reasons.push_back(&AllTexts[k]);
        if (name.rfind("tr", 0) == 0) {
            EXPECT_TRUE(fit == "reason" || fit == "piece") << name;
        }
    }
    ASSERT_GT(reasons.size(), 40u);
    int failures = 0;
    for (int lang = 0; lang < 5; ++lang) {
        for (const NamedText* reason : reasons) {
            const std::string text = (*reason->text)[lang];
            for (int p = 0; p < 36; ++p) {
                std::string filled;
                for (size_t i = 0; i < text.size(); ++i) {
                    if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}') {
                        const char c = text[i + 1];
                        filled += c == 'S' || c == 'T' ? square
                                  : c == 'N'           ? std::string("88")
                                  : c == 'q'           ? (*objects[p % 6])[lang]
                                  : c == 'Q'           ? (*subjects[p % 6])[lang]
                                                       : (*subjects[p / 6])[lang];
                        i += 2;
                    } else {
                        filled += text[i];
                    }
                }
                if (c0(filled)) filled[0] = static_cast<char>(filled[0] - 'a' + 'A');
                std::string lines[8];
                if (WrapLines(filled, lines, 8) > kReasonLines) {
                    ++failures;
                    ADD_FAILURE() << reason->name << " lang " << lang << ": " << filled;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// A lesson position from "wB a5, bR d2" style items: colour, letter, square.
Position lessonPosition(std::initializer_list<const char*> items) {
    Position pos;
    for (const char* item : items) {
        const std::string t(item);
        static const std::string letters = "KQBNRP";
        const int16_t code = static_cast<int16_t>(8 + letters.find(t[1]) - (t[0] == 'b' ? 6 : 0));
        pos.put(code, NameToSquare(t.substr(3).c_str()));
    }
    const std::string first(*items.begin());
    pos.side = first[0] == 'b' ? 1 : 0;
    return pos;
}

int16_t sq(const char* name) {
    return NameToSquare(name);
}

// The reason in a language, in the font's ISO 8859-15 bytes ("\366" is the o with umlaut).
std::string say(const Reason& r, int16_t lang) {
    const int16_t keep = Lang;
    Lang = lang;
    std::string text = ReasonText(r);
    Lang = keep;
    return text;
}

// Marking where a piece goes (2b..2h) and what it captures (3a): a wrong square and its rule.
TEST_F(Reasons, MarkingSquaresSayTheRuleTheSquareBreaks) {
    struct Case {
        std::initializer_list<const char*> position;  // the first piece is the one asked about
        const char* square;
        bool captures;
        Why why;
        int16_t lang;
        const char* text;
    } cases[] = {
        // Bishop 1.5: own knight on D8, the black rook on D2 ends the diagonal.
        {{"wB a5", "wR d3", "wN d8", "wP b2", "bR d2", "bN d7"},
         "d8",
         false,
         Why::OwnPiece,
         1,
         "Your own piece is on D8."},
        {{"wB a5", "wR d3", "wN d8", "wP b2", "bR d2", "bN d7"},
         "e1",
         false,
         Why::Blocked,
         1,
         "The rook on D2 is in the way."},
        {{"wB a5", "wR d3", "wN d8", "wP b2", "bR d2", "bN d7"},
         "a5",
         false,
         Why::OwnSquare,
         1,
         "That is its own square."},
        {{"wB c1"}, "c2", false, Why::NotOnLines, 1, "The bishop moves only diagonally."},
        {{"wB c1"}, "c2", false, Why::NotOnLines, 0, "L'alfiere va solo in diagonale."},
        {{"bK a1"}, "a3", false, Why::NotOnLines, 3, "Der K\366nig zieht nur ein Feld."},
        {{"wN d4"}, "d6", false, Why::NotOnLines, 2, "Le cavalier saute en L, 2 et 1."},
        {{"bR g4", "bP g3", "bQ e4", "wN f7"},
         "g2",
         false,
         Why::Blocked,
         1,
         "The pawn on G3 is in the way."},
        {{"bR g4", "bP g3", "bQ e4", "wN f7"},
         "d4",
         false,
         Why::Blocked,
         4,
         "La dama en E4 cierra el paso."},
        // Pawn 1.3: a pawn does not capture straight ahead.
        {{"wP d4", "bQ d5", "bB c5"},
         "d5",
         false,
         Why::PawnCapture,
         1,
         "A pawn takes only diagonally."},
        {{"wP d4", "bQ d5", "bB c5"},
         "e5",
         false,
         Why::PawnStraight,
         3,
         "Der Bauer zieht geradeaus."},
        {{"wP d4"}, "d6", false, Why::PawnTwoSteps, 1, "Two squares only on its first move."},
        {{"wP d4"}, "d3", false, Why::PawnBack, 1, "A pawn never moves back."},
        {{"bP e7", "wN e6"}, "e5", false, Why::Blocked, 1, "The knight on E6 is in the way."},
        {{"bP e7"}, "e4", false, Why::NotOnLines, 1, "A pawn moves one square ahead."},
        // 3a, exercise 1: the bishop on E3 and what it can take.
        {{"wB e3", "wN g5", "bR c1", "bN e7", "bP b7"},
         "f4",
         true,
         Why::NothingToCapture,
         1,
         "F4 is empty, nothing to take."},
        {{"wB e3", "wN g5", "bR c1", "bN e7", "bP b7"},
         "f4",
         true,
         Why::NothingToCapture,
         3,
         "F4 ist leer, nichts zu schlagen."},
        {{"wB e3", "wN g5", "bR c1", "bN e7", "bP b7"},
         "g5",
         true,
         Why::OwnPiece,
         1,
         "Your own piece is on G5."},
        {{"wB e3", "wN g5", "bR c1", "bN e7", "bP b7"},
         "e7",
         true,
         Why::NotOnLines,
         1,
         "The bishop moves only diagonally."},
        {{"bQ h8", "wQ e5", "wB f2", "wP f3", "wN h1", "wR g8", "bK b3"},
         "d4",
         false,
         Why::Blocked,
         1,
         "The queen on E5 is in the way."},
        // A right square has no reason.
        {{"wB c1"}, "e3", false, Why::None, 1, ""},
    };
    for (const Case& c : cases) {
        const Position pos = lessonPosition(c.position);
        const int16_t from = NameToSquare(std::string(*c.position.begin()).substr(3).c_str());
        const Reason r = c.captures ? WhyNoCapture(pos, from, sq(c.square))
                                    : WhyNotReached(pos, from, sq(c.square));
        EXPECT_EQ(r.why, c.why) << *c.position.begin() << " to " << c.square;
        EXPECT_EQ(say(r, c.lang), c.text) << *c.position.begin() << " to " << c.square;
    }
}

TEST_F(Reasons, SquaresLeftCountsInTheLearnersLanguage) {
    Reason r;
    r.why = Why::SquaresLeft;
    r.count = 3;
    EXPECT_EQ(say(r, 1), "3 squares are still to be marked.");
    EXPECT_EQ(say(r, 0), "Mancano ancora 3 case da indicare.");
    r.count = 1;
    EXPECT_EQ(say(r, 1), "1 square is still to be marked.");
    EXPECT_EQ(say(r, 3), "1 Feld fehlt noch.");
}

// Free play and Lesson 12: a move refused in the game's own position, history included.
TEST_F(Reasons, RefusedMovesInTheGameSayWhy) {
    struct Case {
        const char* fen;
        const char* from;
        const char* to;
        Why why;
        int16_t lang;
        const char* text;
    } cases[] = {
        {engine::startfen, "f1", "f3", Why::NotOnLines, 1, "The bishop moves only diagonally."},
        {engine::startfen, "f1", "c4", Why::Blocked, 1, "The pawn on E2 is in the way."},
        {engine::startfen, "e2", "e5", Why::NotOnLines, 1, "A pawn moves one square ahead."},
        {engine::startfen, "e1", "g1", Why::OwnPiece, 4, "En G1 ya hay una pieza tuya."},
        {"r3k2r/8/8/8/8/8/8/R3K2R w kq - 0 1", "e1", "g1", Why::CastleKingMoved, 1,
         "No, the king has moved."},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Kkq - 0 1", "e1", "c1", Why::CastleRookMoved, 1,
         "No, the rook has moved."},
        {"r3k2r/8/8/8/8/8/8/RN2K2R w KQkq - 0 1", "e1", "c1", Why::CastleBetween, 1,
         "No, B1 is not empty."},
        {"4k3/8/8/8/8/8/4r3/R3K2R w KQ - 0 1", "e1", "g1", Why::CastleInCheck, 3,
         "Nein, der K\366nig steht im Schach."},
        {"4k3/8/8/8/8/8/5r2/R3K2R w KQ - 0 1", "e1", "g1", Why::CastleThrough, 1,
         "No, F1 on its way is attacked."},
        {"4k3/8/8/8/8/8/6r1/R3K2R w KQ - 0 1", "e1", "g1", Why::CastleInto, 2,
         "Non, le roi arrive en G1, attaqu\351e."},
        {"4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e2", "d3", Why::WouldBeInCheck, 1,
         "The rook on E7 would give check."},
        {"4k3/4r3/8/8/8/8/8/R3K3 w - - 0 1", "a1", "a2", Why::StillInCheck, 1,
         "The rook on E7 still gives check."},
        {"4k3/8/8/8/8/8/8/3K3R w - - 0 1", "d1", "f1", Why::NotOnLines, 1,
         "The king moves just one square."},
        {"4k3/3r4/8/8/8/8/8/4K3 w - - 0 1", "e1", "d1", Why::WouldBeInCheck, 0,
         "La torre in D7 darebbe scacco."},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "d8", "h4", Why::Blocked, 1,
         "The pawn on E7 is in the way."},
        // A legal move, and a piece of the side not to move: nothing to say.
        {engine::startfen, "e2", "e4", Why::None, 1, ""},
        {engine::startfen, "e7", "e5", Why::None, 1, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(engine::setupfen(c.fen)) << c.fen;
        const std::string before = engine::currentfen();
        const Reason r = WhyIllegalInGame(sq(c.from), sq(c.to));
        EXPECT_EQ(r.why, c.why) << c.fen << " " << c.from << c.to;
        EXPECT_EQ(say(r, c.lang), c.text) << c.fen << " " << c.from << c.to;
        EXPECT_EQ(engine::currentfen(), before) << "the game's position changed";
    }
}

// A lesson's question sets its position up on the engine's board only for as long as it asks:
// the game kept there (Lesson 13's) is as it was, history and side to move included.
TEST_F(Reasons, ALessonQuestionLeavesTheGameAsItWas) {
    ASSERT_TRUE(engine::setupfen("r3k2r/pp3ppp/8/3pP3/8/8/PPP2PPP/R3K2R w Kq d6 0 12"));
    const std::string before = engine::currentfen();
    const int8_t depth = engine::state.depth;
    WhyNotReached(lessonPosition({"wB c1"}), sq("c1"), sq("c2"));
    WhyLoses(lessonPosition({"wQ d1", "bP e5", "wK a1", "bK h8"}), sq("d1"), sq("d4"));
    EXPECT_EQ(engine::currentfen(), before);
    EXPECT_EQ(engine::state.depth, depth);
    EXPECT_EQ(WhyIllegalInGame(sq("e1"), sq("c1")).why, Why::CastleRookMoved);
}

// The move exercises (4a, 4c, 5 to 9, 11): a wrong move and the question its exercise asks.
TEST_F(Reasons, WrongMovesSayWhatTheyMissOrLose) {
    struct Case {
        const char* what;
        WhyWrong why;
        std::initializer_list<const char*> position;  // the first piece is the mover's
        const char* from;
        const char* to;
        Why expected;
        int16_t lang;
        const char* text;
    } cases[] = {
        // 4a, exercise 1: the rook reaches f4, but no check from there.
        {"4a",
         WhyNoCheck,
         {"wR f8", "bK d1"},
         "f8",
         "f4",
         Why::NoCheck,
         1,
         "This move gives no check."},
        {"4a",
         WhyNoCheck,
         {"bN d3", "wK h5"},
         "d3",
         "e5",
         Why::NoCheck,
         3,
         "Dieser Zug bietet kein Schach."},
        {"4a",
         WhyNoCheck,
         {"wR f8", "bK d1"},
         "f8",
         "e7",
         Why::NotOnLines,
         1,
         "The rook moves only straight."},
        // 7, series 1: a check that loses the checking piece.
        {"7",
         WhyNoCheck,
         {"wR a1", "wK h1", "bK e8", "bN f3"},
         "a1",
         "e1",
         Why::Loses,
         0,
         "Il cavallo in F3 prende la torre."},
        // 4c, exercise 1: c6-c1 mates, c6-c2 is no check at all.
        {"4c",
         WhyNotMate,
         {"bR c6", "wK g1", "wP f2", "wP g2", "wP h2", "bK f8"},
         "c6",
         "c2",
         Why::NoCheck,
         1,
         "This move gives no check."},
        {"4c",
         WhyNotMate,
         {"bR c6", "wK g1", "wP f2", "wP g2", "wP h2", "bK f8"},
         "c6",
         "c1",
         Why::None,
         1,
         ""},
        // 4c, exercise 4: a check along the a-file lets the king out.
        {"4c",
         WhyNotMate,
         {"bQ b8", "bK c5", "wK a4"},
         "b8",
         "a8",
         Why::KingEscapes,
         1,
         "No mate, the king can go to B3."},
        {"8",
         WhyNotMate,
         {"wR a1", "wK g1", "bK h8", "bP g7", "bP h7", "bB e4"},
         "a1",
         "a8",
         Why::CanCapture,
         1,
         "The bishop on E4 takes the rook."},
        {"8",
         WhyNotMate,
         {"wR a1", "wK g1", "bK h8", "bP g7", "bP h7", "bN c6"},
         "a1",
         "a8",
         Why::CanBlock,
         2,
         "Le cavalier en C6 s'interpose en D8."},
        // 6, series A exercise 1: the king's step leaves the knight to the queen.
        {"6",
         WhyLoses,
         {"wR f1", "wK g1", "wP a2", "wP c2", "bP a3", "bP c3", "wN b4", "wP e4", "bP f4", "bP a6",
          "bP c6", "bP b7", "bP d7", "bQ e7", "bK f8", "wB d3"},
         "g1",
         "h1",
         Why::Loses,
         1,
         "The queen on E7 takes the knight."},
        {"6",
         WhyLoses,
         {"wR f1", "wK g1", "wP a2", "wP c2", "bP a3", "bP c3", "wN b4", "wP e4", "bP f4", "bP a6",
          "bP c6", "bP b7", "bP d7", "bQ e7", "bK f8", "wB d3"},
         "f1",
         "b1",
         Why::None,
         1,
         ""},
        // 5, series 2 exercise 1: the opponent's knight moved instead, nothing to say.
        {"5", WhyLoses, {"bB d6", "wN c1"}, "c1", "b3", Why::None, 1, ""},
        // 7, series 2: a move that does not get out of check.
        {"7",
         WhyLoses,
         {"wR a1", "wK e1", "bR e7", "bK h8"},
         "a1",
         "a2",
         Why::StillInCheck,
         4,
         "La torre en E7 sigue dando jaque."},
    };
    for (const Case& c : cases) {
        const Reason r = c.why(lessonPosition(c.position), sq(c.from), sq(c.to));
        EXPECT_EQ(r.why, c.expected) << c.what << " " << c.from << c.to;
        EXPECT_EQ(say(r, c.lang), c.text) << c.what << " " << c.from << c.to;
    }
}

// The yes/no questions (4b, 5 series 1, 11) are told the reason of the right answer.
TEST_F(Reasons, YesNoAnswersGetTheReasonOfTheRightOne) {
    Position castleNo = lessonPosition({"bK e8", "bR h8", "bP f6", "bP g7", "bP h7", "wB c4"});
    castleNo.castling = 8;
    EXPECT_EQ(say(CastlingReason(castleNo, 1, true), 1), "No, its new square G8 is attacked.");
    Position castleYes = lessonPosition({"wR d1", "bK e8", "bR h8", "bP g6", "bP g7", "bR h7"});
    castleYes.castling = 8;
    EXPECT_EQ(say(CastlingReason(castleYes, 1, true), 1), "Yes, F8 and G8 are free and safe.");
    EXPECT_EQ(say(CastlingReason(castleYes, 1, true), 3), "Ja, F8 und G8 frei und sicher.");

    const Position l5q2 =
        lessonPosition({"bN b5", "bQ a6", "bK g7", "bP g6", "bP f6", "bR e7", "bP b6", "bP c5",
                        "wK f2", "wP e2", "wP f3", "wQ c3", "wR c2"});
    EXPECT_EQ(say(CaptureReason(l5q2, sq("b5")), 1), "The queen is worth more.");
    const Position l5q4 = lessonPosition(
        {"wR c3", "wK d1", "wN c2", "wN g5", "wQ f3", "wP a4", "wP d3", "wP e2", "wP g3", "bK f8",
         "bN a6", "bB g7", "bB c7", "bR e7", "bR b8", "bP b7", "bP c5", "bP e6", "bP f7", "bP g4"});
    EXPECT_EQ(say(CaptureReason(l5q4, sq("c3")), 1), "The knight on A6 takes the rook.");
    const Position l5q1 =
        lessonPosition({"wB b4", "wK f2", "wP f3", "bK g7", "bN e7", "bP g6", "bP f6", "wP e2"});
    EXPECT_EQ(say(CaptureReason(l5q1, sq("b4")), 0), "Il cavallo in E7 \350 senza difesa.");
}

// The queen squares of Lesson 8: a queen put on a wrong square does not mate.
TEST_F(Reasons, AQueenOnAWrongSquareSaysWhyItIsNoMate) {
    const Position pos = lessonPosition({"bR b8", "bR h6", "bK h4", "wP h2", "wK f3"});
    EXPECT_EQ(WhyNotMateWith(pos, kWhiteQueen, sq("g4")).why, Why::None);  // the mate
    EXPECT_EQ(say(WhyNotMateWith(pos, kWhiteQueen, sq("g5")), 1),
              "No mate, the king can go to G5.");
    EXPECT_EQ(say(WhyNotMateWith(pos, kWhiteQueen, sq("a1")), 1), "This move gives no check.");
    EXPECT_EQ(WhyNotMateWith(pos, kWhiteQueen, sq("h2")).why, Why::None);  // a square taken
}

// Placing the pieces (2a) and naming squares (Lesson 1).
TEST_F(Reasons, StartSquaresAndSquareNamesByRule) {
    struct Case {
        Reason reason;
        int16_t lang;
        const char* text;
    } cases[] = {
        {StartSquareRule(kWhiteRook), 1, "The rooks go in the corners."},
        {StartSquareRule(kBlackKnight), 1, "Knights stand next to the rooks."},
        {StartSquareRule(kWhiteBishop), 4, "Los alfiles, junto a los caballos."},
        {StartSquareRule(kBlackQueen), 1, "The queen stands on her own colour."},
        {StartSquareRule(kWhiteKing), 0, "Il re sta accanto alla donna."},
        {StartSquareRule(kWhitePawn), 1, "White pawns fill the second rank."},
        {StartSquareRule(kBlackPawn), 3, "Schwarze Bauern stehen auf Reihe 7."},
        {NameMismatch(sq("e5"), sq("e4")), 1, "E5, right letter, wrong number."},
        {NameMismatch(sq("d4"), sq("e4")), 2, "D4, bon chiffre, mauvaise lettre."},
        {NameMismatch(sq("a1"), sq("e4")), 1, "A1, wrong letter and number."},
        {NameMismatch(70, sq("e4")), 1, ""},  // not a square's name
    };
    for (const Case& c : cases) EXPECT_EQ(say(c.reason, c.lang), c.text);
}

}  // namespace
