/*
 * Runs the options through the game and a real OPTIONS.TXT in the fixture's folder: Start reads
 * the file, the setters change values in memory, and ReturnPressedInOptions writes them out.
 * Between those two calls the file and the running values may differ, which several tests use to
 * tell where a value came from. The failure tests capture standard error around the calls, since
 * trouble with the file is reported there while the game goes on with defaults or with the values
 * in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/fakes/GameFixture.h"
#include "tests/fakes/Unprivileged.h"

namespace zk {

namespace {

using OptionsTest = GameFixture;
using Lines = std::vector<std::string>;

// Binary mode keeps each CR and LF as stored, so the exact bytes can be compared. A file that
// cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

TEST_F(OptionsTest, NoFileGivesTheDefaultsAndWritesNothing) {
    // The language is static and outlives a game. Starting from "W" shows that Start itself sets
    // "E" when there is no file.
    Startup::Language = "W";
    logic& game = Start();
    EXPECT_EQ(game.Sound(), 1);
    EXPECT_EQ(game.StartLevel(), 1);
    EXPECT_EQ(game.Control(), 0);
    EXPECT_EQ(game.BlockType(), 0);
    EXPECT_EQ(Startup::Language, "E");
    EXPECT_FALSE(std::filesystem::exists(FilePath("OPTIONS.TXT")));
}

TEST_F(OptionsTest, ReturnHidesThePanelPumpsOnceThenWritesTheFile) {
    logic& game = Start();
    windows.optionsWindow.visible = true;
    // Starts as true so that the check below also fails if the pump never runs.
    bool fileAtPump = true;
    platform.onPump = [&] { fileAtPump = std::filesystem::exists(FilePath("OPTIONS.TXT")); };
    game.StartLevel(10);
    game.ReturnPressedInOptions();
    EXPECT_EQ(log.Lines(), (Lines{"options.Hide", "Pump"}));
    EXPECT_FALSE(fileAtPump);
    EXPECT_EQ(Slurp(FilePath("OPTIONS.TXT")), " 1 \r\n 10 \r\n 0 \r\n 0 \r\nE\r\n");

    // Every call rewrites it, whether the panel was open or not.
    game.Sound(0);
    game.ReturnPressedInOptions();
    EXPECT_EQ(Slurp(FilePath("OPTIONS.TXT")), " 0 \r\n 10 \r\n 0 \r\n 0 \r\nE\r\n");
}

TEST_F(OptionsTest, ValuesSavedAreTheValuesOfTheNextStart) {
    logic& first = Start();
    first.Sound(0);
    first.StartLevel(10);
    first.Control(1);
    first.BlockType(-1);
    Startup::Language = "e";
    first.ReturnPressedInOptions();
    EXPECT_EQ(Slurp(FilePath("OPTIONS.TXT")), " 0 \r\n 10 \r\n 1 \r\n-1 \r\ne\r\n");

    // Values changed but not saved are lost at the next start.
    first.StartLevel(3);
    // Moved away from the saved "e", so that the value found after the next start can come from
    // the file alone.
    Startup::Language = "E";
    logic& next = Start();
    EXPECT_EQ(next.Sound(), 0);
    EXPECT_EQ(next.StartLevel(), 10);
    EXPECT_EQ(next.Control(), 1);
    EXPECT_EQ(next.BlockType(), -1);
    EXPECT_EQ(Startup::Language, "e");
}

TEST_F(OptionsTest, ReadingControlGivesTheWellThePointerOfTheMode) {
    logic& game = Start();
    // The getter has a side effect: reading 0 sets the pointer to 0, and reading 1, 2 or -1 sets
    // it to 99.
    for (auto [value, pointer] : {std::pair{1, 99}, {0, 0}, {2, 99}, {-1, 99}}) {
        game.Control(static_cast<int16_t>(value));
        // -5 is neither of the two pointer values, so a change by the setter or a getter that sets
        // nothing would show.
        visual.well.pointer = -5;
        EXPECT_EQ(visual.well.pointer, -5) << "set alone does not touch the pointer";
        EXPECT_EQ(game.Control(), value);
        EXPECT_EQ(visual.well.pointer, pointer) << value;
    }
}

TEST_F(OptionsTest, ABadFileGivesTheDefaultsWithOneLineOnStandardError) {
    // 99999 does not fit 16 bits. The other four lines are valid, yet sound 0 and language "W" are
    // dropped along with it.
    std::ofstream(FilePath("OPTIONS.TXT"), std::ios::binary) << " 0 \r\n 99999 \r\n 1 \r\n 1 \r\nW\r\n";
    testing::internal::CaptureStderr();
    logic& game = Start();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.Sound(), 1);
    EXPECT_EQ(game.StartLevel(), 1);
    EXPECT_EQ(Startup::Language, "E");
    EXPECT_EQ(LineCount(err), 1) << err;
    EXPECT_NE(err.find(FilePath("OPTIONS.TXT") + ": line 2"), std::string::npos) << err;
}

TEST_F(OptionsTest, AnUnwritableFolderKeepsTheValuesInMemoryAndSaysSoOnce) {
    logic& game = Start();
    // Changed after Start, so the read at the start is not affected and just the save meets the
    // folder that does not exist.
    Startup::AppPath = dir + "/gone/";
    game.StartLevel(7);
    testing::internal::CaptureStderr();
    game.ReturnPressedInOptions();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LineCount(err), 1) << err;
    EXPECT_NE(err.find("OPTIONS.TXT"), std::string::npos) << err;
    EXPECT_EQ(game.StartLevel(), 7);
    EXPECT_EQ(log.Lines(), (Lines{"options.Hide", "Pump"})) << "no message box";
}

TEST_F(OptionsTest, AnOptionsFileThatCannotBeReadIsNeverWrittenOver) {
    const std::string saved = " 0 \r\n 7 \r\n 1 \r\n 1 \r\nG\r\n";
    std::ofstream(FilePath("OPTIONS.TXT"), std::ios::binary) << saved;
    std::filesystem::permissions(FilePath("OPTIONS.TXT"), std::filesystem::perms::none);
    // Permission bits do not stop a superuser from reading, so the body runs without those rights;
    // otherwise the file would open and the test would prove nothing.
    RunUnprivileged({dir}, [&] {
        testing::internal::CaptureStderr();
        logic& game = Start();
        EXPECT_EQ(game.StartLevel(), 1);
        EXPECT_EQ(Startup::Language, "E");
        game.StartLevel(4);
        game.ReturnPressedInOptions();
        const std::string err = testing::internal::GetCapturedStderr();
        // The capture spans both the start and the save. Comparing the whole text shows that the
        // failed read is reported once and the skipped save adds no line of its own.
        EXPECT_EQ(err, "zirna-kovel: " + FilePath("OPTIONS.TXT") +
                           ": cannot be read (Permission denied); using the default options, and the options of this "
                           "run will not be saved there\n");
        EXPECT_EQ(game.StartLevel(), 4) << "the values stay in force for the run";
    });
    // Unchanged permissions show that the file was not replaced by a new one; the content is
    // compared after access is given back.
    EXPECT_EQ(std::filesystem::status(FilePath("OPTIONS.TXT")).permissions(), std::filesystem::perms::none);
    std::filesystem::permissions(FilePath("OPTIONS.TXT"), std::filesystem::perms::owner_read);  // to look, also as its owner
    EXPECT_EQ(Slurp(FilePath("OPTIONS.TXT")), saved);
}

TEST_F(OptionsTest, AHugeFirstLineIsSaidToBeLongerThanTheReaderTakes) {
    std::ofstream(FilePath("OPTIONS.TXT"), std::ios::binary) << std::string(1 << 20, ' ') << "1\r\n 1 \r\n 0 \r\n 0 \r\nE\r\n";
    testing::internal::CaptureStderr();
    Start();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "zirna-kovel: " + FilePath("OPTIONS.TXT") +
                       ": line 1 goes on past the first 65536 bytes, more than the reader takes; using the default "
                       "options\n");
}

}  // namespace zk
