#include "app/Startup.h"

#include "app/Platform.h"
#include "app/logic.h"

namespace Startup {

void Main(Platform& platform, WindowSet& windows) {
    AppPath = platform.AppFolder() + "/";
    TwipsX = platform.TwipsPerPixelX();
    TwipsY = platform.TwipsPerPixelY();
    if (TwipsX != 15 || TwipsY != 15) {
        platform.MessageOk("Please change font size to small in CONTROL PANEL - DISPLAY !", "Zirna Kovel 95");
        platform.Quit();
        return;
    }
    SoundPath = platform.AppFolder() + "/";
    platform.SetScreenPointer(11);
    TheLogic = std::make_unique<logic>(platform, windows);
    platform.PumpEvents();
}

}  // namespace Startup
