// The list saved when the program is ended from outside (a signal, a logout): as the way
// out writes it, with a name typed so far, and never the same list twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/fakes/GameFixture.h"

namespace zk {

namespace {

class ScoresOnEndTest : public GameFixture {
protected:
    // The file's lines, or "" when there is none.
    std::string Scores() const {
        std::ifstream in(FilePath("HI.SCO"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Takes the file away, so that a later write shows.
    void Forget() { std::filesystem::remove(FilePath("HI.SCO")); }
    bool Written() const { return std::filesystem::exists(FilePath("HI.SCO")); }
    void Type(const std::string& keys) {
        for (unsigned char c : keys) game->KeyPressed(static_cast<int16_t>(c));
    }
};

}  // namespace

TEST_F(ScoresOnEndTest, WritesTheListAsTheWayOutDoesWithTheNameTypedSoFar) {
    Start();
    game->Score = 500;
    game->Level = 4;
    game->GameStartLevel = 2;
    game->SaveScore();
    game->InputName();
    Type("Jo");
    game->SaveScoresOnEnd();
    const std::string saved = Scores();
    EXPECT_EQ(saved.substr(0, 16), "\"Jo\",2,4,500\r\n\"K");

    // The same list again: not written again. A name that goes on: written.
    Forget();
    game->SaveScoresOnEnd();
    EXPECT_FALSE(Written());
    Type("y");
    game->SaveScoresOnEnd();
    EXPECT_EQ(Scores().substr(0, 15), "\"Joy\",2,4,500\r\n");

    // The way out writes the same bytes.
    Forget();
    game->ExitPressed();
    EXPECT_EQ(Scores().substr(0, 15), "\"Joy\",2,4,500\r\n");
}

TEST_F(ScoresOnEndTest, AfterTheWayOutNothingMoreIsWritten) {
    Start();
    game->ExitPressed();
    ASSERT_TRUE(Written());
    Forget();
    game->SaveScoresOnEnd();
    game->SaveScoresOnEnd();
    EXPECT_FALSE(Written());
}

TEST_F(ScoresOnEndTest, AFreshListIsWrittenInFullAsTheWayOutWritesIt) {
    Start();
    ASSERT_EQ(Scores(), " 0 \r\n");  // start-up reset the missing file
    game->SaveScoresOnEnd();
    const std::string saved = Scores();
    Forget();
    game->ExitPressed();
    EXPECT_EQ(saved, Scores());
    EXPECT_EQ(saved.substr(0, 15), "\"Kqz\",1,1,100\r\n");
}

}  // namespace zk
