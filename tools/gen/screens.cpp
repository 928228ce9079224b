// The still pictures: the lesson screen with its board, icons and panels, the pointer, the
// arrows and the named board of Lesson 1, the menu with the language flags, and the
// backgrounds of the presentations, the introduction and the credits.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"

namespace gen {

namespace {

// Board geometry: square (f, r) has its corner at (134 + 22 f, 164 - 22 r).
constexpr int kBoardX = 134, kBoardY = 10;
// Palette numbers written straight into an Image. They bypass the colour matching in quantize, so
// these pixels keep exactly the entries named here.
constexpr int kLight = 106, kDark = 107;
constexpr int kFrameDark = 110, kCoord = 113, kCoordShadow = 114;

// Draws nested one-pixel rings inwards from the given corners, which are inclusive. The dark sides
// come last and own the two corners they share with the light ones. Passing the colours the other
// way round makes the area look sunken.
void bevel(Canvas& cv, int x1, int y1, int x2, int y2, Color light, Color dark, int width) {
    for (int i = 0; i < width; ++i) {
        cv.rect(x1 + i, y1 + i, x2 - i, y1 + i, light);
        cv.rect(x1 + i, y1 + i, x1 + i, y2 - i, light);
        cv.rect(x1 + i, y2 - i, x2 - i, y2 - i, dark);
        cv.rect(x2 - i, y1 + i, x2 - i, y2 - i, dark);
    }
}

// Both end rows are included and get exactly the two colours given. The max keeps a gradient of a
// single row from dividing by zero.
void gradient(Canvas& cv, int x1, int y1, int x2, int y2, Color top, Color bottom) {
    for (int y = y1; y <= y2; ++y)
        cv.rect(x1, y, x2, y, mix(top, bottom, y - y1, std::max(1, y2 - y1)));
}

// A soft pseudo-random value 0..255 from a position (integer hash).
int noise(int x, int y, int seed = 0) {
    // Unsigned arithmetic wraps on overflow, where signed would be undefined. The same position
    // and seed give the same value, so repeated runs draw identical pictures.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
                 static_cast<unsigned>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

// The wooden frame of the board, with the coordinates in its bands.
void boardFrame(const Art& a, Canvas& cv) {
    // Fills the whole rectangle, including the area under the board; lessonScreenImage covers the
    // middle with squares() afterwards.
    Color base = a.c(34), light = a.c(38), dark = a.c(30);
    for (int y = 1; y <= 196; ++y)
        for (int x = 124; x <= 318; ++x) {
            // grain runs along each band
            bool vertical = x < 134 || x > 309;
            // Grain follows the length of a band, so the side bands swap the roles of x and y.
            int along = vertical ? y : x, across = vertical ? x : y;
            // g lies between 0 and 18: 0 and 1 make a dark streak, 17 and 18 a light one, the rest
            // is plain wood. The second noise term changes every nine pixels along the band, which
            // breaks the streaks up.
            int g = (along + across * 7 + (noise(across, 0, 7) & 7) + (noise(along / 9, across, 5) & 3)) % 19;
            Color col = g < 2 ? dark : g > 16 ? light : base;
            cv.set(x, y, col);
        }
    bevel(cv, 124, 1, 318, 196, a.c(112), a.c(110), 1);
    bevel(cv, 125, 2, 317, 195, a.c(40), a.c(29), 1);
}

// Side 2 is Black's view, with H to A from the left and 1 to 8 from the top. Other values give
// White's view, and callers pass only sides above 0.
void coordinates(const Art& a, Image& img, int side) {
    for (int i = 0; i < 8; ++i) {
        std::string file(1, static_cast<char>(side == 2 ? 'H' - i : 'A' + i));
        std::string rank(1, static_cast<char>(side == 2 ? '1' + i : '8' - i));
        int fw = a.font.textWidth(file) - 1;
        int fx = kBoardX + 22 * i + (22 - fw) / 2;
        // The shadow, one pixel right and down, is drawn first so that the letter covers the
        // overlap. The rank digits below do the same.
        a.font.drawInk(img, fx + 1, 189, file, kCoordShadow, kCoordShadow);
        a.font.drawInk(img, fx, 188, file, kCoord, 112);
        int rw = a.font.textWidth(rank) - 1;
        int ry = kBoardY + 22 * i + 8;
        int rx = 125 + (8 - rw) / 2;
        a.font.drawInk(img, rx + 1, ry + 1, rank, kCoordShadow, kCoordShadow);
        a.font.drawInk(img, rx, ry, rank, kCoord, 112);
    }
}

// The top left square is light. That is right from both sides, since it is A8 for White and H1 for
// Black, so the pattern never depends on the view.
void squares(Image& img) {
    for (int y = 0; y < 176; ++y)
        for (int x = 0; x < 176; ++x)
            img.set(kBoardX + x, kBoardY + y, ((x / 22) + (y / 22)) % 2 == 0 ? kLight : kDark);
    // the inner line of the frame, shared by the outer squares' windows
    img.rect(133, 9, 310, 9, kFrameDark);
    img.rect(133, 186, 310, 186, kFrameDark);
    img.rect(133, 9, 133, 186, kFrameDark);
    img.rect(310, 9, 310, 186, kFrameDark);
}

// ---- icons ----

struct Button {
    // Corners are inclusive, so a button is x2 - x1 + 1 pixels wide.
    int x1, y1, x2, y2;
};
// The position in this table is the icon number used throughout: OK, left arrow, right arrow,
// question mark, exclamation mark.
constexpr Button kButtons[5] = {
    {5, 40, 48, 65}, {51, 40, 75, 65}, {80, 40, 104, 65}, {51, 11, 75, 36}, {80, 11, 104, 36}};

// Draws the sign of one button centred on (icx, icy). Letters are first drawn three times enlarged
// into a small scratch image and then copied in the wanted colour; the arrows are polygons.
void symbol(const Art& a, Canvas& cv, int which, int icx, int icy) {
    double cx = icx, cy = icy;
    Color ink = a.c(82);  // deep blue
    if (which == 0) {
        // "OK" in thick letters
        Image ink2(40, 24);
        a.font.drawInk(ink2, 0, 0, "OK", 1, 1, 3);
        int w = (a.font.textWidth("OK") - 1) * 3;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 40; ++x)
                if (ink2.get(x, y) >= 0) cv.set(cx - w / 2 + x, cy - 9 + y, a.c(157));
        return;
    }
    if (which == 1 || which == 2) {
        // d flips the arrow: the tip lies at cx + 8.5 * d, to the left for icon 1 and to the right
        // for icon 2.
        double d = which == 1 ? -1 : 1;
        std::vector<Pt> pts = {{cx - 7 * d, cy - 2.5}, {cx + 1 * d, cy - 2.5}, {cx + 1 * d, cy - 7},
                               {cx + 8.5 * d, cy + 0.5}, {cx + 1 * d, cy + 8}, {cx + 1 * d, cy + 3.5},
                               {cx - 7 * d, cy + 3.5}};
        // Mirroring reverses the direction in which the points run; turning the list round gives
        // both arrows the same direction.
        if (which == 1) std::reverse(pts.begin(), pts.end());
        cv.paint(polygon(pts), ink, cx - 12, cy - 12, cx + 12, cy + 12);
        return;
    }
    Image g(20, 24);
    std::string s = which == 3 ? "?" : "!";
    a.font.drawInk(g, 0, 0, s, 1, 2, 3);
    int w = (a.font.textWidth(s) - 1) * 3;
    Color col = which == 3 ? ink : a.c(136);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 20; ++x)
            if (g.get(x, y) == 1) cv.set(cx - w / 2 + x, cy - 9 + y, col);
}

// Draws face, border, bevel and sign in that order, each over the last. When pressed, the face
// takes other shades, the bevel changes its colours and the sign moves one pixel right and down.
void drawButton(const Art& a, Canvas& cv, int which, bool pressed) {
    const Button& b = kButtons[which];
    Color outer = a.c(176);
    Color faceTop = pressed ? a.c(217) : a.c(224), faceBottom = pressed ? a.c(212) : a.c(219);
    gradient(cv, b.x1, b.y1, b.x2, b.y2, faceTop, faceBottom);
    cv.rect(b.x1, b.y1, b.x2, b.y1, outer);
    cv.rect(b.x1, b.y2, b.x2, b.y2, outer);
    cv.rect(b.x1, b.y1, b.x1, b.y2, outer);
    cv.rect(b.x2, b.y1, b.x2, b.y2, outer);
    if (pressed)
        bevel(cv, b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1, a.c(211), a.c(222), 2);
    else
        bevel(cv, b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1, a.c(4), a.c(214), 2);
    int shift = pressed ? 1 : 0;
    symbol(a, cv, which, (b.x1 + b.x2 + 1) / 2 + shift, (b.y1 + b.y2 + 1) / 2 + shift);
}

// Builds the parts of the lesson screen that are matched by colour. A negative coords leaves out
// the wooden frame; the squares and letters are added later, in lessonScreenImage.
Canvas screenCanvas(const Art& a, int coords) {
    Canvas cv(320, 200);
    gradient(cv, 0, 0, 319, 199, Color{34, 30, 70}, Color{12, 12, 30});
    // the console at the left
    cv.rect(2, 7, 107, 191, a.c(84));
    gradient(cv, 3, 8, 106, 190, a.c(86), a.c(83));
    bevel(cv, 2, 7, 107, 191, a.c(90), a.c(80), 1);
    // name plate
    cv.rect(5, 11, 48, 36, a.c(80));
    bevel(cv, 5, 11, 48, 36, a.c(79), a.c(88), 1);
    for (int i = 0; i < 5; ++i) drawButton(a, cv, i, false);
    // the well of the yes/no strip and the text panel
    bevel(cv, 7, 67, 104, 188, a.c(80), a.c(89), 2);
    cv.rect(9, 69, 102, 186, Color{0, 0, 0});
    if (coords >= 0) boardFrame(a, cv);
    return cv;
}

}  // namespace

