#include "engine/loadsave.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "engine/board.h"
#include "engine/hooks.h"
#include "engine/iochess.h"
#include "engine/movgen.h"
#include "texts/catalogue.h"
#include "engine/openlib.h"
#include "engine/small.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace engine {

namespace {

constexpr const char* savename = "CHESS.SAV";
constexpr const char pieceletter[] = " KQRBNP";

int16_t piecefromletter(char c) {
    for (int16_t type = king; type <= pawn; ++type)
        if (pieceletter[type] == c) return type;
    return empty;
}

// One line of the file from at, keeping its first size - 1 characters and dropping the rest up
// to the line feed. False at the end of the file.
bool readline(const std::string& file, size_t& at, char* text, int size) {
    if (at >= file.size()) return false;
    int n = 0;
    for (; at < file.size() && file[at] != '\n'; ++at)
        if (n < size - 1) text[n++] = file[at];
    if (at < file.size()) ++at;  // the line feed
    text[n] = '\0';
    return true;
}

std::string writeposition(int16_t turned) {
    std::string text = std::string(state.player == white ? "WHITE" : "BLACK") + " to play\n";
    text += std::string(turned ? "WHITE" : "BLACK") + "=Program\n";
    for (int c = white; c <= black; ++c)
        for (const PieceEntry& p : state.piecetab[c]) {
            if (p.ipiece == empty) continue;
            char line[8];
            std::snprintf(line, sizeof line, "%c%c %c%c\n", c == white ? 'W' : 'B',
                          pieceletter[p.ipiece], 'A' + (p.isquare & 7), '1' + (p.isquare >> 4));
            text += line;
        }
    return text;
}

bool readposition(const std::string& file, int16_t& turned) {
    size_t at = 0;
    char text[30];
    if (!readline(file, at, text, sizeof text)) return false;
    state.player = state.programcolor = text[0] == 'W' ? white : black;
    state.opponent = static_cast<int16_t>(1 - state.player);
    if (!readline(file, at, text, sizeof text)) return false;
    if (text[0] == 'W') turned = 1;
    // One entry a line, "WK E1": white space before the entry and before its square is
    // skipped; the entries end where one is not whole.
    auto skipspace = [&] {
        while (at < file.size() && std::isspace(static_cast<unsigned char>(file[at]))) ++at;
    };
    for (;;) {
        skipspace();
        if (file.size() - at < 2) break;
        const char color = file[at], piece = file[at + 1];
        at += 2;
        skipspace();
        if (file.size() - at < 2) break;
        const char filechar = file[at], rank = file[at + 1];
        at += 2;
        const int square = calcsquare(filechar, rank);
        if (square < 0) return false;
        const int16_t type = piecefromletter(piece);
        // No pawn stands on its first or last rank: such a file was not written by a save.
        if (type == pawn && (rank == '1' || rank == '8')) return false;
        insPieceInBoard(type, color == 'W' ? white : black, square);
    }
    return true;
}

}  // namespace

int saveit(int16_t turned) {
    hookshowcomment(commentsave, 0);
    const bool ok = platform::replaceFile(hookfilepath(savename, false), writeposition(turned));
    hookclearcomments();
    if (!ok) {
        hookshowmessage(saveErr);
        return -1;
    }
    platform::userFileSaved();
    return 1;
}

int loadit(int16_t& turned) {
    hookshowcomment(commentload, 0);
    // Read only: a saved game the learner may not write to still loads. Anything but a regular
    // file of at most 64 KiB is no saved game.
    std::string file;
    if (platform::readFile(hookfilepath(savename, false), platform::kSavedGameLimit, file) ==
        platform::ReadStatus::ok) {
        clearboard();
        if (readposition(file, turned)) return 1;
    }
    hookshowmessage(loadErr);
    return 0;
}

bool correctBoard() {
    int pieces[2] = {0, 0};
    int kings[2] = {0, 0};
    for (int square = 0; square < boardsize; ++square) {
        const BoardEntry& e = state.board[square];
        if (!onboard(square) || e.piece == empty) continue;
        ++pieces[e.color];
        if (e.piece == king) ++kings[e.color];
    }
    for (int c = white; c <= black; ++c)
        if (pieces[c] > piecetabsize || kings[c] != 1) return false;
    resetmoves();
    calcpiecetab();
    state.uselib = 0;
    clearhint();
    return !attacks(state.player, state.piecetab[state.opponent][0].isquare);
}

}  // namespace engine
