// Run: the plan, the plan grid with its totals and costs, the summary table, and the
// listings of the data and of the plan.
#include "planning/aggregate_session.h"
#include "platform/screen.h"
#include "xrframe/row_writer.h"
#include "xrframe/solution_view.h"
#include "xrrunlib/codes.h"

namespace aggregate::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

constexpr const char* kQuantityPicture = "#####";
constexpr const char* kUnitsPicture = "######";
constexpr const char* kCostPicture = "###.##";
constexpr const char* kMoneyPicture = "$$########.##";
constexpr const char* kSummaryUnitsPicture = "#########";
// The progress line of a listing counts the screen's head: six rows above period 1.
constexpr int kListingHeadRows = 6;

struct Solution {
    AggregateSession* session = nullptr;
    AggregatePlanResult plan;
};

void drawLabel(fr::RowWriter& w, const std::string& label) {
    w.text(columnStartOf(0), padded(label, 4));
}

void drawInputs(fr::RowWriter& w, const AggregateSession& s, int row) {
    for (int c = column::Demand; c <= column::Subcontract; ++c)
        w.number(columnStartOf(c), s.table(row, c), kQuantityPicture);
}

// Answer row `row`: the periods 1..n, "TOTL", the costs and the total cost.
void drawPlanRow(const Solution& sol, fr::RowWriter& w, int row) {
    const AggregateSession& s = *sol.session;
    const PlanTable& plan = sol.plan.plan;
    const int n = s.periods();
    if (row >= 1 && row <= n + 1) {
        drawLabel(w, row <= n ? s.rowLabels[row] : std::string("TOTL"));
        drawInputs(w, s, row);
        for (int k = plan_column::First; k <= plan_column::Last; ++k)
            w.number(columnStartOf(k), plan(row, k), kUnitsPicture);
        return;
    }
    if (row == n + 2) {
        w.text(columnStartOf(column::RegularTime), "SUBTOTAL COSTS->");
        for (int k = plan_column::First; k <= plan_column::Last; ++k)
            w.number(columnStartOf(k), plan(row, k), kUnitsPicture);
        return;
    }
    if (row == n + 3) {
        w.text(columnStartOf(column::RegularTime), "TOTAL COST =");
        w.number(columnStartOf(column::RegularTime) + 12, sol.plan.totalCost, kMoneyPicture);
    }
}

void drawUnitsHeading() {
    plat::color(S().colorMainText, S().colorMenuBackground);
    printAt(windowRowToScreen(grid_row::Headings), columnStartOf(column::HoldingCost), "U N I T S");
}

void drawSummary(const Solution& sol) {
    xr::ModuleSessionState& st = S();
    const PlanTable& plan = sol.plan.plan;
    const int n = sol.session->periods();
    fr::clearRectangle(st.firstDataRow - 5, 2, st.boxRowOffset + 22, 79);
    const int top = st.dataBoxTopRow;
    plat::color(st.colorAnswers, st.colorMenuBackground);
    printAt(top + 1, 30, "SUMMARY TABLE");
    printAt(top + 3, 3, "TYPE       UNITS          COST");
    printAt(top + 3, 41, "Total cost = ");
    numberAt(top + 3, 54, sol.plan.totalCost, kMoneyPicture);
    for (int k = plan_column::First; k <= plan_column::Last; ++k) {
        const int row = top + 5 + 2 * (k - plan_column::First);
        printAt(row, 3, sol.session->columnLabels[k]);
        numberAt(row, 10, plan(n + 1, k), kSummaryUnitsPicture);
        numberAt(row, 20, plan(n + 2, k), kMoneyPicture);
    }
}

void showSummary(const Solution& sol) {
    do {
        drawSummary(sol);
    } while (fr::solutionFooter("") == xr::screen::PrintHalted);
}

void showPlan(Solution& sol) {
    AggregateSession& s = *sol.session;
    const int n = s.periods();
    fr::SolutionView view;
    view.lastRow = n + 3;
    view.drawRow = [&](fr::RowWriter& w, int row) { drawPlanRow(sol, w, row); };
    // Footer when every row fits, the message line's row included; scrolling answers keep
    // the cursor on a label cell, whose edits empty that row, so they stop above it.
    const bool scrolls = n + 3 > planRowsWithFooter();
    view.setLayout = [&, scrolls](bool) {
        setDataLayout(s, true);
        if (!scrolls) S().rowsPerScreen = static_cast<i16>(planRowsWithFooter());
    };
    view.drawBackground = [&] {
        drawDataScreen(s);
        fr::showSolutionFrame();
    };
    view.drawHeadings = [] { drawUnitsHeading(); };
    view.keyLine = "F3=Summary" + std::string(13, ' ') + "F9=Print";
    view.offered = [](char letter) { return letter == 'S'; };
    // The label cell shows the text the row drew there, left-aligned as it stands.
    view.labelWidth = 4;
    char choice = 0;
    {
        const fr::KeptGridPosition kept;
        choice = fr::runSolutionView(view);
        if (choice == 'S') showSummary(sol);
    }
    // Esc on scrolled answers comes back to the data screen at period 1.
    if (scrolls && choice == 0) {
        S().topRowIndex = 0;
        S().currentRow = 1;
    }
}

} // namespace

void runAggregatePlan(AggregateSession& s) {
    fr::showSolutionFrame();
    AggregateProblemTable t;
    t.assignFrom(s.table);
    Solution sol;
    sol.session = &s;
    sol.plan = ComputeAggregatePlan(t, s.periods(), s.method, s.treatment);
    t.copyTo(s.table);
    if (sol.plan.messageCode != plan_message::None) {
        const auto lines = PlanMessageLines(sol.plan.messageCode);
        fr::messageBox(sol.plan.messageCode, std::string(lines[0]), std::string(lines[1]));
        // The box asks for a regular-time capacity: the cursor goes to the top of that column.
        S().topRowIndex = 0;
        S().currentRow = grid_row::TopValues;
        S().currentColumn = column::RegularTime;
        return;
    }
    showPlan(sol);
}

void printDataScreen(AggregateSession& s) {
    xr::ModuleSessionState& st = S();
    const int n = s.periods();
    // A failed or halted job has shown its message; the caller draws the screen again.
    if (st.rowsPerScreen >= n) {
        fr::printWholeScreen();
        return;
    }
    fr::printReport(
        st.firstDataRow, n,
        [&](fr::RowWriter& w, int p) {
            drawLabel(w, s.rowLabels[p]);
            drawInputs(w, s, p);
            for (int c = column::RegularTimeCost; c <= column::Last; ++c)
                w.number(columnStartOf(c), s.table(p, c), kCostPicture);
        },
        kListingHeadRows);
}

} // namespace aggregate::screens
