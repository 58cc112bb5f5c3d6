/*
 * Draws the tableau of an iteration, waits on it for the user's answer, and prints the iteration
 * as a report. The run is const throughout: the answer goes back as a TableauChoice, with a
 * student's cell in `entering`, and the caller does the pivot. Grid positions count from 1 and the
 * run's cells from 0, hence the i - 1 and j - 1. DrawTableau must come before StudentChoice, which
 * repaints single cells of the tableau already on the screen.
 */
#include "transport_tableau.h"

#include <string>

#include "platform/keyboard.h"
#include "transport_data_screen.h"
#include "transport_grid_cells.h"
#include "xrframe/row_writer.h"

namespace transportation::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

// The edition that does without u and v on the tableau.
constexpr xr::i16 kEditionWithoutDuals = 2;

void lastRowText(const std::string& text) {
    plat::color(S().colorInstructions, 0);
    // The padding wipes the rest of a longer message left in this row.
    printAt(S().screenLines, 1, padded(text, 79));
}

void drawCellValue(const TransportationRun& run, int i, int j, int row, int column,
                   bool highlighted) {
    fr::RowWriter w(row);
    const BalancedProblem& b = run.problem();
    // The highlight is set first and the branches below set their own colour only without it, so
    // the same call with `highlighted` false restores the cell.
    if (highlighted) plat::color(0, S().colorInputBackground);
    if (run.occupied(i - 1, j - 1)) {
        if (!highlighted) AnswersColours();
        w.number(column, run.allocation()(i - 1, j - 1), "#######");
    } else {
        if (!highlighted) LabelColours();
        w.number(column, b.senseFactor * run.index(i - 1, j - 1), "+######");
    }
}

} // namespace

void DrawTableau(TransportSession& s, const TransportationRun& run) {
    const BalancedProblem& b = run.problem();
    S().topRowIndex = 0;
    S().leftColumnIndex = 0;
    DrawDataScreen(s);
    plat::color(0, S().colorDataLabel);
    printAt(1, 65, "   Solution    ");
    // The supply column and demand row give way to the balanced problem's lines.
    for (int i = 1; i <= LastBalancedGridRow(s, b) + 1; ++i) {
        // The loop goes one row past the last grid line because the (Vj) row can stand there: 3
        // sources and a dummy row make 4 balanced rows, which puts (Vj) on row 5.
        plat::color(S().colorMainText, S().colorMenuBackground);
        printAt(BalancedRowScreen(i), 2, std::string(78, ' '));
    }
    DrawBalancedNames(s, b);
    DrawBalancedCells(b, [&](int i, int j, int row, int column) {
        drawCellValue(run, i, j, row, column, false);
    });
    if (s.edition != kEditionWithoutDuals) {
        plat::color(S().colorMainText, S().colorMenuBackground);
        // The (Ui) values stand in the column just after the last balanced one and the (Vj) values
        // in the row just below, so both move along when a dummy line is added.
        printAt(WindowRowToScreen(0), ColumnStartOf(b.columns + 1), "    (Ui)");
        printAt(BalancedRowScreen(b.rows + 1), ColumnStartOf(0), "(Vj)   ");
        AnswersColours();
        for (int i = 1; i <= b.rows; ++i)
            fr::RowWriter(BalancedRowScreen(i))
                .number(ColumnStartOf(b.columns + 1), run.u(i - 1), "+######");
        for (int j = 1; j <= b.columns; ++j)
            fr::RowWriter(BalancedRowScreen(b.rows + 1))
                .number(ColumnStartOf(j), run.v(j - 1), "+######");
    }
    // Two rows below the (Vj) row, and in the same place when the edition leaves that row out.
    const int totalRow = BalancedRowScreen(b.rows + 1) + 2;
    AnswersColours();
    printAt(totalRow, 2, std::string(78, ' '));
    const std::string text = s.maximize() ? "The total profit is " : "The total cost is ";
    fr::RowWriter w(totalRow);
    w.text(2, text);
    w.number(2 + static_cast<int>(text.size()), run.total(), "$$########,");
    w.text(2 + static_cast<int>(text.size()) + 13,
           run.optimal() ? " and is optimal" : "               ");
}

// Never answers ShowResults: after Iterate the caller tests for the optimum itself. F9 prints the
// screen and waits again.
TableauChoice ComputerWait() {
    for (;;) {
        lastRowText("Press any key to iterate or ESC to stop");
        const std::string key = plat::waitKey();
        if (key == plat::KeyEsc) return TableauChoice::Stop;
        if (key == plat::extendedKey(plat::scan::F9)) {
            fr::printWholeScreen();
            continue;
        }
        return TableauChoice::Iterate;
    }
}

