#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading helpers shared by the OPTIONS.TXT and HI.SCO readers.
namespace zk::files {

// Both files are a few dozen bytes; reading stops here, so a huge or endless file costs
// no more than this. Nothing that the game wrote can reach the limit.
inline constexpr std::size_t kReadLimit = 64 * 1024;

// What opening a data file found.
enum class FileState {
    Read,        // a regular file, its start in `bytes`
    Missing,     // no such name, or a link to a name that does not exist
    Unreadable,  // something is there but cannot be read: permission, I/O error, a folder
};

struct FileStart {
    FileState state = FileState::Missing;
    std::string bytes;   // the first `limit` bytes, when Read
    bool cut = false;    // the file goes on past them
    std::string reason;  // why it is Unreadable, in the system's words
};

// The start of the file at `path`, links followed. Never blocks on a FIFO or a device: what
// is not a regular file is Unreadable without a byte read.
FileStart ReadFileStart(const std::string& path, std::size_t limit = kReadLimit);

// A file's start as lines, split at LF. A CR just before the LF (or at the very end)
// belongs to the line end, so both CR LF and bare LF files read alike; a last line without
// a line end still counts. When the file was cut short by the read limit, its last line is
// only the start of a line, however it looks.
class FileLines {
public:
    explicit FileLines(std::string_view text, bool cut = false);

    // Line `index` (from 0) when it is there and whole.
    std::optional<std::string_view> Whole(std::size_t index) const;

    // The start of line `index` even when it was cut short: for a reader that takes only
    // the beginning of a line and needs to know whether that beginning is all there.
    std::optional<std::string_view> Start(std::size_t index) const;
    bool IsCut(std::size_t index) const { return cut_ && index + 1 == lines_.size(); }

    // Why line `index` is not whole: "line N is missing", or that it goes on past the limit.
    std::string WhyNotWhole(std::size_t index) const;

private:
    std::vector<std::string_view> lines_;
    bool cut_;
};

// The text without the blanks (spaces and tabs) around it.
std::string_view TrimBlanks(std::string_view text);

template <typename Int>
struct LeadingNumber {
    Int value;
    std::string_view rest;  // what follows the last digit
};

// A whole decimal number at the start of the text, blanks before it allowed: an optional
// sign, then the digits up to the first character that is no digit. Nothing when the text
// does not begin so, or when all those digits make a number outside Int.
template <typename Int>
std::optional<LeadingNumber<Int>> ParseLeadingNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // from_chars reads the minus sign itself (it bounds the range right), but no plus sign
    // and no sign followed by a blank or another sign.
    const std::size_t digits = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() <= digits || text[digits] < '0' || text[digits] > '9') return std::nullopt;
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) return std::nullopt;
    return LeadingNumber<Int>{value, text.substr(static_cast<std::size_t>(end - text.data()))};
}

// A whole decimal number with blanks around it allowed: an optional sign, then at least
// one digit and nothing else. Nothing when it is no such number or lies outside Int.
template <typename Int>
std::optional<Int> ParseWholeNumber(std::string_view text) {
    const auto number = ParseLeadingNumber<Int>(text);
    if (!number || !TrimBlanks(number->rest).empty()) return std::nullopt;
    return number->value;
}

// One line on standard error, for a file that could not be read or written.
void ReportProblem(std::string_view line);

}  // namespace zk::files
