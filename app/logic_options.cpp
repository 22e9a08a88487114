// The option values and the options file.
#include "app/logic.h"

#include "app/Startup.h"

int16_t logic::Sound() const { return sound_; }
void logic::Sound(int16_t value) { sound_ = value; }
int16_t logic::StartLevel() const { return startLevel_; }
void logic::StartLevel(int16_t value) { startLevel_ = value; }
int16_t logic::BlockType() const { return blockType_; }
void logic::BlockType(int16_t value) { blockType_ = value; }
void logic::Control(int16_t value) { control_ = value; }

int16_t logic::Control() {
    windows_.visual().center().SetMousePointer(control_ == 0 ? 0 : 99);
    return control_;
}

void logic::ReturnPressedInOptions() {
    windows_.options().Hide();
    platform_.PumpEvents();
    WriteOptions();
}

void logic::ReadOptions() {
    sound_ = 1;
    startLevel_ = 1;
    control_ = 0;
    blockType_ = 0;
    Startup::Language = "E";
}

void logic::WriteOptions() {}
