/*
 * Rasterises shapes given as membership tests into true-colour pixels with coverage, and holds the
 * basic operations on palette images. Shapes are closures that wrap one another, so a combined
 * shape costs a call for each part at each sample point. Painting counts the samples inside a
 * shape per pixel and passes the share to blend, which does the compositing; a Mask stores those
 * samples so they can be widened or painted again without asking the shape. Colour arithmetic is
 * in integers.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace gen {

// The division cuts towards zero: from 10 to 20 at 64 of 256 gives 12. t is not clamped, so values
// outside 0 to of run past the two colours.
Color mix(Color a, Color b, int t, int of) {
    return Color{a.r + (b.r - a.r) * t / of, a.g + (b.g - a.g) * t / of,
                 a.b + (b.b - a.b) * t / of};
}

// Clamping allows factors above one: 200 * 3 / 2 is 300 and becomes 255.
Color scale(Color c, int num, int den) {
    auto f = [&](int v) { return std::clamp(v * num / den, 0, 255); };
    return Color{f(c.r), f(c.g), f(c.b)};
}

double dsin(double x) {
    // reduce to [-pi, pi], then to [-pi/2, pi/2], then a Taylor series
    double twoPi = 2 * kPi;
    // The cast cuts towards zero, so the remainder keeps the sign of x and lies within one full
    // turn; a single correction either way then brings it into [-pi, pi]. For x = 7, k is 1 and
    // about 0.717 remains.
    long k = static_cast<long>(x / twoPi);
    x -= k * twoPi;
    if (x > kPi) x -= twoPi;
    if (x < -kPi) x += twoPi;
    // sin(pi - x) equals sin(x), so the outer quarters fold inwards. The small range is what lets
    // so few terms reach double precision.
    if (x > kPi / 2) x = kPi - x;
    if (x < -kPi / 2) x = -kPi - x;
    double x2 = x * x, term = x, sum = x;
    for (int n = 1; n < 12; ++n) {
        // Each term comes from the one before, which avoids separate powers and factorials. The
        // last is in x to the 23rd.
        term = -term * x2 / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

double dcos(double x) { return dsin(x + kPi / 2); }

Shape polygon(std::vector<Pt> pts) {
    return [pts = std::move(pts)](double x, double y) {
        int wind = 0;
        size_t n = pts.size();
        for (size_t i = 0; i < n; ++i) {
            const Pt& a = pts[i];
            const Pt& b = pts[(i + 1) % n];
            // Counts edges crossing the height y, upwards as +1 and downwards as -1, if the point
            // lies on the proper side of the edge. One end of the height range is included and the
            // other is not, so a corner shared by two edges is not counted twice and level edges
            // are ignored.
            if (a.y <= y) {
                if (b.y > y && (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y) > 0) ++wind;
            } else if (b.y <= y && (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y) < 0) {
                --wind;
            }
        }
        return wind != 0;
    };
}

Shape ellipse(double cx, double cy, double rx, double ry) {
    return [=](double x, double y) {
        double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
}

Shape rectShape(double x1, double y1, double x2, double y2) {
    return [=](double x, double y) { return x >= x1 && x < x2 && y >= y1 && y < y2; };
}

Shape unite(std::vector<Shape> parts) {
    return [parts = std::move(parts)](double x, double y) {
        for (const auto& p : parts)
            if (p(x, y)) return true;
        return false;
    };
}

Shape subtract(Shape a, Shape b) {
    return [=](double x, double y) { return a(x, y) && !b(x, y); };
}

Shape intersect(Shape a, Shape b) {
    return [=](double x, double y) { return a(x, y) && b(x, y); };
}

// Measures the distance to the nearest point of the segment. Clamping t to its ends is what makes
// the caps round; when a equals b the result is a disc.
Shape stroke(Pt a, Pt b, double width) {
    double r = width / 2;
    return [=](double x, double y) {
        double vx = b.x - a.x, vy = b.y - a.y;
        double len2 = vx * vx + vy * vy;
        double t = len2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        double dx = a.x + t * vx - x, dy = a.y + t * vy - y;
        return dx * dx + dy * dy <= r * r;
    };
}

// Tests 16 directions at the full distance and at half of it; the inner ring catches thin parts
// that the outer one would step over. A point outside costs up to 33 calls of s, and nested calls
// multiply that.
Shape grow(Shape s, double dist) {
    std::vector<Pt> ring;
    for (int i = 0; i < 16; ++i) {
        double a = i * kPi / 8;
        ring.push_back({dist * dcos(a), dist * dsin(a)});
        ring.push_back({dist * 0.5 * dcos(a), dist * 0.5 * dsin(a)});
    }
    return [=](double x, double y) {
        if (s(x, y)) return true;
        for (const Pt& o : ring)
            if (s(x + o.x, y + o.y)) return true;
        return false;
    };
}

// The point is moved back instead of the shape forwards, which is why the offset is subtracted.
Shape translate(Shape s, double dx, double dy) {
    return [=](double x, double y) { return s(x - dx, y - dy); };
}

// The point is mapped backwards, so the factors divide and must not be zero.
Shape scaleShape(Shape s, double cx, double cy, double sx, double sy) {
    return [=](double x, double y) { return s(cx + (x - cx) / sx, cy + (y - cy) / sy); };
}

// A new canvas is black with zero coverage, that is, fully transparent.
Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * h), a_(size_t(w) * h, 0) {}

// Replaces the colour and coverage without mixing. Points outside are ignored here, whereas get
// and alpha expect valid coordinates.
void Canvas::set(int x, int y, Color c, int a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[y * w_ + x] = c;
    a_[y * w_ + x] = static_cast<uint8_t>(a);
}

void Canvas::fill(Color c) {
    std::fill(px_.begin(), px_.end(), c);
    std::fill(a_.begin(), a_.end(), 255);
}

void Canvas::rect(int x1, int y1, int x2, int y2, Color c) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) set(x, y, c);
}

void Canvas::blend(int x, int y, Color c, int a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    size_t i = size_t(y) * w_ + x;
    if (a >= 255) {
        px_[i] = c;
        a_[i] = 255;
        return;
    }
    int da = a_[i];
    // "over" compositing with integer arithmetic
    int outA = a + da * (255 - a) / 255;
    if (outA == 0) return;
    // Colours are stored unweighted, hence the division by outA: on a bare pixel the new colour is
    // kept in full and only the coverage is partial. Colour 200 at a = 128 over an opaque 100
    // gives (25600 + 12700) / 255 = 150.
    auto ch = [&](int s, int d) { return (s * a + d * da * (255 - a) / 255) / outA; };
    px_[i] = Color{ch(c.r, px_[i].r), ch(c.g, px_[i].g), ch(c.b, px_[i].b)};
    a_[i] = static_cast<uint8_t>(outA);
}

void Canvas::paint(const Shape& s, const Shader& shader, int x1, int y1, int x2, int y2,
                   int samples) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, w_ - 1);
    y2 = std::min(y2, h_ - 1);
    int total = samples * samples;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            int hit = 0;
            for (int j = 0; j < samples; ++j)
                for (int i = 0; i < samples; ++i)
                    if (s(x + (i + 0.5) / samples, y + (j + 0.5) / samples)) ++hit;
            if (hit == 0) continue;
            // The shader runs once per pixel, at its centre, even if only a corner is covered, so
            // it must accept points slightly outside the shape. With 3 x 3 samples, 5 hits give
            // coverage 5 * 255 / 9 = 141, and all 9 give exactly 255.
            blend(x, y, shader(x + 0.5, y + 0.5), hit * 255 / total);
        }
}

void Canvas::paint(const Shape& s, Color c, int x1, int y1, int x2, int y2, int samples) {
    paint(s, [c](double, double) { return c; }, x1, y1, x2, y2, samples);
}

// Gives the same coverage as painting the sampled shape directly. The mask may reach beyond the
// canvas, since blend drops those pixels.
void Canvas::paint(const Mask& m, const Shader& shader) {
    int S = m.samples, total = S * S;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            int hit = 0;
            for (int j = 0; j < S; ++j)
                for (int i = 0; i < S; ++i) hit += m.bits[size_t(y * S + j) * m.w * S + x * S + i];
            if (hit == 0) continue;
            blend(m.x1 + x, m.y1 + y, shader(m.x1 + x + 0.5, m.y1 + y + 0.5), hit * 255 / total);
        }
}

void Canvas::paint(const Mask& m, Color c) {
    paint(m, [c](double, double) { return c; });
}

// The corners are inclusive, hence the + 1 in the sizes. Samples sit at the centres of their
// cells, at the same points paint uses.
Mask sampleMask(const Shape& s, int x1, int y1, int x2, int y2, int samples) {
    Mask m;
    m.x1 = x1;
    m.y1 = y1;
    m.w = x2 - x1 + 1;
    m.h = y2 - y1 + 1;
    m.samples = samples;
    int W = m.w * samples, H = m.h * samples;
    m.bits.assign(size_t(W) * H, 0);
    for (int sy = 0; sy < H; ++sy)
        for (int sx = 0; sx < W; ++sx)
            m.bits[size_t(sy) * W + sx] =
                s(x1 + (sx + 0.5) / samples, y1 + (sy + 0.5) / samples) ? 1 : 0;
    return m;
}

// Widens the mask by a disc, taken row by row as horizontal runs. The result keeps the rectangle
// of m, so growth stops at its border; the caller has to sample with a margin of at least the
// radius. The radius is cut to whole samples.
Mask dilate(const Mask& m, double radius) {
    int S = m.samples, W = m.w * S, H = m.h * S;
    int R = static_cast<int>(radius * S);
    // prefix sums of every row, so "any sample set in a run" is one subtraction
    std::vector<int> pre(size_t(W + 1) * H, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            pre[size_t(y) * (W + 1) + x + 1] = pre[size_t(y) * (W + 1) + x] + m.bits[size_t(y) * W + x];
    // Half the width of the disc at each row offset d. For radius 1 at 4 samples, R is 4: the
    // middle row reaches 4 samples to each side, row 3 reaches 2 and row 4 only its own column.
    std::vector<int> half(2 * R + 1);
    for (int d = -R; d <= R; ++d) {
        int hw = 0;
        while ((hw + 1) * (hw + 1) + d * d <= R * R) ++hw;
        half[d + R] = hw;
    }
    Mask out = m;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Set samples are already in the copy. Reading from m and writing to out keeps new
            // samples from spreading further.
            if (m.bits[size_t(y) * W + x]) continue;
            bool hit = false;
            for (int d = -R; d <= R && !hit; ++d) {
                int yy = y + d;
                if (yy < 0 || yy >= H) continue;
                int a = std::max(0, x - half[d + R]), b = std::min(W - 1, x + half[d + R]);
                // The prefix sums are exclusive, so the count from a to b inclusive is entry b + 1
                // minus entry a.
                hit = pre[size_t(yy) * (W + 1) + b + 1] - pre[size_t(yy) * (W + 1) + a] > 0;
            }
            out.bits[size_t(y) * W + x] = hit;
        }
    return out;
}

// The source's coverage serves as the blending weight, so soft edges stay soft and bare pixels
// change nothing.
void Canvas::draw(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.h(); ++j)
        for (int i = 0; i < src.w(); ++i) blend(x + i, y + j, src.get(i, j), src.alpha(i, j));
}

void Image::rect(int x1, int y1, int x2, int y2, int v) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) set(x, y, v);
}

void Image::draw(const Image& src, int x, int y) {
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i)
            if (src.get(i, j) >= 0) set(x + i, y + j, src.get(i, j));
}

// Parts of the rectangle outside the picture stay transparent, so the result always has the
// requested size.
Image Image::crop(int x, int y, int cw, int ch) const {
    Image out(cw, ch);
    for (int j = 0; j < ch; ++j)
        for (int i = 0; i < cw; ++i)
            if (x + i >= 0 && y + j >= 0 && x + i < w && y + j < h)
                out.px[j * cw + i] = get(x + i, y + j);
    return out;
}

// Counts index 0 as opaque; only negative values are transparent.
int Image::opaque() const {
    return static_cast<int>(std::count_if(px.begin(), px.end(), [](int v) { return v >= 0; }));
}

}  // namespace gen
