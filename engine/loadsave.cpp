#include "engine/loadsave.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/board.h"
#include "engine/hooks.h"
#include "engine/iochess.h"
#include "engine/movgen.h"
#include "texts/catalogue.h"
#include "engine/openlib.h"
#include "engine/small.h"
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

// Reads one line, keeping its first size - 1 characters and dropping the rest up to the line
// feed. False at the end of the file.
bool readline(std::FILE* f, char* text, int size) {
    int n = 0;
    int c = std::getc(f);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::getc(f))
        if (n < size - 1) text[n++] = static_cast<char>(c);
    text[n] = '\0';
    return true;
}

bool writeposition(std::FILE* f, int16_t turned) {
    bool ok = std::fprintf(f, "%s to play\n", player == white ? "WHITE" : "BLACK") > 0;
    ok = ok && std::fprintf(f, "%s=Program\n", turned ? "WHITE" : "BLACK") > 0;
    for (int c = white; c <= black && ok; ++c)
        for (const PieceEntry& p : piecetab[c]) {
            if (p.ipiece == empty) continue;
            ok = ok && std::fprintf(f, "%c%c %c%c\n", c == white ? 'W' : 'B', pieceletter[p.ipiece],
                                    'A' + (p.isquare & 7), '1' + (p.isquare >> 4)) > 0;
        }
    return ok && std::fflush(f) == 0 && !std::ferror(f);
}

bool readposition(std::FILE* f, int16_t& turned) {
    char text[30];
    if (!readline(f, text, sizeof text)) return false;
    player = programcolor = text[0] == 'W' ? white : black;
    opponent = static_cast<int16_t>(1 - player);
    if (!readline(f, text, sizeof text)) return false;
    if (text[0] == 'W') turned = 1;
    // One entry a line: the white space before an entry (the line feed) is skipped.
    char color, piece, file, rank;
    while (std::fscanf(f, " %c%c %c%c", &color, &piece, &file, &rank) == 4) {
        const int square = calcsquare(file, rank);
        if (square < 0) return false;
        insPieceInBoard(piecefromletter(piece), color == 'W' ? white : black, square);
    }
    return !std::ferror(f);
}

}  // namespace

int saveit(int16_t turned) {
    const std::string path = hookfilepath(savename, false);
    const std::string temporary = path + ".tmp";
    std::FILE* f = std::fopen(temporary.c_str(), "w");
    if (!f) {
        hookshowmessage(saveErr);
        return -1;
    }
    hookshowcomment(commentsave, 0);
    bool ok = writeposition(f, turned);
    ok = std::fclose(f) == 0 && ok;
    std::error_code error;
    if (ok) std::filesystem::rename(temporary, path, error);
    hookclearcomments();
    if (!ok || error) {
        std::filesystem::remove(temporary, error);
        hookshowmessage(saveErr);
        return -1;
    }
    platform::userFileSaved();
    return 1;
}

int loadit(int16_t& turned) {
    hookshowcomment(commentload, 0);
    // Read only: a saved game the learner may not write to still loads.
    const std::string path = hookfilepath(savename, false);
    if (std::FILE* f = std::fopen(path.c_str(), "r")) {
        clearboard();
        const bool ok = readposition(f, turned);
        std::fclose(f);
        if (ok) return 1;
    }
    hookshowmessage(loadErr);
    return 0;
}

bool correctBoard() {
    int pieces[2] = {0, 0};
    int kings[2] = {0, 0};
    for (int square = 0; square < boardsize; ++square) {
        const BoardEntry& e = board[square];
        if (!onboard(square) || e.piece == empty) continue;
        ++pieces[e.color];
        if (e.piece == king) ++kings[e.color];
    }
    for (int c = white; c <= black; ++c)
        if (pieces[c] > piecetabsize || kings[c] != 1) return false;
    resetmoves();
    calcpiecetab();
    uselib = 0;
    clearhint();
    return !attacks(player, piecetab[opponent][0].isquare);
}

}  // namespace engine
