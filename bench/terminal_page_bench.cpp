// PgDn on a 99-row data grid as a terminal gets it: the library's grid with the terminal
// console on a pseudo-terminal, side by side with vim and less paging through the same
// rows on a pseudo-terminal of the same size. Per PgDn: "writes" (write calls to the
// terminal), "bytes" and "cpu_us" (CPU time of the program, or of the thread that runs
// the grid). The time shown is that CPU time too. vim and less are measured when they
// are installed.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pty.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

#include "../platform/src/terminal_backend.h"
#include "full_grid.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "xrtesting/headless_session.h"

namespace {

namespace fs = std::filesystem;
using xr::testing::FullGrid;
using xr::testing::GridRows;

const std::string PgDnKey = "\x1b[6~";

// What a process or thread has done so far: write calls, bytes written, CPU time.
struct Usage {
    long long writes = 0, bytes = 0;
    double cpuSeconds = 0;
};

// The write counts of /proc/.../io.
void readIo(const std::string& folder, Usage& u) {
    std::ifstream in(folder + "/io");
    std::string name;
    long long value = 0;
    while (in >> name >> value) {
        if (name == "syscw:") u.writes = value;
        if (name == "wchar:") u.bytes = value;
    }
}

Usage processUsage(pid_t pid) {
    Usage u;
    const std::string folder = "/proc/" + std::to_string(pid);
    readIo(folder, u);
    std::ifstream in(folder + "/schedstat"); // nanoseconds on a CPU first
    long long ns = 0;
    in >> ns;
    u.cpuSeconds = static_cast<double>(ns) * 1e-9;
    return u;
}

Usage threadUsage() {
    Usage u;
    readIo("/proc/thread-self", u);
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    u.cpuSeconds = static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    return u;
}

// Sums of the PgDn keys measured, shown as counters per key.
struct PerKey {
    Usage sum;
    long long keys = 0;
    void add(const Usage& before, const Usage& after) {
        sum.writes += after.writes - before.writes;
        sum.bytes += after.bytes - before.bytes;
        sum.cpuSeconds += after.cpuSeconds - before.cpuSeconds;
        ++keys;
    }
    void report(benchmark::State& state) const {
        const double n = keys > 0 ? static_cast<double>(keys) : 1.0;
        state.counters["writes"] = static_cast<double>(sum.writes) / n;
        state.counters["bytes"] = static_cast<double>(sum.bytes) / n;
        state.counters["cpu_us"] = sum.cpuSeconds * 1e6 / n;
    }
};

// The far side of a pseudo-terminal: reads and drops what the program sends.
class Drain {
  public:
    explicit Drain(int master) : master_(master) {
        thread_ = std::thread([this] {
            char buffer[8192];
            for (ssize_t n; (n = ::read(master_, buffer, sizeof buffer)) > 0;) received_ += n;
        });
    }
    ~Drain() {
        if (thread_.joinable()) thread_.join();
    }
    long long received() const { return received_; }

