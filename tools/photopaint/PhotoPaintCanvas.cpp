/*
 * Builds noise and signed distances from plain arithmetic, and turns a finished float canvas into
 * 8-bit pictures. The noise functions rest on Hash, which depends on nothing but its arguments, so
 * a repeated call gives the same value; Film draws its grain from Hash and its colour drifts from
 * Fbm. ToCube ranks the cube colours by votes, dithers with Diffuse and tries again with a larger
 * palette if too few colours show. LimitColours ranks exact colours instead and maps each one
 * through Nearest. Both finish in Indexed, which drops unused palette entries.
 */
#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

#include "tools/photopaint/PhotoCanvas.h"

namespace zk::photopaint {

// Unsigned arithmetic wraps, so negative coordinates hash as well as positive ones. The shifts and
// multiplications spread each input bit over the word; neighbouring points would otherwise get
// related values.
float Hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // A float holds 24 bits exactly, so the top 24 are kept: the largest result is
    // 16777215/16777216, and rounding can never lift it to 1.
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

float Noise(float x, float y, uint32_t seed) {
    // Floor, not a bare cast, keeps the fraction in range below zero: -0.3 lies in cell -1 at 0.7,
    // where a cast would give cell 0 at -0.3.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = x - fx, ty = y - fy;
    // Quintic easing keeps the slope continuous across cells: no visible grid.
    const float ux = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    const float uy = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    const float c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    // Bilinear blend, multiplied out. At ux = uy = 1 the terms cancel down to d, and with both 0
    // only a is left, so adjoining cells agree along their shared edge.
    return a + (b - a) * ux + (c - a) * uy + (a - b - c + d) * ux * uy;
}

// The matrix (1.6, -1.2; 1.2, 1.6) turns the point and also doubles its length, which gives the
// doubling of frequency. At least one octave is needed, or the final division is 0/0.
float Fbm(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += Noise(x, y, seed + static_cast<uint32_t>(i) * 101u) * weight;
        total += weight;
        // Each octave is turned a little, so the lattices do not line up.
        const float nx = x * 1.6f - y * 1.2f, ny = x * 1.2f + y * 1.6f;
        // The shift moves the origin, which turning and scaling alone would leave on a lattice
        // point in every octave.
        x = nx + 17.3f, y = ny + 5.1f;
        weight *= 0.5f;
    }
    // Dividing by the weights used keeps the result in [0, 1] for any number of octaves: two give
    // 1 + 0.5 = 1.5.
    return sum / total;
}

float Ridged(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        const float n = 1 - std::abs(2 * Noise(x, y, seed + static_cast<uint32_t>(i) * 131u) - 1);
        // The fold peaks at 1 where the noise crosses 0.5; squaring narrows the crest. Noise of
        // 0.3 folds to 0.6 and adds 0.36 times the weight.
        sum += n * n * weight;
        total += weight;
        const float nx = x * 1.6f - y * 1.2f, ny = x * 1.2f + y * 1.6f;
        x = nx + 31.7f, y = ny + 11.9f;
        weight *= 0.5f;
    }
    return sum / total;
}

CellHit Cells(float x, float y, uint32_t seed) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    CellHit hit{1e9f, 1e9f, 0, 0, 0};
    for (int j = iy - 1; j <= iy + 1; ++j) {
        for (int i = ix - 1; i <= ix + 1; ++i) {
            // The second seed makes the vertical jitter independent; with one seed both offsets
            // would be equal and each point would sit on its cell's diagonal.
            const float px = static_cast<float>(i) + Hash(i, j, seed), py = static_cast<float>(j) + Hash(i, j, seed + 1);
            const float d = std::hypot(x - px, y - py);
            if (d < hit.f1) {
                // The old nearest must become the second-nearest before hit is overwritten, as the
                // new value reads hit.f2 back.
                hit.f2 = hit.f1;
                hit = {d, hit.f2, x - px, y - py, static_cast<uint32_t>(i * 73856093 ^ j * 19349663)};
            } else if (d < hit.f2) {
                hit.f2 = d;
            }
        }
    }
    return hit;
}

float SdCircle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// An estimate, not the exact distance: the scaled radius k0 less 1, divided by how fast it
// changes. It is zero on the outline and exact along the axes: with radii 10 and 5, the point 20
// right of the centre gives 2 * 1 / 0.2 = 10. Both radii must be positive.
float SdEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float px = (x - cx) / rx, py = (y - cy) / ry;
    const float k0 = std::hypot(px, py);
    const float k1 = std::hypot(px / rx, py / ry);
    // At the centre the quotient would be 0/0; the shorter radius is the true depth there.
    if (k1 == 0) return -std::min(rx, ry);
    return k0 * (k0 - 1) / k1;
}

