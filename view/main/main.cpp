// Zirna Kovel: the program's entry.
#include <QIcon>

#include "app/Startup.h"
#include "assets/Fonts.h"
#include "assets/Pictures.h"
#include "platform/Application.h"
#include "platform/QtPlatform.h"
#include "view/main/QtWindowSet.h"

int main(int argc, char** argv) {
    PrepareEnvironment();
    Application app(argc, argv);
    // The program ends only through its own way out (or the refused screen).
    Application::setQuitOnLastWindowClosed(false);
    Application::setApplicationName(QStringLiteral("Zirna Kovel"));
    Application::setWindowIcon(QIcon(assets::Pixmap("icon")));
    assets::LoadFonts();
    QtPlatform platform;
    QtWindowSet windows(platform);
    {
        HandlerScope startup;  // start-up counts as a handler: nothing may run inside it
        Startup::Main(platform, windows);
    }
    if (platform.QuitRequested()) return 0;
    return app.exec();
}
