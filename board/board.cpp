// The lesson board: records, geometry, pieces, marks, frames, save and restore.
#include "board/board.h"

#include <cstring>
#include <new>

#include "base/exit.h"
#include "board/square_sprite.h"
#include "gfx/gfx.h"

// Keeps a record of piece and mark for 64 squares in step with what is painted in the picture
// buffer. InitDrawBoard must run first: it allocates the records and captures the bare squares
// that later repainting relies on. Pieces are sprites that save the pixels they cover, crosses are
// painted straight on and come off by repainting the bare square, and the selection and cursor
// frames each save the window beneath them. The underscore workers change buffer and records, and
// their public forms then refresh the screen.
SquareRec* BrdCnf = nullptr;
SquareRec* OldBrdCnf = nullptr;
uint8_t* BrdIniCnf[64] = {};
int16_t LightSquare = -1;
uint8_t* bLight = nullptr;
uint8_t* HotBuff[64] = {};

// clang-format off
const int16_t InitPos[64] = {
    12, 11, 10,  9,  8, 10, 11, 12,
    13, 13, 13, 13, 13, 13, 13, 13,
    -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1,
     7,  7,  7,  7,  7,  7,  7,  7,
     6,  5,  4,  3,  2,  4,  5,  6,
};
// clang-format on

namespace {

SquareRec* block = nullptr;  // BrdCnf and OldBrdCnf live in it

// The 23 x 23 window of a square, both corners included.
uint8_t* saveSquareWindow(int16_t square) {
    // Windows are 23 pixels wide but squares lie 22 apart, so neighbours share a border line. The
    // caller owns the returned buffer and must check it for null.
    int x = getX(square), y = getY(square);
    uint8_t* save = new (std::nothrow) uint8_t[NSaveLen(x, y, x + 22, y + 22)];
    if (save) NSaveWind(x, y, x + 22, y + 22, save);
    return save;
}

// A 1-pixel ring on a square's window, `inset` pixels in from its edge.
void drawRing(int16_t square, int inset, uint8_t color) {
    int x1 = getX(square) + inset, y1 = getY(square) + inset;
    int x2 = getX(square) + 22 - inset, y2 = getY(square) + 22 - inset;
    NFillWind(x1, y1, x2, y1, color);
    NFillWind(x1, y2, x2, y2, color);
    NFillWind(x1, y1, x1, y2, color);
    NFillWind(x2, y1, x2, y2, color);
}

// A 2-pixel frame: the outer line in one colour, the inner line in another.
void drawFrame(int16_t square, uint8_t outer, uint8_t inner) {
    drawRing(square, 0, outer);
    drawRing(square, 1, inner);
}

}  // namespace

// The length check protects the fixed-size record: a larger picture would write its saved pixels
// past the end of spr.
void plotSquareSprite(int x, int y, int16_t piece, uint8_t* record) {
    // Picture 0 (the palette) gives the empty record.
    if (NSpriteRecLen(piece) > kSquareSpriteLen) piece = 0;
    NPlotSprite(x, y, piece, record);
}

// ---- Geometry and names --------------------------------------------------------------------

int16_t getX(int16_t square) {
    // Square 28 is on file 4, so x = 134 + 22 * 4 = 222.
    return static_cast<int16_t>(134 + 22 * (square % 8));
}

int16_t getY(int16_t square) {
    // Rank 1 is at the bottom, so y falls as the rank rises: square 28 is on rank index 3 and
    // gives 164 - 66 = 98.
    return static_cast<int16_t>(164 - 22 * (square / 8));
}

void getNameSquare(int16_t square, char* name) {
    name[0] = static_cast<char>('A' + square % 8);
    name[1] = static_cast<char>('1' + square / 8);
    name[2] = 0;
}

int16_t NameToSquare(const char* name) {
    int file = static_cast<unsigned char>(name[0]);
    if (file >= 'a' && file <= 'z') file -= 'a' - 'A';
    // For "g3" the letter is first folded to G, then (3 - 1) * 8 + 6 gives 22.
    return static_cast<int16_t>((name[1] - '1') * 8 + (file - 'A'));
}

