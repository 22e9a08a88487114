#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <string>

namespace zk {

// Runs `body` as an ordinary user, for checks that root's rights would hide: root reads a
// file of mode 000 and writes into a folder of mode 555. Under root the body runs in a
// forked child that has given its rights up for those of "nobody", to whom the folders
// `owned` and everything in them are handed first; a failed expectation in the child fails
// the test through the child's exit status. A non-root run just runs the body.
inline void RunUnprivileged(std::initializer_list<std::filesystem::path> owned, const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "running as root, and there is no user \"nobody\" to run this check as";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    for (const std::filesystem::path& folder : owned) {
        std::error_code ec;
        if (::lchown(folder.c_str(), uid, gid) != 0) FAIL() << "cannot hand " << folder << " to nobody";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
            if (::lchown(entry.path().c_str(), uid, gid) != 0) FAIL() << "cannot hand " << entry.path() << " to nobody";
        }
    }

    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 || ::geteuid() == 0) {
            std::fprintf(stderr, "cannot become nobody\n");
            std::_Exit(2);
        }
        body();
        std::cout.flush();
        std::fflush(nullptr);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged part ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed (its messages are above)";
}

}  // namespace zk
