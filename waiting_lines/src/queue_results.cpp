/*
 * Solves the problem on the form and shows the answers beside it until the user leaves.
 * RunQueueProblem hands the session's table to the arithmetic; a failed check ends in a message
 * box with the cursor moved, while a passed one writes the table back and opens a ResultsScreen.
 * That screen draws the answers, then loops on the footer's keys for converted times or the
 * probability table. Screen rows come from the state block shared with the form, so the form's
 * layout must have been set before a run.
 */
#include "queue_results.h"

#include "queue_form.h"
#include "queue_texts.h"
#include "queueing_run.h"
#include "result_views.h"
#include "xrframe/data_grid.h"

namespace waiting_lines::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

constexpr const char* kResultPicture = "###.####";
constexpr const char* kCostPicture = "$$######.##";
constexpr const char* kConvertedTimePicture = "#####.##";
// The cost and the waiting probability of the finite population stand three columns left.
constexpr int kShiftedLeft = 3;
constexpr int kLabelColumn = kColumnStarts[3];
constexpr int kValueColumn = kColumnStarts[4];
constexpr int kRightmostColumn = 79;
// Letters the footer's answer is compared with: M for the Multiply entry of the key line, D for
// the Display entry.
constexpr char kTimeKey = 'M';
constexpr char kTableKey = 'D';

void answerColours() {
    plat::color(S().colorAnswers, S().colorMenuBackground);
}

// Picks the models that have the two extra results, the effective arrival rate and the chance of a
// full system or a wait.
bool finite(QueueingModel model) {
    return IsFiniteQueue(model) || IsFinitePopulation(model);
}

// Shows one set of results. It keeps references to the session and the results, so both must
// outlive it; the labels are its own copy, and factor_ remembers how far the time key has stepped.
class ResultsScreen {
  public:
    ResultsScreen(QueueSession& session, const QueueingResults& results)
        : s_(session), r_(results), labels_(ResultLabels(session.modelNumber, session.edition)) {}

    // The key loop; returns when the user goes back to the form.
    void show() {
        drawResults();
        for (;;) {
            const std::string key = fr::solutionFooter(ResultsKeyLine(s_.model()));
            if (key == xr::screen::PrintHalted) {
                redraw();
            } else if (key.size() == 1 && key[0] == kTimeKey) {
                // Stepped before drawing, so the first press already shows the factor that follows
                // kFirstTimeFactor.
                factor_ = NextTimeFactor(factor_);
                drawConvertedTimes();
            } else if (key.size() == 1 && key[0] == kTableKey && HasProbabilities(s_.model())) {
                // The table takes the place of the results, and leaving it leaves the whole
                // results view.
                showProbabilityTable();
                return;
            } else {
                // Other answers end the view, and so does D for a model without probabilities.
                return;
            }
        }
    }

  private:
    // After a print that failed: its message covered the screen.
    void redraw() {
        redrawFrames();
        drawResults();
        // factor_ survives the redraw, so converted times return with the factor last shown and
        // the next press goes on from there.
        if (factor_ != kFirstTimeFactor) drawConvertedTimes();
    }

    // The form, and the solution frame's label over it.
    void redrawFrames() {
        // Drawn first because the solution frame's label lies over the form.
        DrawForm(s_);
        fr::showSolutionFrame();
    }

    void drawValue(int row, float value) {
        numberAt(ScreenRowOf(row), kValueColumn, value, kResultPicture);
    }

    void drawResults() {
        answerColours();
        const QueueingModel model = s_.model();
        // Must stay in the order of the result rows from Utilization to SystemTime, because the
        // loop finds a value by its distance from the first row: row 3, the queue length, takes
        // values[1].
        const float values[] = {r_.utilization, r_.queueLength, r_.systemLength, r_.queueTime,
                                r_.systemTime};
        for (int row = result_row::Utilization; row <= result_row::SystemTime; ++row) {
            printAt(ScreenRowOf(row), kLabelColumn, labels_[row]);
            drawValue(row, values[row - result_row::Utilization]);
        }
        if (HasCosts(s_.modelNumber)) {
            const int screenRow = ScreenRowOf(result_row::Cost);
            printAt(screenRow, kLabelColumn, labels_[result_row::Cost]);
            // The cost picture is 11 characters wide against 8 for the other results. Starting at
            // column 65 instead of 68 lets both end at column 75.
            plat::locate(screenRow, kValueColumn - kShiftedLeft);
            fr::formatNumber(r_.cost, kCostPicture, xr::numfmt::Fixed);
        }
        if (finite(model)) {
            printAt(ScreenRowOf(result_row::EffectiveArrival), kLabelColumn,
                    labels_[result_row::EffectiveArrival]);
            drawValue(result_row::EffectiveArrival, r_.effectiveArrival);
            // The finite population's label has 35 characters. From column 35 it would run to 69,
            // over the value at 68; from column 32 it ends at 66.
            const int labelColumn =
                IsFinitePopulation(model) ? kLabelColumn - kShiftedLeft : kLabelColumn;
            printAt(ScreenRowOf(result_row::FullOrWaitChance), labelColumn,
                    labels_[result_row::FullOrWaitChance]);
            drawValue(result_row::FullOrWaitChance, r_.fullOrWaitChance);
        }
    }

