#pragma once
// A model procedure run headless with a stopwatch on some of its keys: the CPU time of the
// thread from the moment a timed key is handed to the procedure until the procedure next
// waits for a key (the screen it drew then stands complete), summed over the timed keys.
// Typing the problem in, loading it and leaving afterwards are not counted, so the figure
// is the "key to screen" time of the keys in question.
//
//   TimedRun r = runTimed(module, {"3{Enter}" + rows, "{F10}", "{Snap}"}, RunModel);
//   state.SetIterationTime(r.seconds);
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "xrtesting/model_harness.h"
#include "xrtesting/program_run.h"
#include "xrtesting/scoped_setting.h"

namespace xr::bench {

inline double threadCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The keys of a script, {Snap} and {Poll} left out.
inline std::size_t keysIn(const std::string& script) {
    std::size_t keys = 0;
    for (const auto& item : plat::parseKeyScript(script))
        if (item.kind == plat::ScriptItem::Key) ++keys;
    return keys;
}

// The headless console that times the keys numbered first .. first + count - 1 (counted
// from 0 in the order the procedure takes them).
class TimingBackend : public plat::HeadlessBackend {
  public:
    TimingBackend(const std::string& script, Sink sink, std::size_t first, std::size_t count)
        : HeadlessBackend(script, std::move(sink)), first_(first), count_(count) {}

    std::string waitKey(const plat::ScreenState& screen) override {
        stop();
        std::string key = HeadlessBackend::waitKey(screen);
        if (delivered_ >= first_ && delivered_ < first_ + count_) {
            running_ = true;
            since_ = threadCpuSeconds();
        }
        ++delivered_;
        return key;
    }
    // Ends a timed key whose work ran to the procedure's return.
    void stop() {
        if (!running_) return;
        spent_ += threadCpuSeconds() - since_;
        running_ = false;
    }
    double spent() const { return spent_; }
    std::size_t delivered() const { return delivered_; }

  private:
    std::size_t first_, count_;
    std::size_t delivered_ = 0;
    bool running_ = false;
    double since_ = 0, spent_ = 0;
};

// The keys of one run: `before` brings the procedure to the point measured, `timed` are
// the keys whose work is timed, `after` follows untimed ({Snap} there takes the screen the
// timed keys left).
struct TimedScript {
    std::string before, timed, after;
};

struct TimedRun {
    double seconds = 0;           // CPU time of the timed keys
    std::size_t keysTaken = 0;    // keys the procedure took in all
    std::size_t keysInScript = 0; // keys the script held
    std::vector<testing::Screen> screens;
    int bells = 0;
};

inline TimedRun runTimed(const testing::ModuleUnderTest& module, const TimedScript& keys,
                         const testing::ModelProcedureCall& procedure, testing::ModelRun run = {}) {
    const std::string script = keys.before + keys.timed + keys.after;
    std::string snapshots;
    auto owned = std::make_unique<TimingBackend>(
        script, [&snapshots](const std::string& s) { snapshots += s; }, keysIn(keys.before),
        keysIn(keys.timed));
    TimingBackend* backend = owned.get();
    backend->onKeysExhausted = [backend](const plat::ScreenState& s) {
        backend->snapshot(s);
        throw plat::KeysExhausted();
    };
    // As a headless test session starts: the shared block at its defaults, a clear screen.
    testing::resetSharedState();
    plat::installConsoleBackend(std::move(owned));
    plat::clearFunctionKeyTexts();
    plat::discardTypedAheadKeys();
    plat::setTextRows(25);
    plat::color(7, 0);
    plat::cls();
    plat::setCursorVisible(false);

    testing::startModel(module, run);
    i16 edition = run.edition;
    try {
        procedure(state().actionCode, edition);
    } catch (const plat::KeysExhausted&) {
    }
    backend->stop();
    TimedRun result;
    result.seconds = backend->spent();
    result.keysTaken = backend->delivered();
    result.keysInScript = keysIn(script);
    result.bells = backend->bells();
    if (run.stateAfter) *run.stateAfter = state();

    plat::installConsoleBackend(nullptr);
    plat::clearFunctionKeyTexts();
    plat::discardTypedAheadKeys();
    testing::resetSharedState();
    result.screens = testing::splitSnapshots(snapshots);
    return result;
}

// Whether the last screen taken shows `text`.
inline bool lastScreenHas(const TimedRun& r, const std::string& text) {
    return !r.screens.empty() && testing::has(r.screens.back(), text);
}

// What a measured run must leave: a text on the last screen taken, a text in the print
// file (which is removed before each run), and the most the timed keys may take.
struct Expected {
    std::string shown;
    std::filesystem::path printer;
    std::string printed;
    double limitMs = 0;  // 0: the issue names no limit
    bool perKey = false; // the timed keys are one key over and over: show the time of one
};

// Runs `keys` once per iteration with `runOnce`, reports the CPU time of the timed keys as
// the iteration's time, and fails the benchmark when the run did not end as expected.
// Counters: the timed keys, the bells, the time of one key of a repeated key, and
// "limit_ms".
inline void measureKeys(benchmark::State& state, const TimedScript& keys,
                        const std::function<TimedRun(const TimedScript&)>& runOnce,
                        const Expected& expected) {
    TimedRun r;
    double total = 0;
    for (auto _ : state) {
        if (!expected.printer.empty()) std::filesystem::remove(expected.printer);
        r = runOnce(keys);
        state.SetIterationTime(r.seconds);
        total += r.seconds;
    }
    // XR_BENCH_SCREEN=1 shows the last screen taken, to see what a benchmark measured.
    if (std::getenv("XR_BENCH_SCREEN") && !r.screens.empty())
        for (const auto& row : r.screens.back()) std::fprintf(stderr, "|%s\n", row.c_str());
    if (!expected.shown.empty() && !lastScreenHas(r, expected.shown))
        state.SkipWithError(("the screen does not show " + expected.shown).c_str());
    if (!expected.printed.empty() &&
        testing::fileText(expected.printer).find(expected.printed) == std::string::npos)
        state.SkipWithError(("the printout does not hold " + expected.printed).c_str());
    if (r.keysTaken != r.keysInScript) state.SkipWithError("the procedure left keys unread");
    const auto timedKeys = static_cast<double>(keysIn(keys.timed));
    state.counters["keys"] = timedKeys;
    state.counters["bells"] = r.bells;
    if (expected.perKey && state.iterations() > 0)
        state.counters["us_per_key"] =
            total * 1e6 / timedKeys / static_cast<double>(state.iterations());
    if (expected.limitMs > 0) state.counters["limit_ms"] = expected.limitMs;
}

// `key` `times` times over.
inline std::string repeated(const std::string& key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += key;
    return keys;
}

// The printer of a benchmark: a file in a folder of its own for the benchmark's life, named by
// XRVUD_PRINTER.
class PrinterFile {
  public:
    explicit PrinterFile(const std::string& folderName)
        : folder_(folderName), printer_("XRVUD_PRINTER", path().string()) {}
    std::filesystem::path path() const { return folder_.path() / "printer.txt"; }

  private:
    xr::testing::TempFolder folder_;
    xr::testing::ScopedSetting printer_;
};

} // namespace xr::bench
