/*
 * Turns rows of written moves into a compact tree of move ordinals. Each row is replayed from the
 * initial position on the engine's global state: a token is matched against the generated moves,
 * its place in that list is noted, and the move is played before the next token is read. The lines
 * are then merged into a tree, which also enforces their order, and the tree is written depth
 * first with flag bits for its structure. Since an ordinal is only a position in the generator's
 * list, a change in the generator's order makes a compiled book name other moves.
 */
#include "book.h"

#include <sstream>
#include <stdexcept>

#include "engine/fen.h"
#include "engine/movgen.h"
#include "engine/openlib.h"
#include "engine/small.h"

namespace gen {

namespace {

using engine::MoveRec;

// A move in the tree, with the replies to it in source order. A finished line ends in a node
// without children, which is how insert recognises its end.
struct Node {
    uint8_t ordinal;
    std::vector<Node> children;
};

// Strips check marks and annotations from the end only, so "Nf3+!" becomes "Nf3". A token made of
// nothing else becomes empty, fits no move and is reported as an error.
std::string trimmed(std::string token) {
    while (!token.empty() && std::string("+#!?").find(token.back()) != std::string::npos)
        token.pop_back();
    return token;
}

// The piece letter a move is written with: none for pawns (and promotions, en passant).
char pieceletter(const MoveRec& m) {
    if (m.spe && m.movpiece != engine::king) return ' ';
    return " KQRBN "[m.movpiece];
}

bool iscastling(const MoveRec& m) {
    return m.spe && m.movpiece == engine::king;
}

// For a promotion movpiece holds the new piece, not the pawn; fits relies on this when it compares
// the letter after "=".
bool ispromotion(const MoveRec& m) {
    return m.spe && m.movpiece != engine::king && m.movpiece != engine::pawn;
}

// Does the move fit the token, in coordinate notation ("g1f3", "e7e8q") or algebraic
// ("Nf3", "exd5", "Nbd7", "R1e2", "e8=Q", "O-O")?
bool fits(const MoveRec& m, const std::string& token) {
    if (token == engine::movename(m)) return true;
    // The low three bits of a square number are its file, so 6 is the g file and 2 the c file.
    if (token == "O-O" || token == "0-0") return iscastling(m) && (m.newsquare & 7) == 6;
    if (token == "O-O-O" || token == "0-0-0") return iscastling(m) && (m.newsquare & 7) == 2;
    // Castling is written only as above or in coordinates; "Kg1" must not match it as a king move.
    if (iscastling(m)) return false;

    std::string t = token;
    char promotion = ' ';
    if (t.size() >= 2 && t[t.size() - 2] == '=') {
        promotion = t.back();
        t.resize(t.size() - 2);
    }
    // Both must agree: "e8" does not fit a promotion, and "e8=Q" fits nothing but one.
    if (ispromotion(m) != (promotion != ' ')) return false;
    if (ispromotion(m) && " KQRBN"[m.movpiece] != promotion) return false;

    char piece = ' ';
    // Only capitals count as pieces, so the b in "bxc3" stays a file letter.
    if (!t.empty() && std::string("KQRBN").find(t[0]) != std::string::npos) {
        piece = t[0];
        t.erase(0, 1);
    }
    if (piece != pieceletter(m) || t.size() < 2) return false;
    if (t.substr(t.size() - 2) != engine::squarename(m.newsquare)) return false;
    t.resize(t.size() - 2);
    if (!t.empty() && t.back() == 'x') {
        // In an en passant capture the target square is empty, so the "x" is accepted for it
        // separately. A capture written without "x" also fits.
        if (m.content == engine::empty && !(m.spe && m.movpiece == engine::pawn)) return false;
        t.pop_back();
    }
    // What is left of the token can only tell where the move starts: "b" from "Nbd7", "e" from
    // "exd5". Each character must be the file or rank of the origin square.
    const std::string from = engine::squarename(m.oldsquare);
    for (char c : t)
        if (c != from[0] && c != from[1]) return false;
    // A pawn capture names its file; a pawn push names nothing.
    return piece != ' ' || (m.oldsquare & 7) == (m.newsquare & 7) ? t.size() <= 2 : t.size() == 1;
}

// Finds the one legal move of the token in the position after the move of ply depth.
MoveRec legalmove(const std::string& token, uint8_t& ordinal, const std::string& where) {
    // Moves are generated one ply deeper than the last one played. The depth is put back before
    // any of the errors below is thrown.
    ++engine::state.depth;
    engine::initmovgen();
    std::vector<std::pair<MoveRec, int>> found;
    for (int n = 0;; ++n) {
        engine::movgen();
        if (engine::state.next.movpiece == engine::empty) break;
        const MoveRec m = engine::state.next;
        // n counts illegal moves as well, because the ordinal is the place in the generator's full
        // list, not among the legal moves.
        if (fits(m, token) && !engine::illegalmove(m)) found.push_back({m, n});
    }
    --engine::state.depth;
    if (found.size() != 1)
        throw std::runtime_error(where + (found.empty() ? "no legal move " : "ambiguous move ") +
                                 token);
    // The ordinal shares its byte with the two flags added in writeGroup, so a larger one would
    // spill into them.
    if (found[0].second > engine::nodeordinal)
        throw std::runtime_error(where + token + " is move " + std::to_string(found[0].second) +
                                 " of its list, past the 64 a book node can name");
    ordinal = static_cast<uint8_t>(found[0].second);
    return found[0].first;
}

std::string lineName(const std::vector<MoveRec>& moves, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += (i ? " " : "") + engine::movename(moves[i]);
    return s;
}

// Adds the line to the tree; checks that it neither repeats nor continues an earlier line and
// that it stays with the lines sharing its first moves.
void insert(std::vector<Node>& top, const BookLine& line, const BookLine* previous,
            const std::string& where) {
    size_t common = 0;
    if (previous)
        while (common < line.ordinals.size() && common < previous->ordinals.size() &&
               line.ordinals[common] == previous->ordinals[common])
            ++common;
    std::vector<Node>* group = &top;
    bool leaf = false;  // the node reached so far ends an earlier line
    for (size_t i = 0; i < line.ordinals.size(); ++i) {
        Node* node = nullptr;
        for (Node& n : *group)
            if (n.ordinal == line.ordinals[i]) node = &n;
        if (node && i >= common && previous)
            throw std::runtime_error(where + "keep it with the earlier lines beginning " +
                                     lineName(line.moves, i + 1));
        if (!node) {
            // Giving children to the last node of an earlier line would erase the only sign that
            // the line ended there.
            if (leaf)
                throw std::runtime_error(where + "it continues the earlier line " +
                                         lineName(line.moves, i));
            group->push_back({line.ordinals[i], {}});
            // push_back may move the nodes of this group, so the pointer is taken afresh from its
            // end.
            node = &group->back();
            leaf = false;
        } else if (i + 1 == line.ordinals.size()) {
            throw std::runtime_error(where + "it repeats the beginning of an earlier line");
        } else {
            leaf = node->children.empty();
        }
        group = &node->children;
    }
}

void writeGroup(const std::vector<Node>& group, std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < group.size(); ++i) {
        const Node& n = group[i];
        uint8_t byte = n.ordinal;
        if (!n.children.empty()) byte |= engine::nodechildren;
        if (i + 1 == group.size()) byte |= engine::nodelast;
        bytes.push_back(byte);
        writeGroup(n.children, bytes);
    }
}

std::vector<Node> buildTree(const std::vector<BookLine>& lines, const std::string& name) {
    std::vector<Node> top;
    for (size_t i = 0; i < lines.size(); ++i)
        insert(top, lines[i], i ? &lines[i - 1] : nullptr,
               name + ":" + std::to_string(lines[i].row) + ": ");
    return top;
}

}  // namespace

