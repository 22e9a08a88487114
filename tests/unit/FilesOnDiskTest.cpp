// The two data files on a real disk: reading what is there, and saving so that the old
// file survives every failure, a kill, a power loss and a second copy of the game.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "datafiles/OptionsFile.h"
#include "datafiles/SafeWrite.h"
#include "datafiles/ScoreFile.h"
#include "datafiles/TextFile.h"
#include "tests/fakes/Unprivileged.h"

namespace zk {

namespace {

namespace fs = std::filesystem;
using files::SaveStep;
using files::ScoresState;

// Reads the bytes as they are. A file that is missing gives an empty string, so comparing with
// content that is not empty also proves that the file exists.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary object, closed at the end of the statement, so the bytes are in the
// file before the next line runs. An old file is truncated in place, not replaced by a new one.
void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The last value falls by 100 a row, from 9000 to 8100 with seed 0. The seed is added to every
// row, so the order stays the same and lists of two seeds differ in each row.
files::ScoreRows SomeRows(int seed = 0) {
    files::ScoreRows rows;
    for (int i = 0; i < 10; ++i) rows[i] = {"r" + std::to_string(i), 2, static_cast<int16_t>(i + 1), 9000 - 100 * i + seed};
    return rows;
}

// Counts line ends, so a last line without one is not counted.
int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Each test gets two fresh folders under /tmp, which makes the number of entries in them exact.
// The tests rely on that to notice a temporary file left behind, whatever its name.
class FilesOnDiskTest : public ::testing::Test {
protected:
    fs::path dir;    // the program folder
    fs::path other;  // another folder, where links lead
    void SetUp() override {
        // mkdtemp writes the chosen name over the Xs, so it needs an array that it may change, not
        // a string literal.
        char pattern[] = "/tmp/zk-files-XXXXXX";
        dir = mkdtemp(pattern);
        char otherPattern[] = "/tmp/zk-other-XXXXXX";
        other = mkdtemp(otherPattern);
    }
    void TearDown() override {
        for (const fs::path& folder : {dir, other}) {
            std::error_code ec;
            // A test may have taken the write permission from a folder, and without it the entries
            // could not be removed. Errors go into ec, so trouble with one folder does not keep
            // the other from being cleared.
            fs::permissions(folder, fs::perms::owner_all, ec);
            fs::remove_all(folder, ec);
        }
    }
    // Counts the names directly in the folder. A link counts as one whatever it leads to, and
    // names that begin with a dot count too, as those of the temporaries do.
    static int Entries(const fs::path& folder) {
        return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
    }
};

}  // namespace

// ---- Reading -------------------------------------------------------------------------

TEST_F(FilesOnDiskTest, ReadersTellAMissingFileFromOneThatCannotBeReadAndSayWhy) {
    // Nothing in this test creates this file, so a link to it leads nowhere.
    const fs::path target = other / "HI.SCO.bin";
    ASSERT_EQ(mkfifo((other / "fifo").c_str(), 0644), 0);
    fs::create_directory(other / "folder");
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;  // empty: missing
    };
    // Each case is set up under both file names, and both readers read it each time, which makes
    // four reads. The outcome must depend on what is at the path, not on its name.
    for (const Case& c : {
             Case{"nothing", [](const fs::path&) {}, ""},
             Case{"a link to nothing", [&](const fs::path& p) { fs::create_symlink(target, p); }, ""},
             Case{"only names of another case", [&](const fs::path&) {
                      Put(dir / "hi.sco", files::FormatScores(SomeRows()));
                      Put(dir / "Options.txt", " 1 \r\n 1 \r\n 0 \r\n 0 \r\nE\r\n");
                  }, ""},
             Case{"a folder", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder"},
             Case{"a link to a folder", [&](const fs::path& p) { fs::create_symlink(other / "folder", p); }, "it is a folder"},
             // Opened without waiting for a writer: a reader that blocked here would hang the test.
             Case{"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "it is not a regular file"},
             Case{"a link to a FIFO", [&](const fs::path& p) { fs::create_symlink(other / "fifo", p); },
                  "it is not a regular file"},
             Case{"a link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
                  "Too many levels of symbolic links"},
             // A regular file whose reading fails, as on a failing disk: the memory of this
             // process, read from address 0.
             Case{"a file with an I/O error", [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); },
                  "Input/output error"},
         }) {
        for (const char* name : {"HI.SCO", "OPTIONS.TXT"}) {
            const fs::path path = dir / name;
            c.make(path);
            const files::ScoresRead scores = files::ReadScoreFile(path);
            const files::OptionsRead options = files::ReadOptionsFile(path);
            if (*c.reason == '\0') {
                EXPECT_EQ(scores.state, ScoresState::Missing) << c.what;
                EXPECT_EQ(options.state, files::OptionsState::Missing) << c.what;
            } else {
                EXPECT_EQ(scores.state, ScoresState::Unreadable) << c.what;
                // An unreadable file yields the complete fresh list, so the caller does not get
                // half-read rows.
                EXPECT_EQ(scores.rows, files::FreshRows()) << c.what;
                EXPECT_EQ(scores.problem, std::string("cannot be read (") + c.reason + ")") << c.what;
                EXPECT_EQ(options.state, files::OptionsState::Unreadable) << c.what;
                EXPECT_EQ(options.problem, std::string("cannot be read (") + c.reason + ")") << c.what;
            }
            // remove_all takes away a link itself and not what it leads to, so the FIFO and the
            // folder in the other directory remain for the next cases. A name that does not exist
            // is no error.
            for (const char* made : {name, "hi.sco", "Options.txt"}) fs::remove_all(dir / made);
        }
    }
}

TEST_F(FilesOnDiskTest, AFileThatItsOwnerMayNotReadIsUnreadableForThePermission) {
    const fs::path path = dir / "HI.SCO";
    Put(path, files::FormatScores(SomeRows()));
    fs::permissions(path, fs::perms::none);
    // Root may read a file without any permission bits, so as root the read would succeed and
    // prove nothing.
    RunUnprivileged({dir}, [&] {
        const files::ScoresRead read = files::ReadScoreFile(path);
        EXPECT_EQ(read.state, ScoresState::Unreadable);
        EXPECT_EQ(read.problem, "cannot be read (Permission denied)");
    });
}

TEST_F(FilesOnDiskTest, AHugeFirstLineIsSaidToBeLongerThanTheReaderTakes) {
    // 1 << 20 is 1048576 bytes, sixteen times the 65536 that the reader takes, so no line end
    // turns up within them. The file itself can be read, which is why the state is Bad and not
    // Unreadable.
    Put(dir / "OPTIONS.TXT", std::string(1 << 20, '1') + "\r\n 1 \r\n 0 \r\n 0 \r\nE\r\n");
    const files::OptionsRead options = files::ReadOptionsFile(dir / "OPTIONS.TXT");
    EXPECT_EQ(options.state, files::OptionsState::Bad);
    EXPECT_EQ(options.problem, "line 1 goes on past the first 65536 bytes, more than the reader takes");

    // What follows the check value is ignored, however long it is.
    const std::string list = files::FormatScores(SomeRows());
    // The last two bytes, the line end, are cut off and 200000 more are put on the same line. The
    // file now runs far past 65536 bytes, but all that counts lies before that limit.
    Put(dir / "HI.SCO", list.substr(0, list.size() - 2) + "," + std::string(200000, 'x') + "\r\n");
    const files::ScoresRead scores = files::ReadScoreFile(dir / "HI.SCO");
    EXPECT_EQ(scores.state, ScoresState::Ok) << scores.problem;
    EXPECT_EQ(scores.rows, SomeRows());
}

// ---- Saving --------------------------------------------------------------------------

TEST_F(FilesOnDiskTest, AFailureAtAnyStepLeavesTheOldFileWholeAndNoTemporary) {
    const fs::path path = dir / "HI.SCO";
    const std::string old = files::FormatScores(SomeRows());
    // SyncFolder is not among them: it comes after the rename, when the old file has already been
    // replaced, and so has a test of its own.
    for (const SaveStep failing : {SaveStep::Create, SaveStep::Write, SaveStep::SyncFile, SaveStep::Rename}) {
        Put(path, old);
        for (const int error : {ENOSPC, EIO}) {
            // WriteFileSafely asks this function at its steps. An error number makes that step
            // fail with that error, and 0 lets it go on. The save returns a text when it failed
            // and nothing when it succeeded, so a true problem is what is wanted here.
            const auto at = [&](SaveStep step) { return step == failing ? error : 0; };
            const auto problem = files::WriteFileSafely(path, files::kResetLine, at);
            ASSERT_TRUE(problem) << static_cast<int>(failing);
            EXPECT_NE(problem->find(path.string()), std::string::npos) << *problem;
            EXPECT_NE(problem->find(std::strerror(error)), std::string::npos) << *problem;
            // Path and cause have to fit on a single line.
            EXPECT_EQ(problem->find('\n'), std::string::npos);
            EXPECT_EQ(Slurp(path), old) << static_cast<int>(failing);
            EXPECT_EQ(Entries(dir), 1) << "the temporary file is removed, step " << static_cast<int>(failing);
        }
    }
    // Without a made-up error the same save succeeds, so the eight failures before it left nothing
    // in the way of a later one.
    ASSERT_FALSE(files::WriteFileSafely(path, files::kResetLine));
    EXPECT_EQ(Slurp(path), files::kResetLine);
}

TEST_F(FilesOnDiskTest, AFolderThatCannotBeFlushedIsSaidOnceButTheSaveStands) {
    const fs::path path = dir / "HI.SCO";
    Put(path, "old");
    // EIO is a real failure and is worth one line on stderr. EINVAL is passed over in silence. In
    // both cases the save counts as done.
    for (const auto& [error, lines] : {std::pair{EIO, 1}, {EINVAL, 0}}) {
        testing::internal::CaptureStderr();
        // A copy: clang 14 cannot capture a structured binding.
        const auto problem = files::WriteFileSafely(path, "new", [error = error](SaveStep step) {
            return step == SaveStep::SyncFolder ? error : 0;
        });
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(problem) << "the new file is in place: " << *problem;
        EXPECT_EQ(Slurp(path), "new");
        EXPECT_EQ(LineCount(err), lines) << "EINVAL: the file system cannot flush folders at all: " << err;
        if (lines) {
            EXPECT_NE(err.find(dir.string() + " could not be flushed to the disk (Input/output error)"), std::string::npos)
                << err;
        }
        // The old content comes back, or the second round could not show that its own save took
        // effect.
        Put(path, "old");
    }
}

TEST_F(FilesOnDiskTest, SavesKilledHalfWayLeaveOneLeftoverThatTheNextSaveReplaces) {
    const fs::path path = dir / "HI.SCO";
    const std::string old = files::FormatScores(SomeRows());
    Put(path, old);
    // The exception stands for the kill: it leaves WriteFileSafely at the write step, after the
    // temporary file was made. Clean-up code that ran during unwinding would remove the leftover,
    // and the count of 2 below would fail.
    const files::SaveFault killed = [](SaveStep step) -> int {
        if (step == SaveStep::Write) throw std::runtime_error("killed");
        return 0;
    };
    // The temporary has the fixed name .HI.SCO.tmp, so each attempt takes over the leftover of the
    // one before. After five kills there are still two entries, the list and one leftover.
    for (int i = 0; i < 5; ++i) {
        EXPECT_THROW(files::WriteFileSafely(path, files::FormatScores(SomeRows(i + 1)), killed), std::runtime_error);
        EXPECT_EQ(Slurp(path), old);
        EXPECT_EQ(files::ReadScoreFile(path).rows, SomeRows());
        EXPECT_EQ(Entries(dir), 2) << "one leftover, not one a kill";
    }
    ASSERT_FALSE(files::WriteFileSafely(path, files::kResetLine));
    EXPECT_EQ(Slurp(path), files::kResetLine);
    EXPECT_EQ(Entries(dir), 1);
}

// A child process saves two contents in turn without pause and is killed after a random time, 60
// times over. Unlike the exception in the test above, the kill can fall anywhere, even between or
// within system calls.
TEST_F(FilesOnDiskTest, SavesKilledAtAnyMomentLeaveAWholeFileAndOneLeftoverAtTheMost) {
    const fs::path path = dir / "HI.SCO";
    const std::string a = files::FormatScores(SomeRows(1));
    // The extra 5000 bytes give the two contents different lengths, so a cut or mixed file equals
    // neither. The bytes are only compared here, not read as a list.
    const std::string b = files::FormatScores(SomeRows(2)) + std::string(5000, 'b');
    Put(path, a);
    // The fixed seed gives the same delays in each run, from 0 to 3999 microseconds. Where in a
    // save the kill falls still depends on the machine.
    std::mt19937 random(12345);
    for (int kill = 0; kill < 60; ++kill) {
        // Text still in the stdio buffers would be copied into the child and could be printed
        // twice.
        std::fflush(nullptr);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child never leaves this loop, so it cannot go on to run the rest of the tests
            // beside its parent.
            for (int i = 0;; ++i) files::WriteFileSafely(path, i % 2 ? a : b);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(saver, SIGKILL);
        int status = 0;
        // Once waitpid returns, the saver is gone, and neither the file nor the folder can change
        // during the checks.
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        // If the kill came before the first rename, this is still the content of an earlier round,
        // which is just as good.
        const std::string now = Slurp(path);
        ASSERT_TRUE(now == a || now == b) << "torn after kill " << kill << ": " << now.size() << " bytes";
        ASSERT_LE(Entries(dir), 2) << "after kill " << kill;
    }
    ASSERT_FALSE(files::WriteFileSafely(path, a));
    EXPECT_EQ(Entries(dir), 1);
}

TEST_F(FilesOnDiskTest, ASaveClearsThePileOfTemporariesThatEarlierBuildsLeft) {
    // They were named afresh for each save; only those too old for a running save go.
    const fs::path path = dir / "HI.SCO";
    Put(path, "old");
    const std::vector<std::string> gone{".HI.SCO.0123abcd4567.tmp", ".HI.SCO.ffffffff0000.tmp"};
    // The names that go have twelve hexadecimal digits between the file's name and .tmp. Each of
    // these differs in one way: letters that are no such digits, thirteen digits, the name of
    // another file, or no dot in front.
    const std::vector<std::string> kept{".HI.SCO.notours.tmp", ".HI.SCO.0123abcd45678.tmp", ".OPTIONS.TXT.0123abcd4567.tmp",
                                        "HI.SCO.0123abcd4567.tmp"};
    for (const std::string& name : gone) Put(dir / name, "half");
    for (const std::string& name : kept) Put(dir / name, "other");
    Put(dir / ".HI.SCO.00000000aaaa.tmp", "a save of a moment ago");
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : fs::directory_iterator(dir)) {
        // Everything but one file is made an hour old. The kept names are thus spared for their
        // form alone, and the fresh file, whose name does fit, for its age alone.
        if (entry.path().filename() != ".HI.SCO.00000000aaaa.tmp") fs::last_write_time(entry.path(), hourAgo);
    }
    ASSERT_FALSE(files::WriteFileSafely(path, "new"));
    for (const std::string& name : gone) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::exists(dir / ".HI.SCO.00000000aaaa.tmp"));
    EXPECT_EQ(Slurp(path), "new");
}

