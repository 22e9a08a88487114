// A broad waterfall plunging over a dark rock wall, a thin one beside it.
#include "tools/photopaint/PhotoCanvas.h"
#include "tools/photopaint/PhotoPaint.h"

namespace zk::photopaint {
namespace {

constexpr int W = kPhotoWidth, H = kPhotoHeight;

// Where the broad fall runs at height y: its left and right edges.
float FallLeft(float y) { return 140 - 0.09f * (y - 110) + 4 * (Fbm(y / 40, 1, 3, 71) - 0.5f); }
float FallRight(float y) { return 260 + 0.05f * (y - 110) + 4 * (Fbm(y / 40, 2, 3, 71) - 0.5f); }
// The lip of the cliff at x, where the grass ends and the rock begins.
float CliffEdge(float x) { return 100 + 12 * (Fbm(x / 30, 3, 3, 72) - 0.5f) + 10 * Smooth(150, 60, x) - 6 * Smooth(250, 297, x); }

// Falling water: white streaks with grey-blue shadow between, lighter where it is thick;
// `light` lifts it in the sun or lowers it in shade.
Rgb FallingWater(float x, float y, float across, float light, uint32_t seed) {
    const float streak = Ridged(x / 3.2f, y / 60 - x / 400, 4, seed);
    const float body = Fbm(x / 9, y / 26, 3, seed + 1);
    const float v = Clamp01(light + 0.55f * streak + 0.4f * (body - 0.5f) + 0.22f * std::sin(across * 3.14159f));
    if (v < 0.3f) return Rgb{100, 100, 154};
    if (v < 0.5f) return Mix(Rgb{100, 100, 154}, Rgb{106, 152, 156}, (v - 0.3f) / 0.2f);
    if (v < 0.72f) return Mix(Rgb{106, 152, 156}, Rgb{160, 206, 208}, (v - 0.5f) / 0.22f);
    return Mix(Rgb{160, 206, 208}, Rgb{248, 250, 252}, (v - 0.72f) / 0.28f);
}

}  // namespace

QImage PaintWaterfall() {
    Canvas canvas(W, H);

    // A pale blue strip of sky over the cliffs.
    canvas.Shade(0, 0, W, 70, [&](float x, float y, Rgb) {
        const Rgb sky = Mix(Rgb{150, 196, 232}, Rgb{196, 222, 238}, y / 40);
        return Mix(sky, Rgb{236, 240, 246}, Smooth(0.55f, 0.75f, Fbm(x / 40, y / 10, 4, 73)) * 0.7f);
    });

    // Green grassy slopes above, rolling down to the lip of the cliff.
    canvas.Shade(0, 20, W, 140, [&](float x, float y, Rgb c) {
        const float skyline = 34 + 10 * std::sin(x / 60 + 0.5f) + 8 * (Fbm(x / 25, 7, 3, 74) - 0.5f) - 12 * Smooth(80, 0, x);
        const float grass = Fbm(x / 5, y / 2.5f, 4, 75);
        const float depth = Clamp01((y - skyline) / (CliffEdge(x) - skyline));
        // Folds of the slope catch the light or lie in shade; tussocks speckle them.
        const float fold = Fbm(x / 45 + y / 60, y / 14, 3, 94);
        Rgb green = Mix(Rgb{110, 160, 64}, Rgb{34, 84, 26}, Clamp01(depth * 0.5f + 0.6f * fold - 0.1f));
        green = Mix(green, Rgb{28, 64, 22}, Smooth(0.6f, 0.8f, grass) * 0.6f);
        green = Mix(green, Rgb{160, 186, 96}, Smooth(0.68f, 0.85f, Fbm(x / 14, y / 6, 3, 76)) * 0.5f * (1 - depth));
        green = Mix(green, Rgb{26, 52, 20}, Smooth(CliffEdge(x) - 10, CliffEdge(x), y) * 0.6f);  // the brink
        return Mix(c, green, Cover(skyline - y));
    });

    // The dark rock wall: basalt in rough columns, with moss in the cracks.
    canvas.Shade(0, 80, W, H, [&](float x, float y, Rgb c) {
        const float edge = CliffEdge(x);
        if (y < edge - 1) return c;
        const float columns = Ridged(x / 9 + 0.3f * Fbm(y / 40, x / 40, 2, 77), y / 120, 3, 78);
        const float rough = Fbm(x / 5, y / 5, 4, 79);
        Rgb rock = Mix(Rgb{20, 22, 26}, Rgb{84, 86, 92}, 0.35f * columns + 0.5f * rough);
        rock = Mix(rock, Rgb{46, 80, 40}, Smooth(0.66f, 0.8f, Fbm(x / 12, y / 9, 3, 80)) * 0.7f);
        // The wet face beside the fall shines grey-blue.
        const float wet = Smooth(40, 0, std::min(std::abs(x - FallLeft(y)), std::abs(x - FallRight(y))));
        rock = Mix(rock, Rgb{96, 100, 146}, wet * Smooth(0.35f, 0.65f, rough) * 0.75f);
        // Grass hangs over the lip.
        const float lip = Smooth(edge + 10, edge, y) * Smooth(0.4f, 0.6f, Fbm(x / 4, y / 4, 2, 81));
        rock = Mix(rock, Rgb{46, 100, 34}, lip);
        return Mix(c, rock, Cover(edge - y));
    });

    // The broad fall: glassy where it curls over the lip, then white and streaming.
    canvas.Shade(100, 80, W, H, [&](float x, float y, Rgb c) {
        const float left = FallLeft(y), right = FallRight(y);
        const float edge = CliffEdge((left + right) / 2) + 4;
        const float ragged = (5 + y / 40) * (Fbm(x / 8, y / 30, 3, 82) - 0.5f);
        const float feather = 2 + y / 70;  // spray frays the edges lower down
        const float lipCurve = edge - 3 + 5 * std::pow(2 * Clamp01((x - left) / (right - left)) - 1, 2.0f);
        const float inside = Soft(left - x + ragged, feather) * Soft(x - right + ragged, feather) * Cover(lipCurve - y);
        if (inside <= 0) return c;
        const float across = Clamp01((x - left) / (right - left));
        Rgb water = FallingWater(x, y, across, 0.25f, 83);
        water = Mix(water, Mix(Rgb{70, 120, 120}, Rgb{150, 196, 196}, Fbm(x / 6, y / 3, 2, 91)), Smooth(edge + 12, edge + 2, y) * 0.75f);  // the glassy lip
        return Mix(c, water, inside);
    });

    // A thinner fall at the left edge.
    canvas.Shade(0, 40, 40, H, [&](float x, float y, Rgb c) {
        const float right = 13 + 3 * std::sin(y / 50) + 0.02f * y;
        const float top = CliffEdge(x) - 6 + 3 * std::pow(x / right - 0.5f, 2.0f) * 4;
        const float inside = Cover(x - right + 3 * (Fbm(x / 5, y / 20, 2, 84) - 0.5f)) * Cover(top - y);
        return Mix(c, FallingWater(x, y, Clamp01(x / right), 0.12f, 85), inside * 0.95f);
    });

    // Dark rock along the right edge, in front of everything.
    canvas.Shade(250, 60, W, H, [&](float x, float y, Rgb c) {
        const float face = 276 - 8 * std::sin(y / 70) + 6 * (Fbm(y / 20, 9, 3, 86) - 0.5f) - 10 * Smooth(120, 60, y);
        const float top = 62 + 8 * (Fbm(x / 10, 4, 3, 92) - 0.5f) + 0.2f * (W - x);
        Rgb rock = Mix(Rgb{16, 16, 18}, Rgb{66, 66, 70}, Fbm(x / 4, y / 6, 4, 87));
        rock = Mix(rock, Rgb{50, 104, 36} * (0.8f + 0.4f * Fbm(x / 3, y / 3, 2, 93)), Smooth(top + 9, top + 5, y));  // a grass cap
        return Mix(c, rock, Cover(face - x) * Cover(top - y));
    });

    // Spray boiling up from the plunge pool and drifting to the lower left, and a faint
    // rainbow in it.
    canvas.Shade(0, 220, W, H, [&](float x, float y, Rgb c) {
        const float source = std::hypot((x - 190) / 150, (y - 440) / 130);
        const float drift = std::hypot((x - 40) / 140, (y - 430) / 110);
        const float cloud = std::max(1 - source, 0.8f * (1 - drift));
        const float billows = Fbm(x / 24, y / 18, 4, 88);
        const float mist = Clamp01(cloud * 1.6f + (billows - 0.5f) * 0.9f);
        c = Mix(c, Mix(Rgb{150, 204, 206}, Rgb{238, 244, 246}, Smooth(0.4f, 0.75f, Fbm(x / 11, y / 9, 3, 89))), mist * 0.9f);
        const float r = std::hypot(x + 40, y - 470) - 150;  // across the bow, outer edge at 0
        const float hue = Clamp01(-r / 16);
        const float bow = Soft(std::abs(r + 8) - 8, 3) * Smooth(230, 300, y) * Smooth(180, 60, x);
        const Rgb spectrum = hue < 0.5f ? Mix(Rgb{250, 110, 90}, Rgb{150, 220, 110}, hue * 2) : Mix(Rgb{150, 220, 110}, Rgb{110, 110, 220}, hue * 2 - 1);
        return Mix(c, spectrum, bow * mist * 0.45f);
    });

    Film(canvas, 90, 8, 8);
    return ToCube(canvas, 65);
}

}  // namespace zk::photopaint
