// Run: the problem of the table balanced, the starting solution and the iterations to the
// optimum, then the results. Esc at any wait goes back to the data screen with the problem
// as it was: the run works on copies and never writes into the table.
#include "transport_run.h"

#include "assignment.h"
#include "platform/clock.h"
#include "transport_data_screen.h"
#include "transport_results.h"
#include "transport_tableau.h"
#include "xrframe/row_writer.h"
#include "xrframe/solution_view.h"

namespace transportation::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

// Message box of a run that reached the iteration limit.
constexpr i16 kIterationLimitBox = -20;

void noteLine(const std::string& text) {
    plat::color(S().colorInstructions, S().colorMenuBackground);
    printAt(S().screenLines - 3, 2, text);
}

void showStartSeconds(double start) {
    plat::color(S().colorInstructions, 0);
    const float seconds = static_cast<float>(plat::secondsSinceMidnight() - start);
    printAt(S().screenLines, 40, plat::formatUsing("####.##", seconds) + " seconds");
}

// The run's notes on the solution frame: the dummy line, a contrary choice of options.
void showNotes(const BalancedProblem& b, const RunFlags& flags) {
    // The notes share one row, so a contrary choice of options replaces the dummy note.
    if (b.dummy == DummyLine::Column) noteLine("NOTE:Dummy column has been added");
    if (b.dummy == DummyLine::Row) noteLine("NOTE:Dummy row has been added");
    if (flags.contraryNote) {
        noteLine("No STEPS and Student are contrary");
        fr::beep();
    }
}

} // namespace

bool PrintProblemTable(TransportSession& s) {
    // An assignment has neither supply column nor demand row to print; a transportation table has
    // one line more each way.
    const int columns = s.assignment ? s.n : s.n + 1;
    const int rows = s.assignment ? s.m : s.m + 1;
    struct Line {
        int block; // first column of the block, 0 for an empty line
        int row;   // 0 heading, 1.. a row of the table
    };
    std::vector<Line> lines;
    // Seven columns of 10 characters fit beside the 10 of the names. With 9 destinations and the
    // supply column there are 10 columns: one block holds 1 to 7, the next 8 to 10. The lines are
    // listed beforehand because printReport takes their count and then asks for them by number,
    // from 1.
    for (int first = 1; first <= columns; first += 7) {
        lines.push_back({first, 0});
        for (int i = 1; i <= rows; ++i) lines.push_back({first, i});
        lines.push_back({0, 0});
        lines.push_back({0, 0});
    }
    const bool done = fr::printReport(
        S().firstDataRow - 1, static_cast<int>(lines.size()),
        [&](fr::RowWriter& w, int k) {
            const Line& line = lines[k - 1];
            if (line.block == 0) return;
            const int last = std::min(columns, line.block + 6);
            if (line.row == 0) {
                w.text(1, padded(SenseText(s.sense), 10));
                for (int j = line.block; j <= last; ++j)
                    w.text(1 + 10 * (j - line.block + 1), padded(s.columnLabels[j], 10));
                return;
            }
            const int i = line.row;
            w.text(1, padded(s.rowLabels[i], 10));
            for (int j = line.block; j <= last; ++j) {
                // The corner where the demand row meets the supply column is left blank.
                if (i == s.m + 1 && j == s.n + 1) continue;
                const bool amount = i == s.m + 1 || j == s.n + 1;
                w.number(1 + 10 * (j - line.block + 1), s.table(i, j),
                         amount ? "########" : "#####.##");
            }
        },
        6);
    // Done after a halted printout too, so the Print command ends on the data screen. A run that
    // goes on has to bring back its own frame and notes.
    DrawDataScreen(s);
    return done;
}

void RunTransportProblem(TransportSession& s) {
    // Must live until the function ends: the tableau and results move the window to the top left,
    // and the data screen's position is restored on each way out.
    const fr::KeptGridPosition kept;
    fr::showSolutionFrame();
    const double start = plat::secondsSinceMidnight();
    TransportProblem problem = s.problem();
    if (s.assignment) problem = AsAssignment(problem);
    const BalancedProblem balanced = Balance(problem);
    // The balanced sizes are passed, so a dummy line counts when the flags are worked out.
    const RunFlags flags =
        ComputeRunFlags(s.options, balanced.rows, balanced.columns, RowsPerScreen());
    showNotes(balanced, flags);
    if (flags.printing && !PrintProblemTable(s)) return;
    if (flags.printing) {
        fr::showSolutionFrame();
        showNotes(balanced, flags);
    }
    const StartingMethod method = s.options.startingMethod;
    showStartSeconds(start);
    TransportationRun run(balanced, method);
    showStartSeconds(start);
    for (;;) {
        // Tested before a new iteration begins; at the limit the run ends without result screens,
        // since the solution reached is not known to be optimal.
        if (run.iteration() >= kIterationLimit) {
            fr::messageBox(kIterationLimitBox, "The iteration limit was reached before the",
                           "optimum: the problem is left as it was");
            return;
        }
        ShowComputingLine(flags.stepping);
        if (!flags.stepping)
            ShowProgress(start, balanced.rows + balanced.columns - 2, run.iteration() + 1);
        if (EscWaiting()) return;
        // Raises the iteration number, which is why ShowProgress above adds one and PrintIteration
        // below does not. The tableau and the printout show the state it leaves, so it has to run
        // before both.
        run.beginIteration();
        if (flags.printing && !PrintIteration(s, run)) return;
        Cell entering{};
        if (flags.stepping) {
            DrawTableau(s, run);
            // The tableau is shown and answered before the test for the optimum, so the user also
            // sees the optimal one.
            const TableauChoice choice =
                flags.student ? StudentChoice(run, entering) : ComputerWait();
            if (choice == TableauChoice::Stop) return;
            // Comes from F10 in StudentChoice, which accepts it only at the optimum. A student's
            // run has no other way to the results, as the optimum is not announced by leaving the
            // loop.
            if (choice == TableauChoice::ShowResults) break;
            if (!flags.student) {
                if (run.optimal()) break;
                // The choice is dereferenced without a check, so the test of optimal() must stay
                // ahead of it.
                entering = *run.computerChoice();
            }
        } else {
            if (run.optimal()) break;
            entering = *run.computerChoice();
        }
        run.pivot(entering);
    }
    // The way the results ended makes no difference here, as both ends lead back to the data
    // screen.
    ShowResults(s, run, method, flags.contraryNote);
}

} // namespace transportation::screens
