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

uint8_t openings[openingsize];
uint16_t libno = 0;
int16_t uselib = 0;

namespace {

int8_t libstart = -1;  // the ply of the last move when the lookup started
bool libfound = false;

// The ordinal of the move in the list generated at ply depth; -1 when it is not in the list.
int moveordinal(const MoveRec& move) {
    initmovgen();
    for (int n = 0;; ++n) {
        movgen();
        if (next.movpiece == empty) return -1;
        if (eqmove(next, move)) return n;
    }
}

// The move of that ordinal in the list generated at ply depth; the empty move past its end.
MoveRec ordinalmove(int ordinal) {
    initmovgen();
    for (int n = 0; n <= ordinal; ++n) movgen();
    return next;
}

// Follows the game's move of ply depth through the group at libno + 1 and on to the next ply;
// found once depth lies beyond the ply the lookup started from, with libno on the first
// candidate for the current position.
void findnode() {
    ++libno;
    if (libno >= openingsize) return;
    if (depth > libstart) {
        libfound = true;
        return;
    }
    const int ordinal = moveordinal(plymove(depth));
    if (ordinal < 0) return;
    while ((openings[libno] & nodeordinal) != ordinal && (openings[libno] & nodelast) == 0) {
        libno = nextnode(libno);
        if (libno == 0) return;
    }
    if ((openings[libno] & nodeordinal) != ordinal || (openings[libno] & nodechildren) == 0) return;
    makemove(plymove(depth));
    findnode();
    takebackmove(plymove(depth - 1));
}

void walkgroup(uint16_t group, std::vector<MoveRec>& line,
               std::vector<std::vector<MoveRec>>& lines) {
    for (uint16_t node = group; node != 0; node = nextnode(node)) {
        const uint8_t byte = openings[node];
        ++depth;
        const MoveRec move = ordinalmove(byte & nodeordinal);
        --depth;
        // A node past the generated list, or a move that leaves the king attacked, is no move
        // (a damaged book): the line ends before it.
        if (move.movpiece != empty && !illegalmove(move)) {
            line.push_back(move);
            if ((byte & nodechildren) != 0 && depth + 1 < maxply && node + 1 < openingsize) {
                plymove(depth + 1) = move;
                makemove(move);
                walkgroup(static_cast<uint16_t>(node + 1), line, lines);
                takebackmove(plymove(depth));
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
    if ((openings[node] & nodelast) != 0) return firstnode(node);
    int count = 0;
    int p = node;
    do {
        if (p >= openingsize) return 0;
        if ((openings[p] & nodechildren) != 0) ++count;
        if ((openings[p] & nodelast) != 0) --count;
        ++p;
    } while (count != 0);
    return p < openingsize ? static_cast<uint16_t>(p) : 0;
}

uint16_t firstnode(uint16_t node) {
    while (node > 0 && (openings[node - 1] & nodechildren) == 0) node = previousnode(node);
    return node;
}

uint16_t previousnode(uint16_t node) {
    int count = 0;
    int p = node;
    do {
        if (--p <= 0) return 0;
        if ((openings[p] & nodelast) != 0) ++count;
        if ((openings[p] & nodechildren) != 0) --count;
    } while (count != 0);
    return static_cast<uint16_t>(p);
}

void resetopening() {
    openings[0] = 0;
    // Read only: a book installed without write permission loads all the same. A regular file
    // only, and no more of it than the array holds.
    std::string book;
    const platform::ReadStatus read =
        platform::readFile(hookfilepath("OPENING.LIB", true), openingsize, book);
    if (read != platform::ReadStatus::ok && read != platform::ReadStatus::tooLarge) return;
    // A short file leaves nothing of an earlier book behind it; an empty one is no book. Past
    // its end every byte is a group of one node without children, so a damaged book whose walk
    // runs off the end meets one candidate there, not a group of thousands.
    std::copy(book.begin(), book.end(), openings);
    std::fill(openings + book.size(), openings + openingsize, nodelast);
    openings[0] = book.empty() ? 0 : bookloaded;
}

void calclibno() {
    libno = 0;
    if (moveno >= uselib) return;
    libstart = depth;
    while (depth > minply && plymove(depth).movpiece != empty) takebackmove(plymove(depth));
    libfound = false;
    const int8_t sentinel = depth;
    if (openings[0] == bookloaded && plymove(sentinel).content == 1) {
        depth = static_cast<int8_t>(sentinel + 1);
        findnode();
        depth = sentinel;
    }
    while (depth < libstart) makemove(plymove(depth + 1));

    // A damaged book can name an ordinal past the end of the list, or a move that leaves the
    // king attacked: the book is then wrong about this game and is not used again in it.
    bool damaged = false;
    if (libfound) {
        ++depth;
        const MoveRec move = ordinalmove(openings[libno] & nodeordinal);
        --depth;
        damaged = move.movpiece == empty || illegalmove(move);
    }
    if (libfound && !damaged) {
        uselib = 200;
    } else {
        uselib = damaged ? 0 : moveno;
        libno = 0;
    }
}

void findopeningmove() {
    mainline[0] = ordinalmove(openings[libno] & nodeordinal);
    mainline[1] = zeromove;
    mainevalu = 0;
    maxdepth = 0;
    legalmoves = 0;
    initnode();
}

std::vector<std::vector<MoveRec>> booklines() {
    std::vector<std::vector<MoveRec>> lines;
    if (openings[0] != bookloaded) return lines;
    std::vector<MoveRec> line;
    walkgroup(1, line, lines);
    return lines;
}

}  // namespace engine
