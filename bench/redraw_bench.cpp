// present() of the terminal console on a pseudo-terminal: a few changed cells against a
// screen changed everywhere. "bytes_per_present" is what went to the terminal.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <pty.h>
#include <thread>
#include <unistd.h>

#include "../platform/src/terminal_backend.h"
#include "platform/screen.h"

namespace {

// A pseudo-terminal whose other side counts and discards what arrives.
class CountingTerminal {
  public:
    CountingTerminal() {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) return;
        reader_ = std::thread([this] {
            char buffer[8192];
            for (ssize_t n; (n = ::read(master_, buffer, sizeof buffer)) > 0;) bytes_ += n;
        });
        plat::terminal::TerminalSetup setup;
        setup.output = ::fdopen(slave_, "r+");
        setup.input = setup.output;
        setup.terminalType = "xterm-256color";
        setup.guardTerminal = false;
        setup.ownsStreams = true;
        std::string problem;
        backend_ = plat::terminal::openTerminalBackend(setup, problem);
    }
    ~CountingTerminal() {
        backend_.reset();
        if (reader_.joinable()) reader_.join();
        ::close(master_);
    }
    plat::ConsoleBackend* backend() { return backend_.get(); }
    long long bytes() const { return bytes_; }

  private:
    int master_ = -1, slave_ = -1;
    std::thread reader_;
    std::atomic<long long> bytes_{0};
    std::unique_ptr<plat::ConsoleBackend> backend_;
};

plat::ScreenState filledScreen(int variant) {
    plat::ScreenState s;
    s.cells.resize(25 * plat::ScreenColumns);
    for (std::size_t i = 0; i < s.cells.size(); ++i)
        s.cells[i] =
            plat::Cell{static_cast<std::uint16_t>(i % 7 == 0 ? 0xC4 : 'A' + (i + variant) % 26),
                       static_cast<std::uint8_t>((i / 10 + variant) % 16),
                       static_cast<std::uint8_t>(i / 80 % 8)};
    return s;
}

void run(benchmark::State& state, bool everywhere) {
    CountingTerminal terminal;
    if (!terminal.backend()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    plat::ScreenState screens[2] = {filledScreen(0), filledScreen(1)};
    terminal.backend()->present(screens[0]);
    if (!everywhere) {
        // A cell editor's work: the typed characters and the cursor moved on.
        screens[1] = screens[0];
        for (int c = 20; c < 24; ++c) screens[1].at(12, c).ch = '7';
        screens[1].cursorVisible = true;
        screens[1].cursorRow = 12;
        screens[1].cursorColumn = 24;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const long long before = terminal.bytes();
    int turn = 0;
    for (auto _ : state) {
        turn ^= 1;
        terminal.backend()->present(screens[turn]);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    state.counters["bytes_per_present"] = benchmark::Counter(
        static_cast<double>(terminal.bytes() - before) / static_cast<double>(state.iterations()));
}

void BM_PresentFewCellsChanged(benchmark::State& state) {
    run(state, false);
}
void BM_PresentWholeScreenChanged(benchmark::State& state) {
    run(state, true);
}

BENCHMARK(BM_PresentFewCellsChanged);
BENCHMARK(BM_PresentWholeScreenChanged);

} // namespace
