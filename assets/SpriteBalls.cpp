// The lit menu balls: a glossy ball, brighter and paler than the backdrop's, on the
// backdrop's green, laid so that it covers the backdrop's ball when shown over it.
#include <QPainter>
#include <QRadialGradient>

#include "assets/SpritePainters.h"

namespace zk::assets::sprites {
namespace {

struct BallLook {
    QColor light, body, rim;
};

// size: the picture; ball: the backdrop ball's box inside it (32 x 33).
QImage Ball(QSize size, QRect ball, const BallLook& look) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(0, 102, 0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel larger all round, so that no dark rim of the backdrop's ball peeks out.
    const QRectF disc = QRectF(ball).adjusted(-1, -1, 1, 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.rim);
    painter.drawEllipse(disc);
    QRadialGradient shine(disc.center(), disc.width() / 2, disc.center() - QPointF(disc.width() / 5, disc.height() / 4));
    shine.setColorAt(0.0, Qt::white);
    shine.setColorAt(0.25, look.light);
    shine.setColorAt(0.8, look.body);
    shine.setColorAt(1.0, look.rim);
    painter.setBrush(shine);
    painter.drawEllipse(disc.adjusted(1.5, 1.5, -1.5, -1.5));
    // The gloss: a soft white highlight towards the upper left.
    const QRectF gloss(disc.left() + disc.width() * 0.22, disc.top() + disc.height() * 0.12, disc.width() * 0.34,
                       disc.height() * 0.22);
    QRadialGradient glow(gloss.center(), gloss.width() / 2);
    glow.setColorAt(0.0, QColor(255, 255, 255, 230));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(glow);
    painter.drawEllipse(gloss);
    painter.end();
    return image;
}

}  // namespace

// Start and Scores share one picture, as do Options and Help, and Info and Exit: each
// painter keeps the one it made.
QImage BlueBall() {
    static const QImage ball =
        Ball({49, 51}, {11, 7, 32, 33}, {QColor(170, 230, 255), QColor(90, 180, 255), QColor(30, 90, 200)});
    return ball;
}

QImage PinkBall() {
    static const QImage ball =
        Ball({45, 50}, {7, 6, 32, 33}, {QColor(255, 210, 245), QColor(255, 140, 220), QColor(180, 50, 150)});
    return ball;
}

QImage RedBall() {
    static const QImage ball =
        Ball({51, 51}, {11, 7, 32, 33}, {QColor(255, 200, 185), QColor(255, 125, 105), QColor(190, 50, 40)});
    return ball;
}

}  // namespace zk::assets::sprites
