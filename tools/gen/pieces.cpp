// The pieces: pixel-art grids for the board, and shaded shapes for the large pictures.
#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "art.h"

namespace gen {

namespace {

// These names are the keys of pieceGrids, so they must match the "piece <name>" headings in
// pieces.txt. loadArt checks them and boardPiece looks them up.
const char* kindName(Kind k) {
    switch (k) {
    case Kind::King: return "king";
    case Kind::Queen: return "queen";
    case Kind::Bishop: return "bishop";
    case Kind::Knight: return "knight";
    case Kind::Rook: return "rook";
    case Kind::Pawn: return "pawn";
    }
    return "";
}

// Piece code order within a colour: king, queen, bishop, knight, rook, pawn.
Kind kindOfCode(int code) { return kKinds[(code - 2) % 6]; }

// Colour indices of the board pieces (see art/palette.txt).
constexpr int kOutline = 48, kWhiteBody = 44, kWhiteShade = 45, kWhiteLit = 4;
constexpr int kBlackBody = 46, kBlackShade = 3, kBlackLit = 47;

// A shape given in design units (x centred on 0, y from 0 at the top to 100 at the foot),
// placed with its centre at cx, its top at `top`, `s` pixels to the unit.
Shape place(Shape d, double cx, double top, double s) {
    // Works backwards: a pixel is converted to design units and the design is asked about that
    // point. With cx 100, top 20 and s 0.5, pixel (110, 70) becomes (20, 100), a point at the
    // foot.
    return [=](double x, double y) { return d((x - cx) / s, (y - top) / s); };
}

Shape mirrorPoly(std::vector<Pt> half) {
    // half: points of the right side from top to bottom; mirrored to close the outline
    std::vector<Pt> pts = half;
    // Walking the half back from foot to top with x negated continues the outline where the right
    // side ended, so the polygon closes at the top without crossing itself.
    for (auto it = half.rbegin(); it != half.rend(); ++it) pts.push_back({-it->x, it->y});
    return polygon(pts);
}

// The common base of all six pieces. Its half-width of 36 is the widest point of any design, which
// drawPiece's 40-unit box relies on.
Shape foot() {
    return unite({mirrorPoly({{26, 78}, {28, 84}, {34, 88}, {36, 92}, {36, 98}, {34, 100}}),
                  ellipse(0, 79, 22, 3)});
}

// A body that widens from half-width w0 at y0 to w1 at y1 along a concave curve.
Shape flare(double y0, double w0, double y1, double w1) {
    // Squaring t keeps the body slim near the top and spreads it towards the foot. For flare(46,
    // 8, 80, 24) the midpoint t = 0.5 lies at y 63 with half-width 8 + 16 * 0.25 = 12, not 16.
    std::vector<Pt> half;
    for (int i = 0; i <= 8; ++i) {
        double t = i / 8.0;
        half.push_back({w0 + (w1 - w0) * t * t, y0 + (y1 - y0) * t});
    }
    return mirrorPoly(half);
}

// Each piece is a union of overlapping parts ending in foot(), so no gaps show between them. A new
// design should stay between y 0 and 100 and within 40 units of the centre, or drawPiece's box
// cuts it off.
Shape designShape(Kind k) {
    switch (k) {
    case Kind::Pawn:
        return unite({ellipse(0, 27, 13, 13), ellipse(0, 45, 17, 4.5), flare(46, 8, 80, 24),
                      foot()});
    case Kind::Rook: {
        // The two notches start at y 7, one unit above the tower's top at 8, so they open upwards
        // and leave three battlements.
        Shape top = subtract(rectShape(-25, 8, 25, 28),
                             unite({rectShape(-13, 7, -5, 17), rectShape(5, 7, 13, 17)}));
        return unite({top, mirrorPoly({{22, 27}, {22, 33}, {18, 34}, {21, 74}, {26, 80}}),
                      foot()});
    }
    case Kind::Bishop: {
        Shape mitre = unite({ellipse(0, 36, 16, 20), polygon({{-11, 24}, {11, 24}, {0, 11}})});
        return unite({ellipse(0, 8, 5, 5), mitre, ellipse(0, 58, 15, 4), flare(58, 8, 80, 23),
                      foot()});
    }
    case Kind::Queen: {
        // The outline alternates between five tips and the valleys between them. The balls added
        // below are centred one unit above each tip, so moving a tip means moving its ball too.
        std::vector<Pt> crown = {{-25, 14}, {-18, 32}, {-12, 9},  {-6, 31}, {0, 5},
                                 {6, 31},   {12, 9},   {18, 32},  {25, 14}, {18, 44},
                                 {-18, 44}};
        std::vector<Shape> parts = {polygon(crown), ellipse(0, 45, 19, 4.5),
                                    flare(46, 11, 80, 24), foot()};
        for (Pt p : std::vector<Pt>{{-25, 13}, {-12, 8}, {0, 4}, {12, 8}, {25, 13}})
            parts.push_back(ellipse(p.x, p.y, 4.2, 4.2));
        return unite(parts);
    }
    case Kind::King: {
        Shape cross = unite({rectShape(-3.5, 0, 3.5, 19), rectShape(-10, 5, 10, 11.5)});
        Shape crown = unite({polygon({{-24, 24}, {24, 24}, {15, 46}, {-15, 46}}),
                             ellipse(0, 26, 24, 8)});
        return unite({cross, crown, ellipse(0, 47, 18, 4.5), flare(48, 11, 80, 24), foot()});
    }
    case Kind::Knight: {
        // The only design without left-right symmetry, so it is given as a whole outline rather
        // than through mirrorPoly. The muzzle reaches x -32, so the knight faces left.
        Shape head = polygon({{-2, 4},   {4, 12},   {10, 6},   {16, 16},  {24, 26}, {29, 40},
                              {30, 56},  {27, 70},  {24, 80},  {-22, 80}, {-19, 68},
                              {-10, 56}, {-6, 48},  {-16, 47}, {-27, 44}, {-32, 38},
                              {-30, 30}, {-18, 18}, {-8, 10}});
        return unite({head, foot()});
    }
    }
    return {};
}

// Dark details painted over the body: eyes, slits, lines.
Shape designDetails(Kind k) {
    // The coordinates are the design units of designShape, so both must be placed with the same
    // cx, top and s to line up.
    switch (k) {
    case Kind::Bishop: return stroke({6, 22}, {-4, 40}, 3.2);
    case Kind::Knight:
        return unite({ellipse(-10, 24, 3.2, 2.6), ellipse(-27, 37, 1.8, 1.8),
                      stroke({2, 14}, {20, 38}, 1.6), stroke({6, 24}, {22, 52}, 1.6),
                      stroke({-5, 48}, {-9, 40}, 1.6)});
    case Kind::Rook: return unite({rectShape(-25, 27, 25, 29.5), rectShape(-26, 77, 26, 79)});
    case Kind::King:
    case Kind::Queen: return rectShape(-18, 43, 18, 45.5);
    case Kind::Pawn: return rectShape(-16, 44, 16, 45.5);
    }
    return {};
}

}  // namespace

// Gives the bare silhouette in pixels, without outline, shading or details.
Shape pieceShape(Kind k, double cx, double top, double s) {
    return place(designShape(k), cx, top, s);
}

// Paints from back to front: the widened silhouette in the edge colour, the shaded body over it,
// then the details. What remains visible of the first layer is the outline.
void drawPiece(Canvas& cv, const Art&, Kind k, double cx, double top, double s,
               const Look& look) {
    Shape body = pieceShape(k, cx, top, s);
    Shape details = place(designDetails(k), cx, top, s);
    // The outline is 2.2 design units wide but never under one pixel. At s 0.34 the product is
    // 0.748, so the minimum applies.
    double outline = std::max(1.0, s * 2.2);
    // The box that limits sampling and painting. 40 units cover the foot's 36 plus the outline's
    // 2.2, and 3 more pixels absorb the rounding.
    int x1 = static_cast<int>(cx - 40 * s) - 3, x2 = static_cast<int>(cx + 40 * s) + 3;
    int y1 = static_cast<int>(top) - 3, y2 = static_cast<int>(top + 100 * s) + 3;
    // Black pieces get an edge lighter than their body, since a dark one would vanish against it.
    // Gold is tested last and overrides either choice.
    Color edge = look.black ? Color{110, 100, 90} : Color{10, 8, 6};
    if (look.gold) edge = Color{40, 22, 4};
    // The silhouette is sampled once and used for both outline and body, so their edges agree.
    Mask bodyMask = sampleMask(body, x1, y1, x2, y2);
    cv.paint(dilate(bodyMask, outline), edge);
    // light from the upper left: brightness from the horizontal position and the height
    Color lit, mid, dark;
    if (look.gold) {
        lit = {255, 238, 150};
        mid = {214, 158, 40};
        dark = {110, 64, 10};
    } else if (look.black) {
        lit = {120, 112, 118};
        mid = {48, 44, 50};
        dark = {12, 10, 14};
    } else {
        lit = {255, 254, 246};
        mid = {226, 214, 190};
        dark = {128, 112, 92};
    }
    // t runs from 0 (lit) through 0.5 (mid) to 1 (dark). The upper left gives 0.45 - 0.45 = 0, the
    // right side at the foot gives 1.05, and the clamp keeps the mix weights in range.
    Shader shade = [=](double x, double y) {
        double u = (x - cx) / (30 * s);   // -1 left .. 1 right
        double v = (y - top) / (100 * s); // 0 top .. 1 foot
        double t = 0.45 + 0.45 * u + 0.15 * v;
        t = std::clamp(t, 0.0, 1.0);
        Color col = t < 0.5 ? mix(lit, mid, static_cast<int>(t * 2 * 256), 256)
                            : mix(mid, dark, static_cast<int>((t - 0.5) * 2 * 256), 256);
        if (look.shine > 0) {
            // A slanted band of light: d is the distance in design units from its middle, and
            // beyond 7 units it has no effect. Dividing by 315 holds the glint back: shine 210 at
            // d 3.5 gives w 105, one third of the highlight colour.
            double d = (x - cx) / s + (y - top) / s * 0.5 - look.shinePos;
            if (d > -7 && d < 7) {
                int w = static_cast<int>(look.shine * (7 - (d < 0 ? -d : d)) / 7);
                col = mix(col, Color{255, 255, 240}, w, 255 + 60);
            }
        }
        return col;
    };
    cv.paint(bodyMask, shade);
    cv.paint(details, look.black ? Color{130, 120, 110} : edge, x1, y1, x2, y2);
}

// Codes 2 to 7 are black and 8 to 13 white, in the same order of kinds. Code 11 gives (11 - 2) % 6
// = 3, the white knight.
Image boardPiece(const Art& a, int code) {
    if (code < 2 || code > 13) throw std::runtime_error("no piece code " + std::to_string(code));
    bool black = code < 8;
    const auto& grid = a.pieceGrids.at(kindName(kindOfCode(code)));
    Image img(22, 22);
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 22; ++x) {
            // Characters other than o, w, s and h leave the pixel at -1, the value quantizeOver
            // gives to fully transparent pixels.
            int v = -1;
            switch (grid[y][x]) {
            case 'o': v = kOutline; break;
            case 'w': v = black ? kBlackBody : kWhiteBody; break;
            case 's': v = black ? kBlackShade : kWhiteShade; break;
            case 'h': v = black ? kBlackLit : kWhiteLit; break;
            default: break;
            }
            img.set(x, y, v);
        }
    return img;
}