Canvas lessonScreen(const Art& a, int coords) { return screenCanvas(a, coords); }

// The canvas is quantized first, and everything that needs exact palette numbers is drawn on the
// result: the panel, the name, the squares and the coordinates. Drawn earlier, those colours would
// be replaced by the nearest artwork entry.
Image lessonScreenImage(const Art& a, int coords) {
    Image img = a.quantize(screenCanvas(a, coords));
    img.rect(9, 69, 102, 186, 0);  // the panel is colour 0 exactly
    // name plate text
    int w = a.font.textWidth("Veldaro") - 1;
    // 27 is the middle of the name plate, (5 + 48 + 1) / 2.
    a.font.drawInk(img, 27 - w / 2 + 1, 16, "Veldaro", 114, 114);
    a.font.drawInk(img, 27 - w / 2, 15, "Veldaro", 128, 124);
    Image knight = boardPiece(a, 11);
    (void)knight;
    img.rect(10, 26, 43, 26, 123);
    for (int i = 0; i < 4; ++i) {
        img.rect(11 + 8 * i, 29, 14 + 8 * i, 32, i % 2 ? kDark : kLight);
        img.rect(15 + 8 * i, 29, 18 + 8 * i, 32, i % 2 ? kLight : kDark);
    }
    squares(img);
    if (coords > 0) coordinates(a, img, coords);
    return img;
}

