#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// OPTIONS.TXT: five lines, each ended by CR LF: sound, start level, control and block
// style as printed numbers (" 1 ", " 10 ", "-1 "), then the bare language letter.
namespace zk::files {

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

// Bad: read but not taken. Unreadable: there, but its bytes could not be had at all; such
// a file is never written over, since it may hold what it should.
enum class OptionsState { Ok, Missing, Bad, Unreadable };

struct OptionsRead {
    OptionsState state = OptionsState::Missing;
    GameOptions options;  // the values read when Ok, the defaults otherwise
    std::string problem;  // why a Bad or Unreadable file was not taken: its line, the reason
};

// A number as the file prints it: a blank (or the minus sign), the digits, a blank.
std::string PrintedNumber(int32_t value);

std::string FormatOptions(const GameOptions& options);

// Lines 1 to 4 must be whole numbers in the 16-bit range, blanks around them allowed;
// line 5 is taken as it stands. Lines after the fifth are ignored. Anything else is Bad.
// `cut`: the bytes are only the start of a longer file, so that their last line may be
// the start of a longer one.
OptionsRead ParseOptions(std::string_view bytes, bool cut = false);

// Missing when no file of that exact name exists, or the name is a link to nothing;
// Unreadable when something there cannot be read; otherwise as ParseOptions.
OptionsRead ReadOptionsFile(const std::string& path);

}  // namespace zk::files
