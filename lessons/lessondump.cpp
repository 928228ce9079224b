// The records of veldaro-lessons and what the lesson dumpers share.
#include "lessons/lessondump.h"

#include <cctype>
#include <cstdio>

#include "app/lessons.h"
#include "board/board.h"

namespace {

// Board piece codes 2..13 as FEN letters.
char fenLetter(int16_t piece) {
    static const char kLetters[] = "kqbnrpKQBNRP";
    // Black's codes 2..7 come first, then White's 8..13, so code 2 gives 'k' and 8 gives 'K'; a
    // code outside the table becomes '?'.
    return piece >= 2 && piece <= 13 ? kLetters[piece - 2] : '?';
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    // The bytes are read unsigned: as negative chars, those above 0x7f would pass the test for
    // control characters and be escaped instead of copied unchanged.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

std::string ExerciseJson(const ExerciseDump& ex) {
    std::string out = "{\"lesson\":" + quoted(ex.lesson);
    out += ",\"series\":" + std::to_string(ex.series);
    out += ",\"exercise\":" + std::to_string(ex.exercise);
    out += ",\"kind\":" + quoted(ex.kind);
    out += ",\"fen\":" + quoted(ex.fen);
    out += ",\"answer\":[";
    for (size_t i = 0; i < ex.answer.size(); ++i) out += (i ? "," : "") + quoted(ex.answer[i]);
    out += "],\"help\":" + quoted(ex.help) + "}";
    return out;
}

std::string BoardFen(const int16_t (&board)[64], char side, const char* castling,
                     const char* enPassant) {
    std::string fen;
    // Index 0 is a1 but FEN starts with rank 8, so the ranks run downwards while the files run
    // upwards.
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            int16_t piece = board[rank * 8 + file];
            if (piece == kNoPiece) {
                ++empty;
                continue;
            }
            // A run of empty squares is written only when a piece or the rank's end closes it: a
            // lone white king on e1 makes that rank "4K3".
            if (empty) fen += static_cast<char>('0' + empty);
            empty = 0;
            fen += fenLetter(piece);
        }
        if (empty) fen += static_cast<char>('0' + empty);
        if (rank) fen += '/';
    }
    return fen + " " + side + " " + castling + " " + enPassant + " 0 1";
}

std::string CnfFen(const ExCnfItem* cnf, int16_t n, char side, const char* castling,
                   const char* enPassant) {
    int16_t board[64];
    for (int16_t& s : board) s = kNoPiece;
    // The square's number indexes the board unchecked, so each name must be a real square; if two
    // items share a square, the later one stays.
    for (int16_t i = 0; i < n; ++i) board[NameToSquare(cnf[i].square)] = cnf[i].piece;
    return BoardFen(board, side, castling, enPassant);
}

char SideOf(int16_t piece) {
    return piece >= kWhiteKing ? 'w' : 'b';
}

std::string SquareText(int16_t square) {
    char name[3];
    getNameSquare(square, name);
    // The array decays to a pointer, which picks the overload below, not this one again.
    return SquareText(name);
}

std::string SquareText(const char* name) {
    // Exactly two characters are taken, so the name needs no terminator; "E5" becomes "e5".
    return {static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))), name[1]};
}

std::string English(const LangText& text) {
    return text[1];
}

void DumpAllLessons(ExerciseWriter& out) {
    // Slot order sets the output order; empty slots and lessons without a dumper, such as Lesson
    // 10, are passed over.
    for (int16_t slot = 0; slot < kLessonSlots; ++slot)
        if (const LessonEntry* l = LessonAt(slot); l && l->dump) l->dump(out);
}
