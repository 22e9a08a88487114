// The PAUSE and GAME OVER signs: capitals in the game's lettering with a one-pixel shadow,
// each word fitted to its own box on the sign.
#include <QPainter>
#include <QPainterPath>

#include "assets/Fonts.h"
#include "assets/SpritePainters.h"

namespace zk::assets::sprites {
namespace {

constexpr int kSign = 200;
const QRgb kShadow = qRgb(0, 153, 0);

// The word's outline drawn into a coverage mask over the sign, then cut at a little under
// half coverage, so that every pixel is either letter or ground (the signs keep pure
// colours) and thin joins stay whole. The mask is 0 or 255 per pixel.
QImage Rasterise(const QPainterPath& word, const QRectF& from, const QRectF& to) {
    QImage cover(kSign, kSign, QImage::Format_ARGB32_Premultiplied);  // the fast path of the raster engine
    cover.fill(0);
    QPainter painter(&cover);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(to.left(), to.top());
    painter.scale(to.width() / from.width(), to.height() / from.height());
    painter.translate(-from.left(), -from.top());
    painter.fillPath(word, Qt::white);
    painter.end();
    QImage mask(kSign, kSign, QImage::Format_Alpha8);
    for (int y = 0; y < kSign; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(cover.constScanLine(y));
        uchar* line = mask.scanLine(y);
        for (int x = 0; x < kSign; ++x) line[x] = qAlpha(pixels[x]) >= 96 ? 255 : 0;
    }
    return mask;
}

QRect InkBounds(const QImage& mask) {
    QRect ink;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            if (line[x] != 0) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The word scaled so that its letters' pixels span exactly the box: the outline's bounds
// only approximate the pixels a curved edge fills, so the fit is corrected by what the
// mask actually covers until the two agree.
QImage FittedWord(const QString& word, const QRect& box) {
    // A little air between the letters: the boxes are narrower than the font's own
    // proportions, and squeezed letters would touch.
    QFont font = ComicFont(40, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QPainterPath path;
    path.addText(0, 0, font, word);
    const QRectF from = path.boundingRect();
    QRectF to(box.left(), box.top(), box.width(), box.height());
    QImage mask;
    for (int attempt = 0; attempt < 8; ++attempt) {
        mask = Rasterise(path, from, to);
        const QRect ink = InkBounds(mask);
        if (ink == box) break;
        to.adjust(0.5 * (box.left() - ink.left()), 0.5 * (box.top() - ink.top()), 0.5 * (box.right() - ink.right()),
                  0.5 * (box.bottom() - ink.bottom()));
    }
    return mask;
}

// Words given by the box of their letters; the shadow falls one pixel right and below.
struct Word {
    const char* text;
    QRect letters;
};

QImage Sign(QRgb ground, QRgb letter, std::initializer_list<Word> words) {
    QImage sign(kSign, kSign, QImage::Format_RGB32);
    sign.fill(ground);
    for (const Word& word : words) {
        const QImage mask = FittedWord(QString::fromLatin1(word.text), word.letters);
        for (int y = kSign - 1; y >= 1; --y) {
            const uchar* above = mask.constScanLine(y - 1);
            auto* line = reinterpret_cast<QRgb*>(sign.scanLine(y));
            for (int x = kSign - 1; x >= 1; --x) {
                if (above[x - 1] != 0) line[x] = kShadow;
            }
        }
        for (int y = 0; y < kSign; ++y) {
            const uchar* cover = mask.constScanLine(y);
            auto* line = reinterpret_cast<QRgb*>(sign.scanLine(y));
            for (int x = 0; x < kSign; ++x) {
                if (cover[x] != 0) line[x] = letter;
            }
        }
    }
    return sign;
}

}  // namespace

QImage PauseSign() {
    return Sign(qRgb(0, 0, 50), qRgb(255, 102, 0), {{"PAUSE", QRect(QPoint(44, 79), QPoint(151, 104))}});
}

QImage GameOverSign() {
    return Sign(qRgb(0, 0, 51), qRgb(255, 255, 204),
                {{"GAME", QRect(QPoint(55, 62), QPoint(144, 87))}, {"OVER", QRect(QPoint(58, 104), QPoint(141, 129))}});
}

}  // namespace zk::assets::sprites
