/*
 * Registers the embedded font files with Qt and builds fonts from them, registering first so that
 * callers need no set-up call.
 */
#include "assets/Fonts.h"

#include <QFontDatabase>

namespace zk::assets {

void LoadFonts() {
    // The static's initialiser runs on the first call only; later calls skip the loop.
    static const bool loaded = [] {
        for (const char* file : {":/fonts/ComicNeue-Regular.otf", ":/fonts/ComicNeue-Bold.otf", ":/fonts/ComicNeue-Italic.otf"}) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
        return true;
    }();
    (void)loaded;
}

QFont ComicFont(int pixelSize, bool bold) {
    LoadFonts();
    QFont font(QStringLiteral("Comic Neue"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace zk::assets
