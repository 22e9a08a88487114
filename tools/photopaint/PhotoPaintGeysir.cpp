// The geyser, before it bursts and erupting.
#include "tools/photopaint/PhotoCanvas.h"
#include "tools/photopaint/PhotoPaint.h"

namespace zk::photopaint {
namespace {

constexpr int W = kPhotoWidth, H = kPhotoHeight;

}  // namespace

QImage PaintGeysir0() {
    Canvas canvas(W, H);
    const float horizon = 283;  // where the plain meets the hills
    const float cx = 146, baseY = 352;  // the dome's foot

    // Deep blue sky, paler towards the hills, streaked with thin cirrus.
    canvas.Shade(0, 0, W, static_cast<int>(horizon) + 2, [&](float x, float y, Rgb) {
        const float t = y / horizon;
        const Rgb top{6, 40, 150}, middle{30, 60, 156}, low{66, 104, 160};
        Rgb sky = t < 0.55f ? Mix(top, middle, t / 0.55f) : Mix(middle, low, (t - 0.55f) / 0.45f);
        sky = sky * (1 + 0.12f * (Fbm(x / 110, y / 70, 3, 1) - 0.5f));
        const float u = x * 0.96f + y * 0.28f, v = y * 0.96f - x * 0.28f;  // streaks run slightly uphill
        const float threads = Ridged(u / 150, v / 7 + 0.6f * Fbm(u / 60, v / 40, 2, 4), 4, 2);
        const float patch = Fbm(u / 70, v / 34, 3, 3);
        const float band = Smooth(0.55f, 0.85f, threads) * Smooth(0.4f, 0.72f, patch);
        const float fade = Smooth(10, 70, y) * (1 - 0.6f * Smooth(190, 270, y));
        sky = Mix(sky, Rgb{226, 232, 246}, band * fade * 0.85f);
        return sky;
    });

    // Low hills on the horizon, hazy blue-grey on top, dark at the foot.
    canvas.Shade(0, 240, W, static_cast<int>(horizon) + 4, [&](float x, float y, Rgb c) {
        const float ridge = 269 + 6 * std::sin(x / 38 + 1.3f) + 9 * (Fbm(x / 26, 4.5f, 4, 5) - 0.5f) - 6 * Smooth(60, 0, x);
        const float cover = Cover(ridge - y);
        const float depth = Clamp01((y - ridge) / (horizon - ridge + 1));
        Rgb hill = Mix(Rgb{76, 86, 110}, Rgb{40, 38, 44}, depth);
        hill = hill * (0.85f + 0.3f * Fbm(x / 9, y / 4, 3, 6));
        return Mix(c, hill, cover);
    });

    // The flat, dark brown plain, its texture shrinking towards the horizon.
    canvas.Shade(0, static_cast<int>(horizon), W, H, [&](float x, float y, Rgb) {
        const float depth = y - horizon + 5;
        const float gx = x / (2 + depth * 0.22f), gz = 1400 / depth;
        const float soil = Fbm(gx, gz, 5, 7);
        const float stones = Fbm(gx * 3.1f, gz * 3.1f, 3, 8);
        Rgb ground = Mix(Rgb{34, 24, 16}, Rgb{96, 62, 36}, Smooth(0.3f, 0.7f, soil));
        ground = Mix(ground, Rgb{14, 10, 8}, Smooth(0.6f, 0.8f, Fbm(gx * 0.7f, gz * 0.7f, 4, 9)) * 0.8f);
        ground = Mix(ground, Rgb{104, 98, 90}, Smooth(0.68f, 0.82f, stones) * 0.6f);
        // Near the pool the ground is wet, grey sinter, with the sky's blue in puddles.
        const float spread = 0.25f * (Fbm(x / 25, y / 8, 3, 17) - 0.5f);
        const float nearPool = 1 - Smooth(0.85f, 1.6f, std::hypot((x - cx) / 130, (y - baseY - 4) / 34) + spread);
        ground = Mix(ground, Rgb{120, 116, 110} * (0.8f + 0.3f * stones), nearPool * 0.75f);
        ground = Mix(ground, Rgb{58, 86, 128}, nearPool * Smooth(0.62f, 0.72f, soil) * 0.7f);
        return ground * (0.88f + 0.25f * Smooth(horizon, H, y));
    });

    // The pool's water, mirroring the sky, ruffled by the welling.
    canvas.Shade(10, 325, W - 10, 385, [&](float x, float y, Rgb c) {
        const float edge = SdEllipse(x, y, cx, baseY + 3, 106, 17) + 4 * (Fbm(x / 14, y / 5, 3, 18) - 0.5f);
        const float ripple = Fbm(x / 26, y / 2.2f, 3, 11);
        const Rgb pool = Mix(Rgb{26, 62, 112}, Rgb{92, 140, 186}, ripple);
        return Mix(c, pool, Cover(edge));
    });

    // The dome of water welling up: white where the thin surface faces the light or
    // foams as it runs down, blue where it is deep, the sky mirrored on its crown.
    const float rx = 62, ry = 56;
    const Rgb deep{40, 134, 200}, pale{176, 218, 242}, white{244, 248, 255}, skyGlint{50, 90, 180};
    canvas.Shade(static_cast<int>(cx - rx - 16), static_cast<int>(baseY - ry - 4), static_cast<int>(cx + rx + 16),
                 static_cast<int>(baseY + 14), [&](float x, float y, Rgb c) {
        const float nx = (x - cx) / rx, ny = (y - baseY) / ry;
        const float wobble = 2.5f * (Fbm(x / 9, y / 9, 3, 12) - 0.5f);
        const float dome = Cover(SdEllipse(x, y, cx, baseY, rx, ry) + wobble) * Cover(y - baseY - 2);
        // A ring of churned white water spreads around the foot.
        const float churn = Soft(SdEllipse(x, y, cx, baseY + 1, rx + 14, 9) + 9 * (Fbm(x / 9, y / 4, 3, 19) - 0.5f), 4) *
                            (0.55f + 0.45f * Fbm(x / 4, y / 2, 2, 20));
        c = Mix(c, Mix(pale, white, 0.6f), churn);
        if (dome <= 0) return c;
        const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
        const float light = Clamp01(-0.45f * nx - 0.5f * ny + 0.74f * nz);
        Rgb water = Mix(deep, pale, light * 0.85f);
        // Ripples run round the dome as the water wells up and slides off.
        const float ripple = 0.5f + 0.5f * std::sin((1 - nz) * 22 + 7 * Fbm(nx * 2.5f, ny * 2.5f, 3, 13));
        water = Mix(water, pale, ripple * 0.3f);
        water = Mix(water, white, Smooth(0.6f, 0.9f, Fbm(nx * 6, ny * 3, 3, 21)) * 0.5f * (1 - nz));
        water = Mix(water, white, std::pow(1 - nz, 2.0f) * 0.85f);  // thin and white at the edge
        water = Mix(water, skyGlint, Smooth(0.45f, 0.85f, -ny) * Smooth(0.45f, 0.0f, std::abs(nx)) * 0.5f);
        water = Mix(water, white, Smooth(0.05f, -0.05f, SdEllipse(nx, ny, -0.36f, -0.52f, 0.2f, 0.1f)));  // the sun's glint
        water = Mix(water, white, Smooth(baseY - 10, baseY, y) * (0.5f + 0.5f * Fbm(x / 3, y, 2, 14)));
        return Mix(c, water, dome);
    });

    // Steam rising off the hot pool and drifting to the right.
    canvas.Shade(40, 180, W, static_cast<int>(baseY + 10), [&](float x, float y, Rgb c) {
        const float rise = (baseY - 20 - y) / 150;  // 0 at the pool, 1 well above
        const float drift = cx + 10 + rise * 90;
        const float plume = 1 - Smooth(0, 70 + 50 * rise, std::abs(x - drift));
        const float wisp = Smooth(0.4f, 0.78f, Fbm(x / 26 - y / 50, y / 18, 4, 15));
        const float strength = plume * wisp * Smooth(-0.05f, 0.15f, rise) * (1 - Smooth(0.45f, 1.0f, rise));
        return Mix(c, Rgb{228, 234, 242}, strength * 0.7f);
    });

    Film(canvas, 16, 10, 8);
    return ToCube(canvas, 65);
}

QImage PaintGeysir1() {
    Canvas canvas(W, H);
    const float ground = 398;  // the foot of the picture

    // Blue sky with a few soft heaps of cloud.
    canvas.Shade([&](float x, float y, Rgb) {
        const float t = y / H;
        Rgb sky = Mix(Rgb{46, 96, 186}, Rgb{150, 186, 220}, std::pow(t, 0.8f));
        const float d = Fbm(x / 50, y / 36, 5, 21);
        const float below = Fbm(x / 50, (y + 6) / 36, 5, 21);  // lit tops, shaded bellies
        const float cloud = Smooth(0.56f, 0.68f, d) * (1 - Smooth(0.75f, 0.95f, t));
        const Rgb cloudColour = Mix(Rgb{168, 174, 204}, Rgb{246, 246, 250}, Clamp01(0.5f + (d - below) * 16));
        return Mix(sky, cloudColour, cloud * 0.95f);
    });

    // Distant green-grey hills and the grey-brown ground at the foot.
    canvas.Shade(0, static_cast<int>(ground) - 18, W, H, [&](float x, float y, Rgb c) {
        const float ridge = ground - 9 + 5 * std::sin(x / 30) + 7 * (Fbm(x / 20, 1, 3, 22) - 0.5f);
        c = Mix(c, Rgb{62, 80, 66} * (0.8f + 0.4f * Fbm(x / 6, y / 3, 2, 23)), Cover(ridge - y));
        const Rgb soil = Mix(Rgb{84, 74, 60}, Rgb{150, 132, 110}, Fbm(x / 14, y / 3, 4, 24));
        return Mix(c, soil, Cover(ground - y));
    });

    // The column: a jet of white water at the foot, billowing into steam that widens as
    // it climbs out of the top of the picture; lit from the left, its lumps embossed.
    auto lumps = [](float x, float y) { return Fbm(x / 30, y / 26, 5, 34); };
    canvas.Shade([&](float x, float y, Rgb c) {
        const float t = y / H;  // 0 at the top, 1 at the foot
        const float up = 1 - t;
        const float centre = 150 + 9 * std::sin(y / 55) * up + 24 * (Fbm(y / 70, 3, 3, 31) - 0.5f) * up;
        const float half = 18 + 92 * std::pow(up, 1.15f) + 20 * (Fbm(y / 35, 7, 3, 32) - 0.5f) * up +
                           30 * Smooth(ground - 26, ground + 12, y);
        const float u = (x - centre) / half;
        const float edge = 1 + 0.5f * (Fbm(x / 15, y / 15, 4, 33) - 0.5f) * (0.5f + up);
        const float density = Smooth(edge, edge - 0.28f, std::abs(u));
        if (density <= 0) return c;
        const float lump = lumps(x, y);
        const float emboss = (lump - lumps(x + 3, y + 3)) * 5;
        const float round = -u * 0.42f;  // the sunlit left flank
        float shade = Clamp01(0.52f + round + emboss + (lump - 0.5f) * 0.35f);
        const float jet = Smooth(0.6f, 0.92f, t) * Clamp01(1.2f - std::abs(u) * 1.4f);  // dense water low down
        shade += (0.82f - shade) * jet;
        Rgb steam;
        if (shade < 0.33f) steam = Mix(Rgb{128, 130, 188}, Rgb{150, 150, 166}, shade / 0.33f);
        else if (shade < 0.72f) steam = Mix(Rgb{150, 150, 166}, Rgb{206, 206, 210}, (shade - 0.33f) / 0.39f);
        else steam = Mix(Rgb{206, 206, 210}, Rgb{250, 250, 252}, (shade - 0.72f) / 0.28f);
        return Mix(c, steam, density * (0.8f + 0.2f * t));
    });

    // Spray falling back around the foot, and the wet ground it falls on.
    canvas.Shade(20, static_cast<int>(ground) - 70, W - 20, H, [&](float x, float y, Rgb c) {
        const float near = 1 - Smooth(20, 110, std::abs(x - 150));
        const float mist = Smooth(0.45f, 0.75f, Fbm(x / 11, y / 8, 3, 35)) * near * Smooth(ground - 70, ground - 6, y);
        c = Mix(c, Rgb{222, 224, 234}, mist * 0.65f);
        const bool drop = Hash(static_cast<int>(x), static_cast<int>(y), 36) > 0.97f;
        return drop ? Mix(c, Rgb{242, 242, 246}, near) : c;
    });

    Film(canvas, 37, 10, 14);
    return ToCube(canvas, 65);
}

}  // namespace zk::photopaint
