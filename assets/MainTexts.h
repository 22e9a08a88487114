#pragma once

#include <array>
#include <string_view>

// The main window's texts in the seven languages. Standard library only; every text is
// UTF-8.
namespace zk::assets {

// The menu items in the order of their captions.
enum class MenuItem { Start, Options, Info, Scores, Exit, Help };
inline constexpr int MenuItemCount = 6;

struct MainTexts {
    char letter;                          // the language letter: E W C G F S I
    std::array<const char*, 6> menu;      // "&" marks the hot key's letter, indexed by MenuItem
    const char* score;                    // the three headings of the score panel
    const char* level;
    const char* hiScore;
    int headingPoints;                    // 22, or 16 for the longer French, Spanish and Italian headings
    // Spanish and Italian put "KOVEL" above "ZIRNA".
    bool titlesSwapped;
    // French, Spanish and Italian wrap the high-score heading onto two lines, so it
    // stands a little further right and its value lower.
    bool hiScoreLowered;
};

// The texts of a language letter, compared exactly and case-sensitively; nullptr when
// the letter is none of the seven.
const MainTexts* FindMainTexts(std::string_view letter);

// Positions that depend on the language, in the main window's own unit (0.711791
// twips across, 0.779027 twips down).
inline constexpr int TitleUpperTopUnits = 36 * 15;
inline constexpr int TitleLowerTopUnits = 81 * 15;
inline constexpr int HiScoreHeadingLeftUnits = 665 * 15;
inline constexpr int HiScoreHeadingLeftLoweredUnits = (665 + 5) * 15;
inline constexpr int HiScoreValueTopUnits = 362 * 15;
inline constexpr int HiScoreValueTopLoweredUnits = (362 + 40) * 15;

}  // namespace zk::assets
