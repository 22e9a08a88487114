// Every control of the four panels where the game's forms put it: place, size, design
// caption, colours and font; and the panels' own size, colour and window kind.
#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <QStyle>

#include <optional>
#include <string>
#include <vector>

#include "assets/Pictures.h"
#include "tests/gui/PanelFixtures.h"
#include "texts/Languages.h"
#include "view/panels/Message2Form.h"
#include "view/panels/Message3Form.h"
#include "view/panels/OptionsForm.h"
#include "view/panels/TopTenForm.h"

namespace zk {

namespace {

// Compares the four panels with tables of expected controls, then draws them to see that the
// colours really appear. Each test builds its panels on a plain parent widget with the fake
// platform, and Check looks up the named controls and compares only the properties that a table
// row fills in. Palette and geometry checks read widget settings, while the picture tests grab the
// painted panel and count pixels of an exact colour. Since geometry is relative to the parent, the
// picture tests first convert it to panel coordinates.
const QColor navy(0, 0, 128), yellow(255, 255, 0), lightYellow(255, 255, 192), green(0, 192, 0), white(255, 255, 255),
    black(0, 0, 0);

// An empty optional means that the property is not compared, which differs from an expected
// caption that is itself empty.
struct Expected {
    std::string name;
    QRect place;                    // in the window or frame that holds it
    std::optional<QString> caption{};  // the design caption
    std::optional<QColor> text{}, back{};
    // Zero also skips the weight and the family, so the bold flag counts only beside a size.
    int fontPx = 0;  // 0: not checked
    bool bold = false;
};

class PanelLayout : public ::testing::Test {
protected:
    CallLog log;
    // The fake platform is built on the log, so the log must be declared first and outlive it.
    FakePlatform platform{log};
    // The panels are children of this widget but live on the stack of a test. They are destroyed
    // when the test body ends, before the fixture, so the parent never tries to delete them.
    QWidget main;

    // The language is static state that outlives a test, so each test sets it back to English
    // before it builds a panel.
    void SetUp() override { Startup::Language = "E"; }

