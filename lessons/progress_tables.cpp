// The tables of the progress file, lesson by lesson in the menu's order. A lesson module adds
// its series (points, and the found marks of a marking series) and its score counters here.
#include <iterator>
#include <type_traits>
#include <variant>

#include "app/lang.h"
#include "app/menu.h"

#include "base/sound.h"
#include "lessons/l2a.h"
#include "lessons/less1.h"
#include "lessons/lutil.h"
#include "lessons/playmode.h"
#include "lessons/progress.h"

extern ExNameItem ex11[5], ex12[5];
extern int16_t NumEx;
extern PosExItem Ess1[5], Ess2[5];
extern ExSerItem ExSer1A[5], ExSer2A[5], ExSer1K[8], ExSer2K[8], ExSer1C[5], ExSer2C[5], ExSer1P[5], ExSer2P[5], ExSer1D[5], ExSer2D[5], ExSer1T[5], ExSer2T[5], ExSer1B[10], ExSer3b[10], ExSer4a[10], ExSer4c[10], ExSer5A[5], ExSer5B[8], ExSer6A[8], ExSer6B[6], ExSer7A[5], ExSer7B[10], ExSer8A[10], ExSer8B[6], ExSer8C[8];
extern int16_t ScoreTot1, ScoreLost1, ScorePerCent1;
extern int16_t ScoreTot2, ScoreLost2, ScorePerCent2;
extern int16_t ScoreTot2_a, ScoreLost2_a, ScorePerCent2_a;
extern int16_t ScoreTot2_aa, ScoreLost2_aa, ScorePerCent2_aa;
extern int16_t ScoreTot1A, ScoreLost1A, ScorePerCent1A;
extern int16_t ScoreTot2A, ScoreLost2A, ScorePerCent2A;
extern int16_t ScoreTot1K, ScoreLost1K, ScorePerCent1K;
extern int16_t ScoreTot2K, ScoreLost2K, ScorePerCent2K;
extern int16_t ScoreTot1C, ScoreLost1C, ScorePerCent1C;
extern int16_t ScoreTot2C, ScoreLost2C, ScorePerCent2C;
extern int16_t ScoreTot1P, ScoreLost1P, ScorePerCent1P;
extern int16_t ScoreTot2P, ScoreLost2P, ScorePerCent2P;
extern int16_t ScoreTot1D, ScoreLost1D, ScorePerCent1D;
extern int16_t ScoreTot2D, ScoreLost2D, ScorePerCent2D;
extern int16_t ScoreTot1T, ScoreLost1T, ScorePerCent1T;
extern int16_t ScoreTot2T, ScoreLost2T, ScorePerCent2T;
extern int16_t ScoreTotFin, ScoreLostFin, ScorePerCentFin;
extern int16_t ScoreTot3a, ScoreLost3a, ScorePerCent3a;
extern int16_t ScoreTot4a, ScoreLost4a, ScorePerCent4a;
extern int16_t ScoreTot4c, ScoreLost4c, ScorePerCent4c;
extern int16_t ScoreTot5a, ScoreLost5a, ScorePerCent5a;
extern int16_t ScoreTot5b, ScoreLost5b, ScorePerCent5b;
extern int16_t ScoreTot6a, ScoreLost6a, ScorePerCent6a;
extern int16_t ScoreTot6b, ScoreLost6b, ScorePerCent6b;
extern int16_t ScoreTot7a, ScoreLost7a, ScorePerCent7a;
extern int16_t ScoreTot7b, ScoreLost7b, ScorePerCent7b;
extern int16_t ScoreTot8, ScoreLost8, ScorePerCent8;
extern ExSerItem ExSer9[8], ExSer11[10];
extern int16_t ScoreTot9, ScoreLost9, ScorePerCent9;
extern int16_t ScoreTot11, ScoreLost11, ScorePerCent11;

