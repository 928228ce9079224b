// The animations: the introduction's turntable, the rotating board of Lesson 1's
// presentation, and the floating pieces and corner emblems of the piece lessons.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace gen {

namespace {

// Takes board coordinates and returns the colour of the square there. Adding 8 before the cast and
// taking it off afterwards makes the truncation round down for values a little below -1 too: u =
// -1.02 gives 7.92, cut to 7, so file -1 rather than a second file 0, and the colours keep
// alternating past the edge.
Color squareColor(const Art& a, double u, double v) {
    // board coordinates -1..1 across eight squares
    int f = static_cast<int>((u + 1) * 4 + 8) - 8, r = static_cast<int>((v + 1) * 4 + 8) - 8;
    return ((f + r) & 1) ? a.c(106) : a.c(107);
}

}  // namespace

// Builds one full turn in 38 equal steps. The angle after the last frame would be that of frame 0,
// so the sequence can loop without a doubled frame. Work is in two passes: all canvases are drawn
// first, then turned into palette images.
std::vector<Image> introFrames(const Art& a) {
    Canvas bg = titleBackground(a);
    // Kept as canvases until all are drawn, because the fill in the second pass asks for each bare
    // pixel whether any other frame covers it.
    std::vector<Canvas> drawn;
    const int n = 38;
    const double cx = 80, cy = 76, rx = 74, ry = 25, rim = 7;
    struct Seat {
        Kind k;
        bool black;
    };
    const Seat seats[6] = {{Kind::King, false},  {Kind::Queen, true}, {Kind::Bishop, false},
                           {Kind::Knight, true}, {Kind::Rook, false}, {Kind::Pawn, true}};
    for (int i = 0; i < n; ++i) {
        double turn = 2 * kPi * i / n;
        Canvas cv(160, 116);
        // the rim of the turntable, then its top: a round chessboard that turns
        cv.paint(unite({ellipse(cx, cy + rim, rx, ry), rectShape(cx - rx, cy, cx + rx, cy + rim)}),
                 [&](double x, double) {
                     // t runs from -1 at the left end of the rim to 1 at the right, which becomes
                     // a blend weight of 0 to 256.
                     double t = (x - cx) / rx;
                     return mix(a.c(36), a.c(29), static_cast<int>((t + 1) * 128), 256);
                 },
                 0, 0, 159, 115, 3);
        double c = dcos(turn), s = dsin(turn);
        cv.paint(ellipse(cx, cy, rx, ry),
                 [&](double x, double y) {
                     // Dividing by the two radii undoes the flattening of the ellipse, so the
                     // pixel lands in a unit disc where a plain rotation gives its board
                     // coordinates.
                     double u = (x - cx) / rx, v = (y - cy) / ry;
                     double uu = u * c - v * s, vv = u * s + v * c;
                     // The outer ring beyond radius 0.93 (the root of 0.86) is plain. Inside it,
                     // the factor 1.1 stretches the squares to about 1.02, just past the range of
                     // eight squares.
                     if (u * u + v * v > 0.86) return a.c(33);
                     return squareColor(a, uu * 1.1, vv * 1.1);
                 },
                 0, 0, 159, 115, 3);
        // the six pieces, back to front
        std::vector<std::pair<double, int>> order;
        // Screen y grows downwards, so a smaller sine means higher on the picture and farther
        // away. Sorting ascending puts far pieces first and lets near ones cover them; equal
        // depths fall back to the seat number, which keeps the order fixed.
        for (int k = 0; k < 6; ++k) {
            double ang = turn + k * kPi / 3;
            order.push_back({dsin(ang), k});
        }
        std::sort(order.begin(), order.end());
        for (auto [depth, k] : order) {
            double ang = turn + k * kPi / 3;
            double px = cx + 0.7 * rx * dcos(ang), py = cy + 0.7 * ry * dsin(ang);
            // Nearer pieces are larger: the scale goes from about 0.28 at the back to 0.38 at the
            // front.
            double sc = 0.33 * (1 + 0.14 * depth);
            cv.paint(ellipse(px + 2, py, 13 * sc / 0.34, 3.5), Color{0, 0, 0}, 0, 0, 159, 115, 3);
            // The top is set 96 design units above py, so the last 4 of the piece's 100 units hang
            // below the seat point and the base appears to stand around it.
            drawPiece(cv, a, seats[k].k, px, py - 96 * sc, sc, Look{seats[k].black, false, 0, 0});
        }
        drawn.push_back(cv);
    }
    // The first frame stays drawn under the others, so every frame covers all that any frame
    // covers: where its own drawing leaves a pixel bare, the title picture's pixel is put back.
    Image titlePicture = a.quantize(bg, true);
    std::vector<Image> frames;
    for (const Canvas& cv : drawn) {
        // The offset 80, 84 is where the frame lies on the title picture; the fill below must use
        // the same one, or the restored pixels would not match their surroundings.
        Image img = a.quantizeOver(cv, bg, 80, 84);
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x)
                if (img.get(x, y) == -1 &&
                    std::any_of(drawn.begin(), drawn.end(),
                                [&](const Canvas& other) { return other.alpha(x, y) > 0; }))
                    img.set(x, y, titlePicture.get(80 + x, 84 + y));
        frames.push_back(img);
    }
    return frames;
}

