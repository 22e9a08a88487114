// The high-score list, the score file and the name entry.
#include "app/logic.h"

#include "app/Startup.h"
#include "datafiles/SafeWrite.h"
#include "datafiles/ScoreFile.h"
#include "datafiles/TextFile.h"

namespace zk {

namespace {

std::string ScoreFilePath() { return Startup::AppPath + files::kScoreFileName; }

// A failed write must not stop the game: the list then lives on in memory.
void WriteScoreFile(std::string_view bytes) {
    if (Startup::AppPath.empty()) return;  // no program folder: said once at start
    if (const auto error = files::WriteFileSafely(ScoreFilePath(), bytes)) {
        files::ReportProblem(*error + "; the high-score list stays in memory only");
    }
}

}  // namespace

// ---- The list ------------------------------------------------------------------------

void logic::SaveScore() {
    for (int i = 0; i < 10; ++i) {
        if (Score > TopScore[i]) {
            for (int j = 8; j >= i; --j) {
                TopName[j + 1] = TopName[j];
                TopStartLevel[j + 1] = TopStartLevel[j];
                TopEndLevel[j + 1] = TopEndLevel[j];
                TopScore[j + 1] = TopScore[j];
            }
            TopName[i].clear();
            TopStartLevel[i] = GameStartLevel;
            TopEndLevel[i] = Level;
            TopScore[i] = Score;
            EditRow = static_cast<int16_t>(i);
            GameState = NameEntry;
            return;
        }
    }
}

void logic::ShowTopTen() {
    TopTenWindow& topTen = windows_.topTen();
    LeaveEditMode();
    topTen.EnterYourName().SetVisible(false);
    const uint32_t plain = topTen.EnterYourName().BackColor();
    for (int16_t i = 0; i < 10; ++i) {
        Label& name = topTen.topName(i);
        Label& start = topTen.startLevel(i);
        Label& level = topTen.topLevel(i);
        Label& score = topTen.topScore(i);
        name.SetCaption(TopName[i]);
        start.SetCaption(std::to_string(TopStartLevel[i]));
        level.SetCaption(std::to_string(TopEndLevel[i]));
        score.SetCaption(std::to_string(TopScore[i]));
        for (Label* label : {&name, &start, &level, &score}) {
            label->SetForeColor(plain);
            label->SetBackStyle(0);
        }
        name.SetBorderStyle(0);
    }
    topTen.Show();
}

// The hiscore caption is not set here: the only caller, the reading at start-up, is
// followed at once by start-up's own caption of HighScore.
void logic::ResetScores() {
    WriteScoreFile(files::kResetLine);
    SetFreshList();
}

void logic::SetFreshList() {
    HighScore = 100;
    const files::ScoreRows fresh = files::FreshRows();
    for (int i = 0; i < 10; ++i) {
        TopName[i] = fresh[i].name;
        TopStartLevel[i] = fresh[i].startLevel;
        TopEndLevel[i] = fresh[i].endLevel;
        TopScore[i] = fresh[i].score;
    }
}

void logic::ReadScores() {
    // With no program folder there is no file to read: a fresh list, as for a missing one.
    const files::ScoresRead read =
        Startup::AppPath.empty() ? files::ScoresRead{} : files::ReadScoreFile(ScoreFilePath());
    scoreFileKept_ = read.state == files::ScoresState::Unreadable;
    if (scoreFileKept_) {
        // It may hold a good list that a fix of its permissions or of the disk brings back:
        // play on a fresh list, and write nothing over it, now or on the way out.
        files::ReportProblem(ScoreFilePath() + ": " + read.problem +
                             "; playing with a fresh high-score list, and the scores of this run will not be "
                             "saved there");
        SetFreshList();
        return;
    }
    if (read.state != files::ScoresState::Ok) {
        // A missing file or the reset line is a normal start; only a damaged or edited file
        // is worth a line.
        if (read.state == files::ScoresState::Bad) {
            files::ReportProblem(ScoreFilePath() + ": " + read.problem + "; starting a fresh high-score list");
        }
        ResetScores();
        return;
    }
    HighScore = 0;
    for (int i = 0; i < 10; ++i) {
        TopName[i] = read.rows[i].name;
        TopStartLevel[i] = read.rows[i].startLevel;
        TopEndLevel[i] = read.rows[i].endLevel;
        TopScore[i] = read.rows[i].score;
        if (TopScore[i] > HighScore) HighScore = TopScore[i];
    }
}

std::string logic::ScoresText() const {
    files::ScoreRows rows;
    for (int i = 0; i < 10; ++i) rows[i] = {TopName[i], TopStartLevel[i], TopEndLevel[i], TopScore[i]};
    return files::FormatScores(rows);
}

// Every save of the list comes here (the way out, and the end by a signal or a logout), so
// that a file kept at start-up is never written over.
void logic::WriteScores() {
    if (scoreFileKept_) return;
    writtenScores_ = ScoresText();
    WriteScoreFile(writtenScores_);
}

void logic::SaveScoresOnEnd() {
    if (ScoresText() != writtenScores_) WriteScores();
}

// ---- The name entry -----------------------------------------------------------------

void logic::InputName() {
    ShowTopTen();
    if (GameState == NameEntry) {
        TopName[EditRow].clear();  // what was typed while GAME OVER showed is dropped
        windows_.topTen().topName(EditRow).SetCaption(TopName[EditRow]);
        GotoEditMode(EditRow);
    }
}

void logic::GotoEditMode(int16_t iRow) {
    TopTenWindow& topTen = windows_.topTen();
    Label& name = topTen.topName(iRow);
    name.SetBackStyle(1);
    name.SetBorderStyle(1);
    topTen.EnterYourName().SetVisible(true);
    name.SetForeColor(topTen.EnterYourName().ForeColor());
    windows_.visual().CursorTimer().SetEnabled(true);

    // The cursor is one character cell, 12 pixels wide: a block over the whole row and a
    // bar over its lowest quarter.
    const double left = name.Left();
    const double top = name.Top();
    const double height = name.Height();
    const double width = 12.0 * Startup::TwipsX;
    Box& big = topTen.cursorBig();
    big.SetTop(top);
    big.SetLeft(left);
    big.SetHeight(height);
    big.SetWidth(width);
    Box& small = topTen.cursorSmall();
    small.SetTop(top + height * 3 / 4);
    small.SetLeft(left);
    small.SetHeight(height / 4);
    small.SetWidth(width);
    platform_.PumpEvents();
    big.SetVisible(true);
    small.SetVisible(false);
}

void logic::CursorTimer() {
    Box& big = windows_.topTen().cursorBig();
    Box& small = windows_.topTen().cursorSmall();
    if (big.Visible()) {
        big.SetVisible(false);
        small.SetVisible(true);
    } else {
        small.SetVisible(false);
        big.SetVisible(true);
    }
}

void logic::LeaveEditMode() {
    TopTenWindow& topTen = windows_.topTen();
    Label& name = topTen.topName(EditRow);
    name.SetBorderStyle(0);
    name.SetBackStyle(0);
    name.SetForeColor(topTen.EnterYourName().BackColor());
    topTen.EnterYourName().SetVisible(false);
    topTen.cursorBig().SetVisible(false);
    topTen.cursorSmall().SetVisible(false);
    windows_.visual().CursorTimer().SetEnabled(false);
}

void logic::GiveUpNameEntry() {
    if (GameState == NameEntry) GameState = Idle;
}

void logic::NameEntryKey(int16_t KeyAscii) {
    if (KeyAscii < 0 || KeyAscii > 255) return;  // not an 8-bit character: nothing typed
    std::string& name = TopName[EditRow];
    if (KeyAscii == 8) {
        name.clear();  // Backspace starts the name afresh
    } else if (KeyAscii != 13) {
        name += static_cast<char>(static_cast<unsigned char>(KeyAscii));
    }
    TopTenWindow& topTen = windows_.topTen();
    Label& label = topTen.topName(EditRow);
    label.SetCaption(name);
    const auto n = static_cast<int>(name.size());
    if (n >= 3) {
        GameState = Idle;
        LeaveEditMode();
        return;
    }
    // One 12-pixel step per character, whatever its width.
    topTen.cursorSmall().SetLeft(label.Left() + n * 12.0 * Startup::TwipsX);
    topTen.cursorBig().SetLeft(topTen.cursorSmall().Left());
}

}  // namespace zk