void SquareCentre(int16_t square, int16_t& x, int16_t& y) {
    x = static_cast<int16_t>(getX(square) + 11);
    y = static_cast<int16_t>(getY(square) + 11);
}

void (*ShownSquareCentre)(int16_t, int16_t&, int16_t&) = SquareCentre;

int16_t getSquareId(int16_t x, int16_t y) {
    int px = x + 2;
    // The ascending search settles shared borders. Point (154, 170) becomes px 156, which is both
    // the right edge of square 0 and the left edge of square 1, and square 0 is answered.
    for (int16_t s = 0; s < 64; ++s) {
        int sx = getX(s), sy = getY(s);
        if (sx <= px && px <= sx + 22 && sy <= y && y <= sy + 22) return s;
    }
    return kNoSquare;
}

int16_t IsPiece(int16_t square) {
    return BrdCnf[square].piece;
}

void MyRefSq(int16_t square) {
    int x = getX(square), y = getY(square);
    NRefreshWind(x, y, x + 22 > 319 ? 319 : x + 22, y + 22 > 199 ? 199 : y + 22);
}

// ---- Set-up --------------------------------------------------------------------------------

void InitDrawBoard() {
    // A second set-up first releases the earlier records and bare windows, which would otherwise
    // be lost when the pointers are overwritten.
    if (block) NoInitDrawBoard();
    block = new (std::nothrow) SquareRec[128]();
    if (!block) {
        myexit(-1);
        return;
    }
    BrdCnf = block;
    OldBrdCnf = block + 64;

    // Set before the load because MyLoadGraph notes MSi for a later MyReload.
    MSi = 20;
    if (int status = MyLoadGraph(".\\spr\\_board.spr"); status != 0) {
        myexit(static_cast<int16_t>(status));
        return;
    }
    // The board picture has to be in the buffer, still without pieces, before the loop below
    // captures the bare squares from it.
    NPlotBlob(0, 0, 1);

    for (int16_t s = 0; s < 64; ++s) {
        // Cursor frames are forgotten; their saved windows are ours to free.
        delete[] HotBuff[s];
        HotBuff[s] = nullptr;
        BrdIniCnf[s] = saveSquareWindow(s);
        if (!BrdIniCnf[s]) {
            myexit(1);
            return;
        }
    }
    // The zeroed block is not an empty board: piece 0 differs from kNoPiece, and any mark other
    // than 255 counts as a cross.
    for (int s = 0; s < 64; ++s) {
        BrdCnf[s].piece = kNoPiece;
        BrdCnf[s].mark = kNoMark;
    }
    // The captured windows are separate copies, so the picture file is no longer needed for them.
    NUMyLoadGraph();
}

void NoInitDrawBoard() {
    for (uint8_t*& bare : BrdIniCnf) {
        delete[] bare;
        bare = nullptr;
    }
    delete[] block;
    block = nullptr;
    BrdCnf = OldBrdCnf = nullptr;
}

// ---- Pieces, marks, the whole board --------------------------------------------------------

void _PrintPiece(int16_t piece, int16_t square) {
    if (piece == kNoPiece) return;
    SquareRec& r = BrdCnf[square];
    // The old sprite must be erased while its record is still intact, because plotting the new
    // piece overwrites spr.
    if (r.piece != kNoPiece) NClrSprite(r.spr);
    r.piece = piece;
    plotSquareSprite(getX(square), getY(square), piece, r.spr);
    // The new piece may cover the cross, so the cross is painted again on top.
    if (r.mark != kNoMark) _MarkSquare(square);
}

void PrintPiece(int16_t piece, int16_t square) {
    _PrintPiece(piece, square);
    MyRefSq(square);
}

