#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace files {

// Hands the bytes to the stream. The default writes them all; tests put in one that fails
// half-way, as a full disk would.
using StreamWriter = std::function<void(std::ostream& out, std::string_view bytes)>;

// Replaces the file at `path` by `bytes` so that it never holds anything but its old
// content or all of the new: the bytes go to a temporary file in the same folder, which is
// then renamed over the old one. On any error the temporary file is removed, the old file
// is left as it was, and the result says what went wrong; on success it is empty.
std::optional<std::string> WriteFileSafely(const std::string& path, std::string_view bytes,
                                           const StreamWriter& writer = {});

}  // namespace files
