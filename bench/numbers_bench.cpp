// Number output speed: the number text, the picture formatter and the fitted column
// entry. A full result screen or a long report passes every number through these, so
// each must manage well over a million numbers a second (see items_per_second).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "platform/console.h"
#include "platform/headless.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrrunlib/entries.h"

namespace {

// Values of the kinds a result column holds: whole numbers, short and long decimals,
// negatives, single-precision noise, and magnitudes that need the exponent form.
constexpr std::array<float, 16> Values = {
    3.14159f,    1234.5f,     123456.0f,  2.999996f, 0.5f,    -2.5f, 12.99f, 0.005f,
    12345678.0f, 1.0f / 3.0f, -1234.567f, 99.99f,    7.9996f, 1e-9f, 42.0f,  2.9999998f};

constexpr std::array<const char*, 6> Pictures = {"###.##",  "####",    "#.####",
                                                 "$$####,", "+###.##", "#####.###"};

void BM_NumberText(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plat::numberText(Values[i % Values.size()]));
        ++i;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_NumberText);

void BM_FormatUsing(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const char* picture = Pictures[i % Pictures.size()];
        benchmark::DoNotOptimize(plat::formatUsing(picture, Values[i % Values.size()]));
        ++i;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_FormatUsing);

// The entry as a data screen calls it: fitted (mode 2) onto the in-memory screen.
void BM_FormatNumber(benchmark::State& state) {
    plat::installConsoleBackend(std::make_unique<plat::HeadlessBackend>("", nullptr, 25));
    xr::state().fixedFormatToggle = 0;
    std::array<std::string, Pictures.size()> pictures;
    for (std::size_t k = 0; k < Pictures.size(); ++k) pictures[k] = Pictures[k];
    xr::i16 mode = static_cast<xr::i16>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        double value = Values[i % Values.size()];
        plat::locate(5, 1);
        xr::FormatNumber(value, pictures[i % pictures.size()], mode);
        benchmark::DoNotOptimize(value);
        ++i;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    plat::installConsoleBackend(nullptr);
}
BENCHMARK(BM_FormatNumber)->Arg(2)->Arg(1);

} // namespace