float SdBox(float x, float y, float left, float top, float right, float bottom) {
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    const float dx = std::abs(x - cx) - (right - left) / 2, dy = std::abs(y - cy) - (bottom - top) / 2;
    // Outside, the first term measures to the nearest side or corner; inside it is 0 and the
    // second gives the depth below the nearest side. For a box from 0 to 10 both ways, (13, 14)
    // gives hypot(3, 4) = 5 and (5, 8) gives -2.
    return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
}

float SdSegment(float x, float y, float ax, float ay, float bx, float by, float r) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    // The nearest point's place along the segment, from 0 at a to 1 at b. Clamping rounds the
    // ends; a segment of no length becomes a circle about a.
    const float h = len2 > 0 ? Clamp01((px * dx + py * dy) / len2) : 0;
    return std::hypot(px - dx * h, py - dy * h) - r;
}

// Takes the smallest squared distance to an edge, with one root at the end, and finds the inside
// by counting the edges that a horizontal ray crosses. The vertices may run either way round;
// there must be at least one.
float SdPolygon(float x, float y, const std::vector<Point>& polygon) {
    const size_t n = polygon.size();
    float d = (x - polygon[0].x) * (x - polygon[0].x) + (y - polygon[0].y) * (y - polygon[0].y);
    float sign = 1;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const float ex = polygon[j].x - polygon[i].x, ey = polygon[j].y - polygon[i].y;
        const float wx = x - polygon[i].x, wy = y - polygon[i].y;
        const float h = Clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
        const float bx = wx - ex * h, by = wy - ey * h;
        d = std::min(d, bx * bx + by * by);
        // One end of each edge counts and the other does not (>= against <), so a ray through a
        // shared vertex does not count the same crossing twice.
        const bool c1 = y >= polygon[i].y, c2 = y < polygon[j].y, c3 = ex * wy > ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

namespace {

int Channel(float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

constexpr int kLevels = 6;  // 0, 51, 102, 153, 204, 255
// The index is 36 * red + 6 * green + blue in levels 0 to 5: 100 is levels 2, 4, 4, hence (102,
// 204, 204). ToCube builds its indices in the same order.
Rgb CubeColour(int index) {
    return {static_cast<float>(index / 36 * 51), static_cast<float>(index / 6 % 6 * 51), static_cast<float>(index % 6 * 51)};
}

// Green counts most and blue least, roughly as the eye weighs them.
float Distance(const Rgb& a, const Rgb& b) {
    const Rgb d = a - b;
    return 3 * d.r * d.r + 4 * d.g * d.g + 2 * d.b * d.b;
}

// The palette must not be empty. On a tie the earlier entry wins, which in the palettes built here
// is the more used colour.
int Nearest(const Rgb& c, const std::vector<Rgb>& palette) {
    int best = 0;
    float bestDistance = Distance(c, palette[0]);
    for (int i = 1; i < static_cast<int>(palette.size()); ++i) {
        const float d = Distance(c, palette[static_cast<size_t>(i)]);
        if (d < bestDistance) bestDistance = d, best = i;
    }
    return best;
}

// Floyd-Steinberg, serpentine; returns the palette index of each pixel.
std::vector<uint8_t> Diffuse(const Canvas& canvas, const std::vector<Rgb>& palette) {
    const int w = canvas.width(), h = canvas.height();
    std::vector<uint8_t> indices(static_cast<size_t>(w) * h);
    // Error rows have a spare cell at each end, hence the + 1 in every index: error pushed past
    // the picture's edge lands there and needs no test.
    std::vector<Rgb> current(static_cast<size_t>(w) + 2), next(static_cast<size_t>(w) + 2);
    for (int y = 0; y < h; ++y) {
        // After the swap this buffer still holds the errors of the row just finished.
        std::fill(next.begin(), next.end(), Rgb{});
        const bool forward = y % 2 == 0;
        // Alternate rows run backwards, so the error does not always drift the same way and draw
        // slanting streaks.
        const int step = forward ? 1 : -1;
        for (int i = 0; i < w; ++i) {
            const int x = forward ? i : w - 1 - i;
            Rgb value = canvas.at(x, y) + current[static_cast<size_t>(x) + 1];
            // Bounded error keeps a run of clipped colour from smearing far.
            value = {std::clamp(value.r, -48.0f, 303.0f), std::clamp(value.g, -48.0f, 303.0f), std::clamp(value.b, -48.0f, 303.0f)};
            const int index = Nearest(value, palette);
            indices[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(index);
            // The error includes what earlier pixels passed on. The shares 7, 3, 5 and 1
            // sixteenths add up to the whole, which preserves the average colour away from the
            // edges and the clamp.
            const Rgb error = value - palette[static_cast<size_t>(index)];
            current[static_cast<size_t>(x + step) + 1] = current[static_cast<size_t>(x + step) + 1] + error * (7 / 16.0f);
            next[static_cast<size_t>(x - step) + 1] = next[static_cast<size_t>(x - step) + 1] + error * (3 / 16.0f);
            next[static_cast<size_t>(x) + 1] = next[static_cast<size_t>(x) + 1] + error * (5 / 16.0f);
            next[static_cast<size_t>(x + step) + 1] = next[static_cast<size_t>(x + step) + 1] + error * (1 / 16.0f);
        }
        std::swap(current, next);
    }
    return indices;
}

QImage Indexed(int w, int h, const std::vector<uint8_t>& indices, const std::vector<QRgb>& table) {
    // Only the entries in use go into the colour table.
    std::vector<int> remap(table.size(), -1);
    QList<QRgb> used;
    for (uint8_t i : indices) {
        // Entries are numbered in order of first appearance, and the pixels are rewritten through
        // remap to match. Each index must lie within the table.
        if (remap[i] < 0) remap[i] = static_cast<int>(used.size()), used.push_back(table[i]);
    }
    QImage image(w, h, QImage::Format_Indexed8);
    image.setColorTable(used);
    for (int y = 0; y < h; ++y) {
        // Rows are addressed one by one because QImage pads them to four bytes: 297 pixels take
        // 300.
        uchar* line = image.scanLine(y);
        for (int x = 0; x < w; ++x) line[x] = static_cast<uchar>(remap[indices[static_cast<size_t>(y) * w + x]]);
    }
    return image;
}

}  // namespace

void Film(Canvas& canvas, uint32_t seed, float grain, float tint) {
    canvas.Shade([&](float x, float y, Rgb c) {
        // The same grain goes to all three channels, so it changes brightness and not hue. Casting
        // the pixel's centre gives back its whole coordinates.
        const float n = (Hash(static_cast<int>(x), static_cast<int>(y), seed) - 0.5f) * grain;
        const float r = (Fbm(x / 40, y / 40, 2, seed + 1) - 0.5f) * 2 * tint, b = (Fbm(x / 40, y / 40, 2, seed + 2) - 0.5f) * 2 * tint;
        auto clamp = [](float v) { return std::clamp(v, 0.0f, 255.0f); };
        // Green moves against red and blue by half their sum, so it too stays within tint: drifts
        // of +4 and +4 take 4 from green.
        return Rgb{clamp(c.r + n + r), clamp(c.g + n - 0.5f * (r + b)), clamp(c.b + n + b)};
    });
}

QImage ToImage(const Canvas& canvas) {
    QImage image(canvas.width(), canvas.height(), QImage::Format_RGB32);
    for (int y = 0; y < canvas.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb& c = canvas.at(x, y);
            line[x] = qRgb(Channel(c.r), Channel(c.g), Channel(c.b));
        }
    }
    return image;
}

// Colours must be from 1 to 216, so that the search below runs at least once with a palette. It is
// a target, not a strict limit.
QImage ToCube(const Canvas& canvas, int colours) {
    // Each pixel votes for the eight cube colours around it, by how near it lies to
    // each: the colours that dithering would mix it from.
    std::array<float, kLevels * kLevels * kLevels> counts{};
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb& c = canvas.at(x, y);
            int low[3];
            float up[3];
            const float channels[3] = {c.r, c.g, c.b};
            for (int i = 0; i < 3; ++i) {
                const float v = std::clamp(channels[i], 0.0f, 255.0f) / 51.0f;
                // The cap leaves room for a level above: 255 gives low 4 and up 1, not a sixth
                // step outside the cube. A channel of 120 gives low 2 and up 0.35, so about 65%
                // goes to 102 and 35% to 153.
                low[i] = std::min(static_cast<int>(v), kLevels - 2);
                up[i] = v - static_cast<float>(low[i]);
            }
            for (int corner = 0; corner < 8; ++corner) {
                float weight = 1;
                int index = 0;
                for (int i = 0; i < 3; ++i) {
                    const bool high = (corner >> i) & 1;
                    // The eight weights sum to 1, so each pixel has one vote in total.
                    weight *= high ? up[i] : 1 - up[i];
                    index = index * kLevels + low[i] + (high ? 1 : 0);
                }
                counts[static_cast<size_t>(index)] += weight;
            }
        }
    }
    std::array<int, counts.size()> order{};
    std::iota(order.begin(), order.end(), 0);
    // A stable sort leaves equal counts in cube order, so the palette does not depend on the
    // library's sorting method.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return counts[static_cast<size_t>(a)] > counts[static_cast<size_t>(b)]; });

    // Some palette entries may go unused once dithered; widen the palette until about
    // the wanted number show.
    std::vector<uint8_t> indices;
    std::vector<Rgb> palette;
    for (int size = colours; size <= static_cast<int>(order.size()); ++size) {
        palette.clear();
        for (int i = 0; i < size; ++i) palette.push_back(CubeColour(order[static_cast<size_t>(i)]));
        // Dithered afresh each round, since one more palette entry changes the errors passed on
        // everywhere.
        indices = Diffuse(canvas, palette);
        std::vector<bool> seen(palette.size());
        int used = 0;
        for (uint8_t i : indices) used += seen[i] ? 0 : (seen[i] = true, 1);
        // Growth stops when the next colour has no more than half a pixel's vote; the size test
        // comes first and guards the read of order.
        const bool more = size < static_cast<int>(order.size()) && counts[static_cast<size_t>(order[static_cast<size_t>(size)])] > 0.5f;
        if (used >= colours - 2 || !more) break;
    }
    std::vector<QRgb> table;
    for (const Rgb& c : palette) table.push_back(qRgb(Channel(c.r), Channel(c.g), Channel(c.b)));
    return Indexed(canvas.width(), canvas.height(), indices, table);
}