std::vector<BookLine> readBook(std::istream& in, const std::string& name) {
    std::vector<BookLine> lines;
    std::string text;
    for (int row = 1; std::getline(in, text); ++row) {
        // Without a "#", find returns npos and the whole row is kept.
        text = text.substr(0, text.find('#'));
        std::istringstream words(text);
        std::string token;
        BookLine line{row, {}, {}};
        if (!engine::setupfen(engine::startfen))
            throw std::runtime_error("the initial position does not set up");
        engine::state.moveno = 0;
        const std::string where = name + ":" + std::to_string(row) + ": ";
        while (words >> token) {
            if (line.moves.size() == static_cast<size_t>(engine::maxply))
                throw std::runtime_error(where + "a book line holds at most 23 moves");
            uint8_t ordinal = 0;
            const MoveRec m = legalmove(trimmed(token), ordinal, where);
            line.moves.push_back(m);
            line.ordinals.push_back(ordinal);
            // legalmove has restored the depth, so this is the same ply the move was generated
            // for. It is recorded before makemove changes the position.
            engine::plymove(engine::state.depth + 1) = m;
            engine::makemove(m);
        }
        if (!line.moves.empty()) lines.push_back(line);
    }
    // The tree is built here only for its checks, so that errors carry the source's name and row;
    // the result is dropped and compileBook builds its own.
    buildTree(lines, name);
    return lines;
}

std::vector<uint8_t> compileBook(const std::vector<BookLine>& lines) {
    // The unused byte 0 counts towards the size limit below. A book without lines consists of this
    // byte alone.
    std::vector<uint8_t> bytes{0};
    writeGroup(buildTree(lines, "book"), bytes);
    if (bytes.size() > static_cast<size_t>(engine::openingsize))
        throw std::runtime_error("the book takes " + std::to_string(bytes.size()) +
                                 " bytes, more than its " + std::to_string(engine::openingsize));
    return bytes;
}

}  // namespace gen