// Turns full colour into palette numbers, using only entries marked as artwork. Pixels less than
// half opaque are skipped and keep the value a new Image starts with.
Image Art::quantize(const Canvas& cv, bool dither) const {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    Image img(cv.w(), cv.h());
    for (int y = 0; y < cv.h(); ++y)
        for (int x = 0; x < cv.w(); ++x) {
            if (cv.alpha(x, y) < 128) continue;
            Color col = cv.get(x, y);
            if (dither) {
                // The offset runs from -8 to 7 in a pattern repeating every 4 pixels, so
                // neighbouring pixels of a smooth gradient fall to different entries and the steps
                // between colours break up. The clamp matters near black and white.
                int d = bayer[y & 3][x & 3] - 8;
                col = Color{std::clamp(col.r + d, 0, 255), std::clamp(col.g + d, 0, 255),
                            std::clamp(col.b + d, 0, 255)};
            }
            img.set(x, y, pal.nearest(col));
        }
    return img;
}

// Soft edges have no counterpart in a palette picture, so the sprite is first blended onto the
// part of the background it will cover, whose corner is (x, y), and the result is quantized.
Image Art::quantizeOver(const Canvas& sprite, const Canvas& background, int x, int y,
                        bool dither) const {
    Canvas comp(sprite.w(), sprite.h());
    for (int j = 0; j < sprite.h(); ++j)
        for (int i = 0; i < sprite.w(); ++i) {
            int bx = x + i, by = y + j;
            if (bx >= 0 && by >= 0 && bx < background.w() && by < background.h())
                comp.set(i, j, background.get(bx, by));
            comp.blend(i, j, sprite.get(i, j), sprite.alpha(i, j));
        }
    Image img = quantize(comp, dither);
    // Only pixels with no coverage at all are cleared again. Faint edge pixels keep their blended
    // colour, which therefore matches only the background and position given here.
    for (int j = 0; j < sprite.h(); ++j)
        for (int i = 0; i < sprite.w(); ++i)
            if (sprite.alpha(i, j) == 0) img.set(i, j, -1);
    return img;
}

