// The main window's captions, heading sizes and language-dependent positions.
#include <QRegularExpression>

#include <string>

#include "tests/gui/MainTest.h"
#include "texts/Languages.h"

namespace zk {

namespace {

// Checks what SetTexts writes into the real main window for the language letter held in
// Startup::Language. A test starts the window, sets the letter, calls SetTexts on the window or on
// the controller, and then compares the labels with that language's row, or takes a one-line
// snapshot where the claim is that nothing changed. The letter is shared static state, so it has
// to be set before the call. The last tests check the caption markup and the unit conversions on
// their own.
const texts::Language& Row(const char* letter) { return *texts::FindLanguage(letter); }

class MainTexts : public MainScreen {
protected:
    // The lookup goes by Qt object name and its result is dereferenced unchecked, so the name must
    // belong to a QLabel under the main window.
    QLabel& L(const char* name) { return *visual->findChild<QLabel*>(QString::fromLatin1(name)); }
    QString Caption(texts::MenuItem item) { return visual->caption(item).Caption(); }

    // What SetTexts writes, as one line to compare.
    std::string Snapshot() {
        // Each heading is written as text@x,y/pixel size, for example SCORE@473,62/29. The high
        // score's value adds only its y, since its x is 500 in both layouts.
        std::string s;
        for (int i = 0; i < 6; ++i) s += Caption(static_cast<texts::MenuItem>(i)).toStdString() + "|";
        for (const char* name : {"txtZirna", "txtKovel", "Txtscore", "txtLevel", "txtHiScore"}) {
            s += L(name).text().toStdString() + "@" + std::to_string(L(name).x()) + "," + std::to_string(L(name).y()) +
                 "/" + std::to_string(L(name).font().pixelSize()) + "|";
        }
        return s + "hiscore@" + std::to_string(L("hiscore").y());
    }

