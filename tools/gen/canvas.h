// True-colour drawing surfaces for the artwork, with anti-aliasing by supersampling, and the
// palette-indexed images that the picture files are made from.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace gen {

struct Color {
    int r = 0, g = 0, b = 0;  // 0..255
};

Color mix(Color a, Color b, int t, int of);  // a + (b - a) * t / of
Color scale(Color c, int num, int den);

// Deterministic trigonometry (plain IEEE operations only, so every machine agrees).
constexpr double kPi = 3.14159265358979323846;
double dsin(double x);
double dcos(double x);

// A point set of the plane given by a membership test; coordinates in pixels, pixel (x, y)
// covering [x, x + 1) x [y, y + 1).
using Shape = std::function<bool(double, double)>;
using Shader = std::function<Color(double, double)>;

struct Pt {
    double x, y;
};
Shape polygon(std::vector<Pt> pts);  // non-zero winding
Shape ellipse(double cx, double cy, double rx, double ry);
Shape rectShape(double x1, double y1, double x2, double y2);  // [x1, x2) x [y1, y2)
Shape unite(std::vector<Shape> parts);
Shape subtract(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
// Thick line from a to b with round ends.
Shape stroke(Pt a, Pt b, double width);
// Everything within `dist` of a shape (approximate, by sampling a ring of offsets).
Shape grow(Shape s, double dist);
Shape translate(Shape s, double dx, double dy);
// Maps the shape by x' = cx + (x - cx) * sx, y' = cy + (y - cy) * sy.
Shape scaleShape(Shape s, double cx, double cy, double sx, double sy);

// A shape sampled on a grid of samples x samples points per pixel over a pixel rectangle.
struct Mask {
    int x1 = 0, y1 = 0, w = 0, h = 0, samples = 1;  // w, h in pixels
    std::vector<uint8_t> bits;                        // (w * samples) x (h * samples)
    bool at(int sx, int sy) const {
        return sx >= 0 && sy >= 0 && sx < w * samples && sy < h * samples &&
               bits[size_t(sy) * w * samples + sx];
    }
};
Mask sampleMask(const Shape& s, int x1, int y1, int x2, int y2, int samples = 4);
// Every sample within `radius` pixels of the mask.
Mask dilate(const Mask& m, double radius);

class Canvas {
public:
    Canvas(int w = 0, int h = 0);
    int w() const { return w_; }
    int h() const { return h_; }
    Color get(int x, int y) const { return px_[y * w_ + x]; }
    int alpha(int x, int y) const { return a_[y * w_ + x]; }
    void set(int x, int y, Color c, int a = 255);
    void fill(Color c);
    void rect(int x1, int y1, int x2, int y2, Color c);  // inclusive corners, opaque
    // Paints the shape with the shader over the rectangle [x1, x2] x [y1, y2], with
    // samples x samples coverage samples per pixel.
    void paint(const Shape& s, const Shader& shader, int x1, int y1, int x2, int y2,
               int samples = 4);
    void paint(const Shape& s, Color c, int x1, int y1, int x2, int y2, int samples = 4);
    void paint(const Mask& m, const Shader& shader);
    void paint(const Mask& m, Color c);
    // Composites another canvas over this one with its top-left corner at (x, y).
    void draw(const Canvas& src, int x, int y);
    // Blends a colour into one pixel with coverage a/255.
    void blend(int x, int y, Color c, int a);

private:
    int w_, h_;
    std::vector<Color> px_;
    std::vector<uint8_t> a_;
};

// A picture as palette indices; -1 is transparent.
struct Image {
    int w = 0, h = 0;
    std::vector<int> px;
    Image() = default;
    Image(int w_, int h_, int v = -1) : w(w_), h(h_), px(size_t(w_) * h_, v) {}
    int get(int x, int y) const { return px[y * w + x]; }
    void set(int x, int y, int v) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[y * w + x] = v;
    }
    void rect(int x1, int y1, int x2, int y2, int v);
    // Copies the opaque pixels of src with its corner at (x, y).
    void draw(const Image& src, int x, int y);
    Image crop(int x, int y, int cw, int ch) const;
    int opaque() const;
};

}  // namespace gen