TEST_F(FilesOnDiskTest, TheTemporaryFileHasTheFinalModeFromTheStart) {
    const fs::path path = dir / "HI.SCO";
    // The mask belongs to the whole process, so it is set to a known value here and put back at
    // the end. A new file asks for 0666, and without the bits of 022 that leaves 0644.
    const mode_t mask = umask(022);
    const auto modeWhileWriting = [&](const std::string& bytes) {
        mode_t seen = 0;
        const auto problem = files::WriteFileSafely(path, bytes, [&](SaveStep step) {
            struct stat info {};
            // The function only looks and never fails a step. If no temporary is there at the
            // write step, seen stays 0, which equals none of the expected modes.
            if (step == SaveStep::Write && lstat((dir / ".HI.SCO.tmp").c_str(), &info) == 0) seen = info.st_mode & 0777;
            return 0;
        });
        EXPECT_FALSE(problem) << *problem;
        return seen;
    };
    EXPECT_EQ(modeWhileWriting("first"), 0644u) << "a new file: the mask of the process applies";
    // 0666 is more than the mask of 022 lets a new file have, so the mode must be set apart from
    // creating it. 0400 shows that the old file need not be writable, since a save replaces it and
    // does not write into it.
    for (const mode_t mode : {0600u, 0640u, 0666u, 0400u}) {
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        EXPECT_EQ(modeWhileWriting("again"), mode);
        struct stat info {};
        ASSERT_EQ(lstat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, mode) << "the new file keeps the old one's permissions";
    }
    umask(mask);
}

