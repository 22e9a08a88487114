// Writes every picture of the game as OUTDIR/NAME.png, and a labelled contact sheet.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "assets/Fonts.h"
#include "assets/Pictures.h"

using namespace zk;

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so the default has
    // to be set before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zk-pictures OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "zk-pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    const auto names = assets::PictureNames();
    for (auto name : names) {
        const QString file = out + "/" + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) + ".png";
        if (!assets::Picture(name).save(file)) {
            std::fprintf(stderr, "zk-pictures: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }

    // The contact sheet: each picture enlarged to about 160 pixels (at most 8 times, big
    // ones as they are), on a checked ground that shows up transparent pixels, packed in
    // rows and labelled below.
    struct Place {
        // The picture's cell: its enlarged height, and a width that may exceed the picture's. The
        // label strip below is not included.
        QRect frame;
        int scale;
    };
    const int sheetWidth = 1600, gap = 12, label = 18;
    std::vector<Place> places;
    int x = gap, y = gap, rowHeight = 0;
    for (auto name : names) {
        const QImage& picture = assets::Picture(name);
        // Whole-number division keeps pixels square: a longest side of 32 gives 5, 10 gives 16 cut
        // to 8, and 200 gives 0 raised to 1. The inner 1 prevents division by zero for an empty
        // picture.
        const int scale = std::clamp(160 / std::max({1, picture.width(), picture.height()}), 1, 8);
        const QSize shown = picture.size() * scale;
        // Narrow pictures still get 110 pixels, leaving room for the name.
        const int width = std::max(shown.width(), 110);
        // The second test keeps a picture too wide for the sheet from leaving an empty row before
        // it.
        if (x + width + gap > sheetWidth && x > gap) {
            x = gap;
            y += rowHeight + label + gap;
            rowHeight = 0;
        }
        // Kept in the order of the names, since the drawing loop uses one index for both.
        places.push_back({QRect(QPoint(x, y), QSize(width, shown.height())), scale});
        x += width + gap;
        rowHeight = std::max(rowHeight, shown.height());
    }
    // The height is known only once all pictures are placed, hence a separate drawing pass; y is
    // still the top of the last row.
    QImage sheet(sheetWidth, y + rowHeight + label + gap, QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter painter(&sheet);
    painter.setFont(assets::ComicFont(14, true));
    for (size_t i = 0; i < names.size(); ++i) {
        const QImage& picture = assets::Picture(names[i]);
        const QRect frame = places[i].frame;
        const QSize shown = picture.size() * places[i].scale;
        const QRect target(frame.left() + (frame.width() - shown.width()) / 2, frame.top(), shown.width(),
                           shown.height());
        for (int cy = 0; cy < target.height(); cy += 8) {
            for (int cx = 0; cx < target.width(); cx += 8) {
                // Both offsets are multiples of 8, so neighbours alternate: (8, 0) gives 1, light;
                // (8, 8) gives 2, dark.
                const QColor check = ((cx + cy) / 8) % 2 ? QColor(150, 150, 150) : QColor(110, 110, 110);
                // The intersection trims squares that would stick out past the picture's right or
                // bottom edge.
                painter.fillRect(QRect(target.left() + cx, target.top() + cy, 8, 8) & target, check);
            }
        }
        painter.drawImage(target, picture);
        painter.setPen(Qt::black);
        // QRect's bottom() is the last row inside the frame, so the label starts one below.
        painter.drawText(QRect(frame.left(), frame.bottom() + 1, frame.width(), label), Qt::AlignCenter,
                         QString::fromLatin1(names[i].data(), static_cast<qsizetype>(names[i].size())));
    }
    painter.end();
    if (!sheet.save(out + "/contact-sheet.png")) return 1;
    return 0;
}
