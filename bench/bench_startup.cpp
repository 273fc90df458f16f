// Start-up of the program against an empty main window of the same size (startup_anchor),
// launched in turns on the X display in $DISPLAY (run it under `xvfb-run -a`). For each
// launch: the wall time from fork to the map of its first top-level window, the CPU time
// of all its threads at that moment, and its peak resident memory. Reports the medians of
// the per-pair ratios, and the program's CPU time when started from a folder of 5,000
// files against an empty folder, counted until it falls idle.
//
// Usage: bench_startup [rounds [program]]     (default 21 rounds of the program built here;
//        another build of the program, e.g. an older one, can be named for a comparison)
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Launch
{
    double wallMs = 0;
    double cpuMs = 0;        // up to the map
    double settledCpuMs = 0; // up to when the program falls idle after the map
    double peakRssKiB = 0;
};

// CPU time of every live thread of `pid`, from the scheduler's nanosecond counters.
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    for (const auto& task : fs::directory_iterator(tasks)) {
        std::ifstream in(task.path() / "schedstat");
        double runNs = 0;
        if (in >> runNs)
            ns += runNs;
    }
    return ns / 1e6;
}

double peakRssKiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (in >> key) {
        if (key == "VmHWM:") {
            double kib = 0;
            in >> kib;
            return kib;
        }
        in.ignore(4096, '\n');
    }
    return 0;
}

// Waits until the server has handled every request, then throws away queued events.
void dropPendingEvents(xcb_connection_t* x)
{
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(x))
        std::free(event);
}

// Starts `program` in `folder`, waits for its first top-level window to be mapped, stops it
// there to read its counters, then ends it.
Launch launch(xcb_connection_t* x, const std::string& program, const fs::path& folder)
{
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        // Keeps Qt's notices about the environment out of the report.
        if (FILE* quiet = std::freopen("/dev/null", "w", stderr); !quiet)
            _exit(127);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Launch result;
    for (;;) {
        xcb_generic_event_t* event = xcb_wait_for_event(x);
        if (!event) {
            std::fprintf(stderr, "lost the X connection\n");
            std::exit(1);
        }
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped)
            break;
    }
    result.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    kill(pid, SIGSTOP);
    result.cpuMs = cpuMs(pid);
    result.peakRssKiB = peakRssKiB(pid);
    // Work started before the map (a folder being listed) goes on after it: let the program
    // run until its CPU time stands still for 200 ms, or 5 s at most.
    kill(pid, SIGCONT);
    result.settledCpuMs = result.cpuMs;
    for (int still = 0, waited = 0; still < 4 && waited < 100; ++waited) {
        usleep(50'000);
        const double now = cpuMs(pid);
        still = now - result.settledCpuMs < 0.5 ? still + 1 : 0;
        result.settledCpuMs = now;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // Drop the unmap and destroy notices of the window just closed.
    dropPendingEvents(x);
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display: run this under xvfb-run -a\n");
        return 1;
    }
    // Every window mapped on the screen is announced to us.
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const fs::path base = fs::temp_directory_path() / ("bench_startup." + std::to_string(getpid()));
    const fs::path empty = base / "empty";
    const fs::path full = base / "full";
    fs::create_directories(empty);
    fs::create_directories(full);
    for (int i = 0; i < 5000; ++i)
        std::ofstream(full / ("file" + std::to_string(i) + ".txt")) << i;

    const std::string program = argc > 2 ? argv[2] : VANTRELO_PROGRAM;
    const std::string anchor = STARTUP_ANCHOR;
    // One launch of each first, so that every measured launch finds warm caches.
    launch(x, program, empty);
    launch(x, anchor, empty);

    std::vector<double> wall, cpu, rss, rssDelta, folderCpu;
    std::vector<double> programWall, programCpu, programRss, programFullCpu, programEmptyCpu;
    for (int round = 0; round < rounds; ++round) {
        // Turns alternate who goes first, so neither side always follows the other.
        Launch p, a, f;
        if (round % 2) {
            a = launch(x, anchor, empty);
            p = launch(x, program, empty);
            f = launch(x, program, full);
        } else {
            f = launch(x, program, full);
            p = launch(x, program, empty);
            a = launch(x, anchor, empty);
        }
        wall.push_back(p.wallMs / a.wallMs);
        cpu.push_back(p.cpuMs / a.cpuMs);
        rss.push_back(p.peakRssKiB / a.peakRssKiB);
        rssDelta.push_back((p.peakRssKiB - a.peakRssKiB) / 1024);
        folderCpu.push_back(f.settledCpuMs / p.settledCpuMs);
        programWall.push_back(p.wallMs);
        programCpu.push_back(p.cpuMs);
        programRss.push_back(p.peakRssKiB / 1024);
        programFullCpu.push_back(f.settledCpuMs);
        programEmptyCpu.push_back(p.settledCpuMs);
    }
    fs::remove_all(base);

    std::printf("%d rounds; medians of the per-round ratios (Vantrelo / anchor)\n", rounds);
    std::printf("launch to mapped window, wall   %.3fx   (Vantrelo %.1f ms)\n", median(wall),
                median(programWall));
    std::printf("launch to mapped window, CPU    %.3fx   (Vantrelo %.1f ms)\n", median(cpu),
                median(programCpu));
    std::printf("peak RSS at the window          %.3fx   (%+.1f MiB; Vantrelo %.1f MiB)\n",
                median(rss), median(rssDelta), median(programRss));
    std::printf("start-up CPU until idle, from a 5,000-file folder / from an empty folder  %.3fx"
                "   (%.1f ms / %.1f ms)\n",
                median(folderCpu), median(programFullCpu), median(programEmptyCpu));
    return 0;
}
