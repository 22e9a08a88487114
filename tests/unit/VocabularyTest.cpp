// The shared words stand for the game's own numbers: the windows' properties, the tick's
// states and the board notation of these tests are written in them, so a changed number
// would go unnoticed everywhere else.
#include <gtest/gtest.h>

#include "app/Vocabulary.h"

namespace zk {
namespace {

TEST(VocabularyTest, TheBoardIsSevenColumnsByTenRowsWithBlocksAppearingAtRowTenColumnFour) {
    EXPECT_EQ(kBoardRows, 10);
    EXPECT_EQ(kBoardColumns, 7);
    EXPECT_EQ(kSpawnRow, 10);
    EXPECT_EQ(kSpawnCol, 4);
}

TEST(VocabularyTest, SectionValuesAndGameStatesKeepTheirNumbers) {
    EXPECT_EQ(kNoBlock, 0);
    EXPECT_EQ(kNoPipe, 1);
    EXPECT_EQ(kLitPipe, 2);
    EXPECT_EQ(kPipe, 3);
    const int16_t states[] = {NewBlock, Falling, CheckLines, ClearHits, RemoveEmpty, Idle, NameEntry};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(states[i], i + 1);
}

TEST(VocabularyTest, PointersButtonsAndAnswersKeepTheToolkitsCodes) {
    EXPECT_EQ(kDefaultPointer, 0);
    EXPECT_EQ(kArrowPointer, 1);
    EXPECT_EQ(kHourglassPointer, 11);
    EXPECT_EQ(kOwnPointer, 99);
    EXPECT_EQ(kLeftButton, 1);
    EXPECT_EQ(kRightButton, 2);
    EXPECT_EQ(kMiddleButton, 4);
    EXPECT_EQ(kAnswerYes, 6);
    EXPECT_EQ(kAnswerNo, 7);
}

}  // namespace
}  // namespace zk
