// The location procedure's answer screens at the largest problems, headless from their data
// files: 99 two-dimensional sites with values up to 9999999, and the weighting method with 99
// factors and 6 locations. Timed from the key to the finished screen (the load of the file
// is not counted): Run to the results, each table of distances, a scroll through every row
// of the two-dimensional answers, and the printout of all rows to a print file. The figure is CPU
// time per operation; "limit_ms" is the most it may take (the printout has none).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "location.h"
#include "timed_screen_session.h"
#include "xrtesting/program_run.h"
#include "xrtesting/scoped_setting.h"

namespace {

// The untimed part (the session started, the file loaded) takes far longer than the timed
// keys: the iterations are fixed so that the run ends in seconds.

namespace fs = std::filesystem;
using xr::bench::TimedRun;
using xr::bench::TimedScript;

constexpr int kSites = 99, kFactors = 99, kLocations = 6;
constexpr int kTwoDimensionalVariant = 3, kWeightingVariant = 1;

const xr::testing::ModuleUnderTest& locationModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::Location, 4, "Plant Location",
                                                     "PLA"};
    return module;
}

// A problem file as the file menu writes it: the title line, the last stored row and
// column, the column and row labels, the column count again and the cells row by row.
void writeProblem(const fs::path& file, int variant, const std::vector<std::vector<float>>& rows) {
    std::ofstream out(file, std::ios::binary);
    const std::size_t lastRow = rows.size() + 1;
    const std::size_t lastColumn = rows.front().size() + 1;
    out << "3.31,6," << variant << ",0,\"Largest\"\r\n" << lastRow << "," << lastColumn << "\r\n";
    for (std::size_t c = 0; c <= lastColumn; ++c) out << "\"col " << c << "\"\r\n";
    for (std::size_t r = 0; r <= lastRow; ++r) out << "\"row " << r << "\"\r\n";
    out << lastColumn << "\r\n";
    for (std::size_t r = 0; r <= lastRow; ++r)
        for (std::size_t c = 0; c <= lastColumn; ++c) {
            const bool data = r >= 1 && r <= rows.size() && c >= 1 && c <= rows[r - 1].size();
            out << (data ? rows[r - 1][c - 1] : 0.0f) << "\r\n";
        }
    out << "-1,-1\r\n\"done\"\r\n";
}

// The drive A: folder with both problems, and the print file, for the whole program run.
class LocationFiles {
  public:
    LocationFiles()
        : folder_("location-screens-bench"), drive_("XRVUD_DRIVE_A", folder_.path().string()),
          printer_("XRVUD_PRINTER", printerFile().string()) {
        std::vector<std::vector<float>> sites;
        for (int i = 1; i <= kSites; ++i)
            sites.push_back({static_cast<float>(9999999 - i * 1013),
                             static_cast<float>((i * 7919) % 19999999 - 9999999),
                             static_cast<float>(9999999 - (i * 104729) % 19999999)});
        writeProblem(folder_.path() / "sites.PLA", kTwoDimensionalVariant, sites);
        std::vector<std::vector<float>> factors;
        for (int i = 1; i <= kFactors; ++i) {
            std::vector<float> row{static_cast<float>(9999999 - i)};
            for (int k = 1; k <= kLocations; ++k)
                row.push_back(static_cast<float>((i * k * 7919) % 9999999));
            factors.push_back(row);
        }
        writeProblem(folder_.path() / "factors.PLA", kWeightingVariant, factors);
    }
    fs::path printerFile() const { return folder_.path() / "printer.txt"; }

  private:
    xr::testing::TempFolder folder_;
    xr::testing::ScopedSetting drive_, printer_;
};

const LocationFiles& files() {
    static const LocationFiles f;
    return f;
}

TimedRun runLocation(const TimedScript& keys) {
    xr::testing::ModelRun run;
    run.action = xr::action::Load;
    run.edition = 2;
    return xr::bench::runTimed(locationModule(), keys, location::RunLocationModels, run);
}

void measure(benchmark::State& state, const TimedScript& keys, const std::string& shown,
             double limitMs, const std::string& printed = {}, bool perKey = false) {
    const LocationFiles& problems = files(); // the drive and printer settings too
    xr::bench::measureKeys(
        state, keys, runLocation,
        {shown, printed.empty() ? fs::path{} : problems.printerFile(), printed, limitMs, perKey});
}

const std::string kSitesLoaded = "a:sites{Enter}";
const std::string kFactorsLoaded = "a:factors{Enter}";
// Down from the top of the two-dimensional answers until their last line is in view: one
// more would only beep.
constexpr int kScrollKeys = 103;

void BM_LocationTwoDimensionalRunToResults(benchmark::State& state) {
    measure(state, {kSitesLoaded, "{F10}", "{Snap}"}, "Weighted Coordinates", 1);
}
BENCHMARK(BM_LocationTwoDimensionalRunToResults)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The first F1 gives the air distances, the second the city-block distances.
void BM_LocationDistanceTable(benchmark::State& state) {
    const bool cityBlock = state.range(0) == 2;
    measure(state, {kSitesLoaded + "{F10}" + (cityBlock ? "{F1}" : ""), "{F1}", "{Snap}"},
            cityBlock ? "CITY BLOCK DISTANCE" : "AIR DISTANCE", 1);
}
BENCHMARK(BM_LocationDistanceTable)
    ->Iterations(2000)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("table")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_LocationTwoDimensionalScrollEveryRow(benchmark::State& state) {
    measure(state, {kSitesLoaded + "{F10}", xr::bench::repeated("{Down}", kScrollKeys), "{Snap}"},
            "The median trip", 1, {}, true);
}
BENCHMARK(BM_LocationTwoDimensionalScrollEveryRow)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LocationTwoDimensionalPrintout(benchmark::State& state) {
    measure(state, {kSitesLoaded + "{F10}", "P", "{Snap}"}, "", 0, "The median trip");
}
BENCHMARK(BM_LocationTwoDimensionalPrintout)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LocationWeightingRunToResults(benchmark::State& state) {
    measure(state, {kFactorsLoaded, "{F10}", "{Snap}"}, "Weighted score", 1);
}
BENCHMARK(BM_LocationWeightingRunToResults)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The weighting answers are no scrolling view: the table shows its last ten factors and
// the scores, and Down only beeps, so there is no scroll to time.

void BM_LocationWeightingPrintout(benchmark::State& state) {
    measure(state, {kFactorsLoaded + "{F10}", "P", "{Snap}"}, "", 0, "The location with");
}
BENCHMARK(BM_LocationWeightingPrintout)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