TEST_F(FilesOnDiskTest, ALinkAtTheTemporaryNameIsNeverWrittenThrough) {
    const fs::path path = dir / "HI.SCO";
    const fs::path victim = other / "victim";
    Put(path, "old");
    Put(victim, "victim");
    // A plain open for writing at the temporary name would follow this link and overwrite the
    // victim. The save has to get rid of the link itself, which leaves one entry in the folder.
    fs::create_symlink(victim, dir / ".HI.SCO.tmp");
    ASSERT_FALSE(files::WriteFileSafely(path, "new"));
    EXPECT_EQ(Slurp(path), "new");
    EXPECT_EQ(Slurp(victim), "victim");
    EXPECT_EQ(Entries(dir), 1);
}

TEST_F(FilesOnDiskTest, SavesOfTwoCopiesAtOnceNeverTearTheFile) {
    // Two copies of the game leaving at the same moment: the file is always one whole list.
    const fs::path path = dir / "HI.SCO";
    const std::string a = files::FormatScores(SomeRows(1));
    std::string b = files::FormatScores(SomeRows(2));
    b += std::string(3000, 'b');  // another length, so that a mix of the two shows
    Put(path, a);
    std::atomic<bool> done{false};
    std::atomic<int> failures{0};
    // Both threads save to one path and so share the temporary name beside it. All 200 saves must
    // succeed, so it is not enough that the loser of a clash reports a problem.
    const auto saver = [&](const std::string& bytes) {
        for (int i = 0; i < 100; ++i) {
            if (files::WriteFileSafely(path, bytes)) ++failures;
        }
    };
    // A plain int will do, as only the reader thread changes it and it is looked at after the
    // join. The failures are counted by two threads at once and need the atomic.
    int torn = 0;
    std::thread reader([&] {
        while (!done) {
            const files::FileStart read = files::ReadFileStart(path);
            if (read.state != files::FileState::Read || (read.bytes != a && read.bytes != b)) ++torn;
        }
    });
    std::thread first(saver, a);
    std::thread second(saver, b);
    first.join();
    second.join();
    // Set after both savers have ended, so that the reader watches through all of their saves.
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Entries(dir), 1);
}

