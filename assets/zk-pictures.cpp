// Writes every picture of the game as OUTDIR/NAME.png, and a labelled contact sheet.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

#include "assets/Fonts.h"
#include "assets/Pictures.h"

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed.
    // Offscreen needs no display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object, which takes the options it knows out of argc and argv.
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
        // A null image cannot be saved, so a picture that failed to load also ends the run here;
        // files written before it stay.
        if (!assets::Picture(name).save(file)) {
            std::fprintf(stderr, "zk-pictures: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }

    // The contact sheet: small pictures enlarged four times, large ones as they are.
    const int cell = 320, columns = 6;
    // Rounds up, so a part-filled last row gets its space: 13 names give 18 / 6 = 3 rows.
    const int rows = static_cast<int>((names.size() + columns - 1) / columns);
    QImage sheet(columns * cell, std::max(1, rows) * (cell + 20), QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter painter(&sheet);
    painter.setFont(assets::ComicFont(14, true));
    for (size_t i = 0; i < names.size(); ++i) {
        const QImage& picture = assets::Picture(names[i]);
        const int x = static_cast<int>(i % columns) * cell, y = static_cast<int>(i / columns) * (cell + 20);
        // Whole factors keep pixel art sharp. A 20-pixel sprite gives 310 / 20 = 15, capped at 4;
        // a 200-pixel sign gives 1; a picture over 310 gives 0, raised to 1. The innermost 1
        // prevents division by zero.
        const int scale = std::max(1, std::min(4, (cell - 10) / std::max({1, picture.width(), picture.height()})));
        const QImage shown = picture.scaled(picture.size() * scale);
        painter.drawImage(x + (cell - shown.width()) / 2, y + (cell - shown.height()) / 2, shown);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, y + cell, cell, 20), Qt::AlignCenter,
                         QString::fromLatin1(names[i].data(), static_cast<qsizetype>(names[i].size())));
    }
    painter.end();
    if (!sheet.save(out + "/contact-sheet.png")) return 1;
    return 0;
}
