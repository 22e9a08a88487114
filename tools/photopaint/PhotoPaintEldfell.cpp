// An eruption at night: lava fountaining behind a white church.
#include "tools/photopaint/PhotoCanvas.h"
#include "tools/photopaint/PhotoPaint.h"

namespace zk::photopaint {
namespace {

constexpr int W = kPhotoWidth, H = kPhotoHeight;
constexpr float kVentX = 222, kVentY = 262;

// The top of the hillside at x: low behind the church, rising to the crater on the right.
float HillTop(float x) {
    // A cone with a notch at the crater; the flank towards the church is the longer.
    const float flank = x < kVentX ? kVentY + (kVentX - x) * 0.55f : kVentY + (x - kVentX) * 0.32f;
    const float crater = 5 * std::exp(-((x - kVentX) / 12) * ((x - kVentX) / 12));
    return std::min(flank, 352.0f) + crater + 6 * (Fbm(x / 16, 2, 3, 41) - 0.5f);
}

// Colour of molten rock by its heat, 1 fresh from the vent, 0 cooled.
Rgb LavaColour(float heat) {
    if (heat > 0.75f) return Mix(Rgb{255, 206, 70}, Rgb{255, 252, 216}, (heat - 0.75f) / 0.25f);
    if (heat > 0.45f) return Mix(Rgb{255, 120, 10}, Rgb{255, 206, 70}, (heat - 0.45f) / 0.3f);
    return Mix(Rgb{150, 24, 0}, Rgb{255, 120, 10}, heat / 0.45f);
}

// Adds a glowing line from a to b.
void Streak(Canvas& canvas, Point a, Point b, float radius, Rgb colour, float strength) {
    const int left = static_cast<int>(std::min(a.x, b.x) - radius - 2), right = static_cast<int>(std::max(a.x, b.x) + radius + 3);
    const int top = static_cast<int>(std::min(a.y, b.y) - radius - 2), bottom = static_cast<int>(std::max(a.y, b.y) + radius + 3);
    canvas.Shade(left, top, right, bottom, [&](float x, float y, Rgb c) {
        const float d = SdSegment(x, y, a.x, a.y, b.x, b.y, radius);
        return Glow(c, colour, Cover(d) * strength);
    });
}

}  // namespace

QImage PaintEldfell() {
    Canvas canvas(W, H);
    const float fountainX = kVentX - 4, fountainY = 170;

    // Night sky, reddened towards the fire, under a towering cloud of ash lit from below.
    canvas.Shade([&](float x, float y, Rgb) {
        const float fire = std::exp(-std::hypot((x - fountainX) * 0.8f, y - fountainY - 40) / 95);
        Rgb sky = Mix(Rgb{4, 0, 0}, Rgb{62, 6, 0}, Smooth(0, 330, y));
        sky = Glow(sky, Rgb{150, 40, 0}, fire * 0.9f);
        const float ash = Fbm(x / 46, y / 38, 5, 42);
        const float billow = Smooth(0.42f, 0.7f, ash) * (1 - Smooth(150, 300, y) * 0.7f);
        const Rgb ashColour = Mix(Rgb{40, 6, 0}, Rgb{160, 56, 10}, Clamp01(fire * 1.3f + (ash - 0.5f)));
        return Mix(sky, ashColour, billow * 0.85f);
    });

    // The glow of the fountain itself, spreading through the smoke.
    canvas.Shade(60, 40, W, 330, [&](float x, float y, Rgb c) {
        const float d = std::hypot((x - fountainX) * 1.4f, y - fountainY - 20);
        return Glow(c, Rgb{190, 70, 0}, std::exp(-d / 45) * 0.9f);
    });

    // The hillside, dark and strewn with glowing embers, lit red near the vent.
    canvas.Shade(0, 240, W, H, [&](float x, float y, Rgb c) {
        const float top = HillTop(x);
        if (y < top - 2) return c;
        const float nearVent = std::exp(-std::hypot(x - kVentX, (y - kVentY) * 1.6f) / 70);
        const float rock = Fbm(x / 9, y / 5, 4, 43);
        Rgb hill = Mix(Rgb{40, 4, 0}, Rgb{104, 44, 4}, Smooth(0.35f, 0.75f, rock));
        hill = Mix(hill, Rgb{108, 4, 0}, Smooth(0.5f, 0.7f, Fbm(x / 30, y / 12, 3, 44)) * 0.8f);
        hill = Glow(hill, Rgb{180, 60, 0}, nearVent * 0.9f);
        // Rivulets of lava running down from the crater.
        const float flow = Ridged((x - kVentX) / 40 + (y - kVentY) / 90, (y - kVentY) / 14, 3, 45);
        hill = Glow(hill, Rgb{255, 110, 0}, Smooth(0.82f, 0.95f, flow) * std::exp(-std::abs(x - kVentX) / 55) * 0.9f);
        // Embers: a scatter of bright specks, thicker near the vent.
        const int cellX = static_cast<int>(x / 6), cellY = static_cast<int>(y / 6);
        if (Hash(cellX, cellY, 46) < 0.06f + 0.6f * nearVent) {
            const float ex = cellX * 6 + 1 + 4 * Hash(cellX, cellY, 47), ey = cellY * 6 + 1 + 4 * Hash(cellX, cellY, 48);
            const float size = 0.6f + 0.9f * Hash(cellX, cellY, 49);
            const float glow = Soft(SdCircle(x, y, ex, ey, size), 1.6f);
            hill = Glow(hill, LavaColour(0.35f + 0.6f * Hash(cellX, cellY, 50)), glow);
        }
        return Mix(c, hill, Cover(top - y));
    });

    // The fountain: a white-hot core over the vent, bursting into streaks that arc out,
    // cool to orange and red and fall back onto the hill.
    canvas.Shade(static_cast<int>(fountainX) - 40, 90, static_cast<int>(fountainX) + 40, static_cast<int>(kVentY) + 4,
                 [&](float x, float y, Rgb c) {
        const float height = (kVentY - y) / (kVentY - 110);  // 0 at the vent, 1 at the top of the core
        const float half = 4 + 16 * std::sqrt(Clamp01(height)) * (1 - Smooth(0.7f, 1.0f, height));
        const float jitter = 6 * (Fbm(y / 9, 1, 3, 51) - 0.5f);
        const float core = Soft(std::abs(x - fountainX - jitter) - half, 6) * Smooth(1.05f, 0.6f, height);
        const float heat = 0.55f + 0.45f * (1 - height) * Fbm(x / 4, y / 6, 3, 52) + 0.25f;
        return Glow(c, LavaColour(Clamp01(heat)), core);
    });
    const float gravity = 120;
    for (int i = 0; i < 190; ++i) {
        const float spread = (Hash(i, 1, 53) - 0.5f) * 1.25f;  // radians from the vertical
        const float speed = 90 + 120 * std::sqrt(Hash(i, 2, 53));
        const float vx = std::sin(spread) * speed, vy = std::cos(spread) * speed;
        const float flight = 2 * vy / gravity * 1.15f;
        const float start = Hash(i, 3, 53) * flight * 0.85f, length = flight * (0.08f + 0.14f * Hash(i, 4, 53));
        auto at = [&](float t) { return Point{kVentX - 4 + vx * t, kVentY - 6 - vy * t + gravity * t * t / 2}; };
        const float radius = 0.35f + 0.6f * Hash(i, 5, 53);
        for (int k = 0; k < 5; ++k) {
            const float t0 = start + length * k / 5, t1 = start + length * (k + 1) / 5;
            const float heat = Clamp01(1.05f - t1 / flight);
            Streak(canvas, at(t0), at(t1), radius, LavaColour(heat), 0.55f + 0.45f * heat);
        }
    }

    // The church: white walls reddened by the fire, a tall pointed spire, the lit door.
    const float towerLeft = 40, towerRight = 90, towerTop = 206, groundY = 396;
    const std::vector<Point> spire{{towerLeft - 3, towerTop + 1}, {towerRight + 3, towerTop + 1}, {65, 42}};
    const std::vector<Point> roof{{86, 308}, {182, 308}, {171, 281}, {95, 281}};
    auto wall = [&](float x, float y, float light) {
        const float plaster = 0.9f + 0.14f * Fbm(x / 3, y / 3, 2, 54);
        const float fire = 0.15f + 0.5f * Smooth(20, 200, x);  // the fountain lights the right
        return Mix(Rgb{150, 138, 140}, Rgb{250, 214, 192}, Clamp01(light * 0.75f + fire)) * plaster;
    };
    canvas.Shade(0, 20, 200, static_cast<int>(groundY) + 1, [&](float x, float y, Rgb c) {
        // The nave behind the tower.
        const float naveWall = SdBox(x, y, 90, 306, 178, groundY);
        c = Mix(c, wall(x, y, 0.6f), Cover(naveWall));
        for (float wx : {112.0f, 136.0f, 160.0f}) {
            const float window = std::min(SdBox(x, y, wx - 5, 330, wx + 5, 356), SdCircle(x, y, wx, 330, 5));
            c = Mix(c, Mix(Rgb{150, 70, 20}, Rgb{240, 170, 70}, Smooth(356, 326, y)), Cover(window));
        }
        const float roofD = SdPolygon(x, y, roof);
        c = Mix(c, Mix(Rgb{40, 6, 4}, Rgb{120, 40, 20}, Smooth(300, 282, y) * Smooth(90, 180, x)), Cover(roofD));
        // The tower, its ledge, the spire and the cross.
        const float tower = SdBox(x, y, towerLeft, towerTop, towerRight, groundY);
        const float side = Smooth(towerLeft, towerRight, x);
        c = Mix(c, wall(x, y, 0.3f + 0.6f * side), Cover(tower));
        c = Mix(c, wall(x, y, 0.9f) * 0.85f, Cover(SdBox(x, y, towerLeft - 4, towerTop - 2, towerRight + 4, towerTop + 4)));
        const float spireD = SdPolygon(x, y, spire);
        const float spireLight = x > 65 ? 0.95f : 0.35f;  // its right face towards the fire
        c = Mix(c, wall(x, y, spireLight) * 0.95f, Cover(spireD));
        const float cross = std::min(SdBox(x, y, 64, 24, 66.5f, 44), SdBox(x, y, 59, 30, 71.5f, 32.5f));
        c = Mix(c, Rgb{210, 180, 160}, Cover(cross));
        // The belfry's louvred opening and the clock beneath it.
        const float belfry = std::min(SdBox(x, y, 57, 226, 73, 252), SdCircle(x, y, 65, 226, 8));
        c = Mix(c, Rgb{30, 8, 6}, Cover(belfry));
        c = Mix(c, Rgb{60, 30, 24}, Cover(std::abs(SdCircle(x, y, 65, 280, 8)) - 1));
        // The arched door, lit from within.
        const float door = std::min(SdBox(x, y, 54, 362, 76, groundY), SdCircle(x, y, 65, 362, 11));
        c = Mix(c, Rgb{90, 60, 50}, Cover(door - 2));
        const Rgb lit = Mix(Rgb{255, 238, 150}, Rgb{255, 150, 40}, Smooth(356, groundY, y));
        return Mix(c, lit, Cover(door));
    });

    // The foreground: dark ground with a red sheen and a few embers; the door's light
    // spilling onto it.
    canvas.Shade(0, static_cast<int>(groundY), W, H, [&](float x, float y, Rgb) {
        Rgb earth = Mix(Rgb{18, 2, 0}, Rgb{80, 20, 0}, Fbm(x / 12, y / 4, 4, 55));
        earth = Glow(earth, Rgb{200, 120, 40}, std::exp(-std::hypot((x - 65) / 30, (y - groundY) / 10)) * 0.8f);
        earth = Glow(earth, Rgb{120, 30, 0}, Smooth(120, 297, x) * 0.4f);
        const bool ember = Hash(static_cast<int>(x), static_cast<int>(y), 56) > 0.992f;
        return ember ? Glow(earth, Rgb{255, 140, 20}, 0.9f) : earth;
    });

    Film(canvas, 57, 8, 8);
    return ToCube(canvas, 65);
}

}  // namespace zk::photopaint
