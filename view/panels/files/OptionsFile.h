#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// OPTIONS.TXT: five lines, each ended by CR LF: sound, start level, control and block
// style as printed numbers (" 1 ", " 10 ", "-1 "), then the bare language letter.
namespace files {

inline constexpr const char* kOptionsFileName = "OPTIONS.TXT";

// The options in the order of the file; the defaults are those of a missing file.
struct GameOptions {
    int16_t sound = 1;
    int16_t startLevel = 1;
    int16_t control = 0;
    int16_t blockType = 0;
    std::string language = "E";
    bool operator==(const GameOptions&) const = default;
};

enum class OptionsState { Ok, Missing, Bad };

struct OptionsRead {
    OptionsState state = OptionsState::Missing;
    GameOptions options;  // the values read when Ok, the defaults otherwise
    std::string problem;  // why a Bad file was not taken, with its line
};

// A number as the file prints it: a blank (or the minus sign), the digits, a blank.
std::string PrintedNumber(int32_t value);

std::string FormatOptions(const GameOptions& options);

// Lines 1 to 4 must be whole numbers in the 16-bit range, blanks around them allowed;
// line 5 is taken as it stands. Lines after the fifth are ignored. Anything else is Bad.
OptionsRead ParseOptions(std::string_view bytes);

// Missing when no file of that exact name exists; Bad when it cannot be read as above.
OptionsRead ReadOptionsFile(const std::string& path);

}  // namespace files