// Draws the button in its place on the full screen and cuts it out, so the picture covers the
// unpressed button exactly. Icon 0 comes out at 44 x 26 pixels.
Image pressedIcon(const Art& a, int which) {
    Canvas cv = screenCanvas(a, 0);
    drawButton(a, cv, which, true);
    const Button& b = kButtons[which];
    Image full = a.quantize(cv);
    return full.crop(b.x1, b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1);
}

// The outline uses entry 3 and the inside entry 4, directly by number; dots become -1. The cross
// is symmetrical around pixel (4, 4).
Image pointer(const Art&) {
    static const char* rows[9] = {"...ooo...", "...owo...", "...owo...", "oooowoooo", "owwwwwwwo",
                                  "oooowoooo", "...owo...", "...owo...", "...ooo..."};
    Image img(9, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            img.set(x, y, rows[y][x] == 'o' ? 3 : rows[y][x] == 'w' ? 4 : -1);
    return img;
}

// Only an upward head and a vertical shaft are drawn. The horizontal versions are the same
// pictures turned, so a change to the shape reaches all four.
Image arrowPicture(const Art& a, int which) {
    // drawn pointing up or right; 5 head up, 6 head right, 7 vertical shaft, 8 horizontal
    Canvas cv(22, 22);
    bool head = which == 5 || which == 6;
    Shape s = head ? unite({rectShape(8, 11, 14, 22), polygon({{11, 1}, {20, 13}, {2, 13}})})
                   : rectShape(8, 0, 14, 22);
    // The grown shape goes down first and shows as a one-pixel rim around the arrow.
    cv.paint(grow(s, 1.0), a.c(53), 0, 0, 21, 21);
    cv.paint(s, [&](double x, double) { return x < 11 ? a.c(54) : a.c(52); }, 0, 0, 21, 21);
    Image img = a.quantize(cv);
    if (!head) {
        // the shaft joins its neighbours seamlessly
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 22; ++x) img.set(x, y, img.get(x, 11));
    }
    // A quarter turn clockwise: the tip at column 11, row 1 lands at column 20, row 11, pointing
    // right.
    if (which == 6 || which == 8) {
        Image r(22, 22);
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 22; ++x) r.set(x, y, img.get(y, 21 - x));
        return r;
    }
    return img;
}

