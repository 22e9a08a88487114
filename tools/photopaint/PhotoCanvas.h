#pragma once

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// A small toolkit for painting the photographs: colours as floats, smooth noise, signed
// distances for soft-edged shapes, a float canvas, and the reduction to the 216-colour
// cube of a 256-colour picture. Everything is deterministic, so a build paints the same
// pixels on every machine.
namespace zk::photopaint {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r / 255.0f, a.g * b.g / 255.0f, a.b * b.b / 255.0f}; }

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * Clamp01(t); }
// Adds light, as glowing things do: the colour scaled by its strength.
inline Rgb Glow(Rgb base, Rgb light, float strength) { return base + light * std::max(0.0f, strength); }
inline float Smooth(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}
// How much of a pixel a shape covers, from the signed distance of the pixel's centre
// (negative inside): a one-pixel soft edge.
inline float Cover(float distance) { return Clamp01(0.5f - distance); }
// A softer edge of the given width, for mist, glow and fur.
inline float Soft(float distance, float width) { return Clamp01(0.5f - distance / width); }

// A value in [0, 1) for each lattice point; the seed picks an independent pattern.
float Hash(int x, int y, uint32_t seed);
// Smooth value noise in [0, 1], one feature per unit.
float Noise(float x, float y, uint32_t seed);
// Fractal noise in [0, 1]: octaves of Noise at doubling frequency and halving weight.
float Fbm(float x, float y, int octaves, uint32_t seed);
// Noise with sharp creases (1 - |2n - 1|, summed): ridges, cracks, water streaks.
float Ridged(float x, float y, int octaves, uint32_t seed);

// Cellular noise: one feature point in each unit cell, jittered. f1 and f2 are the
// distances to the nearest and second-nearest points, (dx, dy) the offset from the nearest
// and id a number for it: lumps, locks of wool, pebbles.
struct CellHit {
    float f1, f2, dx, dy;
    uint32_t id;
};
CellHit Cells(float x, float y, uint32_t seed);

// Signed distances in pixels, negative inside.
float SdCircle(float x, float y, float cx, float cy, float r);
float SdEllipse(float x, float y, float cx, float cy, float rx, float ry);
float SdBox(float x, float y, float left, float top, float right, float bottom);
// A segment thickened to radius r (a capsule).
float SdSegment(float x, float y, float ax, float ay, float bx, float by, float r);
struct Point {
    float x, y;
};
float SdPolygon(float x, float y, const std::vector<Point>& polygon);

class Canvas {
public:
    Canvas(int width, int height, Rgb fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Rgb& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // Sets every pixel of the rectangle [left, right) x [top, bottom) (clipped to the
    // canvas) to shade(cx, cy, old), where (cx, cy) is the pixel's centre.
    template <class Shader>
    void Shade(int left, int top, int right, int bottom, Shader&& shade) {
        left = std::max(left, 0), top = std::max(top, 0);
        right = std::min(right, width_), bottom = std::min(bottom, height_);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                Rgb& c = at(x, y);
                c = shade(x + 0.5f, y + 0.5f, c);
            }
        }
    }
    template <class Shader>
    void Shade(Shader&& shade) {
        Shade(0, 0, width_, height_, shade);
    }

private:
    int width_, height_;
    std::vector<Rgb> pixels_;
};

// The last touch of every photograph: grain on each pixel (up to +-grain/2) and slow drifts
// of colour (up to +-tint per channel), as film has; light beyond white saturates.
void Film(Canvas& canvas, uint32_t seed, float grain, float tint);

// The canvas as it is, each channel rounded and clamped.
QImage ToImage(const Canvas& canvas);
// The canvas reduced to a palette of the cube colours it uses most, dithered onto it by
// error diffusion; the palette grows until about `colours` different colours show.
// Returns an 8-bit indexed picture.
QImage ToCube(const Canvas& canvas, int colours);
// At most maxColours (up to 256) different colours: the most used ones, gathered on a
// 5-bit grid, each pixel taking the nearest, without dithering. The most used exact colour
// of each grid cell stands for it, so flat areas keep their colour exactly. For drawn
// pictures with smooth edges, such as lettering. Returns an 8-bit indexed picture.
QImage LimitColours(const QImage& image, int maxColours);

}  // namespace zk::photopaint
