#pragma once
// What the project scheduling procedure keeps while one call of it runs: the model variant,
// the activity table with its labels, the predecessor texts of the activity-on-node models
// and the values a node file carries through. The screens share it; the arithmetic gets the
// table's cells for a run.
#include <string>

#include "activity_table.h"
#include "problem_file_rules.h"
#include "xrframe/calls.h"
#include "xrframe/runtime_binding.h"
#include "xrrunlib/screen_text.h"

namespace project_scheduling::screens {

using xr::i16;
using xr::padded;
using xr::printAt;
using xr::rightAligned;
using xr::textPicture;
using xr::frame::numberAt;

// The table's bounds whatever the problem's size: rows for 99 activities and the node
// file's three extra rows, columns for every result.
inline constexpr int kTableRowBound = ActivityTable::kRowBound;
inline constexpr int kTableColumnBound = ActivityTable::kColumnBound;

struct ProjectSession {
    i16 edition = 1;
    ModelVariant variant = ModelVariant::NodeSingle;
    i16 menuChoice = 1; // the model menu's last choice

    xr::RealTable table{kTableRowBound, kTableColumnBound};
    xr::TextArray rowLabels = xr::TextArray(kTableRowBound + 1);
    xr::TextArray columnLabels = xr::TextArray(kTableColumnBound + 1);
    xr::TextTable predecessors{PredecessorCells::kRowBound, PredecessorCells::kColumnBound};
    KeptFileValues keptFileValues{};

    bool arrow() const { return IsArrowModel(variant); }
    bool triple() const { return HasTripleTimes(variant); }
    i16 activities() const { return xr::frame::S().rowCount; }
    i16 timeColumns() const { return TimeColumnCount(variant); }
    i16 variantNumber() const { return static_cast<i16>(variant); }
};

// The default name of activity r of a new problem: A..Z / a..z up to 26 activities, beyond
// that tk1.. (arrow) or 1.. (node).
std::string defaultActivityName(bool arrow, int activities, int row);

// A new problem of the session's variant and S().rowCount activities: labels, all values 0,
// every predecessor cell "--".
void buildNewProblem(ProjectSession& session);

// The column labels of the session's variant (a data file does not keep them).
void setColumnLabels(ProjectSession& session);

// The predecessor text as the grid shows it: an empty cell is "    --" and is kept so.
const std::string& shownPredecessor(ProjectSession& session, int row, int column);

// The table's cells for the arithmetic, and back.
ActivityTable activityTable(const ProjectSession& session);
void takeActivityTable(ProjectSession& session, const ActivityTable& table);
PredecessorCells predecessorCells(const ProjectSession& session);

} // namespace project_scheduling::screens
