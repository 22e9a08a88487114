// zk-photobake OUTDIR: paints the level photographs, the backdrop and the logo and
// writes each as OUTDIR/NAME.png, for the build to carry inside the program.
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "tools/photopaint/PhotoPaint.h"

using namespace zk;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // lettering needs the font database
    if (argc != 2) {
        std::fprintf(stderr, "usage: zk-photobake OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "zk-photobake: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const auto& picture : photopaint::PaintedPictures()) {
        const QString file = out + "/" + QString::fromLatin1(picture.name) + ".png";
        const QImage image = picture.paint();
        if (image.isNull() || !image.save(file)) {
            std::fprintf(stderr, "zk-photobake: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
