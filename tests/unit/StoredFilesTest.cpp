// The two files as today's game writes them, stored in tests/data: the contract with every
// player's files. They are read here as stored and never made again by the code under
// test, so that a change to the format or to the check value fails here instead of
// silently resetting the players' lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "datafiles/OptionsFile.h"
#include "datafiles/ScoreFile.h"
#include "tests/fakes/GameFixture.h"

namespace zk {

namespace {

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Stored(const char* name) {
    const std::string bytes = Slurp(std::filesystem::path(ZK_TEST_DATA) / name);
    EXPECT_FALSE(bytes.empty()) << "no stored " << name << " in " << ZK_TEST_DATA;
    return bytes;
}

// What tests/data/HI.SCO holds: quotes, commas, blanks, a tab and 8-bit characters in the
// names, an empty name, the largest score and a negative one.
files::ScoreRows StoredRows() {
    return {{
        {"\"Q\"", 10, 23, 2147483647},
        {"a,b", 7, 19, 481230},
        {"\xC5\xE9\xFE", 1, 12, 250310},
        {"\",\"", 3, 11, 99990},
        {"", 2, 8, 51200},
        {"O'K", 5, 7, 30010},
        {" x ", 1, 4, 12000},
        {"\xFF\x80\xA0", 9, 10, 7770},
        {"Zo\xEB", 4, 4, 100},
        {"\t,\"", 6, 3, -40},
    }};
}

// What tests/data/OPTIONS.TXT holds: every value other than its default.
const files::GameOptions kStoredOptions{0, 10, 1, 1, "G"};

class StoredFilesTest : public GameFixture {
protected:
    files::ScoreRows Rows() const {
        files::ScoreRows rows;
        for (int i = 0; i < 10; ++i) rows[i] = {game->TopName[i], game->TopStartLevel[i], game->TopEndLevel[i], game->TopScore[i]};
        return rows;
    }
};

}  // namespace

TEST_F(StoredFilesTest, TheStoredScoreFileIsWhatTodaysGameWritesAndReads) {
    const std::string stored = Stored("HI.SCO");
    EXPECT_EQ(files::FormatScores(StoredRows()), stored);
    const files::ScoresRead read = files::ParseScores(stored);
    ASSERT_EQ(read.state, files::ScoresState::Ok) << read.problem;
    EXPECT_EQ(read.rows, StoredRows());

    // And the game itself: read at start-up, written back on the way out.
    std::ofstream(FilePath("HI.SCO"), std::ios::binary) << stored;
    Start();
    EXPECT_EQ(Rows(), StoredRows());
    EXPECT_EQ(game->HighScore, 2147483647);
    game->ExitPressed();
    EXPECT_EQ(Slurp(FilePath("HI.SCO")), stored);
}

TEST_F(StoredFilesTest, TheStoredOptionsFileIsWhatTodaysGameWritesAndReads) {
    const std::string stored = Stored("OPTIONS.TXT");
    EXPECT_EQ(files::FormatOptions(kStoredOptions), stored);
    const files::OptionsRead read = files::ParseOptions(stored);
    ASSERT_EQ(read.state, files::OptionsState::Ok) << read.problem;
    EXPECT_EQ(read.options, kStoredOptions);

    std::ofstream(FilePath("OPTIONS.TXT"), std::ios::binary) << stored;
    logic& game = Start();
    EXPECT_EQ((files::GameOptions{game.Sound(), game.StartLevel(), game.Control(), game.BlockType(), Startup::Language}),
              kStoredOptions);
    std::filesystem::remove(FilePath("OPTIONS.TXT"));
    game.ReturnPressedInOptions();
    EXPECT_EQ(Slurp(FilePath("OPTIONS.TXT")), stored);
}

}  // namespace zk
