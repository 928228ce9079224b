// The lesson board: 64 squares of 22 pixels at x 134..310, y 10..186, always seen from White.
// For every square it keeps the piece drawn there and whether it carries the cross mark; it
// converts between square numbers, names and screen points; it draws pieces as sprites over
// the painted board, marks, and frames that come off without trace; and it keeps one saved copy
// of the whole board.
//
// Square n: file n mod 8 (0 = A), rank n div 8 (0 = rank 1); 70 is no square. Workers with a
// leading underscore draw into the picture buffer only; the public form also copies the touched
// area to the screen. No drawing operation checks its square: callers pass 0..63.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/gfx.h"

// Piece codes, which are also the picture numbers of the piece images in every picture file
// used with the board. Black codes are the white ones minus 6.
enum : int16_t {
    kNoPiece = -1,
    kBlackKing = 2,
    kBlackQueen = 3,
    kBlackBishop = 4,
    kBlackKnight = 5,
    kBlackRook = 6,
    kBlackPawn = 7,
    kWhiteKing = 8,
    kWhiteQueen = 9,
    kWhiteBishop = 10,
    kWhiteKnight = 11,
    kWhiteRook = 12,
    kWhitePawn = 13,
};

constexpr int16_t kNoSquare = 70;
constexpr uint8_t kNoMark = 255;

// Colours of the lesson picture files.
constexpr uint8_t kMarkColor = 102;    // the cross mark
constexpr uint8_t kLightColor = 115;   // selection frame, file and rank frames
constexpr uint8_t kCursorColor = 105;  // cursor frame off the selected square: its outer line
// The light grey of the panel's text: the cursor frame's inner line, so that the cursor shows on
// dark squares as well as light ones, and the outline of black pieces shown on the dark panels.
constexpr uint8_t kLightEdgeColor = 70;

// A square's sprite save record holds the pixels under the piece's opaque pixels. It is sized
// for a picture that covers the whole 23 x 23 window; a larger picture is not drawn.
constexpr size_t kSquareSpriteLen = kSpriteRecHeader + 23 * 23;

struct SquareRec {
    int16_t piece;                  // piece code, -1 when empty
    uint8_t spr[kSquareSpriteLen];  // the sprite record of the piece drawn; valid while piece != -1
    uint8_t mark;                   // 255: no cross mark; anything else: marked
};

// The current board and its one saved copy: one block of 2 x 64 records, current board first.
extern SquareRec* BrdCnf;
extern SquareRec* OldBrdCnf;
// The bare picture of every square (window saves of x..x+22, y..y+22).
extern uint8_t* BrdIniCnf[64];
// The starting position, 64 piece codes in square order.
extern const int16_t InitPos[64];
// The square under the selection frame, or -1, and the window saved under that frame.
extern int16_t LightSquare;
extern uint8_t* bLight;
// The window saved under each square's cursor frame, or null.
extern uint8_t* HotBuff[64];

// ---- Geometry and names (no drawing) -------------------------------------------------------

int16_t getX(int16_t square);  // 134 + 22 * file
int16_t getY(int16_t square);  // 164 - 22 * rank
// Writes "A1".."H8" and a terminating zero into name[3].
void getNameSquare(int16_t square, char* name);
// "E4" or "e4" -> 28; no range check.
int16_t NameToSquare(const char* name);
// The square whose window holds (x + 2, y), the lower-numbered one on a shared border, or 70.
int16_t getSquareId(int16_t x, int16_t y);
// The centre of a square's window as the lesson board draws it: (getX + 11, getY + 11).
void SquareCentre(int16_t square, int16_t& x, int16_t& y);
// Where a square is on the board now on the screen, for scripted clicks by square name
// (veldaro-replay's "square e2"): SquareCentre, unless a screen that draws its board elsewhere
// or turned has put its own geometry here while it runs.
extern void (*ShownSquareCentre)(int16_t square, int16_t& x, int16_t& y);
// The piece code on a square, -1 when empty.
int16_t IsPiece(int16_t square);
// Copies the square's window to the screen.
void MyRefSq(int16_t square);

// ---- Set-up --------------------------------------------------------------------------------

// Allocates the records, loads the board picture file, captures the 64 bare squares from its
// lesson screen, empties and unmarks the board, and unloads the file again. The screen is not
// refreshed. Ends the program on failure.
void InitDrawBoard();
// Releases the bare squares and the records; only InitDrawBoard may follow.
void NoInitDrawBoard();

// ---- Pieces, marks, the whole board --------------------------------------------------------

void _PrintPiece(int16_t piece, int16_t square);  // -1 does nothing
void PrintPiece(int16_t piece, int16_t square);
void _ClearPiece(int16_t square);  // keeps the mark
void ClearPiece(int16_t square);
void _MarkSquare(int16_t square);
void MarkSquare(int16_t square);
void _SMarkSquare(int16_t square);  // bare square, unmarked, piece drawn again
void SMarkSquare(int16_t square);
void _RestoreBackGrd(int16_t square);  // bare square picture; records unchanged
void RestoreBackGrd(int16_t square);
void _ClearBoard();
void ClearBoard();
void SaveBoard();
void _RestoreBoard();
void RestoreBoard();
void _DrawStartBoard();
void DrawStartBoard();
// A piece picture drawn at (x, y) on a panel beside the board, into the buffer only. A black
// piece gets a 1-pixel outline in kLightEdgeColor around it (reaching one pixel past the
// picture) so that it stands out on the dark panels; a white piece is drawn as it is.
void PlotPanelPiece(int x, int y, int16_t piece);

// ---- Frames --------------------------------------------------------------------------------

// The selection frame: one at a time.
void _LightSq(int16_t square);
void LightSq(int16_t square);
void _DLightSq();
void DLightSq();
// The cursor frame; squares outside 0..63 are ignored.
void HotSq(int16_t square);
void DHotSq(int16_t square);
// Frames around a whole file (1..8) or rank (1..8). Taking one off repaints its squares bare,
// unmarked, with their pieces.
void LightColonna(int16_t file);
void DelLightColonna(int16_t file);
void LightTraversa(int16_t rank);
void DelLightTraversa(int16_t rank);