// The crop is 177 pixels, one more than the eight squares, so it takes in the frame line at the
// right and bottom.
Image namedBoard(const Art& a) {
    Image full = lessonScreenImage(a, 0);
    Image img = full.crop(kBoardX, kBoardY, 177, 177);
    for (int sq = 0; sq < 64; ++sq) {
        int f = sq % 8, r = sq / 8;
        std::string name = {static_cast<char>('A' + f), static_cast<char>('1' + r)};
        // Square 0 is A1 and lies at the bottom, y 154; rank 8 lies at y 0. An odd sum of file and
        // rank means a light square, which agrees with squares(): A8 has 0 + 7.
        int x = 22 * f, y = 154 - 22 * r;
        int w = a.font.textWidth(name) - 1;
        bool light = (f + r) % 2 == 1;
        a.font.drawInk(img, x + (22 - w) / 2, y + 8, name, light ? 111 : 113, light ? 112 : 112);
    }
    return img;
}

// ---- menu ----

namespace {

// The text is drawn into an image and wrapped as a Shape, so that it can be grown for the rim and
// shifted for the shadow. Shadow, rim and letters are painted in that order.
void titleText(const Art& a, Canvas& cv, const std::string& text, int cx, int y, int scale) {
    Image ink(320, 8 * scale);
    int w = (a.font.textWidth(text) - 1) * scale;
    a.font.drawInk(ink, 0, 0, text, 1, -1, scale);  // soft edges are left out when enlarged
    Shape inkShape = [ink, cx, y, w](double px, double py) {
        // A cast rounds towards zero, so -0.5 would count as column 0. Adding 1000 first gives
        // 999, then -1, which is correctly outside the text.
        int ix = static_cast<int>(px - (cx - w / 2) + 1000) - 1000;
        int iy = static_cast<int>(py - y + 1000) - 1000;
        return ix >= 0 && iy >= 0 && ix < ink.w && iy < ink.h && ink.get(ix, iy) == 1;
    };
    int x1 = cx - w / 2 - 4, x2 = cx + w / 2 + 4, y1 = y - 4, y2 = y + 8 * scale + 4;
    cv.paint(translate(grow(inkShape, 1.5), 2, 3), Color{0, 0, 0}, x1, y1, x2 + 3, y2 + 3);
    cv.paint(grow(inkShape, 1.5), a.c(118), x1, y1, x2, y2);
    cv.paint(inkShape, [&](double, double py) {
        // t reaches 128 after three font rows and 256 after six. The upper half blends from entry
        // 131 to 127 and the lower from 126 to 122, with a small jump between them like a
        // reflection on metal.
        int t = static_cast<int>((py - y) * 256 / (6 * scale));
        return t < 128 ? mix(a.c(131), a.c(127), t, 128) : mix(a.c(126), a.c(122), t - 128, 128);
    }, x1, y1, x2, y2, 2);
}

// Seventy stars at fixed pseudo-random places. Dividing by 300 rather than 256 keeps them out of
// about the lowest seventh of the area, and their opacity runs from 80 to 207.
void starrySky(Canvas& cv, int y1, int y2, Color top, Color bottom) {
    gradient(cv, 0, y1, cv.w() - 1, y2, top, bottom);
    for (int i = 0; i < 70; ++i) {
        int x = noise(i, 1, 3) * cv.w() / 256, y = y1 + noise(i, 2, 3) * (y2 - y1) / 300;
        int b = 80 + noise(i, 3, 3) / 2;
        cv.blend(x, y, Color{220, 220, 255}, b);
    }
}

// A chessboard floor seen in perspective, between rows y1 and y2.
void floorBoard(const Art& a, Canvas& cv, int y1, int y2, double cx, double squareAtBottom) {
    for (int y = y1; y <= y2; ++y)
        for (int x = 0; x < cv.w(); ++x) {
            // depth grows towards the horizon at y1 - 30
            double dy = y + 0.5 - (y1 - 30);
            // Depth is the reciprocal of the distance below the horizon. The horizon lies 30 rows
            // above y1, so dy is at least 30.5 and the division cannot fail.
            double z = 1000.0 / dy;
            // Scaled so that a square is about squareAtBottom pixels wide in the last row. For
            // rows 74 to 101 and a width of 40, the squares shrink to about 21 pixels in the first
            // row.
            double wx = (x + 0.5 - cx) * z / 1000.0 * (y2 - (y1 - 30)) / squareAtBottom;
            double wz = z / 1000.0 * (y2 - (y1 - 30));
            // The 100 keeps the value positive so that the cast rounds down on both sides of the
            // centre, and the 0.5 puts cx in the middle of a square.
            int fx = static_cast<int>(wx + 100.5), fz = static_cast<int>(wz * 4);
            Color col = (fx + fz) % 2 ? a.c(106) : a.c(107);
            int fade = std::clamp(static_cast<int>((y - y1) * 255 / std::max(1, y2 - y1)), 0, 255);
            // The first row is plain dark blue, and even the last reaches only 255 / 383, about
            // two thirds, of the square's colour.
            Color dim = mix(Color{10, 10, 30}, col, fade, 255 + 128);
            cv.set(x, y, dim);
        }
}

void flag(Image& img, int which, int x1, int y1, int x2, int y2) {
    int w = x2 - x1 + 1, h = y2 - y1 + 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int v = 74;
            switch (which) {
            // Comparing x * 3 with w divides the stripes without fractions: a width of 51 gives
            // three stripes of 17.
            case 0: v = x * 3 < w ? 63 : x * 3 < 2 * w ? 74 : 64; break;
            case 2: v = x * 3 < w ? 66 : x * 3 < 2 * w ? 74 : 64; break;
            case 3: v = y * 3 < h ? 3 : y * 3 < 2 * h ? 73 : 67; break;
            case 4: v = y * 4 < h ? 72 : y * 4 < 3 * h ? 68 : 72; break;
            case 1: {
                // the Union flag: blue field, white diagonals with thin red ones on them,
                // the white cross and the red cross
                double X = x + 0.5 - w / 2.0, Y = y + 0.5 - h / 2.0;
                double L = std::sqrt(double(w) * w + double(h) * h);
                // s1 and s2 are the signed distances in pixels from the two diagonals. The sign
                // tells the side, which the red stripes need.
                double s1 = (Y * w - X * h) / L, s2 = (Y * w + X * h) / L;
                v = 65;
                if ((s1 < 0 ? -s1 : s1) < 2.2 || (s2 < 0 ? -s2 : s2) < 2.2) v = 74;
                // The red lies on one side of each diagonal's middle and changes sides at the
                // centre. Later tests overwrite earlier ones, so the upright cross ends up on top.
                if ((X < 0 ? (s1 > 0 && s1 < 1.1) : (s1 < 0 && s1 > -1.1)) ||
                    (X < 0 ? (s2 < 0 && s2 > -1.1) : (s2 > 0 && s2 < 1.1)))
                    v = 72;
                double ax = X < 0 ? -X : X, ay = Y < 0 ? -Y : Y;
                if (ax < 4.5 || ay < 3.6) v = 74;
                if (ax < 2.5 || ay < 2.0) v = 72;
                break;
            }
            }
            img.set(x1 + x, y1 + y, v);
        }
    // a thin dark border
    for (int x = x1; x <= x2; ++x) {
        img.set(x, y1, 3);
        img.set(x, y2, 3);
    }
    for (int y = y1; y <= y2; ++y) {
        img.set(x1, y, 3);
        img.set(x2, y, 3);
    }
}