// Draws the board in perspective over half a turn. Sixteen steps are enough because a chessboard
// turned by 180 degrees looks the same, so the last frame stands for the unturned board and the
// loop starts at i = 1.
std::vector<Image> rotatingBoard(const Art& a) {
    Canvas bg = presentBackground(a);
    std::vector<Image> frames;
    const double phi = 0.62, D = 4.4, f = 260, cy = 110, cx = 160;
    const double sp = dsin(phi), cp = dcos(phi);
    const double half = 1.0, rimHalf = 1.12, thick = 0.1;
    for (int i = 1; i <= 16; ++i) {
        double th = kPi * i / 16;
        double c = dcos(th), s = dsin(th);
        Canvas cv(320, 200);
        // its shadow on the floor, round, so the same under every turn
        cv.paint(ellipse(cx, 183, 96, 9),
                 [&](double x, double y) {
                     return mix(bg.get(static_cast<int>(x), static_cast<int>(y)), Color{0, 0, 0},
                                150, 256);
                 },
                 0, 150, 319, 199, 3);
        // Turns a board point about the vertical axis, tilts it by phi, then divides by its
        // distance zc. hy is the height relative to the top surface, and the board's centre lands
        // on (cx, cy).
        auto project = [&](double wx, double wz, double hy) {
            double rx = wx * c - wz * s, rz = wx * s + wz * c;
            double zc = D + rz * cp - hy * sp;
            return Pt{cx + f * rx / zc, cy - f * (rz * sp + hy * cp) / zc};
        };
        // the sides of the board: every side facing the viewer
        const double cs[4][2] = {{-rimHalf, -rimHalf}, {rimHalf, -rimHalf}, {rimHalf, rimHalf},
                                 {-rimHalf, rimHalf}};
        for (int e = 0; e < 4; ++e) {
            const double* p0 = cs[e];
            const double* p1 = cs[(e + 1) % 4];
            Pt a0 = project(p0[0], p0[1], 0), a1 = project(p1[0], p1[1], 0);
            Pt b0 = project(p0[0], p0[1], -thick), b1 = project(p1[0], p1[1], -thick);
            // a side faces the viewer when its outward normal points towards -z after rotation
            double mx = (p0[0] + p1[0]) / 2, mz = (p0[1] + p1[1]) / 2;
            // The board is centred on the origin, so a side's midpoint lies in the direction of
            // its outward normal. Of two opposite sides at most one passes the test, so no more
            // than two are drawn.
            double rz = mx * s + mz * c;
            if (rz >= 0) continue;
            double light = (mx * c - mz * s) / rimHalf;  // -1 left .. 1 right
            Color col = mix(a.c(36), a.c(30), static_cast<int>((light + 1) * 128), 256);
            cv.paint(polygon({a0, a1, b1, b0}), col, 0, 0, 319, 199, 3);
        }
        // the top: inverse projection of every pixel onto the board's plane
        Shape top = [&](double x, double y) {
            // Solves project for height 0. From av = rz * sp / (D + rz * cp) follows rz = av * D /
            // (sp - av * cp); a denominator of zero or less means the pixel is at or above the
            // horizon. On row 110, av and rz are 0, and 59 pixels right of centre gives rx = 59 /
            // 260 * 4.4, about 1.
            double av = (cy - y) / f, bv = (x - cx) / f;
            double den = sp - av * cp;
            if (den <= 0) return false;
            double rz = av * D / den, rx = bv * (D + rz * cp);
            double wx = rx * c + rz * s, wz = -rx * s + rz * c;
            return wx > -rimHalf && wx < rimHalf && wz > -rimHalf && wz < rimHalf;
        };
        // Repeats the inverse projection for the colour. paint asks for it at the pixel centre,
        // which can lie just outside the shape on an edge pixel; such points fall into the border
        // colour as well.
        Shader topColor = [&](double x, double y) {
            double av = (cy - y) / f, bv = (x - cx) / f;
            double rz = av * D / (sp - av * cp), rx = bv * (D + rz * cp);
            double wx = rx * c + rz * s, wz = -rx * s + rz * c;
            if (wx <= -half || wx >= half || wz <= -half || wz >= half) return a.c(35);
            return squareColor(a, wx, wz);
        };
        // Painted after the sides, so the top covers the seam along their upper edges.
        cv.paint(top, topColor, 0, 52, 319, 199, 3);
        frames.push_back(a.quantizeOver(cv, bg, 0, 0));
    }
    return frames;
}

