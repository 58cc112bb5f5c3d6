#pragma once
// What the aggregate planning procedure keeps while one call of it runs: the problem table
// with its labels, the method and shortage choices, and the facts the screens share.
#include <string>

#include "planning/aggregate_plan.h"
#include "xrframe/calls.h"
#include "xrframe/runtime_binding.h"
#include "xrrunlib/screen_text.h"

namespace aggregate::screens {

using xr::i16;
using xr::padded;
using xr::printAt;
using xr::rightAligned;
using xr::textPicture;
using xr::frame::numberAt;

// Grid rows above the period rows (row 0 is the "Init" row).
namespace grid_row {
inline constexpr int Method = -5;
inline constexpr int Shortage = -4;
inline constexpr int TopValues = -3;
inline constexpr int Headings = -2; // "CAPACITIES" / "C O S T S", never the cursor's
inline constexpr int Labels = -1;   // the column headings, never the cursor's
inline constexpr int Init = 0;
} // namespace grid_row

// The column of the method and shortage cells, where the cursor is kept on their rows.
inline constexpr int kChoiceColumn = 2;
inline constexpr int kChoiceTextColumn = 12;

struct AggregateSession {
    i16 edition = 1;
    PlanMethod method = PlanMethod::SmoothProduction;
    ShortageTreatment treatment = ShortageTreatment::LostSales;
    // The method toggle opens its box at once the first time it is reached after a new
    // problem.
    bool firstMethodArrival = true;

    xr::RealTable table;
    xr::TextArray rowLabels;
    xr::TextArray columnLabels;

    i16 periods() const { return xr::frame::S().rowCount; }
};

// Dimensions the table and labels of a problem (all zero, the labels of n periods).
void dimensionProblem(AggregateSession& s);
// The row labels "Init", "Pd1".. or the month abbreviations for twelve periods.
void fillPeriodLabels(AggregateSession& s);

// Data screen.
// The window rows below "Init" on 25 lines that lie above the message line.
inline constexpr int kRowsAboveMessageLine = 11;
void setDataLayout(AggregateSession& s, bool keepCursor);
// The plan's rows that fit with the footer: the answers edit no cell, so the message line's
// row shows one more.
int planRowsWithFooter();
void drawDataScreen(AggregateSession& s);
void drawColumnHeadings(AggregateSession& s);
void drawDataRow(AggregateSession& s, int windowRow);
void drawDataRows(AggregateSession& s);
float editAggregateCell(AggregateSession& s);
// Screen row of a window row.
int windowRowToScreen(int windowRow);
int columnStartOf(int column);

// Run: the plan, its screens and its listing; Print of the data screen.
void runAggregatePlan(AggregateSession& s);
void printDataScreen(AggregateSession& s);

} // namespace aggregate::screens
