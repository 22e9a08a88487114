#include "datafiles/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace zk::files {

FileStart ReadFileStart(const std::string& path, std::size_t limit) {
    const auto unreadable = [](std::string reason) {
        return FileStart{FileState::Unreadable, {}, false, std::move(reason)};
    };
    // Non-blocking, so that a FIFO opens at once instead of waiting for a writer; the
    // type is then checked on what was opened, not on a name that may change meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // No name at all, or a link whose target does not exist (yet): both are missing.
        if (errno == ENOENT) return {};
        return unreadable(std::strerror(errno));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0) return unreadable(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return unreadable("it is a folder");
    if (!S_ISREG(info.st_mode)) return unreadable("it is not a regular file");

    // One byte more than the limit tells a file that goes on from one that ends there.
    FileStart start{FileState::Read, std::string(limit + 1, '\0'), false, {}};
    std::size_t got = 0;
    while (got < start.bytes.size()) {
        const ssize_t n = ::read(fd, start.bytes.data() + got, start.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return unreadable(std::strerror(errno));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    start.cut = got > limit;
    start.bytes.resize(start.cut ? limit : got);
    return start;
}

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

FileLines::FileLines(std::string_view text, bool cut) : lines_(SplitLines(text)), cut_(cut) {
    // Cut right after a line end: the line cut short is the empty start of the next one.
    if (cut && (text.empty() || text.back() == '\n')) lines_.emplace_back();
}

std::optional<std::string_view> FileLines::Whole(std::size_t index) const {
    if (index >= lines_.size() || IsCut(index)) return std::nullopt;
    return lines_[index];
}

std::optional<std::string_view> FileLines::Start(std::size_t index) const {
    if (index >= lines_.size()) return std::nullopt;
    return lines_[index];
}

std::string FileLines::WhyNotWhole(std::size_t index) const {
    const std::string line = "line " + std::to_string(index + 1);
    if (index + 1 >= lines_.size() && cut_) {
        return line + " goes on past the first " + std::to_string(kReadLimit) + " bytes, more than the reader takes";
    }
    return line + " is missing";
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

}  // namespace zk::files
