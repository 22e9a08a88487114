// The main window's backdrop: a green field, the framed photograph where the well sits,
// and a glossy ball for each menu item.
#include <QPainter>

#include <set>

#include "tools/photopaint/PhotoCanvas.h"
#include "tools/photopaint/PhotoPaint.h"

namespace zk::photopaint {
namespace {

constexpr QRgb kField = qRgb(0, 102, 0);
constexpr int kWellX = 165, kWellY = 26;

struct Ball {
    int left, top;
    Rgb colour;
};
constexpr Rgb kBlue{30, 70, 230}, kViolet{150, 40, 210}, kRed{220, 20, 20};
// Start, Options, Info, Scores, Exit, Help; each 32 x 33.
constexpr Ball kBalls[] = {{19, 174, kBlue}, {19, 232, kViolet}, {19, 287, kRed}, {19, 343, kBlue}, {19, 400, kRed}, {504, 403, kViolet}};
constexpr int kBallWidth = 32, kBallHeight = 33;

int Channel(float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// One pixel of a ball: how much of it the ball covers, and its colour there. A ball is
// lit from the upper left, with a white glint, a soft reflected light low on the right
// and a dark rim.
float BallPixel(const Ball& ball, int px, int py, Rgb& colour) {
    const float rx = kBallWidth / 2.0f, ry = kBallHeight / 2.0f;
    float cover = 0;
    Rgb sum;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            const float u = (px + (sx + 0.5f) / 4 - rx) / rx, v = (py + (sy + 0.5f) / 4 - ry) / ry;
            const float r2 = u * u + v * v;
            if (r2 > 1) continue;
            const float nz = std::sqrt(1 - r2);
            const float light = Clamp01(-0.45f * u - 0.55f * v + 0.7f * nz);
            Rgb c = ball.colour * (0.3f + 0.85f * light);
            c = Mix(c, Mix(ball.colour, Rgb{255, 255, 255}, 0.35f), Smooth(0.45f, 0.95f, 0.6f * u + 0.7f * v) * 0.5f * (1 - nz));
            const float glint = SdEllipse(u, v, -0.36f, -0.44f, 0.3f, 0.2f);
            c = Mix(c, Rgb{255, 255, 255}, Smooth(0.12f, -0.1f, glint));
            c = Mix(c, ball.colour * 0.22f, Smooth(0.84f, 0.96f, std::sqrt(r2)));
            sum = sum + c;
            cover += 1;
        }
    }
    if (cover > 0) colour = sum * (1 / cover);
    return cover / 16;
}

}  // namespace

QImage PaintBackdrop(const QImage& wellPhoto) {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(kField);
    {
        QPainter painter(&image);
        painter.drawImage(kWellX, kWellY, wellPhoto.convertToFormat(QImage::Format_RGB32));
    }

    // The sunken frame, 8 pixels wide (7 below): in shadow on the left and above,
    // catching the light on the right and below, light at the rim shading darker into
    // the well.
    const int left = kWellX - 8, top = kWellY - 8, right = kWellX + 297 + 7, bottom = kWellY + 424 + 6;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const int fromLeft = x - left, fromTop = y - top, fromRight = right - x, fromBottom = bottom - y;
            if (fromLeft >= 8 && fromTop >= 8 && fromRight >= 8 && fromBottom >= 7) continue;  // the photograph
            // Corners are mitred: the shadow takes the upper-right and lower-left halves
            // on its own side of the diagonal.
            const bool shadow = (fromLeft < 8 && fromLeft * 7 < fromBottom * 8) || (fromTop < 8 && fromTop < fromRight);
            int level;
            if (shadow) level = 34 - 3 * std::min(fromLeft, fromTop);
            else if (fromBottom < 7 && fromBottom * 8 <= fromRight * 7) level = 214 - 18 * fromBottom;
            else level = 214 - 16 * fromRight;
            image.setPixel(x, y, qRgb(level, level, level));
        }
    }

    // The balls, their shading held to as many colours as the picture has room for.
    QImage balls(kBallWidth * static_cast<int>(std::size(kBalls)), kBallHeight, QImage::Format_RGB32);
    QImage cover(balls.size(), QImage::Format_Grayscale8);
    for (size_t i = 0; i < std::size(kBalls); ++i) {
        for (int y = 0; y < kBallHeight; ++y) {
            for (int x = 0; x < kBallWidth; ++x) {
                Rgb c;
                const float a = BallPixel(kBalls[i], x, y, c);
                const Rgb shown = Mix(Rgb{0, 102, 0}, c, a);
                balls.setPixel(static_cast<int>(i) * kBallWidth + x, y, qRgb(Channel(shown.r), Channel(shown.g), Channel(shown.b)));
                cover.setPixel(static_cast<int>(i) * kBallWidth + x, y, a > 0 ? 255 : 0);
            }
        }
    }
    std::set<QRgb> elsewhere;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) elsewhere.insert(image.pixel(x, y));
    }
    const QImage limited = LimitColours(balls, 256 - static_cast<int>(elsewhere.size()));
    for (size_t i = 0; i < std::size(kBalls); ++i) {
        for (int y = 0; y < kBallHeight; ++y) {
            for (int x = 0; x < kBallWidth; ++x) {
                const int sx = static_cast<int>(i) * kBallWidth + x;
                if (qGray(cover.pixel(sx, y)) > 0) image.setPixel(kBalls[i].left + x, kBalls[i].top + y, limited.pixel(sx, y));
            }
        }
    }
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace zk::photopaint
