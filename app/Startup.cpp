/*
 * Sets the path and scale globals, refuses unsuitable screens, then builds the controller, whose
 * constructor does the remaining start-up.
 */
#include "app/Startup.h"

#include <optional>

#include "app/Platform.h"
#include "app/logic.h"
#include "datafiles/TextFile.h"

namespace zk::Startup {

void Main(Platform& platform, WindowSet& windows) {
    // Never another folder in its place: an empty AppPath keeps the files in memory.
    const std::optional<std::string> folder = platform.AppFolder();
    if (!folder) {
        files::ReportProblem(
            "the program's own folder cannot be found; the options and the high-score list are kept in memory "
            "only, and no sound plays");
    }
    // The root folder "" becomes "/", so only a missing folder leaves this empty.
    AppPath = folder ? *folder + "/" : std::string();
    TwipsX = platform.TwipsPerPixelX();
    TwipsY = platform.TwipsPerPixelY();
    // 96 dpi gives 1440 / 96 = 15; 120 dpi gives 12 and is refused.
    if (TwipsX != 15 || TwipsY != 15) {
        platform.MessageOk("Please change font size to small in CONTROL PANEL - DISPLAY !", "Zirna Kovel 95");
        platform.Quit();
        return;
    }
    SoundPath = folder ? *folder + "/" : std::string();
    platform.SetScreenPointer(kHourglassPointer);
    // TheLogic stays null until the constructor, which already loads and shows windows, returns.
    TheLogic = std::make_unique<logic>(platform, windows);
    platform.PumpEvents();
}

}  // namespace zk::Startup