  private:
    int master_;
    std::thread thread_;
    std::atomic<long long> received_{0};
};

// The library's grid (screen mode 1: 25 lines, 3: 50) on the terminal console, run on
// this thread: each PgDn is typed into the terminal, read by the cell editor, and the
// page it leads to sent to the terminal. At the grid's end Home goes back to the top
// (not measured).
void BM_PgDnInTheLibrarysGrid(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const int rows = mode == 3 ? 50 : 25;
    int master = -1, slave = -1;
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = 80;
    if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    Drain drain(master);
    {
        xr::testing::HeadlessSession session(""); // the state block at its defaults
        plat::terminal::TerminalSetup setup;
        setup.output = ::fdopen(slave, "r+");
        setup.input = setup.output;
        setup.terminalType = "xterm-256color";
        setup.guardTerminal = false;
        setup.ownsStreams = true;
        std::string problem;
        auto backend = plat::terminal::openTerminalBackend(setup, problem);
        if (!backend) {
            state.SkipWithError(problem.c_str());
            return;
        }
        plat::installConsoleBackend(std::move(backend));
        plat::setTextRows(25);
        FullGrid grid(mode);
        if (!grid.tallAsAsked(mode)) state.SkipWithError("no tall screen");
        plat::present();
        PerKey perKey;
        // The key is typed before `before` is taken: its write is none of the grid's.
        const auto typeAndTake = [&](const std::string& key, Usage* before = nullptr) {
            (void)!::write(master, key.data(), key.size());
            if (before) *before = threadUsage();
            benchmark::DoNotOptimize(grid.editCell());
            plat::present();
        };
        for (auto _ : state) {
            const bool atTheEnd = xr::state().topRowIndex + xr::state().lastRowShown >= GridRows;
            if (atTheEnd) typeAndTake("\x1b[H"); // Home
            Usage before;
            typeAndTake(PgDnKey, &before);
            const Usage after = threadUsage();
            perKey.add(before, after);
            state.SetIterationTime(after.cpuSeconds - before.cpuSeconds);
        }
        perKey.report(state);
        plat::installConsoleBackend(nullptr); // closes the terminal's side
    }
    ::close(master);
}
BENCHMARK(BM_PgDnInTheLibrarysGrid)
    ->Arg(1)
    ->Arg(3)
    ->ArgName("screenMode")
    ->UseManualTime()
    ->Iterations(40);

// The grid's rows as text, for vim and less.
fs::path gridText() {
    static const fs::path file = [] {
        const fs::path f =
            fs::temp_directory_path() / ("xr-page-bench-" + std::to_string(::getpid()) + ".txt");
        std::ofstream out(f);
        for (int r = 1; r <= GridRows; ++r) {
            out << "  Period" << r;
            for (int c = 1; c <= xr::testing::GridColumns; ++c) out << "  " << 10.25 * r + c;
            out << "\n";
        }
        return f;
    }();
    return file;
}

// A program on a pseudo-terminal of its own, as its controlling terminal.
class PagerOnTerminal {
  public:
    PagerOnTerminal(const std::vector<std::string>& command, int rows) {
        winsize size{};
        size.ws_row = static_cast<unsigned short>(rows);
        size.ws_col = 80;
        pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            ::setenv("TERM", "xterm-256color", 1);
            ::setenv("LESS", "", 1);
            ::unsetenv("LESSOPEN");
            std::vector<char*> argv;
            for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        if (pid_ > 0) drain_ = std::make_unique<Drain>(master_);
    }
    ~PagerOnTerminal() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
        drain_.reset();
    }
    bool running() const { return pid_ > 0 && ::kill(pid_, 0) == 0; }
    pid_t pid() const { return pid_; }

    // Types `keys` and returns once the program has been quiet for a moment.
    void type(const std::string& keys) {
        (void)!::write(master_, keys.data(), keys.size());
        settle();
    }
    void settle() const {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + seconds(2);
        long long seen = -1;
        while (steady_clock::now() < deadline) {
            std::this_thread::sleep_for(milliseconds(30));
            const long long now = drain_->received();
            if (now == seen) return;
            seen = now;
        }
    }

  private:
    pid_t pid_ = -1;
    int master_ = -1;
    std::unique_ptr<Drain> drain_;
};

bool installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// `top` brings the program back to the first line; `pages` PgDn keys fit in the file.
void pageThrough(benchmark::State& state, const std::vector<std::string>& command,
                 const std::string& top) {
    if (!installed(command.front())) {
        state.SkipWithError((command.front() + " is not installed").c_str());
        return;
    }
    const int rows = static_cast<int>(state.range(0));
    PagerOnTerminal pager(command, rows);
    pager.settle();
    if (!pager.running()) {
        state.SkipWithError("the program did not start");
        return;
    }
    PerKey perKey;
    const int pages = GridRows / (rows - 2);
    int page = 0;
    for (auto _ : state) {
        if (page++ == pages) {
            pager.type(top);
            page = 1;
        }
        const Usage before = processUsage(pager.pid());
        pager.type(PgDnKey);
        const Usage after = processUsage(pager.pid());
        perKey.add(before, after);
        state.SetIterationTime(after.cpuSeconds - before.cpuSeconds);
    }
    perKey.report(state);
}

void BM_PgDnInVim(benchmark::State& state) {
    pageThrough(state, {"vim", "-u", "NONE", "-i", "NONE", "-N", "-n", gridText().string()}, "gg");
}
void BM_PgDnInLess(benchmark::State& state) {
    pageThrough(state, {"less", gridText().string()}, "g");
}
BENCHMARK(BM_PgDnInVim)->Arg(25)->Arg(50)->ArgName("rows")->UseManualTime()->Iterations(40);
BENCHMARK(BM_PgDnInLess)->Arg(25)->Arg(50)->ArgName("rows")->UseManualTime()->Iterations(40);

} // namespace
