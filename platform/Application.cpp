#include "platform/Application.h"

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zk {

namespace {
// Per thread: Qt hands the events of its own worker threads (its D-Bus connection's,
// for one) to notify() too, and those must neither count as the game's handlers nor
// run what the game deferred.
thread_local int depth = 0;  // handlers running, outermost first
thread_local std::vector<std::function<void()>> deferred;

std::string ownRuntimeFolder;  // the runtime folder made for this run alone, if any
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    ++depth;
    const bool result = QApplication::notify(receiver, event);
    --depth;
    if (depth == 0 && !deferred.empty()) RunDeferred();
    return result;
}

bool Application::InHandler() { return depth > 1; }

void Application::Defer(std::function<void()> fn) {
    if (depth == 0) {
        fn();
        return;
    }
    deferred.push_back(std::move(fn));
}

void Application::RunDeferred() {
    ++depth;
    while (!deferred.empty()) {
        auto batch = std::move(deferred);
        deferred.clear();
        for (auto& fn : batch) fn();
    }
    --depth;
}

HandlerScope::HandlerScope() { ++depth; }

HandlerScope::~HandlerScope() {
    --depth;
    if (depth == 0 && !deferred.empty()) Application::RunDeferred();
}

void PrepareEnvironment() {
    qputenv("QT_NO_GLIB", "1");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Root in CI has none; Qt and the sound client want a private one. A folder of that
        // name that is not ours alone (made by someone else, or a link) is not used.
        QByteArray dir = "/tmp/zirna-kovel-runtime-" + QByteArray::number(static_cast<qulonglong>(getuid()));
        mkdir(dir.constData(), 0700);
        struct stat st {};
        const bool ours = lstat(dir.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
                          (st.st_mode & 0777) == 0700;
        if (!ours) {
            // This one is the run's alone, so it goes when the run ends, or every start
            // would leave one more behind.
            char pattern[] = "/tmp/zirna-kovel-runtime-XXXXXX";
            dir = mkdtemp(pattern) ? QByteArray(pattern) : QByteArray();
            if (!dir.isEmpty()) {
                ownRuntimeFolder = dir.toStdString();
                std::atexit(RemoveOwnRuntimeFolder);
            }
        }
        if (!dir.isEmpty()) qputenv("XDG_RUNTIME_DIR", dir);
    }
}

void RemoveOwnRuntimeFolder() {
    if (ownRuntimeFolder.empty()) return;
    std::error_code ignored;  // what cannot be removed stays; the program ends anyway
    std::filesystem::remove_all(ownRuntimeFolder, ignored);
    ownRuntimeFolder.clear();
}

}  // namespace zk