    // Below Wq and W: "Answer * " and the factor, and the time multiplied by it.
    void drawConvertedTimes() {
        answerColours();
        const struct {
            int row;
            float time;
        } times[] = {{result_row::QueueTime, r_.queueTime},
                     {result_row::SystemTime, r_.systemTime}};
        for (const auto& t : times) {
            // Form and result rows are two screen lines apart, so the line below each time is
            // free.
            const int screenRow = ScreenRowOf(t.row) + 1;
            const int column = kLabelColumn + 5;
            const std::string text = "Answer * " + plainNumber(factor_);
            // Padding from column 40 to 79 wipes the previous factor and its number, so this must
            // come before the new number is printed.
            printAt(screenRow, column,
                    padded(text, static_cast<std::size_t>(kRightmostColumn - column + 1)));
            // Multiplies the original time on each press, so factors do not pile up: 0.25 with
            // factor 60 shows 15.00.
            numberAt(screenRow, kValueColumn, t.time * factor_, kConvertedTimePicture);
        }
    }

    void drawProbabilityTable() {
        answerColours();
        // The table's rows are cleared from its first column on; the finite population's
        // waiting-chance label starts left of it, so its first letters go here.
        if (IsFinitePopulation(s_.model()))
            printAt(ScreenRowOf(result_row::FullOrWaitChance), kLabelColumn - kShiftedLeft,
                    std::string(kShiftedLeft, ' '));
        const int top = S().firstDataRow + 2;
        // Columns 35, 46, 60 and 72.
        const int c0 = kLabelColumn, c1 = c0 + 11, c2 = c0 + 25, c3 = c0 + 37;
        printAt(top, c0, "Number in");
        printAt(top, c1, "Probability");
        printAt(top, c2, "Cumulative");
        printAt(top, c3, "Decum");
        printAt(top + 1, c0, "system, k");
        printAt(top + 1, c1, "P(n=k)  ");
        // Character F3 is the less-or-equal sign in DOS code page 437. The escape stops before k,
        // which is not a hex digit.
        printAt(top + 1, c2, "P(n\xF3k)  ");
        printAt(top + 1, c3, "P(n>k)  ");
        const std::vector<ProbabilityRow> rows = ProbabilityTable(r_);
        for (int k = 0; k <= kProbabilityTableLastRow; ++k) {
            const int screenRow = top + 2 + k;
            // Blanks columns 35 to 78 before the test for a missing row, so that a table with
            // fewer rows still clears the results that stood there.
            printAt(screenRow, c0, std::string(78 - c0 + 1, ' '));
            if (k >= static_cast<int>(rows.size())) continue;
            const ProbabilityRow& row = rows[static_cast<std::size_t>(k)];
            numberAt(screenRow, c0 + 2, static_cast<float>(row.k), "##");
            numberAt(screenRow, c0 + 12, row.probability, ".####");
            numberAt(screenRow, c0 + 26, row.cumulative, "#.####");
            numberAt(screenRow, c0 + 36, row.decumulative, "#.####");
        }
    }

    void showProbabilityTable() {
        drawProbabilityTable();
        // A halted print spoils the screen, so frames and table are drawn again and the footer
        // asks once more; another answer ends the loop.
        while (fr::solutionFooter("") == xr::screen::PrintHalted) {
            redrawFrames();
            drawProbabilityTable();
        }
    }

    QueueSession& s_;
    const QueueingResults& r_;
    xr::TextArray labels_;
    float factor_ = kFirstTimeFactor;
};

// The window's top and left indexes are kept with the cursor, because its row and column count
// from them.
struct SavedCursor {
    float row, column;
    i16 top, left;
};

SavedCursor saveCursor() {
    const xr::ModuleSessionState& st = S();
    return {st.currentRow, st.currentColumn, st.topRowIndex, st.leftColumnIndex};
}

void restoreCursor(const SavedCursor& c) {
    xr::ModuleSessionState& st = S();
    st.currentRow = c.row;
    st.currentColumn = c.column;
    st.topRowIndex = c.top;
    st.leftColumnIndex = c.left;
}

} // namespace

// show() tests HasProbabilities as well, so the F2 text and the key it announces go together.
std::string ResultsKeyLine(QueueingModel model) {
    std::string line = "F1=Multiply wait and sys times by 60";
    if (HasProbabilities(model)) line += "  F2=Display Probabilities";
    return line;
}

void RunQueueProblem(QueueSession& s) {
    // Taken before the results are shown, and put back only after a passed run.
    const SavedCursor cursor = saveCursor();
    fr::showSolutionFrame();
    QueueingProblemTable problem;
    problem.assignFrom(s.table);
    const QueueingRun run = RunQueueingModel(problem, s.modelNumber);
    // On failure the session's table has not been written, so the user's entries stand as typed.
    if (!run.check.passed()) {
        const CheckMessage message = CheckMessageOf(run.check.code, s.model());
        fr::messageBox(run.check.code, std::string(message.firstLine),
                       std::string(message.secondLine));
        xr::ModuleSessionState& st = S();
        // With both indexes at zero the window row equals the form row, so cursorRow can be used
        // as it is.
        st.topRowIndex = 0;
        st.leftColumnIndex = 0;
        st.currentRow = static_cast<float>(run.check.cursorRow);
        st.currentColumn = 1;
        return;
    }
    // Done before the results appear, because a redraw of the form reads its values from the
    // session's table.
    problem.copyTo(s.table);
    ResultsScreen screen(s, run.results);
    screen.show();
    restoreCursor(cursor);
}

} // namespace waiting_lines::screens
