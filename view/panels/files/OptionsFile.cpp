/*
 * Converts the game options to their text form and back. FormatOptions and ParseOptions share one
 * field order, so a change in one must follow in the other. ReadOptionsFile tests the name before
 * it reads, which keeps a missing file apart from an unreadable one.
 */
#include "view/panels/files/OptionsFile.h"

#include <array>

#include "view/panels/files/TextFile.h"

namespace files {

std::string PrintedNumber(int32_t value) {
    // Negating -2147483648 would overflow 32 bits, so the sign is split off in 64.
    const int64_t wide = value;
    return (wide < 0 ? "-" : " ") + std::to_string(wide < 0 ? -wide : wide) + " ";
}

std::string FormatOptions(const GameOptions& options) {
    return PrintedNumber(options.sound) + "\r\n" + PrintedNumber(options.startLevel) + "\r\n" +
           PrintedNumber(options.control) + "\r\n" + PrintedNumber(options.blockType) + "\r\n" +
           options.language + "\r\n";
}

OptionsRead ParseOptions(std::string_view bytes) {
    const auto bad = [](std::string problem) { return OptionsRead{OptionsState::Bad, GameOptions{}, std::move(problem)}; };
    const std::vector<std::string_view> lines = SplitLines(bytes);
    if (lines.size() < 5) return bad("line " + std::to_string(lines.size() + 1) + " is missing");

    OptionsRead read{OptionsState::Ok, GameOptions{}, {}};
    // The pointers aim into `read`; a bad number returns fresh defaults instead, so half-filled
    // options never get out.
    const std::array<int16_t*, 4> numbers{&read.options.sound, &read.options.startLevel, &read.options.control,
                                          &read.options.blockType};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int16_t> value = ParseWholeNumber<int16_t>(lines[i]);
        if (!value) return bad("line " + std::to_string(i + 1) + " is not a whole number from -32768 to 32767");
        *numbers[i] = *value;
    }
    read.options.language = std::string(lines[4]);
    return read;
}

OptionsRead ReadOptionsFile(const std::string& path) {
    if (!NameExists(path)) return {};
    const std::optional<std::string> bytes = ReadFileStart(path);
    if (!bytes) return {OptionsState::Bad, GameOptions{}, "cannot be read"};
    return ParseOptions(*bytes);
}

}  // namespace files
