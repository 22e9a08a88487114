/*
 * Turns the game options into five lines of text and back. Reading goes from the file's bytes to
 * separate lines and then to numbers, and stops at the first problem. A caller gets either every
 * value from the file or the defaults with a state that says why, never a mixture.
 */
#include "datafiles/OptionsFile.h"

#include <array>

#include "datafiles/TextFile.h"

namespace zk::files {

// Widened first, because negating -2147483648 would overflow 32 bits.
std::string PrintedNumber(int32_t value) {
    const int64_t wide = value;
    return (wide < 0 ? "-" : " ") + std::to_string(wide < 0 ? -wide : wide) + " ";
}

std::string FormatOptions(const GameOptions& options) {
    return PrintedNumber(options.sound) + "\r\n" + PrintedNumber(options.startLevel) + "\r\n" +
           PrintedNumber(options.control) + "\r\n" + PrintedNumber(options.blockType) + "\r\n" +
           options.language + "\r\n";
}

OptionsRead ParseOptions(std::string_view bytes, bool cut) {
    const auto bad = [](std::string problem) { return OptionsRead{OptionsState::Bad, GameOptions{}, std::move(problem)}; };
    const FileLines file(bytes, cut);
    std::array<std::string_view, 5> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<std::string_view> line = file.Whole(i);
        if (!line) return bad(file.WhyNotWhole(i));
        lines[i] = *line;
    }

    OptionsRead read{OptionsState::Ok, GameOptions{}, {}};
    // The order must match the lines FormatOptions writes, or values would land in the wrong
    // options.
    const std::array<int16_t*, 4> numbers{&read.options.sound, &read.options.startLevel, &read.options.control,
                                          &read.options.blockType};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int16_t> value = ParseWholeNumber<int16_t>(lines[i]);
        // The result is built afresh from defaults, so numbers already stored from earlier lines
        // are dropped.
        if (!value) return bad("line " + std::to_string(i + 1) + " is not a whole number from -32768 to 32767");
        *numbers[i] = *value;
    }
    read.options.language = std::string(lines[4]);
    return read;
}

OptionsRead ReadOptionsFile(const std::string& path) {
    const FileStart file = ReadFileStart(path);
    // An empty result already means Missing with default options.
    if (file.state == FileState::Missing) return {};
    if (file.state == FileState::Unreadable) {
        return {OptionsState::Unreadable, GameOptions{}, "cannot be read (" + file.reason + ")"};
    }
    return ParseOptions(file.bytes, file.cut);
}

}  // namespace zk::files
