#pragma once
// What the process layout procedure keeps while one call of it runs: the problem table
// (flows above, distances below), its labels (department names as row labels, FIXROOM
// entries behind them, room names as column labels) and the symmetry choice.
#include "layout/layout_grid.h"
#include "layout/process_layout.h"
#include "xrframe/runtime_binding.h"
#include "xrrunlib/tables.h"

namespace layout_balancing::layout::screens {

using xr::i16;

struct LayoutSession {
    xr::RealTable table;        // 0..20 x 0..20
    xr::TextArray rowLabels;    // 0..20: department d at d, its FIXROOM entry at n + d
    xr::TextArray columnLabels; // 0..20: room r at r
    DistanceSymmetry symmetry = DistanceSymmetry::Symmetric;
    // The row the last cell edit was on: a move onto a heading row continues past it in
    // the direction it came from.
    int lastRow = 1;

    int departments() const { return xr::frame::S().rowCount; }
    std::string& fixedRoom(int department) {
        return rowLabels[static_cast<std::size_t>(departments() + department)];
    }
    // The problem as the arithmetic takes it.
    LayoutProblem problem() const;
};

void dimensionLayout(LayoutSession& s);
void fillDefaultLabels(LayoutSession& s);

// The grid fields for n departments; the window never moves (one window for the grid).
void setLayoutGrid(LayoutSession& s, bool keepCursor);
void setLayoutPrompts();
// Screen column of grid column k (2, 10, 18 ... and 73 for the ninth).
int layoutColumnStart(int column);
int layoutScreenRow(int row);

void drawLayoutScreen(LayoutSession& s);
void drawLayoutRows(LayoutSession& s);
float editLayoutCell(LayoutSession& s);

// Run: the FIXROOM checks, the search and the answers.
void runProcessLayout(LayoutSession& s);

} // namespace layout_balancing::layout::screens