std::vector<Image> titleAnimation(const Art& a, Kind k) {
    Canvas bg = presentBackground(a);
    std::vector<Image> frames;
    for (int i = 0; i < 32; ++i) {
        double ph = 2 * kPi * i / 32;
        // One smooth bob over the 32 frames: 0 at frame 0, 8 at frame 16, and back. The shadow
        // below shrinks with it, from 26 by 4 to 18 by 2.
        double lift = 4 - 4 * dcos(ph);  // 0 .. 8 pixels
        Canvas cv(80, 110);
        double s = 0.8, top = 8 + 8 - lift;
        cv.paint(ellipse(40, 103, 26 - lift, 4 - lift / 4), Color{0, 0, 0}, 0, 90, 79, 109, 3);
        Look look;
        // The band of light crosses only while the piece rises, from -70 at frame 0 to 80 at frame
        // 15; in the other half shine stays 0.
        if (i < 16) {
            look.shine = 200;
            look.shinePos = -70 + i * 150.0 / 15;
        }
        drawPiece(cv, a, k, 40, top, s, look);
        frames.push_back(a.quantizeOver(cv, bg, 120, 50));
    }
    return frames;
}

// Stacks three discs of falling radius, so each leaves a ring of the one beneath visible, then
// sets a gold piece 30 pixels tall on top.
Image emblem(const Art& a, Kind k) {
    Canvas cv(44, 44);
    cv.paint(ellipse(22, 22, 21.5, 21.5), a.c(120), 0, 0, 43, 43, 4);
    cv.paint(ellipse(22, 22, 20, 20), [&](double x, double y) {
        // x + y is at most 88 over the picture, so the shade runs diagonally from the upper left
        // to the lower right.
        int t = static_cast<int>((x + y) * 256 / 88);
        return mix(a.c(131), a.c(122), t, 256);
    }, 0, 0, 43, 43, 4);
    cv.paint(ellipse(22, 22, 17, 17), [&](double, double y) {
        return mix(a.c(86), a.c(81), static_cast<int>(y * 256 / 44), 256);
    }, 0, 0, 43, 43, 4);
    drawPiece(cv, a, k, 22, 7, 0.3, Look{false, true, 0, 0});
    return a.quantize(cv);
}

}  // namespace gen