// maxColours must be from 1 to 256: Nearest needs an entry, and the indices are bytes.
QImage LimitColours(const QImage& source, int maxColours) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    // Colours are gathered in bins of a 5-bit grid; each bin is represented by its most
    // used exact colour, so that flat areas keep their colour exactly.
    std::unordered_map<QRgb, int> exact;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Alpha is forced to opaque so that equal colours share one key; the lookup at the end
        // must use the same mask to find it.
        for (int x = 0; x < w; ++x) ++exact[line[x] | 0xff000000u];
    }
    struct Bin {
        int count = 0, bestCount = 0;
        QRgb best = 0;
    };
    std::vector<Bin> bins(32 * 32 * 32);
    auto binOf = [](QRgb c) { return (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3; };
    for (const auto& [colour, count] : exact) {
        Bin& bin = bins[static_cast<size_t>(binOf(colour))];
        bin.count += count;
        // The map's order is unspecified, so ties go to the smaller colour value, making the
        // choice independent of it.
        if (count > bin.bestCount || (count == bin.bestCount && colour < bin.best)) bin.bestCount = count, bin.best = colour;
    }
    std::vector<int> order(bins.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return bins[static_cast<size_t>(a)].count > bins[static_cast<size_t>(b)].count; });
    std::vector<Rgb> palette;
    std::vector<QRgb> table;
    // Bins are sorted by use, so the first empty one ends the palette, which may then be shorter
    // than maxColours.
    for (int i = 0; i < maxColours && bins[static_cast<size_t>(order[static_cast<size_t>(i)])].count > 0; ++i) {
        const QRgb c = bins[static_cast<size_t>(order[static_cast<size_t>(i)])].best;
        palette.push_back({static_cast<float>(qRed(c)), static_cast<float>(qGreen(c)), static_cast<float>(qBlue(c))});
        table.push_back(c);
    }
    std::unordered_map<QRgb, uint8_t> nearest;
    for (const auto& entry : exact) {
        const QRgb c = entry.first;
        // Worked out once per distinct colour rather than per pixel. A colour may go to another
        // bin's entry if that lies nearer; a palette colour maps to itself at distance 0.
        nearest[c] = static_cast<uint8_t>(Nearest({static_cast<float>(qRed(c)), static_cast<float>(qGreen(c)), static_cast<float>(qBlue(c))}, palette));
    }
    std::vector<uint8_t> indices(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) indices[static_cast<size_t>(y) * w + x] = nearest[line[x] | 0xff000000u];
    }
    return Indexed(w, h, indices, table);
}

}  // namespace zk::photopaint