    // The window shows what the language's row says, where its look puts it: the titles
    // at 28 and 63 pixels, one way round or the other; the headings at 22 or 16 points;
    // the high score's heading and value at 473 and 282, or lowered to 477 and 313.
    void ExpectLanguage(const texts::Language& lang) {
        SCOPED_TRACE(lang.letter);
        const texts::MainTexts& m = lang.main;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Caption(static_cast<texts::MenuItem>(i)), PanelText(m.menu[i]));
        EXPECT_EQ(L("txtZirna").text(), "ZIRNA");
        EXPECT_EQ(L("txtKovel").text(), "KOVEL");
        // Only the heights trade places: a swapped row puts ZIRNA at 63 and KOVEL at 28, while
        // each title keeps its own left edge and width.
        EXPECT_EQ(L("txtZirna").geometry(), QRect(9, m.titlesSwapped ? 63 : 28, 140, 40));
        EXPECT_EQ(L("txtKovel").geometry(), QRect(6, m.titlesSwapped ? 28 : 63, 148, 40));
        EXPECT_EQ(L("Txtscore").text(), PanelText(m.score));
        EXPECT_EQ(L("txtLevel").text(), PanelText(m.level));
        EXPECT_EQ(L("txtHiScore").text(), PanelText(m.hiScore));
        // The size check below takes anything but 22 for 16, so a third size has to stop the test
        // here.
        ASSERT_TRUE(m.headingPoints == 22 || m.headingPoints == 16) << m.headingPoints;
        for (const char* heading : {"Txtscore", "txtLevel", "txtHiScore"}) {
            EXPECT_EQ(L(heading).font().pixelSize(), m.headingPoints == 22 ? 29 : 21) << heading;
            EXPECT_TRUE(L(heading).font().bold());
        }
        EXPECT_EQ(L("txtZirna").font().pixelSize(), 29);
        EXPECT_EQ(L("txtHiScore").geometry(), QRect(m.hiScoreLowered ? 477 : 473, 246, 160, 54));
        EXPECT_EQ(L("hiscore").geometry(), QRect(500, m.hiScoreLowered ? 313 : 282, 107, 41));
    }
};

TEST_F(MainTexts, EachLanguageWritesItsCaptionsHeadingsAndPositions) {
    Start();
    for (const texts::Language& lang : texts::Languages()) {
        // One window serves all the rows in turn, so a position or size left over from the
        // previous language shows up as a failure.
        Startup::Language = std::string(1, lang.letter);
        visual->SetTexts();
        ExpectLanguage(lang);
    }
    // Back from Italian to English: the usual title order, 22 pt, the usual places.
    Startup::Language = "E";
    visual->SetTexts();
    ExpectLanguage(Row("E"));
    // Spelt out once, as the player reads it.
    Startup::Language = "S";
    visual->SetTexts();
    EXPECT_EQ(Caption(Item::Info), QString::fromUtf8("&Información"));
    EXPECT_EQ(L("txtHiScore").text(), QString::fromUtf8("PUNTUACIÓN MÁS ALTA"));
    EXPECT_EQ(L("txtKovel").y(), 28);
}

// What the player sees marked is the key that runs the command; Italian's "?" marks none.
TEST_F(MainTexts, EachCommandUnderlinesItsHotKey) {
    Start();
    const QRegularExpression underlined(QStringLiteral("<u>(.)</u>"));
    for (const texts::Language& lang : texts::Languages()) {
        Startup::Language = std::string(1, lang.letter);
        visual->SetTexts();
        for (int i = 0; i < texts::MenuItemCount; ++i) {
            const auto item = static_cast<texts::MenuItem>(i);
            const QString html = visual->caption(item).text();
            SCOPED_TRACE(std::string(1, lang.letter) + " " + html.toStdString());
            const char key = texts::HotKey(lang, item);
            const QRegularExpressionMatch match = underlined.match(html);
            if (key == 0) {
                EXPECT_FALSE(html.contains(QStringLiteral("<u>")));
            } else {
                ASSERT_TRUE(match.hasMatch());
                // The marked letter may be of either case in the caption, but the hot key is
                // compared as a capital.
                EXPECT_EQ(match.captured(1).toUpper(), QString(QChar::fromLatin1(key)));
                EXPECT_EQ(html.count(QStringLiteral("<u>")), 1);
            }
        }
    }
    // The loop leaves the captions of the last row in the window, so this line depends on that row
    // being the one whose Help caption is a bare question mark.
    EXPECT_EQ(visual->caption(Item::Help).text(), "?");
}

TEST_F(MainTexts, AnUnknownLetterChangesNothing) {
    // The design captions stay when even the first call matches no language.
    Startup::Language = "X";
    WriteFile("OPTIONS.TXT", " 1 \r\n 1 \r\n 0 \r\n 0 \r\nX\r\n");
    Start();
    // The letter on the file's fifth line must survive loading; if it fell back to a known
    // language, the snapshot below would test nothing.
    ASSERT_EQ(Startup::Language, "X");
    // HISCORE stands at 474 here, while a matched row puts it at 473 or 477, so the string also
    // shows that no row was applied.
    EXPECT_EQ(Snapshot(),
              "&START|&OPTIONS|&INFO|S&CORES|&EXIT|&HELP|ZIRNA@9,28/29|KOVEL@6,63/29|SCORE@473,62/29|LEVEL@473,158/29|"
              "HISCORE@474,246/29|hiscore@282");
    for (const char* letter : {"S", "F"}) {
        Startup::Language = letter;
        visual->SetTexts();
        const std::string before = Snapshot();
        // The lower-case letters and the doubled E show that a letter must match exactly, in case
        // and in length.
        for (const char* unknown : {"e", "s", "", "EE", "Q"}) {
            Startup::Language = unknown;
            visual->SetTexts();
            EXPECT_EQ(Snapshot(), before) << letter << " then \"" << unknown << "\"";
        }
    }
}

TEST_F(MainTexts, TheControllerRecaptionsTheMainWindowAndTwiceIsOnce) {
    Start();
    Startup::Language = "W";
    game->SetTexts();
    const std::string once = Snapshot();
    game->SetTexts();
    EXPECT_EQ(Snapshot(), once);
    ExpectLanguage(Row("W"));
}

TEST_F(MainTexts, AnOptionsFileNamingGermanCaptionsTheWindowFromTheStart) {
    // The file has to exist before Start, because the start-up reads it and no test code calls
    // SetTexts afterwards.
    WriteFile("OPTIONS.TXT", " 1 \r\n 1 \r\n 0 \r\n 0 \r\nG\r\n");
    Start();
    ExpectLanguage(Row("G"));
}

TEST_F(MainTexts, TheMarkedLetterIsUnderlinedAndTheAmpersandNotShown) {
    EXPECT_EQ(CaptionHtml("S&cores"), "S<u>c</u>ores");
    EXPECT_EQ(CaptionHtml(QString::fromUtf8("&Información")), QString::fromUtf8("<u>I</u>nformación"));
    EXPECT_EQ(CaptionHtml("?"), "?");
    // A doubled ampersand stands for a literal one and marks nothing, and characters special to
    // HTML are escaped because the label renders the result as rich text.
    EXPECT_EQ(CaptionHtml("A&&B<"), "A&amp;B&lt;");
    Start();
    EXPECT_EQ(visual->caption(texts::MenuItem::Scores).text(), "S<u>c</u>ores");
}

TEST_F(MainTexts, PositionsInTheWindowsOwnUnitRoundToTheNearestPixel) {
    // The two axes have different scales: 9975 across gives 473, about 21 units to a pixel, while
    // 5430 down gives 282, about 19.
    EXPECT_EQ(UnitsToPixelsY(540), 28);
    EXPECT_EQ(UnitsToPixelsY(1215), 63);
    EXPECT_EQ(UnitsToPixelsX(9975), 473);
    EXPECT_EQ(UnitsToPixelsX(10050), 477);
    EXPECT_EQ(UnitsToPixelsY(5430), 282);
    EXPECT_EQ(UnitsToPixelsY(6030), 313);
    // A point is 4/3 of a pixel: 21.75 gives exactly 29 and 22 gives 29.33, so both end at 29. In
    // the same way 15.75 and 16 meet at 21.
    EXPECT_EQ(PointsToPixels(21.75), 29);
    EXPECT_EQ(PointsToPixels(22), 29);
    EXPECT_EQ(PointsToPixels(16), 21);
    EXPECT_EQ(PointsToPixels(15.75), 21);
    EXPECT_EQ(PointsToPixels(12), 16);
}

}  // namespace

}  // namespace zk
