// veldaro-lessons' records: the JSON line format, the FEN of a board, and Lesson 2a's
// exercises as the lesson itself judges them.
#include "lessons/lessondump.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "board/board.h"
#include "lessons/l2a.h"

namespace {

// Tests the exercise records twice over, as the structs that DumpAllLessons hands to a writer and
// as the JSON line ExerciseJson makes of each. Collect keeps every record in the order it arrives,
// and everyExercise runs a fresh dump for each caller. Reader parses a line back into maps, so a
// test can compare the text with the struct it came from. The last test instead plays the answers
// through TestPos, on a copy of the lesson's table.
struct Collect final : ExerciseWriter {
    std::vector<ExerciseDump> all;
    void write(const ExerciseDump& e) override { all.push_back(e); }
};

std::vector<ExerciseDump> everyExercise() {
    Collect c;
    DumpAllLessons(c);
    return c.all;
}

// A strict reader of the one object shape the records have: string, number and string-array
// values, no spaces. Fails the test on anything else.
class Reader {
  public:
    // Keeps a reference, not a copy: the line must be a named string that outlives the reader,
    // since a temporary would dangle.
    explicit Reader(const std::string& s) : s_(s) {}
    std::map<std::string, std::string> strings;
    std::map<std::string, long> numbers;
    std::map<std::string, std::vector<std::string>> arrays;
    // Keys in order of appearance; the maps sort theirs and so cannot show the field order.
    std::vector<std::string> keys;

    // Good for one call per reader, since the position and the collected keys are not reset. At
    // least one field is required, so {} is refused.
    bool object() {
        if (!eat('{')) return false;
        do {
            std::string key;
            if (!string(key) || !eat(':')) return false;
            keys.push_back(key);
            if (peek() == '"') {
                if (!string(strings[key])) return false;
            } else if (peek() == '[') {
                ++i_;
                auto& items = arrays[key];
                // An empty array is accepted, but a comma must be followed by another string, so
                // ["a",] fails.
                if (peek() != ']') do {
                        items.emplace_back();
                        if (!string(items.back())) return false;
                    } while (eat(','));
                if (!eat(']')) return false;
            } else if (!number(numbers[key])) {
                return false;
            }
        } while (eat(','));
        // Anything after the closing brace fails, even a line end.
        return eat('}') && i_ == s_.size();
    }

  private:
    // Gives 0 at the end of the text, which matches no expected character, so the loops stop
    // without bounds checks of their own.
    char peek() const { return i_ < s_.size() ? s_[i_] : 0; }
    bool eat(char c) {
        if (peek() != c) return false;
        ++i_;
        return true;
    }
    // Digits only: a sign or a fraction is refused.
    bool number(long& out) {
        size_t start = i_;
        while (std::isdigit(static_cast<unsigned char>(peek()))) ++i_;
        if (i_ == start) return false;
        out = std::stol(s_.substr(start, i_ - start));
        return true;
    }
    bool string(std::string& out) {
        if (!eat('"')) return false;
        for (char c; (c = peek()) != '"'; ++i_) {
            if (c == 0 || static_cast<unsigned char>(c) < 0x20) return false;
            if (c == '\\') {
                ++i_;
                if (peek() == 'u' && i_ + 4 < s_.size()) {
                    out += static_cast<char>(std::stoi(s_.substr(i_ + 1, 4), nullptr, 16));
                    i_ += 4;
                } else if (peek() == '"' || peek() == '\\') {
                    out += peek();
                } else {
                    return false;
                }
            } else {
                out += c;
            }
        }
        ++i_;
        return true;
    }
    const std::string& s_;
    size_t i_ = 0;
};

}  // namespace

