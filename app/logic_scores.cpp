// The high-score list, the score file and the name entry.
#include "app/logic.h"

void logic::SaveScore() {}
void logic::ShowTopTen() { windows_.topTen().Show(); }
void logic::ResetScores() {
    HighScore = 100;
    for (int i = 0; i < 10; ++i) {
        TopName[i] = "Kqz";
        TopStartLevel[i] = 1;
        TopEndLevel[i] = 1;
        TopScore[i] = 100;
    }
}
void logic::ReadScores() { ResetScores(); }
void logic::WriteScores() {}
void logic::InputName() { ShowTopTen(); }
void logic::GotoEditMode(int16_t) {}
void logic::CursorTimer() {}
void logic::LeaveEditMode() {}
void logic::NameEntryKey(int16_t) {}
