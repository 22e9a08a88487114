// The main window's captions, heading sizes and language-dependent positions.
#include "tests/gui/MainTest.h"

namespace zk {

namespace {

struct Language {
    const char* letter;
    std::array<const char*, 6> menu;  // Start, Options, Info, Scores, Exit, Help
    const char* score;
    const char* level;
    const char* hiScore;
    int headingPixels;  // 22 pt or 16 pt
    int zirnaTop, kovelTop, hiScoreLeft, hiScoreValueTop;
};

const Language languages[] = {
    {"E", {"&Start", "&Options", "&Info", "S&cores", "&Exit", "&Help"}, "SCORE", "LEVEL", "HISCORE", 29, 28, 63, 473, 282},
    {"W", {"&Starta", "&Val", "&Info", "&Topplista", "&Avsluta", "&Hjälp"}, "POÄNG", "NIVÅ", "REKORD", 29, 28, 63, 473, 282},
    {"C", {"&Byrja", "&Val", "&Upplýsingar", "&Topplisti", "&Ljúka", "H&jálp"}, "STIG", "ÁFANGI", "MET", 29, 28, 63, 473, 282},
    {"G", {"&Start", "&Optionen", "&Info", "Spi&elstand", "&Beenden", "&Hilfe"}, "PUNKTE", "EBENE", "HISCORE", 29, 28, 63, 473, 282},
    {"F", {"&Commencer", "&Options", "&Info", "&Scores", "&Quitter", "&Aide"}, "SCORE", "NIVEAU", "MEILLEUR SCORE", 21, 28, 63, 477, 313},
    {"S", {"&Comenzar", "&Opciones", "&Información", "P&untuaciones", "&Salir", "&Ayuda"}, "PUNTUACIÓN", "NIVEL", "PUNTUACIÓN MÁS ALTA", 21, 63, 28, 477, 313},
    {"I", {"&Inizia", "&Opzioni", "I&nformazioni", "P&unteggi", "&Esci", "?"}, "PUNTEGGIO", "LIVELLO", "PUNTEGGIO RECORD", 21, 63, 28, 477, 313},
};

class MainTexts : public MainScreen {
protected:
    QLabel& L(const char* name) { return *visual->findChild<QLabel*>(QString::fromLatin1(name)); }
    QString Caption(texts::MenuItem item) { return visual->caption(item).Caption(); }

    // What SetTexts writes, as one line to compare.
    std::string Snapshot() {
        std::string s;
        for (int i = 0; i < 6; ++i) s += Caption(static_cast<texts::MenuItem>(i)).toStdString() + "|";
        for (const char* name : {"txtZirna", "txtKovel", "Txtscore", "txtLevel", "txtHiScore"}) {
            s += L(name).text().toStdString() + "@" + std::to_string(L(name).x()) + "," + std::to_string(L(name).y()) +
                 "/" + std::to_string(L(name).font().pixelSize()) + "|";
        }
        return s + "hiscore@" + std::to_string(L("hiscore").y());
    }

    void ExpectLanguage(const Language& lang) {
        SCOPED_TRACE(lang.letter);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Caption(static_cast<texts::MenuItem>(i)), QString::fromUtf8(lang.menu[i]));
        EXPECT_EQ(L("txtZirna").text(), "ZIRNA");
        EXPECT_EQ(L("txtKovel").text(), "KOVEL");
        EXPECT_EQ(L("txtZirna").geometry(), QRect(9, lang.zirnaTop, 140, 40));
        EXPECT_EQ(L("txtKovel").geometry(), QRect(6, lang.kovelTop, 148, 40));
        EXPECT_EQ(L("Txtscore").text(), QString::fromUtf8(lang.score));
        EXPECT_EQ(L("txtLevel").text(), QString::fromUtf8(lang.level));
        EXPECT_EQ(L("txtHiScore").text(), QString::fromUtf8(lang.hiScore));
        for (const char* heading : {"Txtscore", "txtLevel", "txtHiScore"}) {
            EXPECT_EQ(L(heading).font().pixelSize(), lang.headingPixels) << heading;
            EXPECT_TRUE(L(heading).font().bold());
        }
        EXPECT_EQ(L("txtZirna").font().pixelSize(), 29);
        EXPECT_EQ(L("txtHiScore").geometry(), QRect(lang.hiScoreLeft, 246, 160, 54));
        EXPECT_EQ(L("hiscore").geometry(), QRect(500, lang.hiScoreValueTop, 107, 41));
    }
};

TEST_F(MainTexts, EachLanguageWritesItsCaptionsHeadingsAndPositions) {
    Start();
    for (const Language& lang : languages) {
        Startup::Language = lang.letter;
        visual->SetTexts();
        ExpectLanguage(lang);
    }
    // Back from Italian to English: the usual title order, 22 pt, the usual places.
    Startup::Language = "E";
    visual->SetTexts();
    ExpectLanguage(languages[0]);
}

TEST_F(MainTexts, AnUnknownLetterChangesNothing) {
    // The design captions stay when even the first call matches no language.
    Startup::Language = "X";
    WriteFile("OPTIONS.TXT", " 1 \r\n 1 \r\n 0 \r\n 0 \r\nX\r\n");
    Start();
    ASSERT_EQ(Startup::Language, "X");
    EXPECT_EQ(Snapshot(),
              "&START|&OPTIONS|&INFO|S&CORES|&EXIT|&HELP|ZIRNA@9,28/29|KOVEL@6,63/29|SCORE@473,62/29|LEVEL@473,158/29|"
              "HISCORE@474,246/29|hiscore@282");
    for (const char* letter : {"S", "F"}) {
        Startup::Language = letter;
        visual->SetTexts();
        const std::string before = Snapshot();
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
    ExpectLanguage(languages[1]);
}

TEST_F(MainTexts, AnOptionsFileNamingGermanCaptionsTheWindowFromTheStart) {
    WriteFile("OPTIONS.TXT", " 1 \r\n 1 \r\n 0 \r\n 0 \r\nG\r\n");
    Start();
    ExpectLanguage(languages[3]);
}

TEST_F(MainTexts, TheMarkedLetterIsUnderlinedAndTheAmpersandNotShown) {
    EXPECT_EQ(CaptionHtml("S&cores"), "S<u>c</u>ores");
    EXPECT_EQ(CaptionHtml(QString::fromUtf8("&Información")), QString::fromUtf8("<u>I</u>nformación"));
    EXPECT_EQ(CaptionHtml("?"), "?");
    EXPECT_EQ(CaptionHtml("A&&B<"), "A&amp;B&lt;");
    Start();
    EXPECT_EQ(visual->caption(texts::MenuItem::Scores).text(), "S<u>c</u>ores");
}

TEST_F(MainTexts, PositionsInTheWindowsOwnUnitRoundToTheNearestPixel) {
    EXPECT_EQ(UnitsToPixelsY(540), 28);
    EXPECT_EQ(UnitsToPixelsY(1215), 63);
    EXPECT_EQ(UnitsToPixelsX(9975), 473);
    EXPECT_EQ(UnitsToPixelsX(10050), 477);
    EXPECT_EQ(UnitsToPixelsY(5430), 282);
    EXPECT_EQ(UnitsToPixelsY(6030), 313);
    EXPECT_EQ(PointsToPixels(21.75), 29);
    EXPECT_EQ(PointsToPixels(22), 29);
    EXPECT_EQ(PointsToPixels(16), 21);
    EXPECT_EQ(PointsToPixels(15.75), 21);
    EXPECT_EQ(PointsToPixels(12), 16);
}

}  // namespace

}  // namespace zk