TEST_F(FilesOnDiskTest, ASaveNeverReplacesAnythingButARegularFile) {
    fs::create_directory(dir / "HI.SCO");
    ASSERT_EQ(mkfifo((dir / "OPTIONS.TXT").c_str(), 0644), 0);
    // The third path lies in a folder that does not exist. The save must report that and not
    // create the folder, which the count of two entries at the end confirms.
    for (const fs::path& path : {dir / "HI.SCO", dir / "OPTIONS.TXT", dir / "gone" / "HI.SCO"}) {
        const auto problem = files::WriteFileSafely(path, files::kResetLine);
        ASSERT_TRUE(problem) << path;
        EXPECT_NE(problem->find(path.string()), std::string::npos) << *problem;
        EXPECT_EQ(problem->find('\n'), std::string::npos);
    }
    EXPECT_TRUE(fs::is_directory(dir / "HI.SCO"));
    EXPECT_TRUE(fs::is_fifo(dir / "OPTIONS.TXT"));
    EXPECT_EQ(Entries(dir), 2);
}

// ---- Links ---------------------------------------------------------------------------

TEST_F(FilesOnDiskTest, ASaveThroughALinkReplacesItsTargetInItsOwnFolderAndKeepsTheLink) {
    const fs::path path = dir / "HI.SCO";
    const fs::path target = other / "HI.SCO.bin";
    const fs::path relative = fs::relative(target, dir);
    // Both folders lie in /tmp, so the relative path starts by going up. It leads to the target
    // only when followed from the folder of the link, not from the current directory of the
    // process.
    ASSERT_EQ(relative.string().rfind("../", 0), 0u);
    struct Case {
        const char* what;
        std::function<void()> link;
    };
    for (const Case& c : {
             Case{"absolute", [&] { fs::create_symlink(target, path); }},
             Case{"relative", [&] { fs::create_symlink(relative, path); }},
             Case{"a link to a link", [&] {
                      fs::create_symlink("HI.SCO.bin", other / "middle");
                      fs::create_symlink(other / "middle", path);
                  }},
         }) {
        Put(target, files::FormatScores(SomeRows()));
        // A mode that a new file would not get under the usual mask of 022, so the check after the
        // save shows that it was taken over from the old target.
        ASSERT_EQ(chmod(target.c_str(), 0640), 0);
        c.link();
        const fs::path linkedTo = fs::read_symlink(path);
        EXPECT_EQ(files::ReadScoreFile(path).rows, SomeRows()) << c.what;

        ASSERT_FALSE(files::WriteFileSafely(path, files::FormatScores(SomeRows(7)))) << c.what;
        EXPECT_TRUE(fs::is_symlink(path)) << c.what;
        // A rename onto the path itself would have put a regular file in the link's place and left
        // the target with the old list.
        EXPECT_EQ(fs::read_symlink(path), linkedTo) << c.what;
        EXPECT_EQ(Slurp(target), files::FormatScores(SomeRows(7))) << c.what;
        EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(Entries(dir), 1) << c.what << ": no temporary beside the link";
        fs::remove(path);
        // Only the third case makes this link. In the others there is nothing to remove, and that
        // is no error.
        fs::remove(other / "middle");
        EXPECT_EQ(Entries(other), 1) << c.what << ": no temporary beside the target";
    }
}