    static void Check(const QWidget& panel, const std::vector<Expected>& table) {
        for (const Expected& e : table) {
            SCOPED_TRACE(e.name);
            const QWidget* w = Find(panel, e.name.c_str());
            // Find has already recorded the failure for a missing control, and going on lets one
            // run report the rest of the table.
            if (!w) continue;
            EXPECT_EQ(w->geometry(), e.place);
            if (e.caption) { EXPECT_EQ(CaptionOf(w), *e.caption); }
            if (e.text) { EXPECT_EQ(w->palette().color(QPalette::WindowText), *e.text); }
            if (e.back) { EXPECT_EQ(w->palette().color(QPalette::Window), *e.back); }
            if (e.fontPx) {
                EXPECT_EQ(w->font().pixelSize(), e.fontPx);
                EXPECT_EQ(w->font().bold(), e.bold);
                EXPECT_EQ(w->font().family(), QStringLiteral("Comic Neue"));
            }
        }
    }
};

TEST_F(PanelLayout, OptionsPanelControlsStandWhereTheFormPutsThem) {
    OptionsForm panel(&main, platform);
    EXPECT_EQ(panel.size(), QSize(297, 422));
    EXPECT_EQ(panel.palette().color(QPalette::Window), navy);
    // A null string still fills the optional, so a row with this value demands an empty caption,
    // while a row with {} leaves the caption unchecked.
    const QString none;
    Check(panel, {
                     {"Frame1", {11, 7, 272, 50}, "Sound", lightYellow, navy, 15, true},
                     {"soundOn", {26, 20, 125, 25}, "On", yellow, navy, 15, true},
                     {"soundOff", {150, 20, 120, 24}, "Off", yellow, navy, 15, true},
                     {"Frame2", {11, 62, 272, 52}, "Start level", lightYellow, navy, 15, true},
                     {"StartLevel", {9, 26, 226, 18}, {}, {}, {}},
                     {"StartLevelEdit", {243, 22, 19, 26}, none, yellow, navy, 15, true},
                     {"Frame3", {11, 117, 273, 51}, "Control", lightYellow, navy},
                     {"KeyBoard", {25, 22, 126, 25}, "Keyboard", yellow, navy},
                     {"Mouse", {150, 24, 122, 22}, "Mouse", yellow, navy},
                     {"Frame4", {12, 173, 273, 93}, "Blocks with embedded ...", lightYellow, navy},
                     {"Iron", {23, 22, 125, 26}, "Pipes", yellow, navy},
                     {"Wood", {150, 23, 121, 22}, "Branches", yellow, navy},
                     {"IronPict", {46, 46, 40, 40}},
                     {"WoodPict", {173, 47, 40, 40}},
                     {"Frame5", {11, 273, 273, 80}, none, {}, navy},
                     {"Command1", {205, 367, 79, 41}, "Return", {}, {}, 16, false},
                 });
    // Each language's button and flag in the language frame, where its row puts them.
    std::vector<Expected> languages;
    for (const texts::Language& l : texts::Languages()) {
        const texts::OptionPlace& p = l.place;
        // The button's name ends in the language's letter, as in buttonC. Its left edge and width
        // come from the row, but top and height are 21 for every language.
        languages.push_back({std::string("button") + l.letter, {p.buttonLeft, 21, p.buttonWidth, 21}, none, {}, navy});
        languages.push_back({std::string(p.flagControl), {p.flagLeft, p.flagTop, 32, 32}});
    }
    Check(panel, languages);
    // Each control in the frame the form gives it.
    const std::pair<const char*, const char*> parents[] = {
        {"soundOn", "Frame1"},  {"StartLevel", "Frame2"}, {"StartLevelEdit", "Frame2"}, {"Mouse", "Frame3"},
        {"IronPict", "Frame4"}, {"Wood", "Frame4"},       {"buttonC", "Frame5"},        {"Image7", "Frame5"},
    };
    // Check compares a place relative to the parent, so a control with the right rectangle in the
    // wrong frame would pass it. The parent's name settles which frame it is.
    for (const auto& [child, frame] : parents) {
        EXPECT_EQ(Find(panel, child)->parentWidget()->objectName(), QString::fromLatin1(frame)) << child;
    }
}

// The player sees each language's own flag under its button.
TEST_F(PanelLayout, EachFlagShowsItsLanguagesPicture) {
    OptionsForm panel(&main, platform);
    const QImage drawn = Picture(panel);
    for (const texts::Language& l : texts::Languages()) {
        SCOPED_TRACE(l.letter);
        const QImage& flag = assets::Picture(l.flag);
        // The loops below read 32 by 32 pixels from the flag, so another size must stop the test
        // before they run.
        ASSERT_EQ(flag.size(), QSize(32, 32));
        // The flag's own geometry counts from its frame, but the picture covers the whole panel,
        // so the rectangle is mapped to the panel first.
        const QRect r = PanelRect(*Find(panel, std::string(l.place.flagControl).c_str()));
        int shown = 0, differ = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (qAlpha(flag.pixel(x, y)) == 0) continue;  // the frame shows through
                ++shown;
                // The drawn picture has full alpha everywhere, so a half-transparent flag pixel
                // would count as different; a match needs the flag pixel to be opaque and
                // unchanged.
                differ += drawn.pixel(r.x() + x, r.y() + y) == flag.pixel(x, y) ? 0 : 1;
            }
        }
        // At least 640 of the 1024 pixels must be visible. Without this a fully transparent flag
        // would pass with no differences at all.
        EXPECT_GE(shown, 32 * 20);
        EXPECT_EQ(differ, 0);
    }
}

