// The option values and the options file.
#include "app/logic.h"

#include "app/Startup.h"
#include "datafiles/OptionsFile.h"
#include "datafiles/SafeWrite.h"
#include "datafiles/TextFile.h"

namespace zk {

int16_t logic::Sound() const { return sound_; }
void logic::Sound(int16_t value) { sound_ = value; }
int16_t logic::StartLevel() const { return startLevel_; }
void logic::StartLevel(int16_t value) { startLevel_ = value; }
int16_t logic::BlockType() const { return blockType_; }
void logic::BlockType(int16_t value) { blockType_ = value; }
void logic::Control(int16_t value) { control_ = value; }

int16_t logic::Control() {
    windows_.visual().center().SetMousePointer(control_ == 0 ? kDefaultPointer : kOwnPointer);
    return control_;
}

void logic::ReturnPressedInOptions() {
    windows_.options().Hide();
    platform_.PumpEvents();
    WriteOptions();
}

void logic::ReadOptions() {
    const std::string path = Startup::AppPath + files::kOptionsFileName;
    // With no program folder there is no file to read: the defaults, as for a missing one.
    const files::OptionsRead read = Startup::AppPath.empty() ? files::OptionsRead{} : files::ReadOptionsFile(path);
    optionsFileKept_ = read.state == files::OptionsState::Unreadable;
    if (optionsFileKept_) {
        files::ReportProblem(path + ": " + read.problem +
                             "; using the default options, and the options of this run will not be saved there");
    } else if (read.state == files::OptionsState::Bad) {
        files::ReportProblem(path + ": " + read.problem + "; using the default options");
    }
    // Values are taken as read, without any range check; a missing or bad file gives the
    // defaults.
    sound_ = read.options.sound;
    startLevel_ = read.options.startLevel;
    control_ = read.options.control;
    blockType_ = read.options.blockType;
    Startup::Language = read.options.language;
}

void logic::WriteOptions() {
    if (Startup::AppPath.empty()) return;  // no program folder: said once at start
    if (optionsFileKept_) return;
    const std::string path = Startup::AppPath + files::kOptionsFileName;
    const files::GameOptions options{sound_, startLevel_, control_, blockType_, Startup::Language};
    // An unwritable folder does not stop the game: the values stay in force for this run.
    if (const auto error = files::WriteFileSafely(path, files::FormatOptions(options))) {
        files::ReportProblem(*error + "; the options stay in force until the game ends");
    }
}

}  // namespace zk
