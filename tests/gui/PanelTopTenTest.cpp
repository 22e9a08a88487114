// The high-score panel on the real game: its captions, the name entry's look, the cursor
// boxes and their blink, the keys typed into it and its Return button.
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "tests/gui/PanelFixtures.h"
#include "texts/Languages.h"
#include "view/main/VisualForm.h"
#include "view/panels/TopTenForm.h"

namespace zk {

namespace {

class TopTenPanel : public RealGame {
protected:
    TopTenForm& panel() { return qtWindows->topTenForm(); }
    LabelControl& Row(int i) { return *Find<LabelControl>(panel(), ("topName" + std::to_string(i)).c_str()); }
    QWidget& Big() { return *Find(panel(), "cursorBig"); }
    QWidget& Small() { return *Find(panel(), "cursorSmall"); }
    QPushButton& Return() { return *Find<QPushButton>(panel(), "Command1"); }

    // A finished game that entered the list at `row`, its list shown with the entry.
    void EnterAt(int16_t row) {
        game->GameState = NameEntry;
        game->EditRow = row;
        game->InputName();
    }
    // A character typed on the panel, as the player types it.
    void Type(const QString& text) { QTest::keyClicks(&panel(), text); }
};

TEST_F(TopTenPanel, NameEntryGivesTheRowItsLookAndTheBigCursor) {
    EnterAt(2);
    const LabelControl& row = Row(2);
    EXPECT_TRUE(panel().isVisible());
    EXPECT_TRUE(panel().EnterYourName().Visible());
    EXPECT_EQ(row.BackStyle(), 1);
    EXPECT_EQ(row.BorderStyle(), 1);
    EXPECT_EQ(row.ForeColor(), 0x000000u);  // the prompt's text colour
    EXPECT_EQ(row.text(), "");
    // Drawn: white inside a black border, the other rows plain on purple.
    const QImage image = Picture(panel());
    const QRect r = row.geometry();
    EXPECT_EQ(image.pixelColor(r.topLeft()), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(r.bottomRight()), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(r.right() - 3, r.center().y()), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(Row(3).geometry().right() - 3, Row(3).geometry().center().y()), QColor(64, 0, 64));
    // The cursor: the big box over the row's whole height, 12 pixels wide.
    EXPECT_TRUE(panel().cursorBig().Visible());
    EXPECT_FALSE(panel().cursorSmall().Visible());
    EXPECT_EQ(Big().geometry(), QRect(r.x(), r.y(), 12, 22));
    EXPECT_EQ(image.pixelColor(r.x() + 5, r.y() + 10), QColor(0, 192, 0));
    // The small box over the lowest quarter: 5.5 pixels from 16.5 pixels down.
    EXPECT_DOUBLE_EQ(panel().cursorSmall().Left(), r.x() * 15.0);
    const QRect s = Small().geometry();
    EXPECT_EQ(s.x(), r.x());
    EXPECT_EQ(s.width(), 12);
    EXPECT_NEAR(s.y(), r.y() + 16.5, 0.5);
    EXPECT_NEAR(s.height(), 5.5, 0.5);
    EXPECT_EQ(s.bottom(), r.bottom());  // ends with the row, its border included
    EXPECT_TRUE(qtWindows->visualForm().CursorTimer().Enabled());
}

TEST_F(TopTenPanel, CursorBlinksBetweenItsBoxes) {
    EnterAt(0);
    EXPECT_EQ(qtWindows->visualForm().CursorTimer().Interval(), 1000);
    for (int tick = 0; tick < 4; ++tick) {
        const bool bigBefore = panel().cursorBig().Visible();
        game->CursorTimer();
        EXPECT_NE(panel().cursorBig().Visible(), bigBefore);
        EXPECT_NE(panel().cursorSmall().Visible(), panel().cursorBig().Visible());  // exactly one shows
        EXPECT_EQ(Big().isVisible(), panel().cursorBig().Visible());
    }
}

TEST_F(TopTenPanel, TypingMovesTheCursorTwelvePixelsACharacterAndThreeEndTheEntry) {
    EnterAt(5);
    const int left = Row(5).x();
    for (const QString& wide : {QStringLiteral("W"), QStringLiteral("i")}) {  // wide or narrow, the same step
        SCOPED_TRACE(wide.toStdString());
        game->TopName[5].clear();
        Type("\b");
        Type(wide);
        EXPECT_EQ(Row(5).text(), wide);
        EXPECT_EQ(Big().x(), left + 12);
        EXPECT_EQ(Small().x(), left + 12);
    }
    Type("x");
    EXPECT_EQ(Big().x(), left + 24);
    Type("\b");  // Backspace empties the whole name
    EXPECT_EQ(Row(5).text(), "");
    EXPECT_EQ(Big().x(), left);
    EXPECT_EQ(Small().x(), left);
    Type("abc");
    EXPECT_EQ(game->TopName[5], "abc");
    EXPECT_EQ(Row(5).text(), "abc");
    EXPECT_EQ(game->GameState, Idle);
    EXPECT_FALSE(panel().EnterYourName().Visible());
    EXPECT_FALSE(Big().isVisible());
    EXPECT_FALSE(Small().isVisible());
    EXPECT_EQ(Row(5).BackStyle(), 0);
    EXPECT_EQ(Row(5).BorderStyle(), 0);
    EXPECT_EQ(Row(5).ForeColor(), panel().EnterYourName().BackColor());
    EXPECT_FALSE(qtWindows->visualForm().CursorTimer().Enabled());
    EXPECT_TRUE(panel().isVisible());
}

TEST_F(TopTenPanel, KeysOnTheReturnButtonAreCharactersOfTheName) {
    EnterAt(1);
    Return().setFocus();
    QTest::keyClick(&Return(), Qt::Key_Space);  // a blank, not a press of the button
    QTest::keyClick(&Return(), Qt::Key_Return);  // Enter adds nothing and closes nothing
    QTest::keyClick(&Return(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(game->TopName[1], " ");
    EXPECT_EQ(game->GameState, NameEntry);
    QTest::keyClick(&Return(), Qt::Key_Tab);  // moves the focus, types nothing
    QTest::sendKeyEvent(QTest::Click, &Return(), Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier);
    QTest::keyClick(&Return(), '2');
    EXPECT_EQ(game->TopName[1], " \xe9" "2");  // Windows-1252 codes
    EXPECT_EQ(game->GameState, Idle);
    EXPECT_EQ(Row(1).text(), QString::fromUtf8(" é2"));
}

TEST_F(TopTenPanel, NameShowsAsTypedEvenWhenItLooksLikeMarkup) {
    EnterAt(9);
    Type("<b>");
    EXPECT_EQ(Row(9).text(), "<b>");
    EXPECT_EQ(Row(9).textFormat(), Qt::PlainText);
}

TEST_F(TopTenPanel, EscapeAndReturnHideThePanelAndTheEntryGoesOn) {
    EnterAt(3);
    QTest::keyClick(&panel(), Qt::Key_Escape);
    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(game->GameState, NameEntry);
    EXPECT_EQ(game->TopName[3], "");
    game->InputName();
    EXPECT_TRUE(panel().isVisible());
    QTest::mouseClick(&Return(), Qt::LeftButton);
    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(game->GameState, NameEntry);
    EXPECT_TRUE(panel().EnterYourName().Visible());  // left as it was: only the panel hid
}

TEST_F(TopTenPanel, ShownListHasNoEntryLookAndTakesHotKeys) {
    game->GameState = Idle;
    game->ShowTopTen();
    EXPECT_TRUE(panel().isVisible());
    EXPECT_FALSE(panel().EnterYourName().Visible());
    EXPECT_FALSE(Big().isVisible());
    EXPECT_EQ(Row(0).text(), "Kqz");
    EXPECT_EQ(Find<QLabel>(panel(), "topScore0")->text(), "100");
    Type("a");  // no name waits: the key is a hot key or nothing, never a name
    EXPECT_EQ(game->TopName[0], "Kqz");
}

TEST_F(TopTenPanel, CaptionsInEachLanguageAndTheDesignOnes) {
    TopTenForm fresh(nullptr, *qtPlatform);
    const auto shown = [&fresh] {
        std::vector<QString> captions;
        for (const char* control : {"scoresName", "ScoresStartLevel1", "ScoresStartLevel2", "ScoresEndLevel1",
                                    "ScoresScore", "EnterYourName", "Command1"}) {
            captions.push_back(CaptionOf(Find(fresh, control)));
        }
        return captions;
    };
    // A letter that is none of the languages leaves the design captions.
    Startup::Language = "x";
    fresh.SetTexts();
    const std::vector<QString> design = {"NAME", "START", "LEVEL", "LEVEL", "SCORE", " Enter your Name!", "Return"};
    EXPECT_EQ(shown(), design);
    for (const texts::Language& language : texts::Languages()) {
        SCOPED_TRACE(language.letter);
        Startup::Language = std::string(1, language.letter);
        fresh.SetTexts();
        const texts::TopTenTexts& t = language.topTen;
        EXPECT_EQ(shown(), (std::vector<QString>{PanelText(t.scoresName), PanelText(t.ScoresStartLevel1),
                                                 PanelText(t.ScoresStartLevel2), PanelText(t.ScoresEndLevel1),
                                                 PanelText(t.ScoresScore), PanelText(t.EnterYourName),
                                                 PanelText(t.Command1)}));
    }
    // Spelt out once, as the player reads it.
    Startup::Language = "C";
    fresh.SetTexts();
    EXPECT_EQ(CaptionOf(Find(fresh, "EnterYourName")), QString::fromUtf8("Þitt nafn, takk!"));
    EXPECT_EQ(CaptionOf(Find(fresh, "ScoresEndLevel1")), QString::fromUtf8("Áfangi"));
}

// The language changed while the panel is hidden shows the next time it opens; the
// panel was captioned at load in the language read at start.
TEST_F(TopTenPanel, LanguageChangedWhileHiddenShowsAtTheNextOpening) {
    EXPECT_EQ(CaptionOf(Find(panel(), "scoresName")), "Name");
    Startup::Language = "G";
    game->SetTexts();
    game->ShowTopTen();
    EXPECT_EQ(CaptionOf(Find(panel(), "ScoresScore")), "Punkte");
    EXPECT_EQ(CaptionOf(&Return()), QString::fromUtf8("Zurück"));
}

}  // namespace

}  // namespace zk
