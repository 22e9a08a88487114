// The controller's start-up, board operations, tick frame, new game and game over.
#include "app/logic.h"

#include <cmath>

#include "app/Startup.h"

namespace zk {

logic::logic(Platform& platform, WindowSet& windows) : platform_(platform), windows_(windows) {
    Class_Initialize();
}

void logic::Class_Initialize() {
    CanDrop = kTrue;
    paused_ = 0;
    GameState = Idle;

    // The backdrop covers the whole screen with the logo in its middle while the rest
    // loads. Sizes are held in 32 bits, so screens of any width are covered.
    BlackWindow& black = windows_.black();
    black.SetWidth(platform_.ScreenWidth());
    black.SetHeight(platform_.ScreenHeight());
    black.SetLogoTop((platform_.ScreenHeight() - black.LogoHeight()) / 2);
    black.SetLogoLeft((platform_.ScreenWidth() - black.LogoWidth()) / 2);
    black.SetTop(0);
    black.SetLeft(0);
    black.Show();
    platform_.PumpEvents();

    // Before any other window loads, so that all of them come up in the saved language
    // and block style.
    ReadOptions();
    black.SetLogoVisible(false);

    VisualWindow& visual = windows_.visual();  // loading runs its Form_Load
    visual.SetLogic(*this);
    visual.Init();
    platform_.SetScreenPointer(kDefaultPointer);
    visual.Show();
    ClearBoxes();
    platform_.PumpEvents();
    visual.Timer1().SetEnabled(false);
    ReadScores();
    visual.hiscore().SetCaption(std::to_string(HighScore));
}

// ---- The board and the falling block ------------------------------------------------

void logic::ClearBoxes() {
    for (int r = 1; r <= kBoardRows; ++r) {
        for (int c = 1; c <= kBoardColumns; ++c) {
            PipeUp[r][c] = kNoBlock;
            PipeDown[r][c] = kNoBlock;
            PipeLeft[r][c] = kNoBlock;
            PipeRight[r][c] = kNoBlock;
        }
    }
    windows_.visual().ClearBoxes();
}

void logic::SaveTemp() {
    PipeUp[BlockRow][BlockCol] = BlockUp;
    PipeDown[BlockRow][BlockCol] = BlockDown;
    PipeLeft[BlockRow][BlockCol] = BlockLeft;
    PipeRight[BlockRow][BlockCol] = BlockRight;
    windows_.visual().SaveTemp(BlockRow, BlockCol);
}

void logic::Remove(int16_t iY, int16_t iX) {
    PipeUp[iY][iX] = kNoBlock;
    PipeDown[iY][iX] = kNoBlock;
    PipeLeft[iY][iX] = kNoBlock;
    PipeRight[iY][iX] = kNoBlock;
    windows_.visual().Remove(iY, iX);
}

void logic::RotateTemp() {
    // A quarter turn clockwise; a block fills one cell, so a turn never collides.
    const int16_t oldUp = BlockUp;
    BlockUp = BlockLeft;
    BlockLeft = BlockDown;
    BlockDown = BlockRight;
    BlockRight = oldUp;
    windows_.visual().PaintTemp(BlockRow, BlockCol, BlockUp, BlockDown, BlockLeft, BlockRight);
}

// ---- The tick ---------------------------------------------------------------------

void logic::Timer() {
    VisualWindow& visual = windows_.visual();
    if (windows_.options().Visible() || windows_.Message3().Visible() || windows_.Message2().Visible() ||
        windows_.topTen().Visible() || visual.pause().Visible()) {
        return;  // the game stands still while a panel or the PAUSE sign shows
    }
    platform_.Randomize();
    switch (GameState) {
        case NewBlock: NewBlockStep(); break;
        case Falling: FallingStep(); break;
        case CheckLines: CheckLinesStep(); break;
        case ClearHits: ClearHitsStep(); break;
        case RemoveEmpty: RemoveEmptyStep(); break;
        default: break;  // Idle, NameEntry and anything else do nothing
    }
    if (Score > HighScore) {
        HighScore = Score;
        visual.hiscore().SetCaption(std::to_string(HighScore));
    }
}

void logic::NewBlockStep() {
    BlockRow = kSpawnRow;
    BlockCol = kSpawnCol;
    if (PipeUp[kSpawnRow][kSpawnCol] != kNoBlock || PipeDown[kSpawnRow][kSpawnCol] != kNoBlock ||
        PipeLeft[kSpawnRow][kSpawnCol] != kNoBlock || PipeRight[kSpawnRow][kSpawnCol] != kNoBlock) {
        GameOver();
        return;
    }

    // Each section is a pipe with probability one half; blocks with fewer than two pipes
    // are drawn again, which makes the eleven kinds equally likely.
    const auto section = [this] { return static_cast<int>(2 * platform_.Rnd()) == 0 ? kNoPipe : kPipe; };
    do {
        BlockUp = section();
        BlockDown = section();
        BlockLeft = section();
        BlockRight = section();
    } while ((BlockUp == kPipe) + (BlockDown == kPipe) + (BlockLeft == kPipe) + (BlockRight == kPipe) < 2);

    VisualWindow& visual = windows_.visual();
    if (PipeUp[kSpawnRow - 1][kSpawnCol] != kNoBlock) {
        // No room to fall: the block lands at once in the spawn cell.
        GameState = CheckLines;
        PlaySound("box.wav");
        platform_.PumpEvents();
        visual.PaintTemp(kSpawnRow, kSpawnCol, BlockUp, BlockDown, BlockLeft, BlockRight);
        SaveTemp();
        visual.RemoveTemp();
        return;
    }
    GameState = Falling;
    CanDrop = kTrue;
    visual.PaintTemp(kSpawnRow, kSpawnCol, BlockUp, BlockDown, BlockLeft, BlockRight);
}

bool logic::Blocked() const {
    return !(BlockRow > 1 && PipeUp[BlockRow - 1][BlockCol] == kNoBlock);
}

void logic::FallingStep() {
    VisualWindow& visual = windows_.visual();
    if (Blocked()) {
        GameState = CheckLines;
        SaveTemp();
        visual.RemoveTemp();
        Timer();
        return;
    }
    BlockRow = static_cast<int16_t>(BlockRow - 1);
    visual.MoveTemp(BlockRow, BlockCol);
    if (Blocked()) {
        CanDrop = kFalse;  // at rest: it lands at the next step
        PlaySound("box.wav");
    }
}

// ---- New game and game over ---------------------------------------------------------

namespace {

// The speed curve: the tick interval at level 1, and what each level above it multiplies
// it by.
constexpr int32_t kLevelOneTickMs = 333;
constexpr double kSpeedFactor = 0.9;

}  // namespace

void logic::StartNewGame() {
    VisualWindow& visual = windows_.visual();
    ClearBoxes();
    visual.ClearBugLasers();
    visual.DisableGameOver();
    GameState = NewBlock;
    visual.Timer1().SetEnabled(true);
    Level = startLevel_;
    GameStartLevel = startLevel_;
    ChangeBackgroundPicture();
    visual.center().SetVisible(true);
    visual.level().SetCaption(std::to_string(Level));
    Score = 0;
    visual.score().SetCaption(std::to_string(Score));
    visual.Timer1().SetInterval(kLevelOneTickMs);
    for (int i = 1; i < Level; ++i) SpeedStep();
    visual.center().SetEnabled(true);
    RemovedBlocks = 0;
}

void logic::GameOver() {
    VisualWindow& visual = windows_.visual();
    GameState = Idle;
    ClearBoxes();
    SaveScore();
    visual.Timer1().SetEnabled(false);
    visual.ClearBugLasers();
    platform_.PumpEvents();
    visual.EnableGameOver();
    visual.center().SetEnabled(false);
}

void logic::SpeedStep() {
    // Each step starts from the whole number the last one wrote. nearbyint rounds in the
    // default mode, to nearest with halves to even: 85 ms gives 76.5 and so 76, and 4 ms
    // stays 4 for ever.
    zk::Timer& timer = windows_.visual().Timer1();
    timer.SetInterval(static_cast<int32_t>(std::nearbyint(timer.Interval() * kSpeedFactor)));
}

void logic::ChangeBackgroundPicture() {
    Well& well = windows_.visual().center();
    switch (Level) {
        case 1: case 6: well.SetPicture(Photo::geysir0); break;
        case 2: case 7: well.SetPicture(Photo::geysir1); break;
        case 3: case 8: well.SetPicture(Photo::eldfell); break;
        case 4: case 9: well.SetPicture(Photo::sheep); break;
        case 5: case 10: well.SetPicture(Photo::waterf); break;
        default: break;  // from level 11 on the well keeps the photograph of level 10
    }
}

void logic::PlaySound(const char* file) {
    if (sound_ == 1) platform_.PlaySound(Startup::SoundPath + file);
}

// ---- Texts, options panel and the way out ---------------------------------------------

void logic::SetTexts() {
    windows_.options().SetTexts();
    windows_.visual().SetTexts();
    windows_.Message2().SetTexts();
    windows_.Message3().SetTexts();
    windows_.topTen().SetTexts();
}

void logic::OptionsPressed() {
    OptionsWindow& options = windows_.options();
    if (!options.Visible()) {
        options.InitControls();
        options.Show();
    } else {
        options.Hide();
        platform_.PumpEvents();
    }
}

void logic::ExitPressed() {
    WriteScores();
    Message3Window& info = windows_.Message3();
    info.Hide();
    platform_.PumpEvents();
    windows_.visual().center().SetVisible(false);
    platform_.SetScreenPointer(kArrowPointer);
    info.SetExitText();
    info.Show();
    windows_.visual().Hide();
}

void logic::EndGame() {
    windows_.black().Hide();
    platform_.SetScreenPointer(kHourglassPointer);
    platform_.PumpEvents();
    platform_.Quit();
}

}  // namespace zk
