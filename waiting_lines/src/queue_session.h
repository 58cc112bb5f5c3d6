#pragma once
// What the waiting-line procedure keeps while one call of it runs: the problem column with
// its labels, the model number, the menu choices and the edition. The screens share it; a run
// gives the arithmetic the table's cells.
#include "queueing_problem_table.h"
#include "xrframe/calls.h"
#include "xrframe/runtime_binding.h"
#include "xrrunlib/screen_text.h"
#include "xrrunlib/tables.h"

namespace waiting_lines::screens {

using xr::padded;
using xr::plainNumber;
using xr::printAt;
using xr::textPicture;
using xr::frame::numberAt;

struct QueueSession {
    i16 edition = 1;
    i16 modelNumber = 0; // 0 until a problem exists
    i16 menuItem = 1;    // the "Model" menu's last choice
    i16 costsItem = 1;   // the "Costs" menu's last choice

    xr::RealTable table{QueueingProblemTable::kRowBound, QueueingProblemTable::kColumnBound};
    xr::TextArray rowLabels = xr::TextArray(QueueingProblemTable::kRowBound + 1);
    xr::TextArray columnLabels = xr::TextArray(QueueingProblemTable::kColumnBound + 1);

    QueueingModel model() const { return ModelOf(modelNumber); }
    i16 formRows() const { return FormRowCount(modelNumber); }
};

} // namespace waiting_lines::screens
