// The paced label: a burst of captions costs one change a frame and ends on the last.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/Controls.h"

namespace zk {

TEST(PlatformLabel, APacedLabelShowsAtMostOneCaptionAFrameAndEndsOnTheLast) {
    LabelControl label(nullptr);
    label.SetPaced(true);
    label.SetCaption("10");
    EXPECT_EQ(label.text(), "10");  // the first after a quiet moment shows at once
    for (int score = 20; score <= 2800; score += 10) label.SetCaption(std::to_string(score));
    EXPECT_EQ(label.Caption(), "2800");
    EXPECT_NE(label.text(), "2800");  // the rest wait for the frame...
    EXPECT_TRUE(QTest::qWaitFor([&] { return label.text() == "2800"; }, 1000));  // ...and the last one comes
}

TEST(PlatformLabel, AnUnpacedLabelShowsEveryCaptionAtOnce) {
    LabelControl label(nullptr);
    label.SetCaption("a");
    label.SetCaption("\xE9");  // Windows-1252 e acute
    EXPECT_EQ(label.text(), QString::fromUtf8("é"));
}

}  // namespace zk
