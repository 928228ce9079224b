// The progress file: what it keeps, the files it refuses and how, and a directory it cannot
// write to.
#include "lessons/progress.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>

#include "app/lang.h"
#include "app/menu.h"
#include "lessons/l2move.h"
#include "lessons/l5.h"
#include "lessons/less1.h"
#include "lessons/lutil.h"
#include "lessons/playmode.h"
#include "lessons/series.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void put(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

int lines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

class Progress : public ::testing::Test {
  protected:
    void SetUp() override {
        fresh = ProgressText();
        dir = fs::temp_directory_path() /
              ("veldaro-progress-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        file = dir / "veldaro" / "progress";
    }
    void TearDown() override {
        StartProgress("", false);
        EXPECT_EQ(ReadProgress(fresh), "");
        std::error_code ignored;
        fs::permissions(dir / "ro", fs::perms::owner_all, ignored);
        fs::remove_all(dir, ignored);
    }
    // Two exercises of Lesson 1 done, a square found in Lesson 2's bishop and a level chosen.
    static void learn() {
        ScoreRight(ex11[0].points, ScoreTot1);
        ScoreWrong(ex11[1].points, ScoreLost1);
        ScoreRight(ex11[1].points, ScoreTot1);
        ScoreUtil(ScoreTot1, ScoreLost1, ScorePerCent1);
        ExSer1A[2].rec<ExMarkRec>().found[19] = 1;
        ScoreWrong(ExSer5B[7].points, ScoreLost1);
        DefLevel = 7;
        DefStrength = 1;
        ProgressChanged();
    }
    std::string fresh;
    fs::path dir, file;
};

TEST_F(Progress, ARunComesBackWhereItStopped) {
    ::testing::internal::CaptureStderr();
    StartProgress(file.string(), true);  // no file yet, a first run: nothing said, the defaults
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    learn();
    const std::string learnt = ProgressText();
    EXPECT_EQ(slurp(file), learnt);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));

    ASSERT_EQ(ReadProgress(fresh), "");  // the program ends; the next run starts with the file
    ::testing::internal::CaptureStderr();
    StartProgress(file.string(), true);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ProgressText(), learnt);
    EXPECT_EQ(ex11[0].points, 0);
    EXPECT_EQ(ex11[1].points, 0);
    EXPECT_EQ(ex11[2].points, 2);
    EXPECT_EQ(ScoreTot1, 3);
    EXPECT_EQ(ScoreLost1, 2);
    EXPECT_EQ(ScorePerCent1, 75);
    EXPECT_EQ(ExSer1A[2].rec<ExMarkRec>().found[19], 1);
    EXPECT_EQ(ExSer5B[7].points, 1);
    EXPECT_EQ(DefLevel, 7);
    EXPECT_EQ(DefStrength, 1);
}

TEST_F(Progress, FreshStartLeavesTheFileUntilTheNextChange) {
    StartProgress(file.string(), false);
    learn();
    const std::string kept = slurp(file);
    ASSERT_EQ(ReadProgress(fresh), "");
    StartProgress(file.string(), false);  // --fresh
    EXPECT_EQ(ProgressText(), fresh);
    ProgressChanged();  // nothing changed yet
    EXPECT_EQ(slurp(file), kept);
    ScoreRight(ex11[4].points, ScoreTot1);
    EXPECT_EQ(slurp(file), ProgressText());
}

