#include "icon.h"

#include <filesystem>

#include "png.h"

namespace gen {

Canvas icon(const Art& a, int size) {
    Canvas cv(size, size);
    const double n = size, r = n * 0.16;  // corner radius
    Shape tile = unite({rectShape(r, 0, n - r, n), rectShape(0, r, n, n - r),
                        ellipse(r, r, r, r), ellipse(n - r, r, r, r), ellipse(r, n - r, r, r),
                        ellipse(n - r, n - r, r, r)});
    // The board's own square colours, light on the diagonal from the upper left.
    const Color light = a.c(38), dark = a.c(30);
    cv.paint(tile, [&](double x, double y) { return (x < n / 2) == (y < n / 2) ? light : dark; },
             0, 0, size - 1, size - 1);
    // The king fills most of the height; small icons get a bolder one.
    const double s = n * (size <= 16 ? 0.0092 : 0.0086);
    drawPiece(cv, a, Kind::King, n / 2, (n - 100 * s) / 2, s);
    return cv;
}

namespace {

// The icon's pixels as r, g, b, alpha bytes, rows from the top; a transparent pixel is black.
std::vector<uint8_t> rgbaOf(const Canvas& cv, int size) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Color c = cv.get(x, y);
            const int alpha = cv.alpha(x, y);
            rgba.insert(rgba.end(), {static_cast<uint8_t>(alpha ? c.r : 0),
                                     static_cast<uint8_t>(alpha ? c.g : 0),
                                     static_cast<uint8_t>(alpha ? c.b : 0),
                                     static_cast<uint8_t>(alpha)});
        }
    return rgba;
}

}  // namespace

void writeIcons(const Art& a, const std::string& dir) {
    for (int size : kIconSizes) {
        const std::string sub =
            dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::filesystem::create_directories(sub);
        writePng(sub + "/veldaro.png", size, size, rgbaOf(icon(a, size), size), true);
    }
}

std::vector<uint8_t> windowIconBytes(const Art& a) {
    return rgbaOf(icon(a, kWindowIconSize), kWindowIconSize);
}

}  // namespace gen