void _ClearPiece(int16_t square) {
    SquareRec& r = BrdCnf[square];
    if (r.piece != kNoPiece) {
        NClrSprite(r.spr);
        r.piece = kNoPiece;
    }
    // Erasing the sprite puts back the pixels saved under it, which can wipe parts of a cross
    // painted later, so a marked square gets its cross again.
    if (r.mark != kNoMark) _MarkSquare(square);
}

void ClearPiece(int16_t square) {
    _ClearPiece(square);
    NRefreshScreen();
}

// Paints two bars, each 2 pixels thick and 16 long, without saving what they cover. That is why a
// cross is removed through the bare picture in _SMarkSquare.
void _MarkSquare(int16_t square) {
    int x = getX(square), y = getY(square);
    NFillWind(x + 11, y + 3, x + 12, y + 18, kMarkColor);
    NFillWind(x + 3, y + 10, x + 18, y + 11, kMarkColor);
    BrdCnf[square].mark = 1;
}

void MarkSquare(int16_t square) {
    _MarkSquare(square);
    MyRefSq(square);
}

void _SMarkSquare(int16_t square) {
    SquareRec& r = BrdCnf[square];
    // The bare picture goes in first so that the sprite plotted below records clean background
    // pixels.
    _RestoreBackGrd(square);
    r.mark = kNoMark;
    // The piece is drawn afresh on the bare square. Erasing its old sprite first would bring
    // back the parts of a cross that lay under it, and they would show once the piece left.
    if (r.piece != kNoPiece) plotSquareSprite(getX(square), getY(square), r.piece, r.spr);
}

void SMarkSquare(int16_t square) {
    _SMarkSquare(square);
    MyRefSq(square);
}

void _RestoreBackGrd(int16_t square) {
    NBackWind(BrdIniCnf[square]);
}

void RestoreBackGrd(int16_t square) {
    _RestoreBackGrd(square);
    MyRefSq(square);
}

void _ClearBoard() {
    // The bare pictures cover pieces and crosses alike, so no sprite is erased singly; the old
    // sprite records simply stop counting once piece is kNoPiece.
    for (int16_t s = 0; s < 64; ++s) _RestoreBackGrd(s);
    for (int s = 0; s < 64; ++s) {
        BrdCnf[s].piece = kNoPiece;
        BrdCnf[s].mark = kNoMark;
    }
}

void ClearBoard() {
    _ClearBoard();
    NRefreshScreen();
}

void SaveBoard() {
    // Copies the records, sprite pixels included, but not the picture itself. A second save
    // replaces the first.
    std::memcpy(OldBrdCnf, BrdCnf, 64 * sizeof(SquareRec));
}

void _RestoreBoard() {
    // All squares are emptied before any piece is drawn, since a sprite plotted beside an old
    // piece could save that piece's pixels on the shared border.
    for (int16_t s = 0; s < 64; ++s) _ClearPiece(s);
    for (int16_t s = 0; s < 64; ++s) {
        if (OldBrdCnf[s].piece != kNoPiece) _PrintPiece(OldBrdCnf[s].piece, s);
        if (OldBrdCnf[s].mark != kNoMark) _MarkSquare(s);
    }
    std::memcpy(BrdCnf, OldBrdCnf, 64 * sizeof(SquareRec));
}

void RestoreBoard() {
    _RestoreBoard();
    NRefreshScreen();
}

void _DrawStartBoard() {
    for (int16_t s = 0; s < 64; ++s) _ClearPiece(s);
    // Entries of -1 are skipped by _PrintPiece. Crosses survive this set-up, because neither loop
    // resets a mark.
    for (int16_t s = 0; s < 64; ++s) _PrintPiece(InitPos[s], s);
}

void DrawStartBoard() {
    _DrawStartBoard();
    NRefreshScreen();
}

void PlotPanelPiece(int x, int y, int16_t piece) {
    // This test relies on the black codes being the unbroken run 2 to 7.
    if (piece >= kBlackKing && piece <= kBlackPawn) {
        // The silhouette shifted one pixel each way, then the piece over it: a ring around it.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx != 0 || dy != 0) NClrBlob(x + dx, y + dy, piece, kLightEdgeColor);
    }
    NPlotBlob(x, y, piece);
}

