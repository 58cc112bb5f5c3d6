#pragma once
// The transportation (and assignment) problem as the data screen holds it, the solution options
// that travel with it, and the reading of both out of the problem table.
//
// Problem table (single precision, rows 0..m + 1, columns 0..n + 1):
//   (0, 0) starting method option, (0, 1) entering-cell option, (0, 2) printing option,
//   (1, 0) objective sense (1 minimize, 2 maximize),
//   (i, j) cost or profit of row i and column j (1..m, 1..n),
//   (i, n + 1) supply of row i, (m + 1, j) demand of column j.
#include <cstdint>
#include <vector>

namespace transportation {

using i16 = std::int16_t;

// The sizes the size question allows, for both rows and columns.
inline constexpr int kMinLines = 2;
inline constexpr int kMaxLines = 99;

enum class ObjectiveSense : i16 { Minimize = 1, Maximize = 2 };

// Option 1 of the options row: how the run starts and whether it steps.
enum class StartingMethod : i16 {
    NoSteps = 1,         // "NO steps - display only final solution" (starts from Vogel)
    NorthwestCorner = 2, // "Northwst - step and start with NW corner"
    Vogel = 3,           // "Vogel    - step and start with VAM"
    MinimumCost = 4,     // "Mincost  - step and start with mincost"
};

// Option 2: who chooses the entering cell.
enum class EnteringCellChooser : i16 { Computer = 1, Student = 2 };

// Option 3: whether the iterations go to the printer.
enum class IterationPrinting : i16 { Off = 1, On = 2 };

struct SolutionOptions {
    StartingMethod startingMethod = StartingMethod::NoSteps;
    EnteringCellChooser enteringCell = EnteringCellChooser::Computer;
    IterationPrinting printing = IterationPrinting::Off;
};

// Cell positions of the options and the sense in the problem table.
namespace table_cell {
inline constexpr int kOptionRow = 0;
inline constexpr int kStartingMethodColumn = 0;
inline constexpr int kEnteringCellColumn = 1;
inline constexpr int kPrintingColumn = 2;
inline constexpr int kSenseRow = 1;
inline constexpr int kSenseColumn = 0;
} // namespace table_cell

// The sense factor f: 1 for a minimization, -1 for a maximization.
inline float SenseFactor(ObjectiveSense sense) {
    return sense == ObjectiveSense::Maximize ? -1.0f : 1.0f;
}

// One problem: m rows (sources or jobs), n columns (destinations or machines).
struct TransportProblem {
    int rows = 0;
    int columns = 0;
    ObjectiveSense sense = ObjectiveSense::Minimize;
    std::vector<float> cost; // row-major, rows x columns, the cost or profit as entered
    std::vector<float> supply;
    std::vector<float> demand;

    TransportProblem() = default;
    TransportProblem(int m, int n, ObjectiveSense objective = ObjectiveSense::Minimize)
        : rows(m), columns(n), sense(objective), cost(static_cast<std::size_t>(m) * n, 0.0f),
          supply(m, 1.0f), demand(n, 1.0f) {}

    float& c(int i, int j) { return cost[static_cast<std::size_t>(i) * columns + j]; }
    float c(int i, int j) const { return cost[static_cast<std::size_t>(i) * columns + j]; }
};

// Whether every cost is a whole number: the grid then shows costs through "#######", and the
// indices through "+######"; otherwise "####.##" and "+###.##".
bool CostsAreWhole(const TransportProblem& problem);

// An option value as stored in the table, or 1 when it is not one of the option's values
// (a damaged or foreign file): 1..4 for the starting method, 1..2 for the other two.
SolutionOptions OptionsFromValues(float startingMethod, float enteringCell, float printing);
ObjectiveSense SenseFromValue(float value);

// Reads the problem of m rows and n columns (0-based inside, 1-based in the table) from any
// table with operator()(row, column): costs (1..m, 1..n), supplies (1..m, n + 1), demands
// (m + 1, 1..n) and the sense (1, 0).
template <typename Table> TransportProblem ProblemFromTable(const Table& table, int m, int n) {
    TransportProblem problem(
        m, n, SenseFromValue(table(table_cell::kSenseRow, table_cell::kSenseColumn)));
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < n; ++j) problem.c(i, j) = table(i + 1, j + 1);
        problem.supply[i] = table(i + 1, n + 1);
    }
    for (int j = 0; j < n; ++j) problem.demand[j] = table(m + 1, j + 1);
    return problem;
}

template <typename Table> SolutionOptions OptionsFromTable(const Table& table) {
    using namespace table_cell;
    return OptionsFromValues(table(kOptionRow, kStartingMethodColumn),
                             table(kOptionRow, kEnteringCellColumn),
                             table(kOptionRow, kPrintingColumn));
}

} // namespace transportation
