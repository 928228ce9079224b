#include "palette.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace gen {

uint8_t Palette::nearest(Color c) const {
    uint32_t key = (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    int best = -1;
    long bestDist = 0;
    for (int i = 0; i < 256; ++i) {
        if (!artwork[i]) continue;
        long dr = c.r - full[i].r, dg = c.g - full[i].g, db = c.b - full[i].b;
        long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (best < 0 || d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    cache_[key] = static_cast<uint8_t>(best);
    return static_cast<uint8_t>(best);
}

namespace {

void set(Palette& p, int i, int r, int g, int b, bool art) {
    if (i < 0 || i > 255 || r < 0 || r > 63 || g < 0 || g > 63 || b < 0 || b > 63)
        throw std::runtime_error("palette entry out of range: " + std::to_string(i));
    p.rgb[i * 3] = static_cast<uint8_t>(r);
    p.rgb[i * 3 + 1] = static_cast<uint8_t>(g);
    p.rgb[i * 3 + 2] = static_cast<uint8_t>(b);
    p.artwork[i] = art;
    p.full[i] = Color{widen(r), widen(g), widen(b)};
}

}  // namespace

// Lines of the definition ('#' starts a comment):
//   role  i r g b              a colour the program draws with by number; never used by artwork
//   art   i r g b              one artwork colour
//   ramp  first last  r g b  r g b [r g b]   artwork colours blended evenly through the points
Palette loadPalette(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    Palette p;
    std::array<bool, 256> defined{};
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        std::string kind;
        if (!(ls >> kind)) continue;
        auto fail = [&] {
            throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": bad line");
        };
        if (kind == "role" || kind == "art") {
            int i, r, g, b;
            if (!(ls >> i >> r >> g >> b)) fail();
            if (defined[i]) fail();
            set(p, i, r, g, b, kind == "art");
            defined[i] = true;
        } else if (kind == "ramp") {
            int first, last;
            if (!(ls >> first >> last) || last <= first) fail();
            int pts[3][3];
            int n = 0;
            while (n < 3 && (ls >> pts[n][0] >> pts[n][1] >> pts[n][2])) ++n;
            if (n < 2) fail();
            int steps = last - first;
            for (int i = 0; i <= steps; ++i) {
                // position along the polyline of n points, in units of 1/steps
                int seg = (n - 1) * i;
                int k = seg / steps;
                int rem = seg % steps;
                if (k >= n - 1) {
                    k = n - 2;
                    rem = steps;
                }
                int c[3];
                for (int j = 0; j < 3; ++j)
                    c[j] = (pts[k][j] * (steps - rem) + pts[k + 1][j] * rem + steps / 2) / steps;
                if (defined[first + i]) fail();
                set(p, first + i, c[0], c[1], c[2], true);
                defined[first + i] = true;
            }
        } else {
            fail();
        }
    }
    for (int i = 0; i < 256; ++i)
        if (!defined[i]) throw std::runtime_error(path + ": entry " + std::to_string(i) + " missing");
    return p;
}

}  // namespace gen
