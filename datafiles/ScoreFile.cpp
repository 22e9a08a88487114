/*
 * Turns a high-score list into the bytes of its file and back, and lets a list in only when its
 * check value agrees. Reading runs from ReadScoreFile, which settles missing and unreadable files,
 * to ParseScores, which splits the bytes into lines and rows. Formatting and parsing share
 * CheckValue, so a change to it makes existing files Bad. A result other than Ok carries fresh
 * rows, so a caller can use the rows whatever the state.
 */
#include "datafiles/ScoreFile.h"

#include <optional>
#include <vector>

#include "datafiles/TextFile.h"

namespace zk::files {
namespace {

std::optional<ScoreRow> ParseRow(std::string_view line) {
    // Each search starts left of the comma found before, and npos passes through the chain, so
    // testing c1 alone catches a line with fewer than three commas. In "a,b",1,2,300 the comma
    // inside the name is never reached.
    const auto commaBefore = [&](std::size_t end) {
        return end == 0 || end == std::string_view::npos ? std::string_view::npos : line.rfind(',', end - 1);
    };
    const std::size_t c3 = commaBefore(line.size());
    const std::size_t c2 = commaBefore(c3);
    const std::size_t c1 = commaBefore(c2);
    if (c1 == std::string_view::npos) return std::nullopt;

    const std::string_view field = TrimBlanks(line.substr(0, c1));
    // The size test keeps a lone double quote from serving as both the opening and the closing
    // one.
    if (field.size() < 2 || field.front() != '"' || field.back() != '"') return std::nullopt;
    const auto start = ParseWholeNumber<int16_t>(line.substr(c1 + 1, c2 - c1 - 1));
    const auto level = ParseWholeNumber<int16_t>(line.substr(c2 + 1, c3 - c2 - 1));
    const auto score = ParseWholeNumber<int32_t>(line.substr(c3 + 1));
    if (!start || !level || !score) return std::nullopt;
    return ScoreRow{std::string(field.substr(1, field.size() - 2)), *start, *level, *score};
}

ScoresRead Bad(std::string problem) { return {ScoresState::Bad, FreshRows(), std::move(problem)}; }

}  // namespace

ScoreRows FreshRows() { return ScoreRows{}; }

int32_t CheckValue(const ScoreRows& rows) {
    uint32_t v = 0;
    // Unsigned arithmetic wraps by definition where signed overflow would be undefined. For a
    // first row "Kqz", 1, 1, 100 the position leaves v at 0, K makes it 75, and the level makes it
    // 75 * 16777619 + 1 = 1258321426.
    const auto feed = [&v](uint32_t x) { v = v * 16777619u + x; };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScoreRow& row = rows[i];
        feed(static_cast<uint32_t>(i));
        // Through unsigned char a byte such as 0xE9 feeds 233 even where char is signed.
        feed(row.name.empty() ? 0u : static_cast<unsigned char>(row.name.front()));
        feed(static_cast<uint32_t>(static_cast<int32_t>(row.endLevel)));
        feed(static_cast<uint32_t>(row.score));
    }
    return static_cast<int32_t>(v);
}

std::string NameAsWritten(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return out;
}

std::string FormatScores(const ScoreRows& rows) {
    // The check value must see the cleaned names: a name starting with LF is read back starting
    // with a blank, 32 instead of 10.
    ScoreRows written = rows;
    for (ScoreRow& row : written) row.name = NameAsWritten(row.name);
    std::string out;
    for (const ScoreRow& row : written) {
        out += '"' + row.name + "\"," + std::to_string(row.startLevel) + ',' + std::to_string(row.endLevel) + ',' +
               std::to_string(row.score) + "\r\n";
    }
    out += std::to_string(CheckValue(written)) + "\r\n";
    return out;
}

ScoresRead ParseScores(std::string_view bytes, bool cut) {
    const FileLines file(bytes, cut);
    if (file.Whole(0) && TrimBlanks(*file.Whole(0)) == "0" && !file.Start(1)) return {ScoresState::Reset, FreshRows(), {}};
    ScoresRead read{ScoresState::Ok, FreshRows(), {}};
    for (std::size_t i = 0; i < read.rows.size(); ++i) {
        const std::optional<std::string_view> line = file.Whole(i);
        if (!line) return Bad(file.WhyNotWhole(i));
        const std::optional<ScoreRow> row = ParseRow(*line);
        if (!row) return Bad("line " + std::to_string(i + 1) + " is not a row \"name\",start,level,score");
        read.rows[i] = *row;
    }
    // The check value is read up to the first character that cannot go on with it; the
    // rest of its line is ignored, as are the lines after it.
    const std::optional<std::string_view> last = file.Start(10);
    if (!last) return Bad("line 11, the check value, is missing");
    const auto check = ParseLeadingNumber<int32_t>(*last);
    // Cut short where the number might still go on: what was read cannot tell.
    const std::string_view begun = TrimBlanks(*last);
    // A cut "123" may be the start of 1234, and a lone sign may still get digits, but "123 " is
    // finished. This is tested before a missing number is reported, so a cut sign is described as
    // cut.
    const bool mayGoOn = check ? check->rest.empty() : begun.empty() || begun == "+" || begun == "-";
    if (file.IsCut(10) && mayGoOn) return Bad(file.WhyNotWhole(10));
    if (!check) return Bad("line 11 does not begin with a whole number from -2147483648 to 2147483647");
    if (check->value != CheckValue(read.rows)) return Bad("the check value on line 11 does not match the rows");
    return read;
}

ScoresRead ReadScoreFile(const std::string& path) {
    const FileStart file = ReadFileStart(path);
    if (file.state == FileState::Missing) return {};
    if (file.state == FileState::Unreadable) {
        return {ScoresState::Unreadable, FreshRows(), "cannot be read (" + file.reason + ")"};
    }
    return ParseScores(file.bytes, file.cut);
}

}  // namespace zk::files
