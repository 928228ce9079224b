// The tables of the progress file: what every registered lesson keeps (its series, scores and
// counters, lessons/series.h), in the registry's order, then the course's own.
#include <iterator>
#include <type_traits>
#include <variant>

#include "app/lang.h"
#include "app/menu.h"
#include "base/sound.h"
#include "lessons/playmode.h"
#include "lessons/progress.h"
#include "lessons/series.h"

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

std::vector<ProgressTable> build() {
    std::vector<ProgressTable> tables;
    for (int16_t n = 0; n < LessonCount; ++n)
        for (Kept* k : Lessons[n]->kept) k->addTables(tables);
    tables.insert(tables.end(), {
                                    {"DefLevel", {&DefLevel}, {9}},
                                    {"DefStrength", {&DefStrength}, {4}},
                                    Menu("Menu.state", LessonState, kLessonFinishedScored),
                                    Menu("Menu.percent", LessonPercent, 100),
                                    {"Sound", {&SoundOn}, {1}},
                                });
    return tables;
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
