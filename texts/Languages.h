#pragma once

#include <array>
#include <span>
#include <string_view>

// The game's languages, one row each: the letter that selects it, its captions for every
// window, its pause key, its flag and where its option button stands. Standard library
// only, so that the rules (for the hot keys) and the windows read the same rows. Every
// text is UTF-8.
namespace zk::texts {

// The main window's menu items, in the order of their captions.
enum class MenuItem { Start, Options, Info, Scores, Exit, Help };
inline constexpr int MenuItemCount = 6;

struct MainTexts {
    // Indexed by MenuItem. "&" marks the letter that is the command's hot key.
    std::array<std::string_view, MenuItemCount> menu;
    std::string_view score, level, hiScore;  // the three headings of the score panel
    int headingPoints;                       // 22, or 16 for the longer headings
    bool titlesSwapped;                      // "KOVEL" stands above "ZIRNA"
    // The high-score heading wraps onto two lines, so it stands a little further right
    // and its value lower.
    bool hiScoreLowered;
};

struct OptionsTexts {
    std::string_view Frame1, soundOn, soundOff, Frame2, Frame3, KeyBoard, Mouse, Frame4, Iron, Wood, Command1;
};

struct TopTenTexts {
    std::string_view scoresName, ScoresStartLevel1, ScoresStartLevel2, ScoresEndLevel1, ScoresScore, EnterYourName,
        Command1;
};

// The rules panel: its button and its sixteen lines, Label1 first. The lines are broken
// here, never by the labels.
struct RulesTexts {
    std::string_view Command1;
    std::array<std::string_view, 16> Label;
};

struct InfoTexts {
    std::string_view Header, Command1;
};

// Where the language's option button and its flag stand in the options panel's language
// frame, in pixels. Every button is 21 pixels high at the frame's row 21, every flag
// 32 x 32.
struct OptionPlace {
    int buttonLeft, buttonWidth;
    std::string_view flagControl;  // the flag's control, "Image1" to "Image7"
    int flagLeft, flagTop;
    int focusOrder;  // the button's turn among the language buttons, from 0
};

struct Language {
    char letter;    // the letter that selects the row; its option button is "button" + letter
    char pauseKey;  // upper case; the lower case works as well
    MainTexts main;
    OptionsTexts options;
    TopTenTexts topTen;
    RulesTexts rules;
    InfoTexts info;
    std::string_view exitWord;  // the information panel's button on the way out
    std::string_view flag;      // the name of the flag's picture
    OptionPlace place;
};

// Every language, English first.
std::span<const Language> Languages();

// The row of a language letter, compared exactly and case-sensitively; nullptr for a
// letter that is none of the game's (a window then keeps the captions it has).
const Language* FindLanguage(std::string_view letter);

// The letter that a caption marks with "&", in upper case; 0 when it marks none. "&&"
// is a plain "&".
constexpr char MarkedLetter(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        const char next = caption[++i];
        if (next == '&') continue;
        return next >= 'a' && next <= 'z' ? static_cast<char>(next - 'a' + 'A') : next;
    }
    return 0;
}

// A menu command's hot key: the letter its caption marks, so that the key and the
// underlined letter cannot differ. 0 where the caption marks none.
constexpr char HotKey(const Language& language, MenuItem item) {
    return MarkedLetter(language.main.menu[static_cast<int>(item)]);
}

}  // namespace zk::texts
