// Saving and loading a problem file at the largest sizes the models allow: a linear
// programme of 99 constraints by 109 variables (99 asked for and the ten a user may
// insert: the largest table of any model, with both label lists)
// and a project of 99 activities whose predecessors travel as cell texts. The file's
// lines alone, and one real file written and read back in a temporary folder; each must
// stay within a few milliseconds, so a save or load never makes the user wait.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data_file_format.h"
#include "platform/files.h"
#include "platform/runtime_error.h"

namespace {

namespace fs = std::filesystem;
using namespace xr;

// A problem as a model hands it to the file menu.
struct Problem {
    datafile::SaveHeader header;
    std::string title;
    RealTable table;
    TextArray rowLabels;
    TextArray columnLabels;
    std::optional<TextTable> cellTexts;
    int rowCount = 0;
    int columnCount = 0;

    std::vector<std::string> lines() const {
        return datafile::problemFileLines(header, title, table, rowLabels, columnLabels,
                                          cellTexts ? &*cellTexts : nullptr, rowCount, columnCount);
    }
    datafile::ReadRules rules() const {
        datafile::ReadRules r;
        r.moduleCode = header.moduleCode;
        r.withCellTexts = cellTexts.has_value();
        return r;
    }
};

// Values of the kinds a data screen holds: whole numbers, two and more decimals, and
// large amounts that need all seven digits.
float cellValue(int i, int j) {
    const int k = i * 131 + j * 17;
    switch (k % 4) {
    case 0: return static_cast<float>(k % 1000);
    case 1: return static_cast<float>(k % 997) / 100.0f;
    case 2: return -static_cast<float>(k % 89) / 3.0f;
    default: return 1234567.0f + static_cast<float>(k);
    }
}

// 99 constraints (rows 1..99) by 109 variables (columns 1..109), the sign and the
// right-hand side in the two columns after them, dimensioned as a load dimensions it.
Problem largestLinearProgramme() {
    constexpr int m = 99, n = 109;
    Problem p;
    p.header = {3.31f, 3, 1, "LIN"};
    p.title = "Largest linear programme";
    p.rowCount = m;
    p.columnCount = n + 2;
    p.table.redim(m + 10, n + 12);
    p.rowLabels.assign(m + 11, "");
    p.columnLabels.assign(n + 13, "");
    for (int i = 0; i <= m; ++i)
        for (int j = 0; j <= n + 2; ++j) p.table(i, j) = cellValue(i, j);
    for (int i = 1; i <= m; ++i) {
        p.table(i, n + 1) = static_cast<float>(1 + i % 3);
        p.rowLabels[i] = std::string("const ").append(std::to_string(i));
    }
    for (int j = 1; j <= n; ++j) p.columnLabels[j] = std::string("x").append(std::to_string(j));
    p.columnLabels[n + 2] = "RHS";
    return p;
}

// 99 activities on nodes: rows = activities + 3, eight columns, the predecessors of
// each activity as cell texts.
Problem largestProject() {
    constexpr int activities = 99;
    Problem p;
    p.header = {3.31f, 17, 4, "CPM"};
    p.title = "Largest project";
    p.rowCount = activities + 3;
    p.columnCount = 8;
    p.table.redim(110, 17);
    p.rowLabels.assign(111, "");
    p.columnLabels.assign(18, "");
    p.cellTexts.emplace(99, 8);
    for (int i = 0; i <= p.rowCount; ++i)
        for (int j = 0; j <= p.columnCount; ++j) p.table(i, j) = cellValue(i, j);
    for (int i = 1; i <= activities; ++i) {
        p.rowLabels[i] = std::string("Task").append(std::to_string(i));
        for (int j = 1; j <= 3 && i - j >= 1; ++j)
            (*p.cellTexts)(i, j) = std::string("Task").append(std::to_string(i - j));
    }
    return p;
}

const Problem& problem(std::int64_t which) {
    static const Problem programme = largestLinearProgramme();
    static const Problem project = largestProject();
    return which == 0 ? programme : project;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return bytes;
}

void requireLoaded(benchmark::State& state, const datafile::ReadResult& result) {
    if (!result.problem) state.SkipWithError(("not read back: " + result.damage.reason).c_str());
}

void BM_WriteProblemLines(benchmark::State& state) {
    const Problem& p = problem(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(p.lines());
    state.SetLabel(p.header.moduleCode);
}
BENCHMARK(BM_WriteProblemLines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ReadProblemLines(benchmark::State& state) {
    const Problem& p = problem(state.range(0));
    const auto lines = p.lines();
    const auto rules = p.rules();
    for (auto _ : state) {
        const auto result = datafile::readProblemFile(lines, rules);
        requireLoaded(state, result);
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(p.header.moduleCode);
}
BENCHMARK(BM_ReadProblemLines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// From the file's bytes, line ends and all, as a load meets them.
void BM_ReadProblemBytes(benchmark::State& state) {
    const Problem& p = problem(state.range(0));
    const std::string bytes = joined(p.lines());
    const auto rules = p.rules();
    for (auto _ : state) {
        const auto result = datafile::readProblemBytes(bytes, rules);
        requireLoaded(state, result);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.SetLabel(p.header.moduleCode);
}
BENCHMARK(BM_ReadProblemBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "xr-data-file-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Save and load through the disk: the lines written to a new file that replaces the
// old one (written beside it, synced and moved into place), then read back and parsed.
void BM_SaveAndLoadFile(benchmark::State& state) {
    const Problem& p = problem(state.range(0));
    TempFolder folder;
    if (folder.path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string name = (folder.path() / ("largest." + p.header.moduleCode)).string();
    const auto rules = p.rules();
    try {
        for (auto _ : state) {
            plat::writeTextFileSafely(name, p.lines());
            const auto result = datafile::readProblemFile(plat::readTextLines(name), rules);
            requireLoaded(state, result);
            benchmark::DoNotOptimize(result);
        }
    } catch (const plat::RuntimeError& e) {
        state.SkipWithError(e.what());
    }
    state.SetLabel(p.header.moduleCode);
}
BENCHMARK(BM_SaveAndLoadFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