// Painted from back to front: sky, floor, lettering, then the pieces with their shadows. The floor
// and the pieces are placed from the bottom edge, so h can vary.
Canvas titleArt(const Art& a, int h) {
    Canvas cv(320, h);
    starrySky(cv, 0, h - 1, Color{8, 10, 40}, Color{40, 30, 80});
    floorBoard(a, cv, h - 28, h - 1, 160, 40);
    titleText(a, cv, "VELDARO", 160, 6, 5);
    const Kind order[6] = {Kind::Pawn, Kind::Bishop, Kind::Queen, Kind::King, Kind::Knight,
                           Kind::Rook};
    for (int i = 0; i < 6; ++i) {
        // Queen and king, at places 2 and 3, are drawn slightly larger than the others.
        double s = 0.42 + (i == 2 || i == 3 ? 0.06 : 0);
        double cx = 40 + 48 * i;
        double footY = h - 8;
        // shadow on the floor
        cv.paint(ellipse(cx + 3, footY, 22 * s + 4, 4), Color{0, 0, 0}, 0, h - 20, 319, h - 1);
        // A design is 100 units tall, so subtracting 100 * s makes every piece stand on footY
        // whatever its scale.
        drawPiece(cv, a, order[i], cx, footY - 100 * s, s, Look{i % 2 == 1, false, 0, 0});
    }
    return cv;
}

}  // namespace

