#include "datafiles/SafeWrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>

#include "datafiles/TextFile.h"

namespace zk::files {
namespace {

namespace fs = std::filesystem;

// Closed on every way out, a throw included, as the system closes a killed program's files.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// The name a save must replace: `path` itself, or the name that its chain of links ends
// at, whether it exists or not. Nothing, with errno set, for a loop or an unreadable link.
std::optional<fs::path> FinalTarget(fs::path path) {
    for (int links = 0; links < 40; ++links) {  // the kernel's own bound on a chain
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT) return path;
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) return path;
        std::error_code ec;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) {
            errno = ec.value();
            return std::nullopt;
        }
        // A relative link is read from the link's own folder, as the kernel reads it.
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    errno = ELOOP;
    return std::nullopt;
}

bool StillNamed(int fd, const std::string& name) {
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::lstat(name.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// A temporary file that cannot be locked (another user's, or on a file system without
// locks) is taken for a leftover only when it is a link or too old for a running save.
bool LooksLeftOver(const std::string& name) {
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0 && (S_ISLNK(info.st_mode) || std::time(nullptr) - info.st_mtime > 60);
}

// A save holds a lock on its temporary file from its making to its rename, so one found at
// the name that can be locked was left by a save that was killed, and goes. 0 when it is
// gone, EWOULDBLOCK while a save holds it, or the errno of why it stays.
int RemoveLeftover(const std::string& name) {
    const Descriptor found(::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (found.get() < 0 && errno == ENOENT) return 0;
    if (found.get() >= 0 && ::flock(found.get(), LOCK_EX | LOCK_NB) == 0) {
        if (!StillNamed(found.get(), name)) return 0;  // renamed or replaced meanwhile
    } else if (found.get() >= 0 && errno == EWOULDBLOCK) {
        return EWOULDBLOCK;
    } else if (!LooksLeftOver(name)) {
        return EBUSY;
    }
    return ::unlink(name.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

// Makes the temporary file `name` for this save alone, with `mode` from the start. One
// name serves every save of a target, so that a save killed half-way leaves one file at
// the most, which the next save replaces. A second copy of the game saving the same file
// at the same moment is waited for, up to a second. -1 with errno set on failure.
int CreateTemporary(const std::string& name, mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            // Another save may have taken the new file for a leftover before it was locked.
            const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            if ((locked || errno != EWOULDBLOCK) && StillNamed(fd, name)) return fd;
            ::close(fd);
            continue;
        }
        if (errno != EEXIST) return -1;
        const int stays = RemoveLeftover(name);
        if (stays == EWOULDBLOCK) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else if (stays != 0) {
            errno = stays;
            return -1;
        }
    }
    errno = EBUSY;
    return -1;
}

// Earlier builds named each temporary file afresh, ".HI.SCO.<12 hex digits>.tmp", so that
// saves killed half-way piled up; those that no running save can still own go.
void RemoveOldLeftovers(const fs::path& folder, const std::string& target) {
    const std::string prefix = "." + target + ".";
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + 12 + 4 || name.rfind(prefix, 0) != 0 || !name.ends_with(".tmp")) continue;
        if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end() - 4, hex)) continue;
        if (LooksLeftOver(entry.path().string())) ::unlink(entry.path().c_str());
    }
}

// 0, or the errno of the failure.
int SyncFolder(const std::string& folder) {
    const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return errno;
    return ::fsync(dir.get()) == 0 ? 0 : errno;
}

// 0, or the errno of the failure.
int WriteSpan(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int WriteAll(int fd, std::string_view bytes, const SaveFault& fault) {
    if (!fault) return WriteSpan(fd, bytes);
    const std::size_t half = bytes.size() / 2;
    if (const int error = WriteSpan(fd, bytes.substr(0, half))) return error;
    if (const int error = fault(SaveStep::Write)) return error;
    return WriteSpan(fd, bytes.substr(half));
}

std::string Failure(const std::string& what, const std::string& shown, int error) {
    return "cannot " + what + " " + shown + ": " + std::strerror(error);
}

}  // namespace

std::optional<std::string> WriteFileSafely(const std::string& path, std::string_view bytes,
                                           const SaveFault& fault) {
    const std::optional<fs::path> found = FinalTarget(path);
    if (!found) return Failure("follow the links of", path, errno);
    const std::string target = found->string();
    const std::string shown = target == path ? path : target + " (through the link " + path + ")";

    struct stat old {};
    const bool replacing = ::lstat(target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) return "cannot replace " + shown + ": it is not a regular file";
    const mode_t mode = replacing ? (old.st_mode & 0777) : 0666;

    const fs::path folderPath = found->parent_path();
    const std::string folder = folderPath.empty() ? "." : folderPath.string();
    const std::string temporary = (folderPath / ("." + found->filename().string() + ".tmp")).string();

    // Each step gives 0 or the errno of its failure.
    const auto run = [&](SaveStep step, const auto& call) -> int {
        if (const int error = fault ? fault(step) : 0) return error;
        return call();
    };

    int error = fault ? fault(SaveStep::Create) : 0;
    const Descriptor out(error ? -1 : CreateTemporary(temporary, mode));
    if (out.get() < 0) return Failure("write", shown, error ? error : errno);
    // From here the temporary is this save's alone until it is renamed or removed.
    const auto abandon = [&](const std::string& what, int failure) {
        ::unlink(temporary.c_str());
        return Failure(what, shown, failure);
    };
    // The mask of the process may have narrowed the mode; set it exactly, never wider.
    if (replacing && ::fchmod(out.get(), mode) != 0) return abandon("write", errno);
    if ((error = WriteAll(out.get(), bytes, fault))) return abandon("write", error);
    if ((error = run(SaveStep::SyncFile, [&] { return ::fsync(out.get()) == 0 ? 0 : errno; }))) {
        return abandon("write", error);
    }
    // Renamed while still locked, so that no other save takes it for a leftover.
    if ((error = run(SaveStep::Rename, [&] { return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno; }))) {
        return abandon("replace", error);
    }

    RemoveOldLeftovers(folderPath, found->filename().string());

    // The new name reaches the disk only with its folder. Some file systems cannot flush a
    // folder at all (EINVAL); there is nothing more to do then.
    error = run(SaveStep::SyncFolder, [&] { return SyncFolder(folder); });
    if (error && error != EINVAL) {
        ReportProblem(shown + " is saved, but its folder " + folder + " could not be flushed to the disk (" +
                      std::strerror(error) + "); a power loss soon may undo the save");
    }
    return std::nullopt;
}

}  // namespace zk::files