TEST_F(FilesOnDiskTest, ALinkToNothingIsAMissingFileAndTheFirstSaveMakesItsTarget) {
    const fs::path path = dir / "HI.SCO";
    const fs::path target = other / "HI.SCO.bin";
    fs::create_symlink(target, path);
    EXPECT_EQ(files::ReadScoreFile(path).state, ScoresState::Missing);
    ASSERT_FALSE(files::WriteFileSafely(path, files::kResetLine));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(Slurp(target), files::kResetLine);
    // Reset and not Missing: the reader follows the link to the line that was just saved.
    EXPECT_EQ(files::ReadScoreFile(path).state, ScoresState::Reset);

    // A link into a folder that does not exist: nothing is made anywhere.
    fs::remove(path);
    fs::create_symlink(other / "gone" / "HI.SCO.bin", path);
    EXPECT_EQ(files::ReadScoreFile(path).state, ScoresState::Missing);
    EXPECT_TRUE(files::WriteFileSafely(path, files::kResetLine));
    EXPECT_EQ(Entries(dir), 1);
    // The one entry is the target made in the first half. The one in the program folder is the
    // link.
    EXPECT_EQ(Entries(other), 1);
}

TEST_F(FilesOnDiskTest, ALinkLoopIsNotWrittenThrough) {
    // The two links lead to each other, so following them never ends at a file. The save must give
    // up with the system's own error and leave both in place.
    fs::create_symlink("b", dir / "HI.SCO");
    fs::create_symlink("HI.SCO", dir / "b");
    const auto problem = files::WriteFileSafely(dir / "HI.SCO", files::kResetLine);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("Too many levels of symbolic links"), std::string::npos) << *problem;
    EXPECT_TRUE(fs::is_symlink(dir / "HI.SCO"));
    EXPECT_EQ(Entries(dir), 2);
}

TEST_F(FilesOnDiskTest, ATargetFolderThatCannotBeWrittenGivesOneLineAndKeepsTheTarget) {
    const fs::path path = dir / "HI.SCO";
    const fs::path target = other / "HI.SCO.bin";
    const std::string old = files::FormatScores(SomeRows());
    Put(target, old);
    fs::create_symlink(target, path);
    RunUnprivileged({dir, other}, [&] {
        // The folder can be read and searched but not written, so the target is found while no
        // temporary can be made beside it. Write permission on the target itself would not help,
        // because a save puts a new file in its place.
        fs::permissions(other, fs::perms::owner_read | fs::perms::owner_exec);
        const auto problem = files::WriteFileSafely(path, files::kResetLine);
        ASSERT_TRUE(problem);
        // The text names the real file first, since that is where the permission is lacking, and
        // then the link by which the game knows it.
        EXPECT_EQ(*problem, "cannot write " + target.string() + " (through the link " + path.string() +
                                "): Permission denied");
    });
    EXPECT_EQ(Slurp(target), old);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(Entries(other), 1);
}

}  // namespace zk
