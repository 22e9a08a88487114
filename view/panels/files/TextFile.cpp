/*
 * Reads the bounded start of a file into a string and cuts text into lines and trimmed pieces.
 * Those pieces are views, so the text they came from must outlive them.
 */
#include "view/panels/files/TextFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace files {

std::optional<std::string> ReadFileStart(const std::string& path, std::size_t limit) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    // A file shorter than `limit` sets eof and fail, which is no error here; gcount() then gives
    // the true length.
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool NameExists(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without an LF, `end` is npos and substr takes the rest. "a\r\n" gives the single line
        // "a", with no empty line after it.
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

void ReportProblem(std::string_view line) {
    std::cerr << "zirna-kovel: " << line << '\n' << std::flush;
}

}  // namespace files
