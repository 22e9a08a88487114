#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading helpers shared by the OPTIONS.TXT and HI.SCO readers.
namespace files {

// Both files are a few dozen bytes; reading stops here, so a huge or endless file costs
// no more than this. Nothing that the game wrote can reach the limit.
inline constexpr std::size_t kReadLimit = 64 * 1024;

// The first `limit` bytes of a regular file. Nothing when it is missing, is not a regular
// file (a folder, say) or cannot be read.
std::optional<std::string> ReadFileStart(const std::string& path, std::size_t limit = kReadLimit);

// True when something, file or folder, has exactly this name.
bool NameExists(const std::string& path);

// Splits text at LF. A CR just before the LF (or at the very end) belongs to the line end,
// so both CR LF and bare LF files read alike; a last line without a line end still counts.
std::vector<std::string_view> SplitLines(std::string_view text);

// The text without the blanks (spaces and tabs) around it.
std::string_view TrimBlanks(std::string_view text);

// A whole decimal number with blanks around it allowed: an optional sign, then at least
// one digit and nothing else. Nothing when it is no such number or lies outside Int.
template <typename Int>
std::optional<Int> ParseWholeNumber(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    // from_chars reads the minus sign itself (it bounds the range right); it was just before.
    const char* begin = negative ? text.data() - 1 : text.data();
    Int value{};
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// One line on standard error, for a file that could not be read or written.
void ReportProblem(std::string_view line);

}  // namespace files
