/*
 * Builds the new content under a temporary name and makes it visible by one rename. The order
 * matters: flush and close settle whether the bytes got through, then the permissions are copied,
 * and the rename comes last. Failures come back as text from Failure.
 */
#include "view/panels/files/SafeWrite.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace files {
namespace {

namespace fs = std::filesystem;

// A hidden name beside the target that no other writer, in this program or another copy
// of it, picks at the same moment.
fs::path TemporaryBeside(const fs::path& target) {
    // The salt is drawn once per run; the counter separates calls and wraps after 65536 of them.
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%08x%04x.tmp", salt, counter++ & 0xFFFFu);
    // The same folder keeps both names on one file system, as a plain rename needs.
    return target.parent_path() / ("." + target.filename().string() + suffix);
}

std::string Failure(const std::string& what, const fs::path& path, std::error_code ec) {
    return "cannot " + what + " " + path.string() + ": " + ec.message();
}

}  // namespace

std::optional<std::string> WriteFileSafely(const std::string& path, std::string_view bytes,
                                           const StreamWriter& writer) {
    const fs::path target(path);
    const fs::path temporary = TemporaryBeside(target);
    std::error_code ec;

    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return Failure("write", target, std::error_code(errno, std::generic_category()));
    errno = 0;
    if (writer) {
        writer(out, bytes);
    } else {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Buffered bytes may meet a full disk only here, so the state and errno are taken after the
    // flush, before close can change errno.
    out.flush();
    const bool written = static_cast<bool>(out);
    const int writeErrno = errno;
    out.close();
    if (!written || out.fail()) {
        fs::remove(temporary, ec);
        // A writer can fail the stream without setting errno; EIO then keeps the message from
        // reading as success.
        return Failure("write", target, std::error_code(writeErrno ? writeErrno : EIO, std::generic_category()));
    }

    // The new file keeps the old one's permissions.
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::is_regular_file(old)) fs::permissions(temporary, old.permissions(), ec);

    fs::rename(temporary, target, ec);
    if (ec) {
        // A separate code, so that the removal cannot overwrite the rename's error.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return Failure("replace", target, ec);
    }
    return std::nullopt;
}

}  // namespace files
