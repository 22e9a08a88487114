// The player's commands, the pause and the hot keys.
#include "app/logic.h"

void logic::RotateKeyPressed() {}
void logic::LeftKeyPressed() {}
void logic::RightKeyPressed() {}
void logic::DownKeyPressed() {}
void logic::DownMousePressed() {}
void logic::MouseToCol(int16_t) {}
void logic::Paused(bool value) { paused_ = value ? True : False; }
void logic::EndPause() {}
void logic::PauseKey() {}
void logic::KeyPressed(int16_t KeyAscii) {
    if (GameState == NameEntry) NameEntryKey(KeyAscii);
}
void logic::ReturnPressed() {}
