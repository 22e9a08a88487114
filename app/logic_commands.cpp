// The player's commands, the pause, the hot keys and the Enter key.
#include "app/logic.h"

#include <array>

#include "app/Startup.h"
#include "texts/Languages.h"

namespace zk {

// ---- Moving the falling block -----------------------------------------------------------

// Every command acts only on a falling block. While paused, the turn, the steps and Down
// end the pause instead of acting, so the first key after a pause never surprises.

void logic::RotateKeyPressed() {
    if (GameState != Falling) return;
    if (paused_ == kTrue) {
        EndPause();
        return;
    }
    RotateTemp();
}

void logic::LeftKeyPressed() {
    if (GameState != Falling) return;
    if (paused_ == kTrue) {
        EndPause();
        return;
    }
    if (BlockCol > 1 && PipeUp[BlockRow][BlockCol - 1] == kNoBlock) {
        --BlockCol;
        windows_.visual().MoveTemp(BlockRow, BlockCol);
    }
}

void logic::RightKeyPressed() {
    if (GameState != Falling) return;
    if (paused_ == kTrue) {
        EndPause();
        return;
    }
    if (BlockCol < kBoardColumns && PipeUp[BlockRow][BlockCol + 1] == kNoBlock) {
        ++BlockCol;
        windows_.visual().MoveTemp(BlockRow, BlockCol);
    }
}

// The down commands act only until the block first comes to rest: a block resting on the
// stack cannot be pushed into its last tick early.
void logic::DownKeyPressed() {
    if (GameState != Falling || CanDrop != kTrue) return;
    if (paused_ == kTrue) {
        EndPause();
        return;
    }
    Timer();
    // Restarting the timer gives the player a full interval after the push.
    zk::Timer& timer1 = windows_.visual().Timer1();
    timer1.SetEnabled(false);
    timer1.SetEnabled(true);
}

// The drop ignores the pause: it only moves the block's row, and the tick it runs stands
// still while the PAUSE sign shows, so the picture catches up after the pause.
void logic::DownMousePressed() {
    if (GameState != Falling || CanDrop != kTrue) return;
    // Row 1 is never the target: in an empty column the block still comes to rest there
    // by an ordinary fall, with its sound, and can be moved for one more tick.
    for (int r = BlockRow - 1; r >= 2; --r) {
        if (PipeUp[r][BlockCol] == kNoBlock) BlockRow = static_cast<int16_t>(r);
    }
    Timer();
    zk::Timer& timer1 = windows_.visual().Timer1();
    timer1.SetEnabled(false);
    timer1.SetEnabled(true);
}

// Steers towards the column under the pointer as far as the block's own row is free; it
// never passes a block. The picture is placed even when the block could not move.
void logic::MouseToCol(int16_t iX) {
    if (GameState != Falling || iX > kBoardColumns || iX < 1 || iX == BlockCol || paused_ == kTrue) return;
    if (iX < BlockCol) {
        for (int c = BlockCol - 1; c >= iX; --c) {
            if (PipeUp[BlockRow][c] != kNoBlock) break;
            BlockCol = static_cast<int16_t>(c);
        }
    } else {
        for (int c = BlockCol + 1; c <= iX; ++c) {
            if (PipeUp[BlockRow][c] != kNoBlock) break;
            BlockCol = static_cast<int16_t>(c);
        }
    }
    windows_.visual().MoveTemp(BlockRow, BlockCol);
}

// ---- The pause ----------------------------------------------------------------------------

// The PAUSE sign (which holds the ticks) and the flag (which the commands test) always
// change together. The callers of this property hide the sign first.
void logic::Paused(bool value) { paused_ = value ? kTrue : kFalse; }

void logic::EndPause() {
    windows_.visual().pause().SetVisible(false);
    paused_ = kFalse;
}

// Pauses only a running game, and does not toggle: pressed again it does nothing.
void logic::PauseKey() {
    VisualWindow& visual = windows_.visual();
    if (!visual.Timer1().Enabled() || visual.pause().Visible()) return;
    visual.pause().SetVisible(true);
    paused_ = kTrue;
}

// ---- Typed characters -----------------------------------------------------------------

void logic::KeyPressed(int16_t KeyAscii) {
    if (GameState == NameEntry) {
        NameEntryKey(KeyAscii);
        return;
    }

    // Exactly one of the languages' upper-case letters selects a row; anything else (an
    // edited options file) leaves every hot key dead.
    const texts::Language* language = texts::FindLanguage(Startup::Language);
    if (language == nullptr) return;

    // The pause, then the letters the menu captions mark; 0 where a caption marks none.
    using texts::MenuItem;
    const std::array<char, 7> letters = {
        language->pauseKey,
        texts::HotKey(*language, MenuItem::Start),
        texts::HotKey(*language, MenuItem::Options),
        texts::HotKey(*language, MenuItem::Info),
        texts::HotKey(*language, MenuItem::Scores),
        texts::HotKey(*language, MenuItem::Exit),
        texts::HotKey(*language, MenuItem::Help),
    };
    int column = -1;
    for (int i = 0; i < 7 && column < 0; ++i) {
        const char upper = letters[i];
        if (upper == 0) continue;
        if (KeyAscii == upper - 'A' + 'a' || KeyAscii == upper) column = i;
    }

    // Each letter does exactly what a click on its menu item does.
    VisualWindow& visual = windows_.visual();
    switch (column) {
        case 0: PauseKey(); break;
        case 1: visual.StartClick(); break;
        case 2: visual.OptionsMouseDown(); break;
        case 3: visual.InfoClick(); break;
        case 4: visual.ScoresClicked(); break;
        case 5: visual.ExitClicked(); break;
        case 6: visual.HelpClicked(); break;
        default: break;
    }
}

// ---- The Enter key --------------------------------------------------------------------

// Ends the first thing it finds open, in this order. The options panel is not among
// them: Enter does not close it.
void logic::ReturnPressed() {
    VisualWindow& visual = windows_.visual();
    TopTenWindow& topTen = windows_.topTen();
    if (GameState == NameEntry && topTen.EnterYourName().Visible()) {
        // The name keeps what was typed so far; the list stays shown.
        LeaveEditMode();
        GameState = Idle;
    } else if (topTen.Visible()) {
        topTen.Hide();
    } else if (windows_.Message3().Visible()) {
        windows_.Message3().Hide();
    } else if (windows_.Message2().Visible()) {
        windows_.Message2().Hide();
    } else if (visual.pause().Visible()) {
        EndPause();
    } else if (visual.gameOver().Visible()) {
        // The list opens at once instead of after the GAME OVER sign's two seconds.
        visual.DisableGameOver();
        InputName();
    }
}

}  // namespace zk
