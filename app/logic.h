#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/Platform.h"
#include "app/Vocabulary.h"
#include "app/Windows.h"

namespace zk {

// Truth values as the game stores and passes them.
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

// A board array, indexed [row][column]: rows 1..kBoardRows (1 at the bottom) and columns
// 1..kBoardColumns (1 at the left) are the board; row 0 and column 0 stay 0.
using BoardArray = std::array<std::array<int16_t, kBoardColumns + 1>, kBoardRows + 1>;

// The one controller: owns the whole game state and makes every game decision. The
// windows forward input to its public operations; it changes them through Windows.h.
class logic {
public:
    // Runs Class_Initialize: backdrop, options, main window, well and panels, the empty
    // board and the high-score list, in that order.
    logic(Platform& platform, WindowSet& windows);
    logic(const logic&) = delete;
    logic& operator=(const logic&) = delete;

    // The public interface, in its order.
    void ChangeBackgroundPicture();
    void ClearBoxes();
    void SetTexts();
    int16_t Sound() const;
    int16_t Control();  // also gives the well the pointer of the mode
    int16_t BlockType() const;
    void Sound(int16_t value);
    void BlockType(int16_t value);
    void Control(int16_t value);
    void CursorTimer();
    void EndGame();
    void GotoEditMode(int16_t iRow);
    void InputName();
    void KeyPressed(int16_t KeyAscii);
    void DownKeyPressed();
    void ExitPressed();
    void LeaveEditMode();
    void OptionsPressed();
    void LeftKeyPressed();
    void MouseToCol(int16_t iX);
    void Remove(int16_t iY, int16_t iX);
    void ReturnPressedInOptions();
    void RightKeyPressed();
    void RotateKeyPressed();
    void DownMousePressed();
    void RotateTemp();
    void SaveScore();
    void SaveTemp();
    void ShowTopTen();
    void StartNewGame();
    void ReturnPressed();
    void Timer();
    void Paused(bool value);
    int16_t StartLevel() const;
    void StartLevel(int16_t value);

    // Gives up a name entry whose list was never shown (the GAME OVER sign was taken away
    // by a command or a press on the background): the row keeps its empty name, and keys
    // go to the hot keys again instead of into a name nobody sees.
    void GiveUpNameEntry();

    // The program is being ended from outside (a signal, the desktop's logout): writes the
    // high-score list as the way out does, a name typed so far included. Nothing when the
    // list is what was last written (the way out, or an earlier call, wrote it), so that
    // several such requests write it once.
    void SaveScoresOnEnd();

    // Read access to the pause flag (0 running, -1 paused).
    int16_t Paused() const { return paused_; }

    // The game state, in its order of declaration. Public so that tests can set up and
    // inspect a position; the windows only ever call the operations above.
    BoardArray PipeUp{};
    BoardArray PipeDown{};
    BoardArray PipeLeft{};
    BoardArray PipeRight{};
    int16_t BlockCol = 0;
    int16_t BlockRow = 0;
    int16_t GameState = Idle;
    int16_t BlockUp = 0;
    int16_t BlockDown = 0;
    int16_t BlockLeft = 0;
    int16_t BlockRight = 0;
    int16_t Level = 0;
    int32_t Score = 0;
    int16_t RemovedBlocks = 0;
    int32_t HighScore = 0;
    std::array<std::string, 11> TopName{};  // Windows-1252 bytes
    std::array<int16_t, 11> TopStartLevel{};
    std::array<int16_t, 11> TopEndLevel{};
    std::array<int32_t, 11> TopScore{};
    int16_t EditRow = 0;
    int16_t CanDrop = kTrue;
    // (The storage of Paused, Sound, StartLevel, Control and BlockType is private below.)
    int16_t GameStartLevel = 0;

private:
    void Class_Initialize();

    // The steps of Timer.
    void NewBlockStep();
    void FallingStep();
    void CheckLinesStep();
    void ClearHitsStep();
    void RemoveEmptyStep();
    void GameOver();
    bool Blocked() const;

    // The speed step, once for each level above 1: the tick interval in force becomes
    // the next level's.
    void SpeedStep();

    void PlaySound(const char* file);
    void EndPause();
    void PauseKey();
    void NameEntryKey(int16_t KeyAscii);

    void ReadOptions();
    void WriteOptions();
    void ReadScores();
    void WriteScores();
    void ResetScores();
    std::string ScoresText() const;  // the file's bytes for the list as it stands
    void SetFreshList();             // the list and HighScore of a reset, without the file

    Platform& platform_;
    WindowSet& windows_;

    int16_t paused_ = 0;
    int16_t sound_ = 0;
    int16_t startLevel_ = 0;
    int16_t control_ = 0;
    int16_t blockType_ = 0;

    std::string writtenScores_;  // what WriteScores last wrote, or tried to

    // The options file or the score file found at start-up could not be read: it is left
    // as it is, and nothing of this run is saved over it.
    bool optionsFileKept_ = false;
    bool scoreFileKept_ = false;
};

}  // namespace zk
