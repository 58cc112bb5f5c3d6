// Run: the method's plan and its evaluation on the solution screen, with the solution
// footer when every result row fits, else the scrolled answers; and the printing of the
// data screen.
#include <string>

#include "lotsizing/lot_sizing_run.h"
#include "lotsizing/lot_sizing_screens.h"
#include "platform/numbers.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/row_writer.h"
#include "xrframe/solution_view.h"
#include "xrrunlib/screen_text.h"

namespace lot_sizing::screens {

namespace fr = xr::frame;
using fr::lib;
using fr::S;
using xr::printAt;

namespace {

const char* const kAmountPicture = "######";
const char* const kMoneyPicture = "#####.##";
const char* const kDashes = "--------";
// Result columns: demand, production, inventory, holding cost, setup cost.
constexpr int kDemandColumn = 1;
constexpr int kProductionColumn = 2;
// From here on the columns belong to the results alone; the data grid ends at production, but the
// layout already supplies their starts.
constexpr int kInventoryColumn = 3;
constexpr int kHoldingColumn = 4;
constexpr int kSetupColumn = 5;
// Rows below the periods: the dashes, the totals and the total cost.
constexpr int kRowsBelowPeriods = 3;

// Valid once setLotSizingLayout has filled the starts in the shared state.
int columnStart(int column) {
    return S().columnStart[column];
}

// The session is borrowed, not owned, and must be set before periods() is called.
struct Results {
    LotSizingSession* session = nullptr;
    LotSizingResult result;
    int periods() const { return session->periods(); }
};

// Serves the screen and the printer alike. With 12 periods, rows 1 to 12 are the periods, 13 the
// dashes, 14 the totals and 15 the total cost; any other row draws nothing. kRowsBelowPeriods must
// agree with these three extra rows.
void drawResultRow(const Results& r, fr::RowWriter& w, int row) {
    const LotSizingResult& x = r.result;
    const int n = r.periods();
    if (row >= 1 && row <= n) {
        w.text(columnStart(0), xr::padded(r.session->rowLabels[static_cast<std::size_t>(row)], 9));
        w.number(columnStart(kDemandColumn), x.demand[row], kAmountPicture);
        w.number(columnStart(kProductionColumn), x.production[row], kAmountPicture);
        w.number(columnStart(kInventoryColumn), x.inventory[row], kAmountPicture);
        w.number(columnStart(kHoldingColumn), x.holdingCost[row], kMoneyPicture);
        // A period without production leaves its setup cell blank instead of showing a zero.
        if (x.production[row] > 0.0)
            w.number(columnStart(kSetupColumn), x.setupCost[row], kMoneyPicture);
        return;
    }
    if (row == n + 1) {
        for (int c = kDemandColumn; c <= kSetupColumn; ++c) w.text(columnStart(c), kDashes);
        return;
    }
    if (row == n + 2) {
        w.text(columnStart(0), w.onScreen() ? "Totals" : "TOTALS");
        w.number(columnStart(kDemandColumn), x.totalDemand, kAmountPicture);
        w.number(columnStart(kProductionColumn), x.totalProduction, kAmountPicture);
        w.number(columnStart(kInventoryColumn), x.totalInventory, kAmountPicture);
        w.number(columnStart(kHoldingColumn), x.totalHolding, kMoneyPicture);
        w.number(columnStart(kSetupColumn), x.totalSetup, kMoneyPicture);
        return;
    }
    if (row == n + 3) {
        const std::string label = w.onScreen() ? "Total cost = " : "Total cost";
        w.text(columnStart(0), label);
        // The number starts right after the label: with column 0 at 2, it stands at 15 on the
        // screen, where the label has 13 characters, and at 12 on paper, where it has 10.
        w.number(columnStart(0) + static_cast<int>(label.size()), x.totalCost, kMoneyPicture);
    }
}

// Written over the data screen's heading row, whose period and demand headings stay. The list
// starts at production, so setup, column 5, takes item 3.
void drawResultHeadings() {
    const xr::ModuleSessionState& st = S();
    plat::color(st.colorAnswers, st.colorMenuBackground);
    const char* headings[] = {"PRODUCE", "Inventory", "Holding $", "Setup $"};
    for (int c = kProductionColumn; c <= kSetupColumn; ++c)
        printAt(st.firstDataRow, columnStart(c), headings[c - kProductionColumn]);
}

void drawResultNotes(const Results& r) {
    const xr::ModuleSessionState& st = S();
    if (r.result.method == LotSizingMethod::EconomicOrderQuantity) {
        plat::color(st.colorAnswers, st.colorMenuBackground);
        // The label is six characters long, so the value follows at column 46.
        printAt(st.dataBoxTopRow + 2, 40, "EOQ = ");
        printAt(st.dataBoxTopRow + 2, 46, xr::plainNumber(static_cast<float>(r.result.eoq)));
    }
    if (r.result.shortage) {
        plat::color(st.colorInstructions, st.colorMenuBackground);
        // Uses the line that the layout keeps free below the period rows.
        printAt(st.screenLines - 3, 2, "WARNING: There is a shortage");
    }
}

// The callbacks hold the session and the results by reference, which is sound because
// runSolutionView returns before either goes away.
void showResults(Results& r) {
    LotSizingSession& s = *r.session;
    fr::SolutionView view;
    view.lastRow = r.periods() + kRowsBelowPeriods;
    view.drawRow = [&](fr::RowWriter& w, int row) { drawResultRow(r, w, row); };
    // The view's own argument is ignored; the cursor is kept in each case.
    view.setLayout = [&](bool) { setLotSizingLayout(s, true); };
    view.drawBackground = [&] {
        drawLotSizingScreen(s);
        fr::showSolutionFrame();
    };
    view.drawHeadings = [] { drawResultHeadings(); };
    view.drawNotes = [&] { drawResultNotes(r); };
    view.keyLine = "F9=Print";
    // The cursor's cell shows the row's label as the screen shows it.
    view.labelWidth = 9;
    // A named local, so that it lives until the view has returned.
    const fr::KeptGridPosition kept;
    fr::runSolutionView(view);
}

// With both scroll offsets at zero, the window row and column are also those of the grid.
void placeCursor(int row, int column) {
    xr::ModuleSessionState& st = S();
    st.topRowIndex = 0;
    st.leftColumnIndex = 0;
    st.currentRow = static_cast<float>(row);
    st.currentColumn = static_cast<float>(column);
}

} // namespace

// Solves from a table filled from the session's, then shows either a message or the results.
void runLotSizingProblem(LotSizingSession& s) {
    fr::showSolutionFrame();
    LotSizingTable table;
    table.assignFrom(s.table);
    Results r;
    r.session = &s;
    r.result =
        SolveLotSizing(table, s.periods(), static_cast<LotSizingMethod>(s.method), s.edition);
    // A message code ends the run without results and puts the cursor at the place the solver
    // names.
    if (r.result.messageCode != lot_message::None) {
        fr::messageBox(r.result.messageCode, std::string(LotSizingMessage(r.result.messageCode)));
        placeCursor(r.result.cursorRow, r.result.cursorColumn);
        return;
    }
    // A shortage is no refusal: it sounds the alert, and the results follow with the warning line.
    if (r.result.shortage) lib().PlayAlertSound();
    showResults(r);
}

// If 13 rows fit on the screen, 12 periods print as the screen itself and 20 as a report, one line
// per period. The production amounts are printed for a user-defined plan.
void printLotSizingData(LotSizingSession& s) {
    xr::ModuleSessionState& st = S();
    const int n = s.periods();
    if (st.rowsPerScreen >= n) {
        fr::printWholeScreen();
        return;
    }
    fr::printReport(st.firstDataRow, n, [&](fr::RowWriter& line, int i) {
        line.text(columnStart(0), xr::padded(s.rowLabels[static_cast<std::size_t>(i)], 9));
        line.number(columnStart(1), s.table(i, lot_cell::DemandColumn), kAmountPicture);
        if (s.userDefined())
            line.number(columnStart(2), s.table(i, lot_cell::ProductionColumn), kAmountPicture);
    });
}

} // namespace lot_sizing::screens
