// The languages' table held to the game's own wording, window by window, and the facts
// that tie a row together: the hot keys and the letters the menu marks, the pause key
// and the rules, the way out and the Exit command, the Return buttons, the option buttons
// and their flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "texts/Languages.h"

namespace zk {

namespace {

using texts::Language;
using texts::MenuItem;
using Texts = std::vector<std::string_view>;

// Lets the tests name a row by its letter. An unknown letter throws, so the test fails with that
// letter in the message instead of going on with a null pointer. The reference is to the table's
// own row, not to a copy.
const Language& Row(const std::string& letter) {
    const Language* language = texts::FindLanguage(letter);
    if (language == nullptr) throw std::runtime_error("no language \"" + letter + "\"");
    return *language;
}

// This helper and the three after it flatten one window's captions into a list, so a test can
// compare a whole window with a single EXPECT_EQ. The lists hold views, not copies of the
// characters.
Texts Menu(const Language& l) { return Texts(l.main.menu.begin(), l.main.menu.end()); }
Texts Options(const Language& l) {
    // The order of the list is the order in which OptionsPanelCaptions writes its expected rows; a
    // field moved here has to move there too, or captions are compared with the wrong words.
    const texts::OptionsTexts& o = l.options;
    return {o.Frame1, o.soundOn, o.soundOff, o.Frame2, o.Frame3, o.KeyBoard,
            o.Mouse,  o.Frame4,  o.Iron,     o.Wood,   o.Command1};
}
Texts TopTen(const Language& l) {
    const texts::TopTenTexts& t = l.topTen;
    return {t.scoresName, t.ScoresStartLevel1, t.ScoresStartLevel2, t.ScoresEndLevel1, t.ScoresScore, t.EnterYourName,
            t.Command1};
}
Texts Rules(const Language& l) {
    // The button's caption goes first and the lines follow, so sixteen lines give a list of
    // seventeen entries.
    Texts all{l.rules.Command1};
    all.insert(all.end(), l.rules.Label.begin(), l.rules.Label.end());
    return all;
}
// A caption as it shows: without the "&" that marks its letter.
std::string Shown(std::string_view caption) {
    // Works on its own string, since a view cannot be edited. "S&cores" becomes "Scores". A
    // doubled "&" would vanish as well, which does not matter here because the menu test allows a
    // caption one "&" at most.
    std::string shown(caption);
    std::erase(shown, '&');
    return shown;
}

TEST(Languages, AreTheGamesSevenEnglishFirst) {
    // Joining the letters checks the number of languages, their order and English in first place
    // with one comparison; a language added, dropped or moved changes the string.
    std::string letters;
    for (const Language& l : texts::Languages()) letters += l.letter;
    EXPECT_EQ(letters, "EWCGFSI");
}

TEST(Languages, ALetterFindsItsRowExactlyAndCaseSensitively) {
    // Compares addresses, so the lookup has to give back the row inside the table and not merely
    // an equal one.
    for (const Language& l : texts::Languages()) EXPECT_EQ(texts::FindLanguage(std::string(1, l.letter)), &l);
    // Lower case, an empty string, a letter with something before or after it and a lone byte
    // outside ASCII must all miss: the whole string has to match, not just its first character.
    for (const char* other : {"e", "w", "", "EE", "E ", " E", "X", "?", "\xC9"}) {
        EXPECT_EQ(texts::FindLanguage(other), nullptr) << '"' << other << '"';
    }
}

// ---- Every caption of every window, in the game's own words ------------------------------

TEST(Languages, MainWindowMenuHeadingsAndTheirLook) {
    // French, Spanish and Italian set the headings at 16 points against 22 elsewhere and lower the
    // high score heading; of these, only Spanish and Italian also swap the two titles, so the two
    // flags are separate facts.
    const struct {
        const char* letter;
        Texts menu;  // Start, Options, Info, Scores, Exit, Help
        const char *score, *level, *hiScore;
        int points;
        bool kovelAboveZirna, hiScoreLowered;
    } rows[] = {
        {"E", {"&Start", "&Options", "&Info", "S&cores", "&Exit", "&Help"}, "SCORE", "LEVEL", "HISCORE", 22, false,
         false},
        {"W", {"&Starta", "&Val", "&Info", "&Topplista", "&Avsluta", "&Hjälp"}, "POÄNG", "NIVÅ", "REKORD", 22, false,
         false},
        {"C", {"&Byrja", "&Val", "&Upplýsingar", "&Topplisti", "&Ljúka", "H&jálp"}, "STIG", "ÁFANGI", "MET", 22, false,
         false},
        {"G", {"&Start", "&Optionen", "&Info", "Spi&elstand", "&Beenden", "&Hilfe"}, "PUNKTE", "EBENE", "HISCORE", 22,
         false, false},
        {"F", {"&Commencer", "&Options", "&Info", "&Scores", "&Quitter", "&Aide"}, "SCORE", "NIVEAU", "MEILLEUR SCORE",
         16, false, true},
        {"S", {"&Comenzar", "&Opciones", "&Información", "P&untuaciones", "&Salir", "&Ayuda"}, "PUNTUACIÓN", "NIVEL",
         "PUNTUACIÓN MÁS ALTA", 16, true, true},
        {"I", {"&Inizia", "&Opzioni", "I&nformazioni", "P&unteggi", "&Esci", "?"}, "PUNTEGGIO", "LIVELLO",
         "PUNTEGGIO RECORD", 16, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.letter);
        const texts::MainTexts& m = Row(r.letter).main;
        // The captions are compared with their "&" signs, so moving a mark to another letter, and
        // with it a hot key, fails here even though the visible word stays the same.
        EXPECT_EQ(Menu(Row(r.letter)), r.menu);
        EXPECT_EQ(m.score, r.score);
        EXPECT_EQ(m.level, r.level);
        EXPECT_EQ(m.hiScore, r.hiScore);
        EXPECT_EQ(m.headingPoints, r.points);
        EXPECT_EQ(m.titlesSwapped, r.kovelAboveZirna);
        EXPECT_EQ(m.hiScoreLowered, r.hiScoreLowered);
    }
}

// The Spanish "Teclado  " keeps its two blanks; the blank before the dots of the block
// heading is in three languages only.
TEST(Languages, OptionsPanelCaptions) {
    // The expected words are written out and not drawn from the table, so a change of wording has
    // to be made in both places. The match is exact: "Bloques con ..." has a blank before its dots
    // and "Blocs contenant..." has none.
    const std::pair<const char*, Texts> rows[] = {
        // Frame1, soundOn, soundOff, Frame2, Frame3, KeyBoard, Mouse, Frame4, Iron, Wood, Command1
        {"E", {"Sound", "On", "Off", "Start level", "Control", "Keyboard", "Mouse", "Blocks with embedded ...", "Pipes",
               "Branches", "Return"}},
        {"W", {"Ljud", "På", "Av", "Start nivå", "Kontroll", "Tangentbord", "Mus", "Blocken innehåller ...", "Rör",
               "Grenar", "Tillbaka"}},
        {"C", {"Hljóð", "Á", "Af", "Byrjunaráfangi", "Stjórn", "Takkaborð", "Mús", "Blokkirnar innihalda...", "Rör",
               "Greinar", "Tilbaka"}},
        {"G", {"Sound", "Ein", "Aus", "Startebene", "Steuerung", "Tastatur", "Maus", "Blöcke mit eingesetzten...",
               "Rohren", "Ästen", "Zurück"}},
        {"F", {"Son", "Activé", "Désactivé", "Niveau de départ", "Contrôle", "Clavier", "Souris", "Blocs contenant...",
               "Tuyaux", "Branches", "Retour"}},
        {"S", {"Sonido", "Activar", "Desactivar", "Nivel inicial", "Control", "Teclado  ", "Ratón", "Bloques con ...",
               "Tubos", "Ramas", "Volver"}},
        {"I", {"Effetti sonori", "Acceso", "Spento", "Livello di partenza", "Controllo", "Tastiera", "Mouse",
               "Blocchi con incastrate...", "Righe", "Ramificazioni", "Ritorna"}},
    };
    for (const auto& [letter, texts] : rows) EXPECT_EQ(Options(Row(letter)), texts) << letter;
}

TEST(Languages, HighScorePanelCaptions) {
    // The start level heading is split over two fields, and the split follows the language's word
    // order: "Start" and "level" in English, but "Nivel" and "inicial" in Spanish.
    const std::pair<const char*, Texts> rows[] = {
        // scoresName, ScoresStartLevel1, ScoresStartLevel2, ScoresEndLevel1, ScoresScore, EnterYourName, Command1
        {"E", {"Name", "Start", "level", "Level", "Score", "Enter your name!", "Return"}},
        {"W", {"Namn", "Start", "nivå", "Nivå", "Poäng", "Ditt namn, tack!", "Tillbaka"}},
        {"C", {"Nafn", "Byrjunar", "áfangi", "Áfangi", "Stig", "Þitt nafn, takk!", "Tilbaka"}},
        {"G", {"Name", "Start", "ebene", "Ebene", "Punkte", "Deinen Namen bitte!", "Zurück"}},
        {"F", {"Nom", "Niveau", "de départ", "Niveua", "Score", "Ton nom, s'il te plaît!", "Retour"}},
        {"S", {"Nombre", "Nivel", "inicial", "Nivel", "Puntuación", "Tu nombre, por favor!", "Volver"}},
        {"I", {"Nome", "Livello", "di partenza", "Livello", "Punteggio", "Il tuo nome, prego!", "Ritorna"}},
    };
    for (const auto& [letter, texts] : rows) EXPECT_EQ(TopTen(Row(letter)), texts) << letter;
}

// Each line exactly, its blanks included: the lines are broken by the table.
TEST(Languages, RulesPanelButtonAndSixteenLines) {
    // Empty-looking lines are not interchangeable: English fills them with one blank, Spanish
    // leaves them empty, and Italian ends with four lines of three blanks. Rows with less text are
    // padded at the end to keep the count at sixteen lines.
    const std::pair<const char*, Texts> rows[] = {
        {"E",
         {"Return", "OBJECTIVES AND RULES OF THE GAME", " ", "Throughout the game, blocks containing different",
          "numbers of vertical or horizontal pipes fall from", "the top of the screen. When you line up three or",
          "more pipe sections, a laser blast removes them", "from the screen. If you remove all the pipe",
          "sections from a given block, it disappears and the", "blocks above it fall down to take its place.", " ",
          "COMMANDS", " ", "Control the blocks using the cursor keys or the", "mouse. Press 'P' to pause.", " ", " "}},
        {"W",
         {"Tillbaka", "SPELREGLER", " ", "Under spelets gång, faller block med olika antal",
          "vertikala och horisontella rör från ovan. När du", "får tre eller fler rörsektioner i rad, förstörs de",
          "av en laser. Om du avlägsnar alla rörsektioner", "från ett givet block, försvinner det och de",
          "ovanliggande blocken faller ner och tar över.", " ", "MANÖVRERING", " ",
          "Kontrollera blocken genom att använda cursor-", "tangenterna eller musen. Tryck 'P' för att pausa.", " ",
          " ", " "}},
        {"C",
         {"Tilbaka", "LEIKREGLUR", " ", "Blokkir falla niður með mismumandi fjölda röra,",
          "lárétta og lóðrétta. Þegar þú nærð að tengja ", "þrjá eða fleri rörbúta i röð, eyðileggst rörið",
          "með laser. Ef þér tekst að fjarlægja öll rör", "i blokkinni hverfur hún og blokkirnar ofan á",
          "falla niður.", " ", "STJÓRN", " ", "Stjórnið blokkunum með að nota örvartakkarna",
          "eða músina. Ýtið á 'H' fyrir hlé.", " ", " ", " "}},
        {"G",
         {"Zurúck", "ZIEL UNT SPIELREGELN", " ", "Herabsinkende Blöcke mit eingesetzten Rohren",
          "müssen richtig angeordnet werden. Mindestens", "drei Rohrabschnitte müssen nebeneinander",
          "angeordnet werden, dann werden sie von einem", "Laser entfernt. Wenn alle Rohrabschnitte eines",
          "Blocks vom Laser entfernt worden sind, wird der", "gesamte Block ausgeblendet.", "", "BEFEHLE", "",
          "Du kannst die Richtung der Blöcke mit Hilfe der", "Pfeiltasten auf der Tastatur oder der Maus be-",
          "stimmen. Drücke auf 'P', um das Spiel zu", "unterbrechen."}},
        {"F",
         {"Retour", "BUT ET RÈGLES DU JEU", "", "Des blocs remplis de tuyaux tombent du",
          "ciel. Le but est d'aligner trois sections de", "tuyaux ou plus. Une fois ces sections alignées,",
          "un laser les supprime. Si tu alignes toutes les", "sections de tuyau d'un bloc, il disparaît.", "",
          "UTILISATION DES COMMANDES", "", "Utilise les touches clavier ou la souris pour",
          "contrôler les blocs. Appuie sur P pour fair", "une pause.", "", "", ""}},
        {"S",
         {"Volver", "EN QUÉ CONSISTE EL JUEGO", "", "A lo largo del juego,  unos bloques que",
          "contienen cantidades diferentes de tubos", "verticales u horizontales caen de la parte",
          "superior de la pantalla. Cuando consigues", "alinear tres o cuatro trozos de tubo, una",
          "ráfaga láser los elimina de la pantalla. Si", "consigues eliminar todos los tubos de un",
          "bloque determinado, el bloque desaparece.", "", "COMANDOS", "", "Controla los bloques usando las teclas del",
          "cursor o el ratón. Pulsa 'P' para la pausa.", ""}},
        {"I",
         {"Ritorna", "SCOPO E REGOLE DEL GIOCO", "", "Dei blocchi con delle righe all'interno cadono",
          "dal cielo. Quando allinei tre o più sezioni di", "righe, un fascio laser li fa sparire. Rimuovi",
          "tutte le sezioni di righe da un determinato", "blocco e quest 'ultimo scompare.", "", "USO DEI COMANDI", "",
          "Controlla i blocchi usando le frecce sulla", "tastiera o il mouse. Premi 'P' per una pausa.", "   ", "   ",
          "   ", "   "}},
    };
    // Comparing the lists also compares their lengths, so a line too many or too few fails even if
    // the others agree.
    for (const auto& [letter, texts] : rows) EXPECT_EQ(Rules(Row(letter)), texts) << letter;
}

TEST(Languages, InformationPanelAndTheWayOutsButton) {
    // The exit word is held to a literal here and to the menu's Exit caption in
    // TheWayOutSaysTheExitCommandsCaption, so rewording it means changing the table's two entries
    // and the expected words together.
    const struct {
        const char *letter, *back, *exit;
    } rows[] = {
        {"E", "Return", "Exit"},   {"W", "Tillbaka", "Avsluta"}, {"C", "Tilbaka", "Ljúka"}, {"G", "Zurúck", "Beenden"},
        {"F", "Retour", "Quitter"}, {"S", "Volver", "Salir"},      {"I", "Ritorna", "Esci"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.letter);
        EXPECT_EQ(Row(r.letter).info.Header, "Zirna Kovel 2.3");  // the same in every language
        EXPECT_EQ(Row(r.letter).info.Command1, r.back);
        EXPECT_EQ(Row(r.letter).exitWord, r.exit);
    }
}

// Each button stands above its flag, and the keyboard visits them in an order of their own.
TEST(Languages, OptionButtonsAndFlagsStandWhereTheFormPutsThem) {
    // The rows are listed from left to right, which is neither the table's order nor the
    // keyboard's: by focusOrder the keys go G, E, W, F, I, S, C. Icelandic's flag alone sits at 47
    // and not 41.
    const struct {
        const char* letter;
        int buttonLeft, buttonWidth;
        const char* flagControl;
        int flagLeft, flagTop;
        const char* flag;
        int focusOrder;
    } rows[] = {
        {"E", 15, 21, "Image2", 6, 41, "flag-us", 1},    {"G", 52, 24, "Image1", 45, 41, "flag-de", 0},
        {"F", 90, 16, "Image3", 82, 41, "flag-fr", 3},   {"S", 129, 15, "Image4", 122, 41, "flag-es", 5},
        {"I", 166, 15, "Image5", 159, 41, "flag-it", 4}, {"W", 204, 17, "Image6", 197, 41, "flag-se", 2},
        {"C", 242, 18, "Image7", 235, 47, "flag-is", 6},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.letter);
        const texts::OptionPlace& p = Row(r.letter).place;
        EXPECT_EQ(p.buttonLeft, r.buttonLeft);
        EXPECT_EQ(p.buttonWidth, r.buttonWidth);
        EXPECT_EQ(p.flagControl, r.flagControl);
        EXPECT_EQ(p.flagLeft, r.flagLeft);
        EXPECT_EQ(p.flagTop, r.flagTop);
        EXPECT_EQ(Row(r.letter).flag, r.flag);
        EXPECT_EQ(p.focusOrder, r.focusOrder);
    }
}

// ---- What ties a row together ---------------------------------------------------------------

TEST(Languages, MarkedLetterIsTheLetterAfterTheAmpersandInUpperCase) {
    // A doubled "&" is passed over as a pair, so "A&&B" marks nothing, while in "A&&&b" the third
    // sign marks the b and gives 'B'. The first mark wins in "&x&y", and a sign with nothing after
    // it, as in "Exit&", gives 0.
    const std::pair<const char*, char> cases[] = {
        {"&Start", 'S'}, {"S&cores", 'C'}, {"H&jálp", 'J'}, {"?", 0},     {"", 0},        {"Exit&", 0},
        {"A&&B", 0},     {"A&&&b", 'B'},   {"&&", 0},       {"&x&y", 'X'}, {"&Z", 'Z'},
    };
    for (const auto& [caption, letter] : cases) EXPECT_EQ(texts::MarkedLetter(caption), letter) << caption;
}

// The hot keys are the letters the menu marks, so every caption must mark one plain
// letter (a key's code is compared with it and its lower case); the Italian Help
// caption "?" is the one that marks none, and Italian has no Help key.
TEST(Languages, EveryMenuCaptionMarksOnePlainLetterSaveTheItalianHelp) {
    for (const Language& l : texts::Languages()) {
        for (int i = 0; i < texts::MenuItemCount; ++i) {
            const auto item = static_cast<MenuItem>(i);
            const std::string_view caption = l.main.menu[i];
            SCOPED_TRACE(std::string(1, l.letter) + " " + std::string(caption));
            // The exception is tied to both the language and the item, so a caption without a mark
            // anywhere else still fails. HotKey must answer 0 here, and the row then skips the
            // checks below, which 0 could not meet.
            if (l.letter == 'I' && item == MenuItem::Help) {
                EXPECT_EQ(caption, "?");
                EXPECT_EQ(texts::HotKey(l, item), 0);
                continue;
            }
            // Exactly one sign: a second mark would be ignored by MarkedLetter and a doubled one
            // would mark nothing.
            EXPECT_EQ(std::count(caption.begin(), caption.end(), '&'), 1);
            const char key = texts::HotKey(l, item);
            // The range shuts out accented letters, whose UTF-8 bytes lie outside A to Z; this is
            // why "H&jálp" can mark its j but not its á. The key is printed as a number because a
            // failing one may not be a printable character.
            EXPECT_TRUE(key >= 'A' && key <= 'Z') << int(key);
        }
        // The pause key is a field of its own and has no menu caption to come from, so it is held
        // to the same range separately.
        EXPECT_TRUE(l.pauseKey >= 'A' && l.pauseKey <= 'Z') << l.letter;
    }
}

// The first match wins among the pause and the six commands, so no two may share a key.
TEST(Languages, TheKeysOfOneLanguageAreAllDifferent) {
    for (const Language& l : texts::Languages()) {
        // A multiset keeps duplicates, which a plain set would silently merge; that is what lets
        // the count below rise above 1. The pause key goes in first, so a command that repeats it
        // is caught too.
        std::multiset<char> keys{l.pauseKey};
        for (int i = 0; i < texts::MenuItemCount; ++i) {
            // A key of 0 means no key and is left out, so Italian ends with six keys and the
            // others with seven. In English, Scores marks its c because Start already holds the S.
            if (const char key = texts::HotKey(l, static_cast<MenuItem>(i))) keys.insert(key);
        }
        for (char key : keys) EXPECT_EQ(keys.count(key), 1u) << l.letter << " " << key;
    }
}

// The rules tell the player the pause key: in quotes, or bare in French.
TEST(Languages, TheRulesNameTheLanguagesPauseKey) {
    for (const Language& l : texts::Languages()) {
        const std::string key(1, l.pauseKey);
        // English looks for 'P' with its quotes and Icelandic for 'H', while French looks for a P
        // with a blank on both sides. The quotes or blanks keep a capital that begins a word from
        // being taken for the key; they also mean the French key cannot stand at the very start or
        // end of a line.
        const std::string named = l.letter == 'F' ? " " + key + " " : "'" + key + "'";
        int times = 0;
        // Counts lines, not occurrences, and searches one line at a time, so the key and its
        // quotes must stay together when the text is broken anew. Exactly one line has to name it:
        // none and two both fail.
        for (std::string_view line : l.rules.Label) times += line.find(named) != std::string_view::npos ? 1 : 0;
        EXPECT_EQ(times, 1) << l.letter << " names " << named;
    }
}

TEST(Languages, TheWayOutSaysTheExitCommandsCaption) {
    for (const Language& l : texts::Languages()) {
        // The enum value doubles as the index into the menu, so the order of MenuItem and of the
        // captions must agree. For German, "&Beenden" without its sign must equal the exit word
        // "Beenden".
        EXPECT_EQ(l.exitWord, Shown(l.main.menu[static_cast<int>(MenuItem::Exit)])) << l.letter;
    }
}

// The word for Return is the same on the four panels of a language, save that German's
// rules and information panels have always said "Zurúck".
TEST(Languages, EveryReturnButtonOfALanguageSaysOneWordSaveGermanRulesAndInformation) {
    for (const Language& l : texts::Languages()) {
        SCOPED_TRACE(l.letter);
        // The options panel's word serves as the measure for the other three panels;
        // OptionsPanelCaptions holds that word itself to a literal.
        const std::string_view back = l.options.Command1;
        EXPECT_EQ(l.topTen.Command1, back);
        // Only the rules and information panels get the German exception; the high score panel was
        // already compared with the options panel's "Zurück" above.
        const std::string_view messages = l.letter == 'G' ? "Zurúck" : back;
        EXPECT_EQ(l.rules.Command1, messages);
        EXPECT_EQ(l.info.Command1, messages);
    }
}

// Left to right, apart, inside the 273-pixel frame, each button over its own flag's
// columns; flags, controls and places in the keyboard's order each used once.
TEST(Languages, EachOptionButtonStandsOverItsOwnFlag) {
    // Filled in the loop and judged after it, because uniqueness, the focus order and the spacing
    // concern the languages together and not one row.
    std::vector<texts::OptionPlace> places;
    std::set<std::string_view> flags, controls;
    std::set<int> focus;
    for (const Language& l : texts::Languages()) {
        const texts::OptionPlace& p = l.place;
        SCOPED_TRACE(l.letter);
        // The button's span must lie within its flag's 32 columns. English: 15 is not left of 6,
        // and 15 + 21 = 36 does not pass 6 + 32 = 38.
        EXPECT_GE(p.buttonLeft, p.flagLeft);
        EXPECT_LE(p.buttonLeft + p.buttonWidth, p.flagLeft + 32);
        EXPECT_GE(p.flagLeft, 0);
        // The rightmost flag, Icelandic's, starts at 235 and ends at 267, inside the 273.
        EXPECT_LE(p.flagLeft + 32, 273);
        places.push_back(p);
        flags.insert(l.flag);
        controls.insert(p.flagControl);
        focus.insert(p.focusOrder);
    }
    // A set drops repeats, so a size below the number of languages means that two of them share a
    // flag, a control or a focus place.
    const size_t n = texts::Languages().size();
    EXPECT_EQ(flags.size(), n);
    EXPECT_EQ(controls.size(), n);
    EXPECT_EQ(focus.size(), n);
    // With n different whole numbers, a smallest of 0 and a largest of n - 1 leave no room for a
    // gap, so the focus places must run from 0 to n - 1 without a hole.
    EXPECT_EQ(*focus.begin(), 0);
    EXPECT_EQ(*focus.rbegin(), static_cast<int>(n) - 1);
    // The table's order is not the order on the panel, so the copies are sorted by the flag's left
    // edge before neighbours are compared.
    std::ranges::sort(places, {}, &texts::OptionPlace::flagLeft);
    // A flag may begin only where the one before it has ended: English ends at 6 + 32 = 38 and
    // German starts at 45. The narrowest gaps are 5 pixels, such as from 77 to the French flag at
    // 82.
    for (size_t i = 1; i < places.size(); ++i) EXPECT_GE(places[i].flagLeft, places[i - 1].flagLeft + 32);
}

}  // namespace

}  // namespace zk