// Every series a lesson registers is in the file: its points, its score (and a marking series'
// found squares) written, changed, and read back as they were written; the one reset puts them
// all back to their start.
TEST_F(Progress, EveryRegisteredSeriesRoundTrips) {
    std::vector<Series*> series;
    for (int16_t n = 0; n < LessonCount; ++n)
        for (Kept* k : Lessons[n]->kept)
            if (auto* s = dynamic_cast<Series*>(k)) series.push_back(s);
    ASSERT_GE(series.size(), 31u);  // at least the course's series, Lesson 1 to 11
    // A value of its own for every entry and score, so that a table read into another shows
    // (Lesson 8's three series share one score).
    std::map<const Score*, std::array<int16_t, 3>> scores;
    std::vector<int16_t> points;
    for (Series* s : series) {
        for (int16_t i = 0; i < s->count(); ++i) {
            points.push_back(static_cast<int16_t>(points.size() % 3));
            s->points(i) = points.back();
        }
        const auto n = static_cast<int16_t>(scores.size());
        s->score.won = static_cast<int16_t>(100 + n);
        s->score.lost = static_cast<int16_t>(200 + n);
        s->score.percent = static_cast<int16_t>(n);
        scores[&s->score] = {s->score.won, s->score.lost, s->score.percent};
    }
    ExSer1A[2].rec<ExMarkRec>().found[19] = 1;
    const std::string written = ProgressText();
    ResetAllLessons();
    for (Series* s : series) {
        for (int16_t i = 0; i < s->count(); ++i) EXPECT_EQ(s->points(i), 2) << s->name;
        EXPECT_EQ(s->score.won, 0) << s->name;
    }
    EXPECT_EQ(ExSer1A[2].rec<ExMarkRec>().found[19], 0);
    EXPECT_NE(ProgressText(), written);
    ASSERT_EQ(ReadProgress(written), "");
    EXPECT_EQ(ProgressText(), written);
    size_t k = 0;
    for (Series* s : series) {
        for (int16_t i = 0; i < s->count(); ++i) EXPECT_EQ(s->points(i), points[k++]) << s->name;
        const std::array<int16_t, 3> now = {s->score.won, s->score.lost, s->score.percent};
        EXPECT_EQ(now, scores[&s->score]) << s->name;
    }
    EXPECT_EQ(ExSer1A[2].rec<ExMarkRec>().found[19], 1);
}

// Whatever the program writes, it reads back: the ends of every table's range, and the values
// the lessons really leave behind.
TEST_F(Progress, EveryValueWrittenIsReadBack) {
    // Lesson 1's first series done: no exercise open, NumEx -1.
    for (ExNameItem& e : ex11) ScoreRight(e.points, ScoreTot1);
    ASSERT_EQ(SelectNumEx(ex11), -1);
    const std::string done = ProgressText();
    ASSERT_EQ(ReadProgress(fresh), "");
    EXPECT_EQ(ReadProgress(done), "");
    EXPECT_EQ(NumEx, -1);
    for (bool high : {false, true}) {
        SCOPED_TRACE(high ? "every value at its highest" : "every value at its lowest");
        for (const ProgressTable& t : ProgressTables())
            for (size_t i = 0; i < t.values.size(); ++i) {
                const int16_t n = high ? t.limits[i] : t.low;
                std::visit(
                    [n](auto* p) { *p = static_cast<std::remove_reference_t<decltype(*p)>>(n); },
                    t.values[i]);
            }
        const std::string extreme = ProgressText();
        ASSERT_EQ(ReadProgress(fresh), "");
        EXPECT_EQ(ReadProgress(extreme), "");
        EXPECT_EQ(ProgressText(), extreme);
    }
}

