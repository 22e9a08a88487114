// The publisher's logo shown while the game starts.
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "tools/photopaint/PhotoCanvas.h"
#include "tools/photopaint/PhotoPaint.h"

namespace zk::photopaint {
namespace {

constexpr QColor kPanel(255, 204, 0), kBorder(204, 0, 0);

// The faces carried by the painter: our "Comic Sans MS" for the hand lettering and a
// serif for the rest.
QString Family(const char* file) {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/photo-fonts/") + QLatin1String(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

QFont Face(const QString& family, int pixelSize, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A line of text as a path, centred across the picture with its baseline at y.
QPainterPath Centred(const QFont& font, const QString& text, qreal width, qreal baseline) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    path.translate((width - path.boundingRect().width()) / 2 - path.boundingRect().left(), baseline);
    return path;
}

}  // namespace

QImage PaintLogo() {
    static const QString comic = Family("ComicNeue-Bold.otf");
    static const QString serif = Family("DejaVuSerif-Bold.ttf");
    static const QString serifItalic = Family("DejaVuSerif-Italic.ttf");

    const int w = 347, h = 165;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The panel with its thin red border.
    const QRect panel(4, 4, w - 8, 122);
    painter.fillRect(panel, kBorder);
    painter.fillRect(panel.adjusted(2, 2, -2, -2), kPanel);

    // "Morvane": glossy red hand lettering with a dark edge and a soft shadow.
    const QPainterPath name = Centred(Face(comic, 74, true, false), QStringLiteral("Morvane"), w, 80);
    painter.fillPath(name.translated(3, 3), QColor(150, 90, 0));
    painter.strokePath(name, QPen(QColor(96, 0, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF box = name.boundingRect();
    QLinearGradient red(0, box.top(), 0, box.bottom());
    red.setColorAt(0, QColor(255, 96, 72));
    red.setColorAt(0.45, QColor(230, 16, 8));
    red.setColorAt(1, QColor(140, 0, 0));
    painter.fillPath(name, red);
    painter.save();
    painter.setClipPath(name);
    QLinearGradient gloss(0, box.top(), 0, box.center().y());
    gloss.setColorAt(0, QColor(255, 255, 255, 200));
    gloss.setColorAt(1, QColor(255, 255, 255, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(QRectF(box.left() - 20, box.top() - box.height() * 0.55, box.width() + 40, box.height() * 1.0));
    painter.restore();

    // "ENTERTAINMENT" in black serif capitals beneath.
    QFont capitals = Face(serif, 21, true, false);
    capitals.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
    painter.fillPath(Centred(capitals, QStringLiteral("ENTERTAINMENT"), w, 112), Qt::black);

    // "Presents" in small yellow italics on the black below the panel.
    painter.fillPath(Centred(Face(serifItalic, 17, false, true), QStringLiteral("Presents"), w, 152), kPanel);
    painter.end();
    return LimitColours(image, 256);
}

}  // namespace zk::photopaint