TEST_F(PanelLayout, HighScorePanelRowsAndHeadingsStandWhereTheFormPutsThem) {
    TopTenForm panel(&main, platform);
    EXPECT_EQ(panel.size(), QSize(297, 424));
    EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(64, 0, 64));
    std::vector<Expected> table = {
        {"scoresName", {5, 1, 58, 22}, "NAME", green, {}, 15, true},
        {"ScoresStartLevel1", {67, 1, 73, 22}, "START", green, {}, 15, true},
        {"ScoresStartLevel2", {62, 18, 85, 22}, "LEVEL", green, {}, 15, true},
        {"ScoresEndLevel1", {142, 1, 55, 22}, "LEVEL", green, {}, 15, true},
        {"ScoresScore", {197, 1, 97, 22}, "SCORE", green, {}, 15, true},
        {"EnterYourName", {11, 335, 258, 23}, " Enter your Name!", black, white, 15, true},
        {"cursorBig", {268, 335, 17, 24}},
        {"cursorSmall", {272, 345, 15, 10}},
        {"Command1", {191, 373, 79, 41}, "Return", {}, {}, 16, false},
    };
    // name, start level, level reached, score: left and top of each row's four labels
    const int rows[10][8] = {
        {6, 57, 85, 57, 151, 56, 171, 56},     {6, 83, 85, 85, 151, 84, 171, 84},
        {5, 111, 84, 113, 150, 112, 170, 112}, {5, 138, 84, 140, 150, 139, 170, 139},
        {5, 165, 84, 167, 150, 166, 170, 166}, {5, 191, 84, 193, 150, 192, 170, 192},
        {5, 219, 84, 221, 150, 220, 170, 220}, {5, 245, 84, 247, 150, 246, 170, 246},
        {6, 272, 85, 274, 151, 273, 171, 273}, {6, 299, 85, 301, 151, 300, 171, 300},
    };
    // A row becomes four labels that share its number. Row 2, for instance, gives topName2 at
    // 5,111, startLevel2 at 84,113, topLevel2 at 150,112 and topScore2 at 170,112.
    for (int i = 0; i < 10; ++i) {
        const auto* r = rows[i];
        const std::string n = std::to_string(i);
        table.push_back({"topName" + n, {r[0], r[1], 36, 22}, "Name", lightYellow, {}, 15, true});
        table.push_back({"startLevel" + n, {r[2], r[3], 38, 22}, "Level", lightYellow, {}, 15, true});
        table.push_back({"topLevel" + n, {r[4], r[5], 38, 22}, "Level", lightYellow, {}, 15, true});
        table.push_back({"topScore" + n, {r[6], r[7], 97, 22}, "Score", lightYellow, {}, 15, true});
    }
    Check(panel, table);

    // Alignment of the columns; the prompt and the cursor start hidden.
    EXPECT_TRUE(Find<QLabel>(panel, "topName0")->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(Find<QLabel>(panel, "startLevel0")->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(Find<QLabel>(panel, "topScore9")->alignment() & Qt::AlignRight);
    EXPECT_TRUE(Find<QLabel>(panel, "ScoresScore")->alignment() & Qt::AlignHCenter);
    // The prompt and both cursors have places in the table although they are hidden, because
    // geometry can be read without showing a widget.
    EXPECT_FALSE(panel.EnterYourName().Visible());
    EXPECT_FALSE(panel.cursorBig().Visible());
    EXPECT_FALSE(panel.cursorSmall().Visible());
    // The rows borrow the desktop's window background when made opaque.
    EXPECT_EQ(panel.topName(3).BackColor(), 0xFFFFFFu);
    EXPECT_EQ(panel.EnterYourName().ForeColor(), 0x000000u);
}

TEST_F(PanelLayout, RulesPanelLinesStandWhereTheFormPutsThem) {
    Message2Form panel(&main, platform);
    EXPECT_EQ(panel.size(), QSize(297, 422));
    EXPECT_EQ(panel.palette().color(QPalette::Window), navy);
    const int tops[16] = {24, 44, 65, 86, 106, 127, 148, 169, 190, 211, 232, 253, 273, 294, 315, 336};
    std::vector<Expected> table = {{"Command1", {206, 369, 79, 41}, "Return", {}, {}, 16, false}};
    // Control names count from 1 and the array from 0: i = 8 gives Label9 at 12,190, the first
    // line of the lower half, which starts one pixel further left. The captions are expected to be
    // empty at this stage.
    for (int i = 0; i < 16; ++i) {
        table.push_back({"Label" + std::to_string(i + 1), {i < 8 ? 13 : 12, tops[i], 273, 21}, QString(), white, navy, 12, false});
    }
    Check(panel, table);
    // The palette check alone does not show that the colour is painted; a child widget fills its
    // area with it only when this flag is set.
    EXPECT_TRUE(Find(panel, "Label1")->autoFillBackground());  // opaque
}

TEST_F(PanelLayout, InformationPanelCreditsStandWhereTheFormPutsThem) {
    Message3Form panel(&main, platform);
    EXPECT_EQ(panel.size(), QSize(297, 422));
    EXPECT_EQ(panel.palette().color(QPalette::Window), navy);
    // Row3 leaves its background unchecked because it is transparent, which the last line of the
    // test confirms.
    Check(panel, {
                     {"Header", {2, 5, 295, 31}, "ZIRNA KOVEL 2.3", yellow, navy, 21, true},
                     {"Row1", {2, 52, 292, 19}, "Morvane Entertainment", yellow, navy, 13, true},
                     {"Row2", {1, 69, 295, 17}, "Design, implementation and graphics", white, navy, 11, true},
                     {"Row3", {2, 83, 295, 21}, "by Ansel Vurm", white, {}, 11, true},
                     {"Command1", {207, 366, 79, 41}, "Return", {}, {}, 16, false},
                 });
    EXPECT_TRUE(Find(panel, "Header")->autoFillBackground());
    EXPECT_TRUE(Find(panel, "Row2")->autoFillBackground());
    EXPECT_FALSE(Find(panel, "Row3")->autoFillBackground());  // transparent
}

TEST_F(PanelLayout, PanelsAreBorderlessToolWindowsOfTheMainWindow) {
    OptionsForm options(&main, platform);
    TopTenForm topTen(&main, platform);
    Message2Form rules(&main, platform);
    Message3Form info(&main, platform);
    // The element type is spelt out because the four pointers have different types, from which a
    // plain braced list could not deduce one.
    for (QWidget* panel : std::initializer_list<QWidget*>{&options, &topTen, &rules, &info}) {
        EXPECT_EQ(panel->parentWidget(), &main);
        EXPECT_EQ(panel->windowType(), Qt::Tool);
        EXPECT_TRUE(panel->windowFlags() & Qt::FramelessWindowHint);
        // Building a panel must not show it; it appears only when something opens it.
        EXPECT_TRUE(panel->isHidden());
    }
}

// The classic look is the panels' own: frames, option buttons, the scroll bar and the
// Return buttons wear the Windows style and its palette, the application does not.
TEST_F(PanelLayout, ClassicLookIsThePanelsOwn) {
    OptionsForm options(&main, platform);
    TopTenForm topTen(&main, platform);
    Message2Form rules(&main, platform);
    Message3Form info(&main, platform);
    // The expected face colour is read from the style's own palette and then pinned to a fixed
    // grey, so the later checks against it cannot drift together with the style.
    const QColor face = PanelForm::ClassicStyle()->standardPalette().color(QPalette::Button);
    EXPECT_EQ(face, QColor(0xd4, 0xd0, 0xc8));
    for (const char* name : {"Frame1", "Frame5", "soundOn", "buttonW", "StartLevel", "Command1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Find(options, name)->style()->name(), QStringLiteral("windows"));
    }
    for (QWidget* panel : std::initializer_list<QWidget*>{&options, &topTen, &rules, &info}) {
        auto* button = Find<QPushButton>(*panel, "Command1");
        EXPECT_EQ(button->style()->name(), QStringLiteral("windows"));
        EXPECT_EQ(button->palette().color(QPalette::Button), face);
        // Drawn as a grey desktop button: most of its face is the classic grey.
        const QImage image = Picture(*panel);
        // The button has 79 * 41 = 3239 pixels, so more than 1619 must be exactly the face grey.
        // The caption and the raised edges take up the rest.
        EXPECT_GT(CountColor(image, PanelRect(*button), face), 79 * 41 / 2);
        // Qt reports this shape for a cursor made from a picture, so a standard system arrow would
        // fail here.
        EXPECT_EQ(button->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(button->cursor().hotSpot(), QPoint(2, 4));  // the panels' arrow
    }
    // Setting the style on the application would restyle the main window too, so the two must be
    // different objects.
    EXPECT_NE(QApplication::style(), PanelForm::ClassicStyle());
}

// What the player sees: the colours of the table show in the drawn panel.
TEST_F(PanelLayout, DrawnPanelsShowTheirColours) {
    OptionsForm options(&main, platform);
    const QImage o = Picture(options);
    // This point lies left of and above Frame1, which starts at 11,7, so it shows the bare panel.
    EXPECT_EQ(o.pixelColor(3, 3), navy);
    // Smoothed letter edges blend into the background and are not counted, so the limits are low
    // and only prove that text was drawn. The rectangle is in panel coordinates: soundOn at 26,20
    // in Frame1 at 11,7 lies at 37,27.
    EXPECT_GT(CountColor(o, PanelRect(*Find(options, "soundOn")), yellow), 10);        // "On"
    // The option buttons inside this frame are plain yellow, a different colour, so their captions
    // add nothing to this count.
    EXPECT_GT(CountColor(o, PanelRect(*Find(options, "Frame1")), lightYellow), 10);    // "Sound"
    EXPECT_GT(CountColor(o, PanelRect(*Find(options, "Image6")), QColor(0, 0, 255)), 50);  // Sweden's blue

    TopTenForm topTen(&main, platform);
    const QImage t = Picture(topTen);
    // The point is left of the name column, which begins at 5, and just below the headings, which
    // end at row 39, so no label covers it.
    EXPECT_EQ(t.pixelColor(3, 40), QColor(64, 0, 64));
    EXPECT_GT(CountColor(t, PanelRect(*Find(topTen, "scoresName")), green), 10);
    EXPECT_GT(CountColor(t, PanelRect(*Find(topTen, "topScore0")), lightYellow), 10);

    Message3Form info(&main, platform);
    const QImage i = Picture(info);
    EXPECT_GT(CountColor(i, PanelRect(*Find(info, "Header")), yellow), 30);
    // Row3 fills no background of its own, so this also shows that its text is drawn over the
    // panel's colour.
    EXPECT_GT(CountColor(i, PanelRect(*Find(info, "Row3")), white), 10);
}

}  // namespace

}  // namespace zk