TEST(LessonDump, EveryRecordIsOneJsonObjectWithTheFieldsInOrder) {
    const std::vector<std::string> fields = {"lesson", "series", "exercise", "kind",
                                             "fen",    "answer", "help"};
    for (const ExerciseDump& e : everyExercise()) {
        std::string line = ExerciseJson(e);
        Reader r(line);
        ASSERT_TRUE(r.object()) << line;
        EXPECT_EQ(r.keys, fields) << line;
        EXPECT_EQ(r.strings["lesson"], e.lesson);
        EXPECT_EQ(r.arrays["answer"], e.answer);
        // A missing number would be created here as 0, so the lower bound also catches an absent
        // field.
        EXPECT_GE(r.numbers["series"], 1);
        EXPECT_GE(r.numbers["exercise"], 1);
    }
}

TEST(LessonDump, TextsAreEscaped) {
    ExerciseDump e;
    e.lesson = "x";
    e.kind = "name";
    e.help = "say \"e4\"\\ then\nstop";
    e.answer = {"yes"};
    std::string line = ExerciseJson(e);
    // A raw newline would split one record over two lines.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    Reader r(line);
    ASSERT_TRUE(r.object()) << line;
    EXPECT_EQ(r.strings["help"], e.help);
}

TEST(LessonDump, BoardFenReadsTheBoardFromTheEighthRankDown) {
    EXPECT_EQ(BoardFen(InitPos, 'w', "KQkq"),
              "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    const ExCnfItem cnf[] = {{kWhiteKing, "E1"}, {kBlackPawn, "d5"}, {kWhiteRook, "H8"}};
    // Rank 5 reads 3p4: three empty squares, the pawn on d, four more. Squares may be given in
    // either letter case.
    EXPECT_EQ(CnfFen(cnf, 3, 'b', "-", "d6"), "7R/8/8/3p4/8/8/8/4K3 b - d6 0 1");
    // Squares count from a1 = 0 along the ranks: 28 = 3 * 8 + 4, the fourth rank and the fifth
    // file.
    EXPECT_EQ(SquareText(int16_t{28}), "e4");
    EXPECT_EQ(SideOf(kBlackQueen), 'b');
}

// Each answer square, taken in turn for the pieces in the order the exercise asks for them,
// is one the lesson accepts; and the answer lists every square the pieces need.
TEST(LessonDump, Lesson2aAnswersAreTheSquaresTheLessonAccepts) {
    std::vector<ExerciseDump> l2a;
    for (const ExerciseDump& e : everyExercise())
        if (e.lesson == "2a") l2a.push_back(e);
    ASSERT_EQ(l2a.size(), 10u);
    const PosExItem* series[] = {Ess1, Ess2};
    for (const ExerciseDump& d : l2a) {
        SCOPED_TRACE(ExerciseJson(d));
        EXPECT_EQ(d.kind, "place");
        EXPECT_EQ(d.fen, "8/8/8/8/8/8/8/8 w - - 0 1");
        EXPECT_EQ(d.help, "Correct placement");
        const PosExItem& lesson = series[d.series - 1][d.exercise - 1];
        // A copy, because placed and square are overwritten below and the lesson's own table must
        // stay as it is.
        std::vector<PosItem> table(lesson.table, lesson.table + lesson.count);
        for (PosItem& item : table) item.placed = -1;
        // Points into the copy, so TestPos is handed the pieces already placed along with the one
        // being tried.
        PosExItem ex{table.data(), 2, lesson.title, lesson.count};
        std::vector<bool> used(d.answer.size(), false);
        for (PosItem& item : table) {
            // The first free square accepted is kept, with no going back, so the order of the
            // answers matters.
            for (size_t a = 0; a < d.answer.size() && item.placed == -1; ++a) {
                int16_t square = NameToSquare(d.answer[a].c_str());
                if (used[a] || !TestPos(square, item.piece, ex)) continue;
                used[a] = true;
                item.placed = 1;
                item.square = square;
            }
            EXPECT_EQ(item.placed, 1) << "no answer square for piece " << item.piece;
        }
        // Each placed piece has used up a different square, so equal counts mean no answer square
        // is left over.
        EXPECT_EQ(d.answer.size(), table.size());
    }
}