// The title art fills rows 0 to 101 and is dithered. The flags are drawn into the picture
// afterwards with exact palette numbers, in rows 120 to 140.
Image menuPicture(const Art& a) {
    Image img(320, 200);
    Canvas title = titleArt(a, 102);
    img.draw(a.quantize(title, true), 0, 0);
    flag(img, 0, 20, 120, 70, 140);
    flag(img, 1, 80, 120, 123, 140);
    flag(img, 2, 135, 120, 180, 140);
    flag(img, 3, 195, 120, 240, 140);
    flag(img, 4, 248, 120, 301, 140);
    return img;
}

// The two gradients share their colour where they meet, at rows 120 and 121, so no seam shows. The
// result stays in full colour; buildFiles quantizes it.
Canvas presentBackground(const Art& a) {
    Canvas cv(320, 200);
    gradient(cv, 0, 0, 319, 120, Color{24, 14, 48}, Color{46, 22, 60});
    gradient(cv, 0, 121, 319, 199, Color{46, 22, 60}, Color{10, 6, 20});
    // soft rays from the centre stage
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            double dx = x - 160, dy = y - 110;
            // The weight on dy flattens the glow: it reaches about 95 pixels sideways but only 75
            // up and down. Its opacity falls from 90 in the centre to 0 at the rim.
            double r2 = dx * dx + dy * 1.6 * dy;
            if (r2 < 9000) {
                int t = static_cast<int>((9000 - r2) * 90 / 9000);
                cv.blend(x, y, Color{120, 80, 150}, t);
            }
        }
    floorBoard(a, cv, 150, 199, 160, 50);
    // the band behind the title line
    for (int y = 28; y <= 51; ++y) {
        int d = y < 34 ? 34 - y : y > 45 ? y - 45 : 0;
        cv.rect(0, y, 319, y, mix(Color{0, 0, 0}, cv.get(0, y), d, 7));
        for (int x = 0; x < 320; ++x) cv.set(x, y, mix(Color{0, 0, 0}, cv.get(x, y), d, 7));
    }
    // The two lines lie just outside rows 34 to 45, which are fully black, and are drawn after the
    // band so that it does not darken them.
    cv.rect(0, 33, 319, 33, a.c(122));
    cv.rect(0, 46, 319, 46, a.c(122));
    return cv;
}

