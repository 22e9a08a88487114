// Pipe runs, the laser, empty blocks and gravity.
#include "app/logic.h"

// Placeholders until the run and gravity rules land: the chain goes straight on.
void logic::CheckLinesStep() {
    GameState = ClearHits;
    Timer();
}

void logic::ClearHitsStep() {
    GameState = RemoveEmpty;
    Timer();
}

void logic::RemoveEmptyStep() {
    GameState = NewBlock;
    Timer();
}
