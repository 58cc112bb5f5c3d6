// The time a program switch costs: the new program's exec, the opening of the library
// and the taking over of the state block. Measured on the real program files, headless:
// a run that starts, switches once and quits, against a run that starts and quits; the
// difference is the switch. The state block's image is timed on its own as well.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/program_switch.h"
#include "state_image.h"

namespace {

namespace fs = std::filesystem;

fs::path programFolder() {
    if (const char* dir = std::getenv("XR_BIN_DIR")) return dir;
    // The benchmarks live beside the programs' folder in the build tree.
    return plat::runningProgramFolder().parent_path() / "bin";
}

// Runs xrvud2 headless with `keys`; the screens go to /dev/null.
int runProgram(const fs::path& keyFile) {
    const std::string file = (programFolder() / "xrvud2").string();
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XRVUD_KEYS", keyFile.c_str(), 1);
        ::setenv("XRVUD_SCREEN", "/dev/null", 1);
        ::setenv("XRVUD_CLOCK", "2024-03-05T14:07:00", 1);
        ::unsetenv("XRVUD_STATE_FD");
        ::unsetenv("XRVUD_KEYS_OFFSET");
        std::string program = file, options = "1";
        char* argv[] = {program.data(), options.data(), nullptr};
        ::execv(file.c_str(), argv);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void timeRun(benchmark::State& state, const std::string& keys) {
    if (!fs::exists(programFolder() / "xrvud2")) {
        state.SkipWithError("the program files are not built (set XR_BIN_DIR)");
        return;
    }
    const fs::path keyFile =
        fs::temp_directory_path() / ("xr-switch-bench-" + std::to_string(::getpid()));
    std::ofstream(keyFile) << keys;
    for (auto _ : state) {
        if (runProgram(keyFile) != 0) {
            state.SkipWithError("the run did not end as the script says");
            break;
        }
    }
    fs::remove(keyFile);
}

// Edition Z, Exit to DOS, Y: one program start.
void BM_StartAndQuit(benchmark::State& state) {
    timeRun(state, "ZxY");
}
// Edition Z, Transportation (xrvud4 takes over), Quit on its setup screen, Y.
void BM_StartSwitchAndQuit(benchmark::State& state) {
    timeRun(state, "ZtqY");
}

void BM_StateImageRoundTrip(benchmark::State& state) {
    xr::ModuleSessionState block;
    block.chosenModuleId = 7;
    block.editionAndSound = 1;
    block.problemTitle = "Untitled";
    for (auto& line : block.helpLine) line = std::string(60, 'x');
    for (auto _ : state) {
        const std::vector<std::uint8_t> image = xr::encodeStateImage(block);
        xr::ModuleSessionState taken;
        std::string problem;
        benchmark::DoNotOptimize(xr::decodeStateImage(image, taken, problem));
    }
}

} // namespace

BENCHMARK(BM_StartAndQuit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartSwitchAndQuit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StateImageRoundTrip)->Unit(benchmark::kMicrosecond);