// A row of eight gold pieces in their starting order stands on row 186, with the shadow of each
// painted just before it. The area above row 121 stays black.
Image creditsPicture(const Art& a) {
    Canvas cv(320, 200);
    cv.fill(Color{0, 0, 0});
    gradient(cv, 0, 124, 319, 199, Color{0, 0, 0}, Color{30, 16, 50});
    floorBoard(a, cv, 168, 199, 160, 44);
    const Kind order[8] = {Kind::Rook, Kind::Knight, Kind::Bishop, Kind::Queen,
                           Kind::King, Kind::Bishop, Kind::Knight, Kind::Rook};
    for (int i = 0; i < 8; ++i) {
        double s = 0.34;
        double cx = 28 + 38 * i;
        cv.paint(ellipse(cx + 2, 186, 12, 3), Color{0, 0, 0}, 0, 170, 319, 199);
        drawPiece(cv, a, order[i], cx, 186 - 100 * s, s, Look{false, true, 0, 0});
    }
    cv.rect(0, 121, 319, 121, a.c(120));
    return a.quantize(cv, true);
}

// Returned in full colour, so that it can be quantized later, as buildFiles does with dithering.
Canvas titleBackground(const Art& a) {
    Canvas cv(320, 200);
    starrySky(cv, 0, 199, Color{4, 6, 26}, Color{36, 22, 64});
    // stage light where the introduction plays
    for (int y = 84; y < 200; ++y)
        for (int x = 80; x < 240; ++x) {
            // Scales the distances so that r is 1 on an ellipse 80 pixels wide and 60 high on each
            // side of (160, 160); the light fades to nothing there.
            double dx = (x - 160) / 80.0, dy = (y - 160) / 60.0;
            double r = dx * dx + dy * dy;
            if (r < 1) cv.blend(x, y, Color{110, 70, 140}, static_cast<int>((1 - r) * 110));
        }
    titleText(a, cv, "VELDARO", 160, 16, 6);
    for (int x = 60; x < 260; ++x) {
        // The line fades in from both ends by 4 per pixel and reaches full strength after 64
        // pixels, where 256 is cut to 255.
        int fade = std::min(x - 60, 259 - x) * 4;
        cv.blend(x, 72, a.c(127), std::min(255, fade));
    }
    return cv;
}

}  // namespace gen
