/*
 * Turns a followed game into PGN text and stores it on disk. PgnText lends the engine a blank
 * state through KeepEngine, replays the moves to name them and judge the final position, and
 * builds tags and movetext once the live game is back. The recorded moves must be legal in
 * sequence from the start position, since they are made as given. AppendPgn joins the new text to
 * the old file's contents and leaves the writing to WritePgn.
 */
#include "play/pgn.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/lessons.h"
#include "engine/fen.h"
#include "engine/movgen.h"
#include "engine/small.h"
#include "platform/files.h"
#include "platform/platform.h"

using namespace engine;

namespace {

const char* const kStrengths[] = {"beginner", "easy", "medium", "strong", "full"};

// What naming the moves of a game changes in the engine: its position, history and move list.
// The game in play is put back as it was.
class KeepEngine {
public:
    // The constructor hands the engine the zeroed members and the destructor swaps the saved
    // values back, so a position must be set up before the engine is used in between. Engine state
    // that replaying changes is restored only if swap() covers it.
    KeepEngine() { swap(); }
    ~KeepEngine() { swap(); }
    // A copy would run the destructor's swap one extra time and leave the wrong game in the
    // engine.
    KeepEngine(const KeepEngine&) = delete;
    KeepEngine& operator=(const KeepEngine&) = delete;

private:
    void swap() {
        std::swap_ranges(std::begin(state.board), std::end(state.board), std::begin(board_));
        // The two sides' tables are swapped as one flat run of 2 * piecetabsize entries.
        std::swap_ranges(&state.piecetab[0][0], &state.piecetab[0][0] + 2 * piecetabsize,
                         &piecetab_[0][0]);
        std::swap_ranges(std::begin(state.officierno), std::end(state.officierno),
                         std::begin(officierno_));
        std::swap_ranges(std::begin(state.pawnno), std::end(state.pawnno), std::begin(pawnno_));
        std::swap_ranges(std::begin(state.movtab), std::end(state.movtab), std::begin(movtab_));
        std::swap_ranges(std::begin(state.forgottenreach), std::end(state.forgottenreach),
                         std::begin(forgottenreach_));
        std::swap_ranges(std::begin(state.buffer), std::end(state.buffer), std::begin(buffer_));
        std::swap(state.player, player_);
        std::swap(state.opponent, opponent_);
        std::swap(state.programcolor, programcolor_);
        std::swap(state.moveno, moveno_);
        std::swap(state.depth, depth_);
        std::swap(state.bufcount, bufcount_);
        std::swap(state.bufpnt, bufpnt_);
        std::swap(state.next, next_);
    }
    // Each swap takes its length from the engine's array, so these arrays must be at least as
    // long.
    BoardEntry board_[boardsize]{};
    PieceEntry piecetab_[2][piecetabsize]{};
    int8_t officierno_[2]{}, pawnno_[2]{};
    MoveRec movtab_[movtabsize]{};
    uint64_t forgottenreach_[2]{};
    MoveRec buffer_[maxmoves + 1]{};
    int16_t player_ = 0, opponent_ = 0, programcolor_ = 0, moveno_ = 0;
    int8_t depth_ = 0;
    uint16_t bufcount_ = 0, bufpnt_ = 0;
    MoveRec next_{};
};

// The legal moves of the side to move, between moves.
std::vector<MoveRec> legalmoves() {
    std::vector<MoveRec> list;
    // Candidates are generated one ply deeper, so depth is raised here and must be lowered again
    // before returning. movgen() delivers them one at a time in state.next, an empty piece marking
    // the end.
    ++state.depth;
    initmovgen();
    for (movgen(); state.next.movpiece != empty; movgen())
        if (!illegalmove(state.next)) list.push_back(state.next);
    --state.depth;
    return list;
}

bool incheck() {
    // Entry 0 of a side's piece table is its king. After makemove the player is the side that must
    // reply, so this tests the check just given.
    return attacks(state.opponent, state.piecetab[state.player][0].isquare) != 0;
}

bool iscastling(const MoveRec& m) {
    return m.spe && m.movpiece == king;
}

bool ispromotion(const MoveRec& m) {
    // In a promotion movpiece is already the new piece, not the pawn; a special pawn move is an en
    // passant capture.
    return m.spe && m.movpiece != king && m.movpiece != pawn;
}

// The move's name in standard algebraic notation, without its check mark, in the position
// before it.
std::string san(const MoveRec& m, const std::vector<MoveRec>& legal) {
    // The low three bits of a square are its file, counted from 0, so 6 is the g-file and means
    // castling short.
    if (iscastling(m)) return (m.newsquare & 7) == 6 ? "O-O" : "O-O-O";
    const std::string to = squarename(m.newsquare), from = squarename(m.oldsquare);
    // En passant captures although its target square is empty, so content alone does not show it.
    const bool capture = m.content != empty || (m.spe && m.movpiece == pawn);
    if (m.movpiece == pawn || ispromotion(m)) {
        std::string s = capture ? from.substr(0, 1) + 'x' + to : to;
        if (ispromotion(m)) s += std::string("=") + " KQRBN"[m.movpiece];
        return s;
    }
    // Another piece of the kind that can go there: the file tells them apart, else the rank,
    // else both.
    bool other = false, sameFile = false, sameRank = false;
    for (const MoveRec& o : legal) {
        // Special moves are skipped because a pawn promoting to a queen on the same square would
        // otherwise count as a rival queen.
        if (o.movpiece != m.movpiece || o.newsquare != m.newsquare || o.oldsquare == m.oldsquare ||
            o.spe)
            continue;
        other = true;
        sameFile = sameFile || (o.oldsquare & 7) == (m.oldsquare & 7);
        sameRank = sameRank || (o.oldsquare >> 4) == (m.oldsquare >> 4);
    }
    std::string s(1, " KQRBN"[m.movpiece]);
    // Knights on b1 and f3 that both reach d2 give "Nbd2"; rooks on a1 and a5 that both reach a3
    // share the file and give "R1a3". File and rank both appear when rivals share each of them.
    if (other && (!sameFile || sameRank)) s += from[0];
    if (other && sameFile) s += from[1];
    return s + (capture ? "x" : "") + to;
}

std::string quoted(const std::string& tag, const std::string& value) {
    return '[' + tag + " \"" + value + "\"]\n";
}

std::string engineName(const PgnGame& g) {
    // Clamped because it indexes the five names of kStrengths.
    const int strength = std::clamp(g.strength, 0, 4);
    return "Brivenor (level " + std::to_string(g.level) + ", " + kStrengths[strength] + ")";
}

// The movetext in lines of at most 79 characters, as PGN files are written.
void wrap(std::string& text, std::string& line, const std::string& word) {
    // The 1 is the joining space: a line of 75 takes a three-letter word and reaches 79, a line of
    // 76 is closed first. The unfinished line stays with the caller, who must append it.
    if (!line.empty() && line.size() + 1 + word.size() > 79) {
        text += line + '\n';
        line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
}

}  // namespace

std::string PgnText(const PgnGame& game) {
    std::vector<std::string> names;
    std::string result = "*";
    int firstMove = 1;
    bool blackFirst = false;
    {
        // The block ends this object's life before the tags are written; the early return restores
        // the game too.
        KeepEngine keep;
        std::string fen = game.start.empty() ? startfen : game.start;
        if (!setupfen(fen)) return {};  // free play keeps only positions the engine took
        // The full-move number is the FEN's last field.
        const size_t at = fen.find_last_of(' ');
        // A FEN ending in "0 23" starts the numbering at 23; a 0 is raised to 1.
        firstMove = std::max(1, std::atoi(fen.c_str() + at + 1));
        blackFirst = state.player == black;
        state.moveno = 0;
        for (const MoveRec& m : game.moves) {
            // The legal moves must be listed before the move is made, as the name depends on its
            // rivals in the old position, while the check mark needs the new one.
            const std::vector<MoveRec> legal = legalmoves();
            std::string name = san(m, legal);
            plymove(0) = m;
            makemove(m);
            storemoves();
            if (incheck()) name += legalmoves().empty() ? "#" : "+";
            names.push_back(name);
        }
        if (!game.moves.empty()) {
            // Without a legal move, the side to move is stalemated or has lost. Mate is tested
            // before the draw rules, so a mate on the hundredth quiet ply still counts as a win.
            if (legalmoves().empty())
                result = !incheck() ? "1/2-1/2" : state.player == white ? "0-1" : "1-0";
            else if (fiftymovecnt() >= 100 || repetition(0) >= 3)
                result = "1/2-1/2";
        }
    }
    const platform::CalendarDate d = platform::calendarDate();
    char date[16];
    std::snprintf(date, sizeof date, "%04d.%02d.%02d", d.year, d.month, d.day);
    const std::string learner = "Learner";
    std::string text = quoted("Event", "Veldaro free game") + quoted("Site", "?") +
                       quoted("Date", date) + quoted("Round", "-") +
                       quoted("White", game.engineWhite ? engineName(game) : learner) +
                       quoted("Black", game.engineWhite ? learner : engineName(game)) +
                       quoted("Result", result);
    if (!game.start.empty()) text += quoted("SetUp", "1") + quoted("FEN", game.start);
    text += '\n';
    std::string line;
    int number = firstMove;
    // This local hides the engine's colour constant of the same name used above. With Black to
    // move at number 12 the text runs "12... Kd7 13. Ra1 Ke6": the number rises after Black's
    // move.
    bool white = !blackFirst;
    for (size_t i = 0; i < names.size(); ++i) {
        if (white)
            wrap(text, line, std::to_string(number) + ". " + names[i]);
        else if (i == 0)
            wrap(text, line, std::to_string(number) + "... " + names[i]);
        else
            wrap(text, line, names[i]);
        if (!white) ++number;
        white = !white;
    }
    wrap(text, line, result);
    return text + line + "\n\n";
}

std::string PgnGamesPath() {
    const std::string& progress = ProgressPath();
    if (progress.empty()) return {};
    return (std::filesystem::path(progress).parent_path() / "games.pgn").string();
}

bool WritePgn(const std::string& path, const std::string& text) {
    // PgnText gives empty text when the start position is refused; an existing file is then left
    // untouched.
    if (text.empty()) return false;
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // The error is not examined here; a missing directory shows up as a failed replacement below.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    const bool ok = platform::replaceFile(path, text);
    if (!ok)
        std::fprintf(stderr, "veldaro: cannot write %s (%s)\n", path.c_str(), std::strerror(errno));
    if (ok) platform::userFileSaved();
    return ok;
}

bool AppendPgn(const std::string& path, const std::string& text) {
    if (text.empty()) return false;
    // The whole file is written again, so that the write is the one safe replacement; a file
    // that is there but cannot be read is left alone rather than written over.
    std::string old;
    const platform::ReadStatus read = platform::readFile(path, platform::kGamesLimit, old);
    // Only a file that does not exist counts as empty. errno must still be the one left by
    // readFile, so no call may come between.
    if (read != platform::ReadStatus::ok && !(read == platform::ReadStatus::missing && errno == ENOENT)) {
        std::fprintf(stderr, "veldaro: cannot read %s (%s), the game is not added\n", path.c_str(),
                     platform::readProblem(read, platform::kGamesLimit).c_str());
        return false;
    }
    // Keeps the new game's first tag from continuing an unfinished last line.
    if (!old.empty() && old.back() != '\n') old += '\n';
    return WritePgn(path, old + text);
}
