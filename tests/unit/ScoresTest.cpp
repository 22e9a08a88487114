/*
 * Runs the game on fake windows but with a real HI.SCO in the test's folder, and follows the
 * high-score list through its life. Start reads the file, SaveScore puts the score of an ended
 * game into the list in memory, and ExitPressed or SaveScoresOnEnd writes it out. A second Start
 * in the same test stands for the next run, which finds whatever the first one left on disk. The
 * tests compare the list, the high score, the bytes of the file and the messages on stderr.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "datafiles/ScoreFile.h"
#include "tests/fakes/GameFixture.h"
#include "tests/fakes/Unprivileged.h"

namespace zk {

namespace {

using Lines = std::vector<std::string>;

// Binary mode keeps CR LF as it is on disk. A file that cannot be opened gives an empty string,
// the same as an empty file.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ScoresTest : public GameFixture {
protected:
    // The list as rows, and a list given as rows.
    files::ScoreRows Rows() const {
        // The game holds the list in four parallel arrays; gathering them into rows lets a test
        // compare them directly with what the file functions take and return. Row 10 of the arrays
        // is left out.
        files::ScoreRows rows;
        for (int i = 0; i < 10; ++i) rows[i] = {game->TopName[i], game->TopStartLevel[i], game->TopEndLevel[i], game->TopScore[i]};
        return rows;
    }
    // Changes the arrays alone: HighScore, its caption and the file stay as they were until the
    // game updates them.
    void SetRows(const files::ScoreRows& rows) {
        for (int i = 0; i < 10; ++i) {
            game->TopName[i] = rows[i].name;
            game->TopStartLevel[i] = rows[i].startLevel;
            game->TopEndLevel[i] = rows[i].endLevel;
            game->TopScore[i] = rows[i].score;
        }
    }
    // A list of falling scores 1000, 900, ..., 100, with names "r0" to "r9".
    static files::ScoreRows Falling() {
        files::ScoreRows rows;
        // The end levels run from 4 to 13, so row 4 is "r4", 2, 8, 600 and a row that moved can be
        // told by its name, end level or score.
        for (int i = 0; i < 10; ++i) rows[i] = {"r" + std::to_string(i), 2, static_cast<int16_t>(i + 4), 1000 - 100 * i};
        return rows;
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before a following Start reads it.
    void WriteFile(const std::string& bytes) { std::ofstream(FilePath("HI.SCO"), std::ios::binary) << bytes; }
    // Plays no game: it sets the fields of a finished one and calls SaveScore. The state is put to
    // Idle first, so a NameEntry seen afterwards comes from SaveScore.
    void EndGame(int32_t score, int16_t level = 5, int16_t startLevel = 3) {
        game->Score = score;
        game->Level = level;
        game->GameStartLevel = startLevel;
        game->GameState = Idle;
        game->SaveScore();
    }
};

}  // namespace

TEST_F(ScoresTest, NoFileGivesAFreshListAndLeavesTheResetLine) {
    Start();
    EXPECT_EQ(Rows(), files::FreshRows());
    EXPECT_EQ(game->HighScore, 100);
    EXPECT_EQ(visual.hiscoreLabel.caption, "100");
    EXPECT_EQ(Slurp(FilePath("HI.SCO")), " 0 \r\n");

    // The reset line alone gives a fresh list again at the next start.
    game->TopScore[0] = 5;
    // The 5 put into row 0 exists in memory only; it must be gone after this start.
    Start();
    EXPECT_EQ(Rows(), files::FreshRows());
    EXPECT_EQ(Slurp(FilePath("HI.SCO")), " 0 \r\n");
}

TEST_F(ScoresTest, AListWrittenAtExitIsTheListOfTheNextStart) {
    Start();
    game->ExitPressed();
    std::string fresh;
    for (int i = 0; i < 10; ++i) fresh += "\"Kqz\",1,1,100\r\n";
    // Cut to the 150 bytes of the ten row lines, which leaves the check value after them out of
    // the comparison.
    EXPECT_EQ(Slurp(FilePath("HI.SCO")).substr(0, fresh.size()), fresh);

    files::ScoreRows rows = Falling();
    rows[2].name = "";
    rows[5].name = "\xC5\xE9\xFE";  // Windows-1252 codes, as typed
    SetRows(rows);
    game->ExitPressed();
    Start();
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(game->HighScore, 1000);
    EXPECT_EQ(visual.hiscoreLabel.caption, "1000");
    // Row 2 of Falling without its name: start level 2, end level 2 + 4, score 1000 - 200.
    EXPECT_NE(Slurp(FilePath("HI.SCO")).find("\"\",2,6,800\r\n"), std::string::npos) << "an empty name is two quotes";
}

TEST_F(ScoresTest, ANameWithQuotesOrLineEndsCostsNothingAtTheNextStart) {
    Start();
    files::ScoreRows rows = Falling();
    rows[0].name = "\"\r\"";
    rows[1].name = "a\nb";
    rows[2].name = "\",\"";
    SetRows(rows);
    game->ExitPressed();
    Start();
    // Only the line ends come back changed, each as one blank; the quotes and commas of row 2
    // return as they were set. A single row misread would have cost the whole list and the high
    // score of 1000.
    rows[0].name = "\" \"";
    rows[1].name = "a b";
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(game->HighScore, 1000);
}

TEST_F(ScoresTest, HighScoreIsTheBestScoreReadAndZeroWhenNoneIsAbove) {
    // The scores run downwards from best, so INT32_MAX does not overflow. With -7 the rows hold -7
    // to -16 and are still read as they stand, but the high score stops at 0.
    for (auto [best, caption] : {std::pair{0, "0"}, {-7, "0"}, {INT32_MAX, "2147483647"}}) {
        files::ScoreRows rows = Falling();
        for (int i = 0; i < 10; ++i) rows[i].score = best - i;
        WriteFile(files::FormatScores(rows));
        Start();
        EXPECT_EQ(Rows(), rows);
        EXPECT_EQ(game->HighScore, std::max(best, 0));
        EXPECT_EQ(visual.hiscoreLabel.caption, caption);
    }
}

TEST_F(ScoresTest, AnEditedStartLevelPassesButAnEditedScoreGivesAFreshList) {
    files::ScoreRows rows = Falling();
    std::string text = files::FormatScores(rows);
    text.replace(text.find("\"r4\",2,"), 7, "\"r4\",9,");
    WriteFile(text);
    Start();
    rows[4].startLevel = 9;
    EXPECT_EQ(Rows(), rows);

    // Row 4 is the one with 600 points. One point more no longer fits the old check value, so the
    // whole list is refused, not just this row.
    text.replace(text.find(",600\r\n"), 6, ",601\r\n");
    WriteFile(text);
    testing::internal::CaptureStderr();
    Start();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Rows(), files::FreshRows());
    EXPECT_EQ(game->HighScore, 100);
    EXPECT_EQ(visual.hiscoreLabel.caption, "100");
    // The refused file has been replaced by the reset line, so the next start will not complain
    // again.
    EXPECT_EQ(Slurp(FilePath("HI.SCO")), " 0 \r\n");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("check value"), std::string::npos) << err;
}

TEST_F(ScoresTest, AScoreFileThatCannotBeReadIsNeverWrittenOver) {
    // It may be a good list behind a fault of the disk or of its permissions: the run plays
    // with a fresh list, says so once, and leaves the file as it is, at start, at an end by
    // a signal and on the way out.
    char pattern[] = "/tmp/zk-elsewhere-XXXXXX";
    // mkdtemp writes the final name into the array it is given, which is why the pattern is an
    // array and not a pointer to a literal. The folder lies outside the game's own, so the link
    // targets do not disturb the count of files there.
    const std::filesystem::path elsewhere = mkdtemp(pattern);
    ASSERT_EQ(mkfifo((elsewhere / "fifo").c_str(), 0644), 0);
    std::filesystem::create_directory(elsewhere / "folder");
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* reason;
    };
    for (const Case& c : {
             // A link must be judged by what it leads to, so its reason is that of the folder or
             // FIFO behind it. The loop is a link that names itself. /proc/self/mem passes for a
             // regular file and opens, but a read from its start fails, so the fault shows only
             // while reading.
             Case{"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "it is a folder"},
             Case{"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "it is not a regular file"},
             Case{"a link to a folder", [&](const std::string& p) { std::filesystem::create_symlink(elsewhere / "folder", p); },
                  "it is a folder"},
             Case{"a link to a FIFO", [&](const std::string& p) { std::filesystem::create_symlink(elsewhere / "fifo", p); },
                  "it is not a regular file"},
             Case{"a link loop", [](const std::string& p) { std::filesystem::create_symlink("HI.SCO", p); },
                  "Too many levels of symbolic links"},
             Case{"a file with an I/O error", [](const std::string& p) { std::filesystem::create_symlink("/proc/self/mem", p); },
                  "Input/output error"},
         }) {
        c.make(FilePath("HI.SCO"));
        // Asks about the entry itself without following it, so that a link replaced by a plain
        // file would show below.
        const auto kind = std::filesystem::symlink_status(FilePath("HI.SCO")).type();
        testing::internal::CaptureStderr();
        Start();
        EXPECT_EQ(Rows(), files::FreshRows()) << c.what;
        EXPECT_EQ(game->HighScore, 100);
        EXPECT_EQ(visual.hiscoreLabel.caption, "100");
        // 5000 beats every score of the fresh list, so there is a changed list that the two calls
        // below could want to save.
        EndGame(5000);
        game->SaveScoresOnEnd();  // a signal or a logout
        game->ExitPressed();
        const std::string err = testing::internal::GetCapturedStderr();
        // The whole of stderr is compared, so a second message from either attempt to save would
        // fail here.
        EXPECT_EQ(err, "zirna-kovel: " + FilePath("HI.SCO") + ": cannot be read (" + c.reason +
                           "); playing with a fresh high-score list, and the scores of this run will not be saved there\n")
            << c.what;
        EXPECT_EQ(std::filesystem::symlink_status(FilePath("HI.SCO")).type(), kind) << c.what;
        EXPECT_TRUE(std::filesystem::is_fifo(elsewhere / "fifo"));
        EXPECT_TRUE(std::filesystem::is_directory(elsewhere / "folder"));
        // Only HI.SCO itself may be in the folder.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << c.what << ": no temporary left";
        // Clears the place for the next case. For a link, this removes the link and leaves its
        // target alone.
        std::filesystem::remove_all(FilePath("HI.SCO"));
    }
    std::filesystem::remove_all(elsewhere);
}

TEST_F(ScoresTest, AScoreFileThatItsOwnerMayNotReadKeepsItsBytesAndMode) {
    const std::string list = files::FormatScores(Falling());
    WriteFile(list);
    std::filesystem::permissions(FilePath("HI.SCO"), std::filesystem::perms::none);
    // Root can read a file whatever its mode, and then the refusal under test would not happen;
    // hence the run through RunUnprivileged.
    RunUnprivileged({dir}, [&] {
        testing::internal::CaptureStderr();
        Start();
        EXPECT_EQ(Rows(), files::FreshRows());
        EndGame(5000);
        game->SaveScoresOnEnd();
        game->ExitPressed();
        // Ends the game while stderr is still captured, so that anything said on its way down
        // counts towards the single line.
        game.reset();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(FilePath("HI.SCO") + ": cannot be read (Permission denied)"), std::string::npos) << err;
        EXPECT_NE(err.find("the scores of this run will not be saved there"), std::string::npos) << err;
    });
    // Compared before the mode is loosened for reading below. A file written anew in its place
    // would hardly have a mode with no permissions.
    EXPECT_EQ(std::filesystem::status(FilePath("HI.SCO")).permissions(), std::filesystem::perms::none);
    std::filesystem::permissions(FilePath("HI.SCO"), std::filesystem::perms::owner_read);  // to look, also as its owner
    EXPECT_EQ(Slurp(FilePath("HI.SCO")), list);
}

TEST_F(ScoresTest, AScoreFileLinkedToAnotherFolderIsReadAndSavedThroughTheLink) {
    char pattern[] = "/tmp/zk-shared-XXXXXX";
    const std::filesystem::path shared = mkdtemp(pattern);
    const std::filesystem::path target = shared / "HI.SCO.bin";
    std::filesystem::create_symlink(target, FilePath("HI.SCO"));

    // A link to nothing yet is a missing file: the reset line makes the target.
    Start();
    EXPECT_EQ(Rows(), files::FreshRows());
    EXPECT_TRUE(std::filesystem::is_symlink(FilePath("HI.SCO")));
    EXPECT_EQ(Slurp(target), " 0 \r\n");

    // Fills the target directly, past the link, so the rows seen after the next start must have
    // come through it.
    std::ofstream(target, std::ios::binary) << files::FormatScores(Falling());
    Start();
    EXPECT_EQ(Rows(), Falling());
    EndGame(5000);
    game->ExitPressed();
    // A save that put a new file in place of the name HI.SCO would leave a plain file here and the
    // old list in the other folder.
    EXPECT_TRUE(std::filesystem::is_symlink(FilePath("HI.SCO")));
    EXPECT_EQ(std::filesystem::read_symlink(FilePath("HI.SCO")), target);
    EXPECT_EQ(Slurp(target), files::FormatScores(Rows()));
    EXPECT_EQ(game->TopScore[0], 5000);
    // Only HI.SCO.bin is there: nothing is left beside the target after the save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), {}), 1);
    std::filesystem::remove_all(shared);
}

TEST_F(ScoresTest, AnUnwritableFolderKeepsTheListAndSaysSoOnce) {
    Start();
    SetRows(Falling());
    // Moved to a folder that does not exist only after the start, so reading went well and the
    // write alone fails.
    Startup::AppPath = dir + "/gone/";
    testing::internal::CaptureStderr();
    game->ExitPressed();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("HI.SCO"), std::string::npos) << err;
    EXPECT_EQ(Rows(), Falling());
    EXPECT_TRUE(windows.info.visible) << "the way out goes on";
}

TEST_F(ScoresTest, AScoreEntersBelowEveryEqualScore) {
    struct Case {
        int32_t score;
        int row;  // -1: does not enter
    };
    // The scores in the list are 1000, 900, 800, 700, 600, 500, 500, 300, 200 and 100. So 950 goes
    // to row 1, 500 goes below both of its equals to row 7, and 100 would come after row 9 and is
    // left out.
    for (const Case c : {Case{1001, 0}, Case{1000, 1}, Case{950, 1}, Case{500, 7}, Case{101, 9}, Case{100, -1}, Case{-5, -1}}) {
        Start();
        files::ScoreRows rows = Falling();
        rows[6].score = 500;  // rows 5 and 6 share 500
        rows[5].score = 500;
        SetRows(rows);
        game->EditRow = 0;
        EndGame(c.score);
        if (c.row < 0) {
            EXPECT_EQ(Rows(), rows) << c.score;
            EXPECT_EQ(game->GameState, Idle) << c.score;
            continue;
        }
        EXPECT_EQ(game->EditRow, c.row) << c.score;
        EXPECT_EQ(game->GameState, NameEntry);
        files::ScoreRows expected = rows;
        // Goes from the bottom up, so each row is copied before it is overwritten; the old row 9
        // drops out. The 3 and 5 of the new row are the default start and end level of EndGame,
        // and its name is empty until it is typed.
        for (int j = 9; j > c.row; --j) expected[j] = expected[j - 1];
        expected[c.row] = {"", 3, 5, c.score};
        EXPECT_EQ(Rows(), expected) << c.score;
        EXPECT_EQ(game->TopName[10], "") << "row 10 is never used";
    }
}

TEST_F(ScoresTest, AgainstAFreshListOnlyMoreThanAHundredEnters) {
    Start();
    EndGame(100);
    EXPECT_EQ(Rows(), files::FreshRows());
    // One more than the ten equal scores of 100 is enough for row 0. The arguments are score,
    // level and start level, while a row names the start level first.
    EndGame(101, 2, 1);
    files::ScoreRows expected = files::FreshRows();
    expected[0] = {"", 1, 2, 101};
    EXPECT_EQ(Rows(), expected);
    // Passes when there is no file or when it still holds the reset line from the start.
    EXPECT_FALSE(std::filesystem::exists(FilePath("HI.SCO")) && Slurp(FilePath("HI.SCO")) != " 0 \r\n")
        << "the file is written only on the way out";
}

TEST_F(ScoresTest, ShowTopTenFillsEveryRowInThePlainLookAndShowsThePanel) {
    Start();
    files::ScoreRows rows = Falling();
    rows[3] = {"x\xE9", -2, 12, -40};
    SetRows(rows);
    FakeTopTen& topTen = windows.topTenWindow;
    topTen.prompt.visible = true;
    topTen.big.visible = true;
    visual.cursorTimer.enabled = true;
    // Gives the labels a look other than the plain one, as a row being edited might leave it, so
    // that the checks below pass only if ShowTopTen sets it back.
    for (int i = 0; i < 10; ++i) {
        topTen.names[i].backStyle = 1;
        topTen.names[i].borderStyle = 1;
        topTen.scores[i].foreColor = 0x123456;
    }
    game->GameState = NameEntry;
    game->ShowTopTen();
    EXPECT_TRUE(topTen.visible);
    EXPECT_FALSE(topTen.prompt.visible);
    EXPECT_FALSE(topTen.big.visible);
    EXPECT_FALSE(visual.cursorTimer.enabled);
    EXPECT_EQ(game->GameState, NameEntry) << "the state is left as it was";
    EXPECT_EQ(log.Only({"topTen"}), Lines{"topTen.Show"});
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(topTen.names[i].caption, rows[i].name);
        EXPECT_EQ(topTen.starts[i].caption, std::to_string(rows[i].startLevel));
        EXPECT_EQ(topTen.levels[i].caption, std::to_string(rows[i].endLevel));
        EXPECT_EQ(topTen.scores[i].caption, std::to_string(rows[i].score));
        for (const FakeLabel* label : {&topTen.names[i], &topTen.starts[i], &topTen.levels[i], &topTen.scores[i]}) {
            // Each label takes the background colour of the prompt as its text colour.
            EXPECT_EQ(label->foreColor, topTen.prompt.backColor) << i;
            EXPECT_EQ(label->backStyle, 0) << i;
        }
        EXPECT_EQ(topTen.names[i].borderStyle, 0) << i;
    }
    EXPECT_EQ(topTen.starts[3].caption, "-2");
    EXPECT_EQ(topTen.scores[3].caption, "-40");
}

}  // namespace zk
