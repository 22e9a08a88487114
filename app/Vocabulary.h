#pragma once

#include <cstdint>

// The words that the rules, the windows and the tests share: the board's size and its
// spawn cell, the values of a pipe section, the game states, and the codes of pointers,
// mouse buttons and the message box's answers. The numbers are the game's own: the tick,
// the windows' properties and the stored files depend on them, so they stay as they are.
namespace zk {

// The board: rows 1 (the bottom) to kBoardRows (the top), columns 1 (the left) to
// kBoardColumns. Every block appears in the top row, in the middle column.
enum : int16_t { kBoardRows = 10, kBoardColumns = 7 };
enum : int16_t { kSpawnRow = kBoardRows, kSpawnCol = 4 };

// The value of one pipe section of a cell. A cell holds four kNoBlock (it is empty) or
// four values from kNoPipe to kPipe (a block); kLitPipe lasts only from the step that
// finds a run to the step that burns it.
enum : int16_t { kNoBlock = 0, kNoPipe = 1, kLitPipe = 2, kPipe = 3 };

// Values of GameState.
enum : int16_t {
    NewBlock = 1,
    Falling = 2,
    CheckLines = 3,
    ClearHits = 4,
    RemoveEmpty = 5,
    Idle = 6,
    NameEntry = 7,
};

// Pointers: of the whole screen (kDefaultPointer there lets each window show its own),
// or of a control (kDefaultPointer the ordinary arrow, kOwnPointer its own picture).
enum : int16_t { kDefaultPointer = 0, kArrowPointer = 1, kHourglassPointer = 11, kOwnPointer = 99 };

// Mouse buttons as the mouse handlers number them; held buttons add up.
enum : int16_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// The answers of the Yes/No message box.
enum : int16_t { kAnswerYes = 6, kAnswerNo = 7 };

}  // namespace zk
