// Zirna Kovel: the program's entry.
#include "app/Startup.h"
#include "assets/Fonts.h"
#include "platform/Application.h"
#include "platform/QtPlatform.h"
#include "view/main/QtWindowSet.h"

int main(int argc, char** argv) {
    PrepareEnvironment();
    Application app(argc, argv);
    assets::LoadFonts();
    QtPlatform platform;
    QtWindowSet windows(platform);
    {
        HandlerScope startup;  // start-up counts as a handler: nothing may run inside it
        Startup::Main(platform, windows);
    }
    if (platform.QuitRequested()) return 0;
    const int code = app.exec();
    return code;
}