// ---- Frames --------------------------------------------------------------------------------

void _LightSq(int16_t square) {
    // One selection frame at a time: a frame still shown comes off first.
    _DLightSq();
    // The window is saved before the frame is drawn, so it holds the pixels to bring back later.
    bLight = saveSquareWindow(square);
    if (!bLight) {
        myexit(-1);
        return;
    }
    LightSquare = square;
    drawFrame(square, kLightColor, kLightColor);
}

void LightSq(int16_t square) {
    _LightSq(square);
    MyRefSq(square);
}

// A null bLight means no frame is shown. The whole window is put back, so anything drawn on the
// square while it was framed disappears with the frame.
void _DLightSq() {
    if (!bLight) return;
    NBackWind(bLight);
    LightSquare = -1;
    delete[] bLight;
    bLight = nullptr;
}

void DLightSq() {
    _DLightSq();
    NRefreshScreen();
}

void HotSq(int16_t square) {
    // A square that already has a cursor frame is left alone; saving again would capture the frame
    // itself and lose the pixels under it.
    if (square < 0 || square > 63 || HotBuff[square]) return;
    HotBuff[square] = saveSquareWindow(square);
    if (!HotBuff[square]) {
        myexit(-1);
        return;
    }
    // On the selected square the cursor frame takes the selection colour on both lines, so the
    // square keeps its selected look.
    if (square == LightSquare)
        drawFrame(square, kLightColor, kLightColor);
    else
        drawFrame(square, kCursorColor, kLightEdgeColor);
    MyRefSq(square);
}

void DHotSq(int16_t square) {
    if (square < 0 || square > 63 || !HotBuff[square]) return;
    // This returns the window as it was when HotSq ran, including a selection frame shown then.
    // Frames on one square therefore need to come off in the reverse order of their drawing.
    NBackWind(HotBuff[square]);
    NRefreshScreen();
    delete[] HotBuff[square];
    HotBuff[square] = nullptr;
}

void LightColonna(int16_t file) {
    // Files count from 1 here, unlike in square numbers: file 5 gives x = 222, and its frame spans
    // 222 to 244. Nothing is saved under it.
    int x = 134 + 22 * (file - 1);
    NFillWind(x, 10, x + 1, 186, kLightColor);
    NFillWind(x + 21, 10, x + 22, 186, kLightColor);
    NFillWind(x, 10, x + 22, 11, kLightColor);
    NFillWind(x, 185, x + 22, 186, kLightColor);
    NRefreshWind(x, 10, x + 22, 186);
}

void DelLightColonna(int16_t file) {
    int x = 134 + 22 * (file - 1);
    // For file 5 this repaints squares 60, 52 and so on down to 4, whose windows together cover
    // the whole frame.
    for (int rank = 7; rank >= 0; --rank) _SMarkSquare(static_cast<int16_t>(rank * 8 + file - 1));
    NRefreshWind(x, 10, x + 22, 186);
}

void LightTraversa(int16_t rank) {
    // Rank 4 gives y = 164 - 66 = 98, so its frame runs from 98 to 120.
    int y = 164 - 22 * (rank - 1);
    NFillWind(134, y, 135, y + 22, kLightColor);
    NFillWind(309, y, 310, y + 22, kLightColor);
    NFillWind(134, y, 310, y + 1, kLightColor);
    NFillWind(134, y + 21, 310, y + 22, kLightColor);
    NRefreshWind(134, y, 310, y + 22);
}

void DelLightTraversa(int16_t rank) {
    int y = 164 - 22 * (rank - 1);
    // For rank 4 these are squares 24 to 31.
    for (int file = 0; file < 8; ++file) _SMarkSquare(static_cast<int16_t>((rank - 1) * 8 + file));
    NRefreshWind(134, y, 310, y + 22);
}
