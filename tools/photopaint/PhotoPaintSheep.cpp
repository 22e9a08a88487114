// A close portrait of a horned sheep, a second one just behind it.
#include "tools/photopaint/PhotoCanvas.h"
#include "tools/photopaint/PhotoPaint.h"

namespace zk::photopaint {
namespace {

constexpr int W = kPhotoWidth, H = kPhotoHeight;

// Light comes from the upper left, a little in front.
constexpr float kLightX = -0.45f, kLightY = -0.55f, kLightZ = 0.70f;

// Wool from dark crevices to sunlit tips.
Rgb WoolColour(float v) {
    static const Rgb ramp[] = {{46, 44, 4}, {100, 98, 52}, {156, 152, 104}, {206, 202, 156}, {238, 234, 206}};
    v = Clamp01(v) * 4;
    const int i = std::min(static_cast<int>(v), 3);
    return Mix(ramp[i], ramp[i + 1], v - static_cast<float>(i));
}

// The fleece's height at a point: puffs of wool with creases between them, smaller
// locks on the bigger ones.
float Puffs(float x, float y, float scale, uint32_t seed) {
    // Warped and turned, so that no lattice shows through.
    const float wx = x + 7 * scale * (Noise(x / (17 * scale), y / (17 * scale), seed + 2) - 0.5f);
    const float wy = y + 7 * scale * (Noise(x / (17 * scale), y / (17 * scale), seed + 3) - 0.5f);
    const float ax = 0.87f * wx - 0.5f * wy, ay = 0.5f * wx + 0.87f * wy;
    const float bx = 0.5f * wx + 0.87f * wy, by = -0.87f * wx + 0.5f * wy;
    const float big = std::sqrt(std::abs(2 * Noise(ax / (12 * scale), ay / (10 * scale), seed) - 1));
    const float small = std::sqrt(std::abs(2 * Noise(bx / (4.6f * scale) + 7, by / (4.2f * scale), seed + 1) - 1));
    return 0.6f * big + 0.4f * small;
}

// The fleece's brightness: the puffs lit from the upper left, fine crimp on top.
float Wool(float x, float y, float scale, uint32_t seed) {
    const float h = Puffs(x, y, scale, seed);
    const float slope = Puffs(x + 1.5f * scale, y + 1.5f * scale, scale, seed) - h;
    const float crimp = Ridged(x / (2.2f * scale), y / (1.9f * scale), 2, seed + 7);
    return 0.42f + 0.5f * h + 2.2f * slope + 0.12f * (crimp - 0.5f);
}

struct Horn {
    std::vector<Point> path;
    std::vector<float> radius;
    std::vector<float> length;  // along the horn from its root
};

// A horn curling from its root on the crown back, down and forward around `centre`;
// `turn` is +1 for a horn on the right of the face, -1 on the left.
Horn MakeHorn(Point root, Point centre, float turn, float thickness) {
    Horn horn;
    const float r0 = std::hypot(root.x - centre.x, root.y - centre.y);
    const float a0 = std::atan2(root.y - centre.y, root.x - centre.x);
    const int steps = 80;
    float along = 0;
    for (int k = 0; k <= steps; ++k) {
        const float s = static_cast<float>(k) / steps;
        const float a = a0 + turn * s * 5.1f;
        const float r = r0 * (1 - 0.58f * s);
        const Point p{centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
        if (k > 0) along += std::hypot(p.x - horn.path.back().x, p.y - horn.path.back().y);
        horn.path.push_back(p);
        horn.radius.push_back(thickness * (1 - 0.7f * s));
        horn.length.push_back(along);
    }
    return horn;
}

void DrawHorn(Canvas& canvas, const Horn& horn, float shade) {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const Point& p : horn.path) left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    const float pad = horn.radius.front() + 2;
    canvas.Shade(static_cast<int>(left - pad), static_cast<int>(top - pad), static_cast<int>(right + pad), static_cast<int>(bottom + pad),
                 [&](float x, float y, Rgb c) {
        // Later stretches of the horn lie over earlier ones where the curl overlaps
        // itself, as the tip comes round in front.
        for (size_t i = 0; i + 1 < horn.path.size(); ++i) {
            const Point a = horn.path[i], b = horn.path[i + 1];
            const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
            const float h = Clamp01(((x - a.x) * dx + (y - a.y) * dy) / len2);
            const float px = x - a.x - dx * h, py = y - a.y - dy * h;
            const float r = horn.radius[i] + (horn.radius[i + 1] - horn.radius[i]) * h;
            const float d = std::hypot(px, py) - r;
            if (d < 0.5f) {
                const float len = std::sqrt(len2);
                const float along = horn.length[i] + len * h;
                const float side = (dx * py - dy * px) / len / r;  // -1 .. 1 across the horn
                // Across the horn's round back: a normal turned by the side.
                const float nx = -dy / len * side, ny = dx / len * side, nz = std::sqrt(std::max(0.0f, 1 - side * side));
                const float light = Clamp01(nx * kLightX + ny * kLightY + nz * kLightZ);
                const float ridge = 0.5f + 0.5f * std::sin(along / 3.2f);
                Rgb horny = Mix(Rgb{58, 44, 22}, Rgb{182, 150, 100}, light * 0.85f + 0.15f);
                horny = horny * (0.64f + 0.36f * ridge) * (0.9f + 0.2f * Fbm(along / 6, side * 2, 2, 61));
                horny = Mix(horny, Rgb{56, 46, 30}, Smooth(0.7f, 1.0f, along / horn.length.back()) * 0.6f);
                c = Mix(c, horny * shade, Cover(d));
            }
        }
        return c;
    });
}

// The head of a sheep looking straight out, centred on cx, its crown at top; scale 1
// is the sheep in front.
void DrawHead(Canvas& canvas, float cx, float top, float scale, float shade, uint32_t seed) {
    auto X = [&](float dx) { return cx + dx * scale; };
    auto Y = [&](float dy) { return top + dy * scale; };
    // The face's outline: broad at the brow, long and narrowing to a round muzzle.
    static const float profile[][2] = {{0, 28}, {20, 36}, {45, 40}, {62, 38}, {90, 32}, {120, 26}, {142, 23}, {152, 19}, {158, 11}, {160, 0}};
    std::vector<Point> face;
    for (const auto& p : profile) face.push_back({X(-p[1]), Y(p[0])});
    for (int i = static_cast<int>(std::size(profile)) - 1; i >= 0; --i) face.push_back({X(profile[i][1]), Y(profile[i][0])});

    // Ears stick out sideways within the horns' curl.
    for (float side : {-1.0f, 1.0f}) {
        canvas.Shade(static_cast<int>(X(-75)), static_cast<int>(Y(30)), static_cast<int>(X(75)), static_cast<int>(Y(90)),
                     [&](float x, float y, Rgb c) {
            const float ex = X(side * 56), ey = Y(64);
            const float u = (x - ex) / scale, v = (y - ey) / scale;
            const float d = SdEllipse(u * 0.96f + v * 0.28f * side, v * 0.96f - u * 0.28f * side, 0, 0, 19, 7) * scale;
            const Rgb ear = Mix(Rgb{150, 130, 104}, Rgb{214, 200, 166}, Clamp01(0.6f - v / 10)) * shade;
            return Mix(c, ear, Cover(d));
        });
    }

    // The face: short cream hair, darker down the sides, a pale ridge down the nose.
    canvas.Shade(static_cast<int>(X(-44)), static_cast<int>(Y(-2)), static_cast<int>(X(44)), static_cast<int>(Y(164)),
                 [&](float x, float y, Rgb c) {
        const float d = SdPolygon(x, y, face);
        if (d > 1) return c;
        const float v = (y - top) / scale;
        float half = 40;
        for (size_t i = 0; i + 1 < std::size(profile); ++i) {
            if (v >= profile[i][0] && v <= profile[i + 1][0]) {
                half = profile[i][1] + (profile[i + 1][1] - profile[i][1]) * (v - profile[i][0]) / (profile[i + 1][0] - profile[i][0]);
            }
        }
        const float u = Clamp01(std::abs(x - cx) / (half * scale));
        const float round = std::sqrt(std::max(0.0f, 1 - u * u));
        const float light = Clamp01(round * 0.8f + (x < cx ? 0.15f : -0.05f) * u + 0.1f);
        const float hair = 0.9f + 0.18f * Fbm(x / 1.5f, y / (5 * scale), 2, seed + 3);
        Rgb skin = Mix(Rgb{118, 108, 72}, Rgb{232, 224, 194}, light) * hair;
        skin = Mix(skin, Rgb{240, 236, 214}, Smooth(0.35f, 0.0f, u) * Smooth(70, 100, v) * Smooth(150, 120, v) * 0.5f);
        // The muzzle: greyer, with the nostrils and the parted lips.
        skin = Mix(skin, Rgb{160, 142, 128}, Smooth(122, 140, v) * 0.6f);
        for (float s : {-1.0f, 1.0f}) {
            const float nostril = SdSegment(x, y, X(s * 4), Y(138), X(s * 11), Y(132), 1.8f * scale);
            skin = Mix(skin, Rgb{40, 30, 28}, Cover(nostril));
        }
        const float philtrum = SdSegment(x, y, X(0), Y(138), X(0), Y(147), 0.7f * scale);
        const float lips = y > Y(146) && std::abs(x - cx) < 8 * scale ? std::abs(SdCircle(x, y, X(0), Y(139), 9 * scale)) - 0.7f * scale : 1e9f;
        skin = Mix(skin, Rgb{60, 44, 40}, Cover(std::min(philtrum, lips)) * 0.9f);
        // The eyes, set wide at the sides: amber with a dark bar of a pupil.
        for (float s : {-1.0f, 1.0f}) {
            const float ex = X(s * 33), ey = Y(48);
            const float socket = SdEllipse(x, y, ex, ey, 9 * scale, 6.5f * scale);
            skin = Mix(skin, Rgb{70, 56, 36}, Soft(socket, 3) * 0.8f);
            const float eye = SdEllipse(x, y, ex, ey, 6.5f * scale, 4.8f * scale);
            Rgb iris = Mix(Rgb{150, 108, 36}, Rgb{210, 170, 70}, Smooth(ey - 4 * scale, ey + 4 * scale, y));
            iris = Mix(iris, Rgb{22, 18, 14}, Cover(SdBox(x, y, ex - 4.5f * scale, ey - 1.3f * scale, ex + 4.5f * scale, ey + 1.3f * scale)));
            iris = Mix(iris, Rgb{250, 250, 240}, Cover(SdCircle(x, y, ex - s * 2 * scale, ey - 2 * scale, 1.1f * scale)));
            skin = Mix(skin, iris, Cover(eye));
        }
        return Mix(c, skin * shade, Cover(d));
    });

    // The horns: rooted on the crown, curling back, down and forward round the ears.
    for (float side : {-1.0f, 1.0f}) {
        const Horn horn = MakeHorn({X(side * 20), Y(8)}, {X(side * 64), Y(70)}, side, 13 * scale);
        DrawHorn(canvas, horn, shade);
    }

    // A tuft of wool on the brow, between the roots of the horns.
    canvas.Shade(static_cast<int>(X(-32)), static_cast<int>(Y(-16)), static_cast<int>(X(32)), static_cast<int>(Y(28)),
                 [&](float x, float y, Rgb c) {
        const float d = SdEllipse(x, y, X(0), Y(8), 25 * scale, 15 * scale) + 4 * scale * (Fbm(x / 4, y / 4, 3, seed + 5) - 0.5f);
        const float wool = Wool(x, y, scale * 0.6f, seed + 6) + 0.15f;
        return Mix(c, WoolColour(wool) * shade, Cover(d));
    });
}

}  // namespace

QImage PaintSheep() {
    Canvas canvas(W, H);

    // A dark grey-blue ground, out of focus.
    canvas.Shade([&](float x, float y, Rgb) {
        const float blur = Fbm(x / 70, y / 60, 3, 62);
        return Mix(Rgb{34, 36, 44}, Rgb{70, 76, 100}, blur) * (1.05f - 0.25f * Smooth(0, H, y));
    });

    // The second sheep, just behind on the right and a little in shade: its fleece, then
    // its head.
    canvas.Shade(150, 150, W, H, [&](float x, float y, Rgb c) {
        const float d = SdEllipse(x, y, 262, 330, 100, 150) + 8 * (Fbm(x / 12, y / 12, 3, 63) - 0.5f);
        const float body = Clamp01(0.75f - std::hypot(x - 240, y - 250) / 260);
        return Mix(c, WoolColour(Wool(x, y, 0.8f, 64) * 0.75f + body * 0.2f - 0.1f), Cover(d));
    });
    DrawHead(canvas, 250, 112, 0.72f, 0.74f, 70);

    // The fleece of the sheep in front: a deep mass of curls under its head.
    canvas.Shade(0, 180, W, H, [&](float x, float y, Rgb c) {
        const float d = std::min(SdEllipse(x, y, 134, 372, 150, 176), SdEllipse(x, y, 134, 236, 70, 40)) +
                        10 * (Fbm(x / 14, y / 14, 3, 65) - 0.5f);
        const float volume = Clamp01(1 - std::hypot((x - 120) / 170, (y - 260) / 220));
        const float chin = std::exp(-std::hypot((x - 134) / 50, (y - 250) / 22));
        const float rim = Smooth(-30, 0, d) * 0.3f;  // the fleece rounds away from the light at its edge
        const float wool = Wool(x, y, 1, 66) * 0.8f + volume * 0.35f - 0.08f - chin * 0.4f - rim;
        return Mix(c, WoolColour(wool), Cover(d));
    });
    DrawHead(canvas, 134, 86, 1, 1, 80);

    Film(canvas, 67, 8, 8);
    return ToCube(canvas, 65);
}

}  // namespace zk::photopaint