TableauChoice StudentChoice(const TransportationRun& run, Cell& entering) {
    const BalancedProblem& b = run.problem();
    int i = 1;
    int j = 1;
    for (;;) {
        lastRowText("Use arrow keys to point to entering cell - then press <Enter> key");
        drawCellValue(run, i, j, BalancedRowScreen(i), ColumnStartOf(j), true);
        const std::string key = plat::waitKey();
        // The highlight is taken off as soon as a key arrives, so a move leaves no trace behind
        // and F9 prints the tableau without it.
        drawCellValue(run, i, j, BalancedRowScreen(i), ColumnStartOf(j), false);
        using namespace plat::scan;
        const auto is = [&](int scan) { return key == plat::extendedKey(scan); };
        if (key == plat::KeyEsc) return TableauChoice::Stop;
        // The arrows wrap around: with 4 rows, Up from row 1 goes to row 4 and Down from row 4 to
        // row 1.
        if (is(Up))
            i = i == 1 ? b.rows : i - 1;
        else if (is(Down))
            i = i == b.rows ? 1 : i + 1;
        else if (is(Left))
            j = j == 1 ? b.columns : j - 1;
        else if (is(Right))
            j = j == b.columns ? 1 : j + 1;
        else if (is(Home))
            i = j = 1;
        else if (is(End)) {
            i = b.rows;
            j = b.columns;
        } else if (is(PgUp))
            i = 1;
        else if (is(PgDn))
            i = b.rows;
        else if (key == plat::KeyTab)
            j = b.columns;
        else if (is(ShiftTab))
            j = 1;
        else if (is(F9))
            fr::printWholeScreen();
        else if (is(F10) && run.optimal())
            return TableauChoice::ShowResults;
        else if (key == plat::KeyEnter) {
            // An occupied cell is already part of the solution and cannot enter it. An empty cell
            // is accepted whatever its index, so the student may also pick one that does not
            // improve the total.
            if (run.occupied(i - 1, j - 1)) {
                lastRowText("The cell you have chosen is not empty");
                fr::beep();
                // Holds the message until a key is pressed, as the next turn of the loop writes
                // the prompt over it.
                plat::waitKey();
                continue;
            }
            entering = {i - 1, j - 1};
            return TableauChoice::Iterate;
        } else {
            // F10 before the optimum ends up here too and only beeps.
            fr::beep();
        }
    }
}

bool PrintIteration(const TransportSession& s, const TransportationRun& run) {
    const BalancedProblem& b = run.problem();
    // Lines: "Iteration", the allocation table (a heading and a row each), the total, an
    // empty line, the indices table.
    const int tableLines = b.rows + 1;
    const int lineCount = 1 + tableLines + 2 + tableLines + 1;
    auto names = [&](fr::RowWriter& w) {
        w.text(1, std::string(10, ' '));
        for (int j = 1; j <= b.columns; ++j)
            w.text(1 + 10 * j, padded(xr::trimmed(BalancedColumnName(s, b, j)), 10));
    };
    return fr::printReport(0, lineCount, [&](fr::RowWriter& w, int line) {
        if (line == 1) {
            w.text(1, "Iteration" + plat::numberText(static_cast<float>(run.iteration())));
            return;
        }
        int k = line - 2;
        if (k == 0) return names(w);
        if (k <= b.rows) {
            w.text(1, padded(BalancedRowName(s, b, k), 10));
            for (int j = 1; j <= b.columns; ++j)
                if (run.occupied(k - 1, j - 1))
                    w.number(1 + 10 * j, run.allocation()(k - 1, j - 1), "#######");
            return;
        }
        k -= tableLines;
        if (k == 0) {
            w.text(1, "The total cost is ");
            w.number(19, run.total(), "$$########,");
            return;
        }
        if (k == 1) return;
        k -= 2;
        if (k == 0) return names(w);
        // Complements the first table: a cell has its amount there or its index here, never both.
        if (k <= b.rows) {
            w.text(1, padded(BalancedRowName(s, b, k), 10));
            for (int j = 1; j <= b.columns; ++j)
                if (!run.occupied(k - 1, j - 1))
                    w.number(1 + 10 * j, b.senseFactor * run.index(k - 1, j - 1), "+######");
        }
    });
}

} // namespace transportation::screens
