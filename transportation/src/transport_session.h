#pragma once
// What one call of the transportation procedure keeps: the problem table with its names,
// the sizes, the sense and the solution options, the insertion budgets, and the words the
// model chooses by module and edition. The screens share it; a run takes its cells.
#include <string>

#include "transport_problem.h"
#include "xrframe/calls.h"
#include "xrframe/runtime_binding.h"
#include "xrrunlib/screen_text.h"

namespace transportation::screens {

using xr::i16;
using xr::padded;
using xr::printAt;
using xr::rightAligned;
using xr::textPicture;
using xr::frame::numberAt;

// Rows and columns the table keeps beyond the problem, and the insertions allowed.
inline constexpr int kSpareLines = 10;
// Data columns a screen shows beside the names.
inline constexpr int kColumnsPerScreen = 8;
// Cell prompts of the data screen (ModuleSessionState.cellPrompt).
namespace prompt {
inline constexpr i16 Locked = 2;
inline constexpr i16 Objective = 14;
inline constexpr i16 StartingMethod = 15;
inline constexpr i16 EnteringCell = 16;
inline constexpr i16 Printing = 17;
inline constexpr i16 RowName = 18;
inline constexpr i16 ColumnName = 19;
inline constexpr i16 Cost = 20;
inline constexpr i16 Supply = 21;
inline constexpr i16 Demand = 22;
inline constexpr i16 SupplyOrDemand = 23;
} // namespace prompt

struct TransportSession {
    i16 edition = 1;
    bool assignment = false; // module code "ASS"
    int m = 2;               // sources or jobs
    int n = 2;               // destinations or machines
    ObjectiveSense sense = ObjectiveSense::Minimize;
    SolutionOptions options;
    i16 rowsLeft = kSpareLines;
    i16 columnsLeft = kSpareLines;

    xr::RealTable table;
    xr::TextArray rowLabels;
    xr::TextArray columnLabels;
    xr::TextTable cellTexts;

    std::string rowNoun() const { return assignment ? "job" : "source"; }
    std::string columnNoun() const { return assignment ? "machine" : "destination"; }
    std::string outputNoun() const { return assignment ? "ASIGNMNTS" : "SHIPMENTS"; }
    std::string outputNounLower() const { return assignment ? "assignments" : "shipments"; }
    std::string indexNoun() const { return edition > 1 ? "marginal costs" : "improvement indices"; }
    bool maximize() const { return sense == ObjectiveSense::Maximize; }

    // The problem as the arithmetic takes it (the sense from the session).
    TransportProblem problem() const;
    // The grid: the options row for small transportation problems, the supply column and
    // demand row for transportation only.
    bool optionsRowShown() const;
    int lastGridRow() const { return assignment ? m : m + 1; }
    int lastGridColumn() const { return assignment ? n : n + 1; }
    bool costsWhole() const;
    std::string costPicture() const { return costsWhole() ? "#######" : "####.##"; }
};

// The grid's rows per screen: boxRowOffset + 12.
int RowsPerScreen();
// The texts of the options and of the sense, items 1.. (item 0 unused).
xr::TextArray StartingMethodTexts();
xr::TextArray EnteringCellTexts();
xr::TextArray PrintingTexts();
xr::TextArray SenseTexts();
std::string SenseText(ObjectiveSense sense);

// Default names: the row stem ("srce" or "job") or the first four letters of the column
// noun, with the number as the number-to-text conversion writes it.
std::string DefaultRowName(const TransportSession& s, int i);
std::string DefaultColumnName(const TransportSession& s, int j);

} // namespace transportation::screens
