// Zirna Kovel: the program's entry.
#include <QIcon>

#include "app/Startup.h"
#include "assets/Fonts.h"
#include "assets/Pictures.h"
#include "platform/Application.h"
#include "platform/EndRequests.h"
#include "platform/QtPlatform.h"
#include "view/main/QtWindowSet.h"

using namespace zk;

int main(int argc, char** argv) {
    PrepareEnvironment();
    Application app(argc, argv);
    // A signal or a logout saves the high-score list as the way out does.
    const EndRequests endRequests([] {
        if (Startup::TheLogic) Startup::TheLogic->SaveScoresOnEnd();
    });
    // The program ends only through its own way out (or the refused screen, or a signal).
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