// Reads the palette, the font and the piece grids, and throws on the first problem, so callers get
// a complete Art or none.
Art loadArt(const std::string& dir) {
    Art a;
    a.pal = loadPalette(dir + "/palette.txt");
    a.font = loadFont(dir + "/font8.txt");
    std::ifstream in(dir + "/pieces.txt");
    if (!in) throw std::runtime_error("cannot read pieces.txt");
    std::string line, cur;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("piece ", 0) == 0) {
            // The rest of the line is the name exactly as written. A misspelt heading or a
            // trailing space creates a separate grid, and the check at the end then reports the
            // real name as missing.
            cur = line.substr(6);
            continue;
        }
        // Catches rows before the first heading and rows of the wrong width.
        if (cur.empty() || line.size() != 22) throw std::runtime_error("bad piece row: " + line);
        a.pieceGrids[cur].push_back(line);
    }
    // boardPiece indexes 22 rows of 22 characters without checks of its own, so every kind must be
    // complete here. A heading used twice appends to the same grid and fails the row count.
    for (Kind k : kKinds) {
        auto it = a.pieceGrids.find(kindName(k));
        if (it == a.pieceGrids.end() || it->second.size() != 22)
            throw std::runtime_error(std::string("piece grid missing or not 22 rows: ") +
                                     kindName(k));
    }
    return a;
}

}  // namespace gen