TEST_F(Progress, DamagedFilesCostOneLineAndKeepTheRest) {
    struct Case {
        const char* what;
        std::string text;
        bool levelTaken;  // the good "DefLevel 5" line is still read
    };
    const std::string head = "veldaro-progress 1\n";
    const Case cases[] = {
        {"empty", "", false},
        {"binary", std::string("\x7f" "ELF\0\0\x01", 7), false},
        {"another header", "CHESS.SAV 1\nDefLevel 5\n", false},
        {"no version", "veldaro-progress\nDefLevel 5\n", false},
        {"too few values", head + "ex11 0 0\nDefLevel 5\n", true},
        {"too many values", head + "ex11 0 0 0 0 0 0\nDefLevel 5\n", true},
        {"points above the start", head + "ex11 3 0 0 0 0\nDefLevel 5\n", true},
        {"negative", head + "Score1 -1 0 0\nDefLevel 5\n", true},
        {"percent above 100", head + "Score1 1 0 101\nDefLevel 5\n", true},
        {"not a number", head + "ex11 0 x 0 0 0\nDefLevel 5\n", true},
        {"beyond 16 bits", head + "Score1 99999999999 0 0\nDefLevel 5\n", true},
        {"level 10", head + "DefLevel 10\n", false},
        {"strength 5", head + "DefStrength 5\nDefLevel 5\n", true},
        {"a flag of 2", head + "ExSer1A.found " + std::string(319, '0') + "2\nDefLevel 5\n",
         true},
        {"unknown table", head + "Lesson99 1 2 3\nDefLevel 5\n", true},
        {"no such language", head + "Language xx\nDefLevel 5\n", true},
        {"a menu state of 4",
         head + "Menu.state 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nDefLevel 5\n", true},
        {"cut in the middle", head + "DefLevel 5\nScore1 4 0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(file.parent_path());
        put(file, c.text);
        ::testing::internal::CaptureStderr();
        StartProgress(file.string(), true);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(lines(said), 1) << said;
        EXPECT_NE(said.find(file.string()), std::string::npos) << said;
        EXPECT_EQ(DefLevel, c.levelTaken ? 5 : 2);
        EXPECT_EQ(ex11[0].points, 2);
        EXPECT_EQ(ScoreTot1, 0);
        // The next change writes a whole file again.
        ScoreRight(ex11[0].points, ScoreTot1);
        EXPECT_EQ(slurp(file), ProgressText());
        ASSERT_EQ(ReadProgress(fresh), "");
    }
}

// What the menu shows beside the lessons and the language of last time come back with the
// file; starting afresh forgets all but the language, and writes the file at once.
TEST_F(Progress, TheMenusMarksAndTheLanguageComeBackAndAfreshKeepsOnlyTheLanguage) {
    StartProgress(file.string(), true);
    learn();
    LessonState[4] = kLessonFinishedScored;
    LessonPercent[4] = 81;
    LessonState[12] = kLessonFinished;
    LastLang = 3;
    ProgressChanged();
    const std::string learnt = slurp(file);
    EXPECT_NE(learnt.find("\nLanguage de\n"), std::string::npos);
    ASSERT_EQ(ReadProgress(fresh), "");
    EXPECT_EQ(LastLang, -1);
    StartProgress(file.string(), true);
    EXPECT_EQ(LessonState[4], kLessonFinishedScored);
    EXPECT_EQ(LessonPercent[4], 81);
    EXPECT_EQ(LessonState[12], kLessonFinished);
    EXPECT_EQ(LastLang, 3);

    StartAfresh();
    EXPECT_EQ(ex11[0].points, 2);
    EXPECT_EQ(ScoreTot1, 0);
    EXPECT_EQ(ExSer1A[2].rec<ExMarkRec>().found[19], 0);
    EXPECT_EQ(DefLevel, 2);
    EXPECT_EQ(LessonState[4], kLessonNone);
    EXPECT_EQ(LessonPercent[4], 0);
    EXPECT_EQ(LastLang, 3);
    const std::string afresh = slurp(file);
    EXPECT_EQ(afresh, ProgressText());
    LastLang = -1;
    EXPECT_EQ(afresh, fresh + "Language de\n");
}

TEST_F(Progress, ANewerFileIsNeitherReadNorWrittenOver) {
    fs::create_directories(file.parent_path());
    const std::string newer = "veldaro-progress 2\nDefLevel 5\nsomething new\n";
    put(file, newer);
    ::testing::internal::CaptureStderr();
    StartProgress(file.string(), true);
    EXPECT_EQ(lines(::testing::internal::GetCapturedStderr()), 1);
    EXPECT_EQ(DefLevel, 2);
    learn();
    EXPECT_EQ(slurp(file), newer);
}

TEST_F(Progress, AnUnwritableDirectorySaysSoOnceAndTheProgramGoesOn) {
    // A directory without write permission (which root ignores), and a "directory" that is a
    // file.
    struct Case {
        const char* what;
        fs::path path;
        int said;  // lines on standard error: the write's failure, and the read's when it fails
    } cases[] = {{"read-only directory", dir / "ro" / "progress", 1},
                 {"parent is a file", dir / "plain" / "progress", 2}};
    fs::create_directories(dir / "ro");
    put(dir / "ro" / "progress", "veldaro-progress 1\nDefLevel 4\n");
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    put(dir / "plain", "not a directory");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.path.parent_path() == dir / "ro" && geteuid() == 0) continue;
        ::testing::internal::CaptureStderr();
        StartProgress(c.path.string(), true);
        learn();
        ScoreRight(ex11[3].points, ScoreTot1);
        EXPECT_EQ(lines(::testing::internal::GetCapturedStderr()), c.said);
        EXPECT_EQ(ex11[3].points, 0);
        ASSERT_EQ(ReadProgress(fresh), "");
    }
    EXPECT_EQ(slurp(dir / "ro" / "progress"), "veldaro-progress 1\nDefLevel 4\n");
}

}  // namespace
