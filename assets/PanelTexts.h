#pragma once

#include <array>
#include <optional>
#include <string_view>

// The captions of the four panels in the game's seven languages, as UTF-8 text. Each
// lookup takes the language letter and gives null (or nothing) for a letter that is none
// of "E", "W", "C", "G", "F", "S", "I": the panel then keeps the captions it has.
namespace zk::assets {

struct OptionsTexts {
    std::string_view Frame1, soundOn, soundOff, Frame2, Frame3, KeyBoard, Mouse, Frame4, Iron, Wood, Command1;
};

struct TopTenTexts {
    std::string_view scoresName, ScoresStartLevel1, ScoresStartLevel2, ScoresEndLevel1, ScoresScore, EnterYourName,
        Command1;
};

// The rules panel: its button and its sixteen lines, Label1 first.
struct RulesTexts {
    std::string_view Command1;
    std::array<std::string_view, 16> Label;
};

struct InfoTexts {
    std::string_view Header, Command1;
};

const OptionsTexts* OptionsTextsFor(std::string_view letter);
const TopTenTexts* TopTenTextsFor(std::string_view letter);
const RulesTexts* RulesTextsFor(std::string_view letter);
const InfoTexts* InfoTextsFor(std::string_view letter);
// The caption of the information panel's button on the way out.
std::optional<std::string_view> ExitTextFor(std::string_view letter);

}  // namespace zk::assets