namespace {

// What the menu shows beside each of its entries.
ProgressTable Menu(const char* name, int16_t (&entries)[kLessonSlots], int16_t limit) {
    ProgressTable t{name, {}, {}};
    for (int16_t& e : entries) {
        t.values.push_back(&e);
        t.limits.push_back(limit);
    }
    return t;
}

// A score's points won and lost, and its percentage.
ProgressTable Score(const char* name, int16_t& won, int16_t& lost, int16_t& percent) {
    return {name, {&won, &lost, &percent}, {32767, 32767, 100}};
}

// The points still open on each entry of a series: an exercise is worth 2.
template <typename Entry, size_t N>
ProgressTable Points(const char* name, Entry (&series)[N]) {
    ProgressTable t{name, {}, {}};
    for (Entry& e : series) {
        t.values.push_back(&e.points);
        t.limits.push_back(2);
    }
    return t;
}

// The found flags of a marking series' exercises, 64 squares each.
template <size_t N>
ProgressTable Marks(const char* name, ExSerItem (&series)[N]) {
    ProgressTable t{name, {}, {}};
    for (ExSerItem& e : series)
        for (int16_t& flag : static_cast<ExMarkRec*>(e.ex)->found) {
            t.values.push_back(&flag);
            t.limits.push_back(1);
        }
    return t;
}

std::vector<ProgressTable> build() {
    return {
        Points("ex11", ex11), Points("ex12", ex12),
        // -1 once the series is done (or stepped back from its first exercise).
        {"NumEx", {&NumEx}, {static_cast<int16_t>(std::size(ex11) - 1)}, -1},
        Score("Score1", ScoreTot1, ScoreLost1, ScorePerCent1),
        Score("Score2", ScoreTot2, ScoreLost2, ScorePerCent2),
        Points("Ess1", Ess1), Points("Ess2", Ess2),
        Score("Score2_a", ScoreTot2_a, ScoreLost2_a, ScorePerCent2_a),
        Score("Score2_aa", ScoreTot2_aa, ScoreLost2_aa, ScorePerCent2_aa),
        Points("ExSer1A", ExSer1A),
        Marks("ExSer1A.found", ExSer1A),
        Score("Score1A", ScoreTot1A, ScoreLost1A, ScorePerCent1A),
        Points("ExSer2A", ExSer2A),
        Marks("ExSer2A.found", ExSer2A),
        Score("Score2A", ScoreTot2A, ScoreLost2A, ScorePerCent2A),
        Points("ExSer1K", ExSer1K),
        Marks("ExSer1K.found", ExSer1K),
        Score("Score1K", ScoreTot1K, ScoreLost1K, ScorePerCent1K),
        Points("ExSer2K", ExSer2K),
        Marks("ExSer2K.found", ExSer2K),
        Score("Score2K", ScoreTot2K, ScoreLost2K, ScorePerCent2K),
        Points("ExSer1C", ExSer1C),
        Marks("ExSer1C.found", ExSer1C),
        Score("Score1C", ScoreTot1C, ScoreLost1C, ScorePerCent1C),
        Points("ExSer2C", ExSer2C),
        Marks("ExSer2C.found", ExSer2C),
        Score("Score2C", ScoreTot2C, ScoreLost2C, ScorePerCent2C),
        Points("ExSer1P", ExSer1P),
        Marks("ExSer1P.found", ExSer1P),
        Score("Score1P", ScoreTot1P, ScoreLost1P, ScorePerCent1P),
        Points("ExSer2P", ExSer2P),
        Marks("ExSer2P.found", ExSer2P),
        Score("Score2P", ScoreTot2P, ScoreLost2P, ScorePerCent2P),
        Points("ExSer1D", ExSer1D),
        Marks("ExSer1D.found", ExSer1D),
        Score("Score1D", ScoreTot1D, ScoreLost1D, ScorePerCent1D),
        Points("ExSer2D", ExSer2D),
        Marks("ExSer2D.found", ExSer2D),
        Score("Score2D", ScoreTot2D, ScoreLost2D, ScorePerCent2D),
        Points("ExSer1T", ExSer1T),
        Marks("ExSer1T.found", ExSer1T),
        Score("Score1T", ScoreTot1T, ScoreLost1T, ScorePerCent1T),
        Points("ExSer2T", ExSer2T),
        Marks("ExSer2T.found", ExSer2T),
        Score("Score2T", ScoreTot2T, ScoreLost2T, ScorePerCent2T),
        Points("ExSer1B", ExSer1B),
        Marks("ExSer1B.found", ExSer1B),
        Score("ScoreFin", ScoreTotFin, ScoreLostFin, ScorePerCentFin),
        Points("ExSer3b", ExSer3b),
        Marks("ExSer3b.found", ExSer3b),
        Score("Score3a", ScoreTot3a, ScoreLost3a, ScorePerCent3a),
        Points("ExSer4a", ExSer4a),
        Score("Score4a", ScoreTot4a, ScoreLost4a, ScorePerCent4a),
        Points("ExSer4c", ExSer4c),
        Score("Score4c", ScoreTot4c, ScoreLost4c, ScorePerCent4c),
        Points("ExSer5A", ExSer5A),
        Score("Score5a", ScoreTot5a, ScoreLost5a, ScorePerCent5a),
        Points("ExSer5B", ExSer5B),
        Score("Score5b", ScoreTot5b, ScoreLost5b, ScorePerCent5b),
        Points("ExSer6A", ExSer6A),
        Score("Score6a", ScoreTot6a, ScoreLost6a, ScorePerCent6a),
        Points("ExSer6B", ExSer6B),
        Score("Score6b", ScoreTot6b, ScoreLost6b, ScorePerCent6b),
        Points("ExSer7A", ExSer7A),
        Score("Score7a", ScoreTot7a, ScoreLost7a, ScorePerCent7a),
        Points("ExSer7B", ExSer7B),
        Score("Score7b", ScoreTot7b, ScoreLost7b, ScorePerCent7b),
        Points("ExSer8A", ExSer8A),
        Points("ExSer8B", ExSer8B),
        Points("ExSer8C", ExSer8C),
        Score("Score8", ScoreTot8, ScoreLost8, ScorePerCent8),
        Points("ExSer9", ExSer9),
        Score("Score9", ScoreTot9, ScoreLost9, ScorePerCent9),
        Points("ExSer11", ExSer11),
        Score("Score11", ScoreTot11, ScoreLost11, ScorePerCent11),
        {"DefLevel", {&DefLevel}, {9}},
        {"DefStrength", {&DefStrength}, {4}},
        Menu("Menu.state", LessonState, kLessonFinishedScored),
        Menu("Menu.percent", LessonPercent, 100),
        {"Sound", {&SoundOn}, {1}},
    };
}

// Every value of the tables as the program was built with them.
std::vector<int16_t> values(const std::vector<ProgressTable>& tables) {
    std::vector<int16_t> all;
    for (const ProgressTable& t : tables)
        for (const ProgressTable::Value& v : t.values)
            all.push_back(std::visit([](auto* p) { return static_cast<int16_t>(*p); }, v));
    return all;
}

}  // namespace

namespace {

// The tables, and their values as the program was built with them.
struct Built {
    std::vector<ProgressTable> tables = build();
    std::vector<int16_t> initial = values(tables);
};
const Built& built() {
    static const Built b;
    return b;
}
// Made before main, while every value still is the compiled-in one (they are all constants,
// set before any code runs).
[[maybe_unused]] const Built& builtAtStart = built();

}  // namespace

const std::vector<ProgressTable>& ProgressTables() {
    return built().tables;
}

const std::vector<ProgressLine>& ProgressLines() {
    static const std::vector<ProgressLine> lines = {{"FreePlay", FreePlayText, TakeFreePlay},
                                                    {"Language", LanguageText, TakeLanguage}};
    return lines;
}

void StartAfresh() {
    size_t k = 0;
    for (const ProgressTable& t : ProgressTables())
        for (const ProgressTable::Value& v : t.values) {
            const int16_t n = built().initial[k++];
            std::visit(
                [n](auto* p) { *p = static_cast<std::remove_reference_t<decltype(*p)>>(n); }, v);
        }
    TakeFreePlay("");
    NewGame = 1;
    ProgressChanged();
}
