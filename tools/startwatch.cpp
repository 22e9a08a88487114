// Times a program's start on an X display: runs it, and prints how long it took from
// exec to the mapping of each of its first top-level windows, then its peak resident
// memory and the processor time it used while idle.
//
//   zk-startwatch [--windows N] [--settle MS] [--idle MS] [--play CMD] -- PROGRAM [ARG...]
//
// It watches the root window for MapNotify, so it sees top-level windows only when no
// window manager reparents them: run it on a bare X server. Prints one line of
// key=value pairs: map1=... map2=... (ms), hwm=... (KiB, after settling), idle_cpu=...
// (ms of user+system time over the idle span). With --play it then runs the shell
// command CMD (say, xdotool keys that start a game) and reports hwm_play after it.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

long StatusKiB(pid_t pid, const char* field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    }
    return -1;
}

// User plus system time of a process, in milliseconds.
double CpuMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void Sleep(int ms) { usleep(static_cast<useconds_t>(ms) * 1000); }

}  // namespace

int main(int argc, char** argv) {
    int windows = 1, settle = 1500, idle = 10000;
    std::string play;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) break;
        if (option == "--windows") windows = std::atoi(argv[++i]);
        else if (option == "--settle") settle = std::atoi(argv[++i]);
        else if (option == "--idle") idle = std::atoi(argv[++i]);
        else if (option == "--play") play = argv[++i];
    }
    if (i + 1 >= argc) {
        std::fprintf(stderr, "usage: zk-startwatch [--windows N] [--settle MS] [--idle MS] [--play CMD] -- PROGRAM [ARG...]\n");
        return 2;
    }
    char** command = argv + i + 1;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "zk-startwatch: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    // The child waits on a pipe so that the clock starts at its exec, not at the fork.
    int go[2];
    if (pipe(go) != 0) return 2;
    const pid_t pid = fork();
    if (pid == 0) {
        close(go[1]);
        char byte;
        if (read(go[0], &byte, 1) != 1) _exit(127);
        close(go[0]);
        execvp(command[0], command);
        _exit(127);
    }
    close(go[0]);
    const Clock::time_point t0 = Clock::now();
    if (write(go[1], "x", 1) != 1) return 2;
    close(go[1]);

    std::vector<double> maps;
    const int fd = ConnectionNumber(display);
    while (static_cast<int>(maps.size()) < windows && MsSince(t0) < 10000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) maps.push_back(MsSince(t0));
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 20);
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "zk-startwatch: %s ended during start-up\n", command[0]);
            return 1;
        }
    }
    for (std::size_t n = 0; n < maps.size(); ++n) std::printf("map%zu=%.1f ", n + 1, maps[n]);
    Sleep(settle);
    std::printf("hwm=%ld ", StatusKiB(pid, "VmHWM"));
    const double before = CpuMs(pid);
    Sleep(idle);
    std::printf("idle_cpu=%.0f", CpuMs(pid) - before);
    if (!play.empty()) {
        if (std::system(play.c_str()) != 0) std::fprintf(stderr, "zk-startwatch: the play command failed\n");
        std::printf(" hwm_play=%ld", StatusKiB(pid, "VmHWM"));
    }
    std::printf("\n");
    std::fflush(stdout);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return maps.size() == static_cast<std::size_t>(windows) ? 0 : 1;
}
