#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// HI.SCO: ten lines `"name",start,level,score` (row 0, the best, first), then the check
// value, each line ended by CR LF. Right after a reset it holds the single line " 0 ".
namespace zk::files {

inline constexpr const char* kScoreFileName = "HI.SCO";
inline constexpr std::string_view kResetLine = " 0 \r\n";

// One row of the list. The name is Windows-1252 bytes, exactly as typed.
struct ScoreRow {
    std::string name = "Kqz";
    int16_t startLevel = 1;
    int16_t endLevel = 1;
    int32_t score = 100;
    bool operator==(const ScoreRow&) const = default;
};
using ScoreRows = std::array<ScoreRow, 10>;

// Ten rows "Kqz", 1, 1, 100.
ScoreRows FreshRows();

// The check value of the last line. Over the rows in order, v = v * 16777619 + x (mod 2^32,
// starting from 0) for each of: the row's position 0..9, the 8-bit code of its name's
// first character (0 for an empty name), its level reached and its score, each taken as
// an unsigned 32-bit number (negative values wrap). The result is v read as signed 32-bit.
// The start level does not feed it. The multiplier is odd, so a change to any one level,
// score or first character always changes the value.
int32_t CheckValue(const ScoreRows& rows);

// The name as the file carries it: a CR or LF would end the line early, so each becomes a
// blank. Everything else, double quotes included, is written as it is.
std::string NameAsWritten(std::string_view name);

// The file's bytes for these rows. Names are written as NameAsWritten gives them and the
// check value is computed over the rows as written, so the file always reads back.
std::string FormatScores(const ScoreRows& rows);

// Bad: read but not taken. Unreadable: there, but its bytes could not be had at all; such
// a file is never written over, since it may well hold a good list.
enum class ScoresState { Ok, Missing, Reset, Bad, Unreadable };

struct ScoresRead {
    ScoresState state = ScoresState::Missing;
    ScoreRows rows = FreshRows();  // the rows read when Ok, a fresh list otherwise
    std::string problem;           // why a Bad or Unreadable file was not taken: its line, the reason
};

// One row a line. The three numbers are taken from the line's right end, so a name holding
// commas or double quotes reads back as written; the rest of the line, blanks around it
// aside, must begin and end with a double quote, and the name is what lies between these
// two. Blanks around the numbers and a missing final line end are accepted. The check
// value is the whole number that line 11 begins with (blanks before it allowed); whatever
// follows it on its line, and every line after it, is ignored. Anything else, and a check
// value that does not match the rows, is Bad; the reset line alone is Reset. `cut`: the
// bytes are only the start of a longer file, so that their last line may be cut short.
ScoresRead ParseScores(std::string_view bytes, bool cut = false);

// Missing when no file of that exact name exists, or the name is a link to nothing;
// Unreadable when something there cannot be read; otherwise as ParseScores.
ScoresRead ReadScoreFile(const std::string& path);

}  // namespace zk::files
