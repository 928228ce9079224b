#include "engine/openlib.h"

#include <algorithm>
#include <string>

#include "engine/evalu.h"
#include "engine/hooks.h"
#include "engine/movgen.h"
#include "engine/search.h"
#include "engine/small.h"
#include "platform/files.h"

namespace engine {

namespace {

// The ordinal of the move in the list generated at ply depth; -1 when it is not in the list.
int moveordinal(const MoveRec& move) {
    initmovgen();
    for (int n = 0;; ++n) {
        movgen();
        if (state.next.movpiece == empty) return -1;
        if (eqmove(state.next, move)) return n;
    }
}

// The move of that ordinal in the list generated at ply depth; the empty move past its end.
MoveRec ordinalmove(int ordinal) {
    initmovgen();
    for (int n = 0; n <= ordinal; ++n) movgen();
    return state.next;
}

// Follows the game's move of ply depth through the group at libno + 1 and on to the next ply;
// found once depth lies beyond the ply the lookup started from, with libno on the first
// candidate for the current position.
void findnode() {
    ++state.libno;
    if (state.libno >= openingsize) return;
    if (state.depth > state.libstart) {
        state.libfound = true;
        return;
    }
    const int ordinal = moveordinal(plymove(state.depth));
    if (ordinal < 0) return;
    while ((state.openings[state.libno] & nodeordinal) != ordinal &&
           (state.openings[state.libno] & nodelast) == 0) {
        state.libno = nextnode(state.libno);
        if (state.libno == 0) return;
    }
    if ((state.openings[state.libno] & nodeordinal) != ordinal ||
        (state.openings[state.libno] & nodechildren) == 0)
        return;
    makemove(plymove(state.depth));
    findnode();
    takebackmove(plymove(state.depth - 1));
}

void walkgroup(uint16_t group, std::vector<MoveRec>& line,
               std::vector<std::vector<MoveRec>>& lines) {
    for (uint16_t node = group; node != 0; node = nextnode(node)) {
        const uint8_t byte = state.openings[node];
        ++state.depth;
        const MoveRec move = ordinalmove(byte & nodeordinal);
        --state.depth;
        // A node past the generated list, or a move that leaves the king attacked, is no move
        // (a damaged book): the line ends before it.
        if (move.movpiece != empty && !illegalmove(move)) {
            line.push_back(move);
            if ((byte & nodechildren) != 0 && state.depth + 1 < maxply && node + 1 < openingsize) {
                plymove(state.depth + 1) = move;
                makemove(move);
                walkgroup(static_cast<uint16_t>(node + 1), line, lines);
                takebackmove(plymove(state.depth));
            } else {
                lines.push_back(line);
            }
            line.pop_back();
        }
        if ((byte & nodelast) != 0) break;
    }
}

}  // namespace

uint16_t nextnode(uint16_t node) {
    if ((state.openings[node] & nodelast) != 0) return firstnode(node);
    int count = 0;
    int p = node;
    do {
        if (p >= openingsize) return 0;
        if ((state.openings[p] & nodechildren) != 0) ++count;
        if ((state.openings[p] & nodelast) != 0) --count;
        ++p;
    } while (count != 0);
    return p < openingsize ? static_cast<uint16_t>(p) : 0;
}

uint16_t firstnode(uint16_t node) {
    while (node > 0 && (state.openings[node - 1] & nodechildren) == 0) node = previousnode(node);
    return node;
}

uint16_t previousnode(uint16_t node) {
    int count = 0;
    int p = node;
    do {
        if (--p <= 0) return 0;
        if ((state.openings[p] & nodelast) != 0) ++count;
        if ((state.openings[p] & nodechildren) != 0) --count;
    } while (count != 0);
    return static_cast<uint16_t>(p);
}

void resetopening() {
    state.openings[0] = 0;
    // Read only: a book installed without write permission loads all the same. A regular file
    // only, and no more of it than the array holds.
    std::string book;
    const platform::ReadStatus read =
        platform::readFile(hookfilepath("OPENING.LIB", true), openingsize, book);
    if (read != platform::ReadStatus::ok && read != platform::ReadStatus::tooLarge) return;
    // A short file leaves nothing of an earlier book behind it; an empty one is no book. Past
    // its end every byte is a group of one node without children, so a damaged book whose walk
    // runs off the end meets one candidate there, not a group of thousands.
    std::copy(book.begin(), book.end(), state.openings);
    std::fill(state.openings + book.size(), state.openings + openingsize, nodelast);
    state.openings[0] = book.empty() ? 0 : bookloaded;
}

void calclibno() {
    state.libno = 0;
    if (state.moveno >= state.uselib) return;
    state.libstart = state.depth;
    while (state.depth > minply && plymove(state.depth).movpiece != empty)
        takebackmove(plymove(state.depth));
    state.libfound = false;
    const int8_t sentinel = state.depth;
    if (state.openings[0] == bookloaded && plymove(sentinel).content == 1) {
        state.depth = static_cast<int8_t>(sentinel + 1);
        findnode();
        state.depth = sentinel;
    }
    while (state.depth < state.libstart) makemove(plymove(state.depth + 1));

    // A damaged book can name an ordinal past the end of the list, or a move that leaves the
    // king attacked: the book is then wrong about this game and is not used again in it.
    bool damaged = false;
    if (state.libfound) {
        ++state.depth;
        const MoveRec move = ordinalmove(state.openings[state.libno] & nodeordinal);
        --state.depth;
        damaged = move.movpiece == empty || illegalmove(move);
    }
    if (state.libfound && !damaged) {
        state.uselib = 200;
    } else {
        state.uselib = damaged ? 0 : state.moveno;
        state.libno = 0;
    }
}

void findopeningmove() {
    state.mainline[0] = ordinalmove(state.openings[state.libno] & nodeordinal);
    state.mainline[1] = zeromove;
    state.mainevalu = 0;
    state.maxdepth = 0;
    state.legalmoves = 0;
    initnode();
}

std::vector<std::vector<MoveRec>> booklines() {
    std::vector<std::vector<MoveRec>> lines;
    if (state.openings[0] != bookloaded) return lines;
    std::vector<MoveRec> line;
    walkgroup(1, line, lines);
    return lines;
}

}  // namespace engine
