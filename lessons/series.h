// What a lesson keeps between runs: its series of exercises, their scores and the odd counter.
// Each object knows its own tables in the progress file and how it starts afresh, so a lesson
// lists them once in its registration (app/lessons.h) and its saving and its reset follow.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/lessons.h"
#include "lessons/progress.h"

class Kept {
  public:
    constexpr Kept() = default;
    Kept(const Kept&) = delete;  // the lessons and the progress file share the one object
    Kept& operator=(const Kept&) = delete;
    // Its tables of the progress file, in the file's order.
    virtual void addTables(std::vector<ProgressTable>& tables) = 0;
    // Back to the start of the lesson.
    virtual void reset() = 0;
    // A series with an exercise still open (the lesson's entry guard asks); false for the rest.
    virtual bool open() const { return false; }

  protected:
    ~Kept() = default;  // the lessons' objects live as long as the program
};

// A series' score: the points won and lost, and the percentage of the points played that were
// won. The course's counters (ScoreTot1A, ScoreLost1A, ScorePerCent1A) are references to them.
class Score final : public Kept {
  public:
    constexpr explicit Score(const char* name) : name(name) {}
    void addTables(std::vector<ProgressTable>& tables) override;
    void reset() override { won = lost = percent = 0; }

    const char* const name;
    int16_t won = 0, lost = 0, percent = 0;
};

// One counter of a lesson kept with it, from low to limit, start after a reset.
class KeptValue final : public Kept {
  public:
    constexpr KeptValue(const char* name, int16_t& value, int16_t low, int16_t limit, int16_t start)
        : name(name), value(value), low(low), limit(limit), start(start) {}
    void addTables(std::vector<ProgressTable>& tables) override;
    void reset() override { value = start; }

  private:
    const char* name;
    int16_t& value;
    int16_t low, limit, start;
};

// A series of exercises: its entries, each with the points still to be won on it (2 at the
// start, 0 once done), and the score they count towards. Its table in the progress file is the
// points, under the series' name; a kind whose entries keep more adds its tables after it. The
// objects are constants as the program starts (their constructors run at compile time), which
// the progress file's list of first values relies on.
class Series : public Kept {
  public:
    constexpr Series(const char* name, Score& score) : name(name), score(score) {}
    virtual int16_t count() const = 0;
    virtual int16_t& points(int16_t i) = 0;
    int16_t points(int16_t i) const { return const_cast<Series*>(this)->points(i); }

    void addTables(std::vector<ProgressTable>& tables) override;
    // Every entry open again with 2 points; the score is reset as a table of its own.
    void reset() override;
    bool open() const override;

    const char* const name;
    Score& score;

  protected:
    // What else an entry keeps, put back with its points.
    virtual void resetEntry(int16_t) {}
    virtual void addEntryTables(std::vector<ProgressTable>&) {}
};

// A series of N entries of one kind, reached as the array the lessons index (series[i]).
template <typename Item, size_t N>
class SeriesOf : public Series {
  public:
    constexpr SeriesOf(const char* name, Score& score, const std::array<Item, N>& items)
        : Series(name, score), items(items) {}
    int16_t count() const override { return static_cast<int16_t>(N); }
    using Series::points;
    int16_t& points(int16_t i) override { return items[static_cast<size_t>(i)].points; }

    constexpr operator Item*() { return items.data(); }
    constexpr operator const Item*() const { return items.data(); }
    constexpr Item* begin() { return items.data(); }
    constexpr Item* end() { return items.data() + N; }
    constexpr const Item* begin() const { return items.data(); }
    constexpr const Item* end() const { return items.data() + N; }
    static constexpr size_t size() { return N; }

    std::array<Item, N> items;
};

// The lesson's reset: everything it keeps back to its start.
void ResetLesson(const LessonEntry& lesson);
// Every lesson's reset, as for a course started afresh (the menu's own marks stay).
void ResetAllLessons();
// The guard a lesson runs as it is entered. Only the lesson's closing score resets it, so when
// no exercise of any of its series is open, that closing was lost to a menu request (asked for
// during the last "RIGHT !"), and the lesson would show its title and offer nothing for the
// rest of the run: its own reset then starts it afresh. 1 when it reset, else 0.
int16_t FreshIfFinished(const LessonEntry& lesson);
