// The artwork: every picture of every file, drawn from the sources in art/.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "canvas.h"
#include "font.h"
#include "palette.h"

namespace gen {

enum class Kind { King, Queen, Bishop, Knight, Rook, Pawn };
constexpr std::array<Kind, 6> kKinds = {Kind::King, Kind::Queen, Kind::Bishop,
                                        Kind::Knight, Kind::Rook, Kind::Pawn};

struct Art {
    Palette pal;
    Font font;
    std::map<std::string, std::vector<std::string>> pieceGrids;  // white pieces, 22 x 22

    Color c(int index) const { return pal.color(index); }
    // Canvas to palette pictures: pixels with at least half coverage become opaque.
    Image quantize(const Canvas& cv, bool dither = false) const;
    // A sprite drawn over a known background: every touched pixel becomes opaque, with its
    // colour composited over the background (so edges are smooth where it is shown).
    Image quantizeOver(const Canvas& sprite, const Canvas& background, int x, int y,
                       bool dither = false) const;
};

Art loadArt(const std::string& artDir);

// ---- pieces ----
// The 22 x 22 board picture of a piece code 2..13.
Image boardPiece(const Art& a, int code);
// A large shaded piece: centre x, top y, pixels per design unit (a piece is 100 units tall).
// `shine` from 0 (none) to 255 lights a diagonal band at position shinePos (design units).
struct Look {
    bool black = false;
    bool gold = false;
    int shine = 0;
    double shinePos = 0;
};
void drawPiece(Canvas& cv, const Art& a, Kind k, double cx, double top, double s,
               const Look& look = {});
Shape pieceShape(Kind k, double cx, double top, double s);

// ---- screens ----
Canvas lessonScreen(const Art& a, int coords);  // coords: 0 none, 1 White's side, 2 Black's
Image lessonScreenImage(const Art& a, int coords);
Image pressedIcon(const Art& a, int which);  // 0 OK, 1 left, 2 right, 3 help, 4 answer
Image pointer(const Art& a);
Image arrowPicture(const Art& a, int which);  // 5 head up, 6 head right, 7 vertical, 8 horizontal
Image namedBoard(const Art& a);
Image menuPicture(const Art& a);
Canvas presentBackground(const Art& a);
Image creditsPicture(const Art& a);
Canvas titleBackground(const Art& a);

// ---- animations ----
std::vector<Image> introFrames(const Art& a);                  // 38 frames, 160 x 116
std::vector<Image> rotatingBoard(const Art& a);                // 16 full-screen frames
std::vector<Image> titleAnimation(const Art& a, Kind k);       // 32 frames
Image emblem(const Art& a, Kind k);                            // 44 x 44, for the corners

}  // namespace gen
