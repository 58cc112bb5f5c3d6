#include "location_grid.h"

#include "location.h"
#include "location_data_screen.h"
#include "location_files.h"
#include "location_results.h"
#include "xrframe/data_grid.h"
#include "xrrunlib/codes.h"

namespace location::screens {

namespace fr = xr::frame;
using fr::lib;

namespace {
// Budgets of the row and column editor: the limits alone decide.
constexpr i16 kNoInsertBudget = 999;
} // namespace

void LocationGrid::setLayout(bool keepCursor) {
    setDataLayout(s_, keepCursor);
    setCellPrompts(s_);
}
void LocationGrid::drawScreen() {
    drawDataScreen(s_);
}
void LocationGrid::drawColumnLabels() {
    drawColumnHeadings(s_);
}
void LocationGrid::drawRow(int windowRow) {
    drawDataRow(s_, windowRow);
}
void LocationGrid::cellDefaults() {
    applyCellLimits(s_);
}
float LocationGrid::editCell(int row, int column) {
    return editLocationCell(s_, row, column);
}

void LocationGrid::insertDelete(i16 op) {
    // Deleting the weight column would make the first location's scores the weights.
    if (op == xr::rowcol::DeleteColumn && fr::cursorColumn() <= col::Weight) {
        lib().PlayAlertSound();
        return;
    }
    xr::ModuleSessionState& st = S();
    i16 refused = 0;
    i16 columns = static_cast<i16>(s_.dataColumns());
    i16 rowsLeft = kNoInsertBudget, columnsLeft = kNoInsertBudget;
    lib().InsertDeleteRowColumn(op, refused, s_.table, st.rowCount, columns, s_.rowLabels,
                                s_.columnLabels, rowsLeft, columnsLeft);
    if (refused != 0) return;
    if (s_.weighting()) s_.locations = static_cast<i16>(columns - 1);
    // A new site is visited once, as the sites of a new problem are.
    if (op == xr::rowcol::InsertRow && !s_.weighting()) {
        const int row = fr::cursorRow();
        if (row >= 1 && row <= st.rowCount) s_.table(row, col::Weight) = 1.0f;
    }
}

void LocationGrid::help() {
    i16 variant = static_cast<i16>(s_.model);
    ShowLocationHelp(variant, s_.edition);
}
// A file of more rows than the program takes: after its message the module starts again
// from the setup screen, with no model chosen.
void LocationGrid::load() {
    bool tooLarge = false;
    loadLocationProblem(s_, &tooLarge);
    if (tooLarge) leaveToSetupScreen();
}
void LocationGrid::save() {
    saveLocationProblem(s_);
}
void LocationGrid::print() {
    printDataScreen(s_);
}
void LocationGrid::run() {
    runLocationProblem(s_);
}

} // namespace location::screens
