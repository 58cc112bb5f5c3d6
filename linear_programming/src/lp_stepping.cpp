/*
 * Connects the running solver to the screen: it polls for Esc, reports progress, draws tableaus
 * and returns the user's reply to each step. showTableau is the entry for a step; it draws the
 * tableau unless a choice was just refused, then either waits for a key or lets studentChoice move
 * a highlight along row 0. Rows and columns are placed with the data screen's geometry, so that
 * layout must be set before a tableau is drawn.
 */
#include "lp_stepping.h"

#include <algorithm>

#include "elapsed_seconds.h"
#include "lp_data_screen.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "student_column_cursor.h"
#include "xrframe/data_grid.h"
#include "xrrunlib/print_requests.h"

namespace linear_programming::screens {

namespace fr = xr::frame;
using fr::lib;
using fr::S;

namespace {

void answersColours() {
    plat::color(S().colorAnswers, S().colorMenuBackground);
}
void instructionColours() {
    plat::color(S().colorInstructions, S().colorMenuBackground);
}

int tableauRow(int row) {
    return WindowRowToScreen(row);
}

// Row 0 is shown with its sign reversed, so a stored -3 appears as 3. studentChoice repaints
// through this function too, which keeps the highlighted figure equal to the drawn one.
void drawEntry(const SimplexTableau& t, int row, int column) {
    const double value = row == 0 ? -t(0, column) : t(row, column);
    plat::locate(tableauRow(row), ColumnStartOf(column));
    fr::formatNumber(ShownValue(value), "###.##", xr::numfmt::FittedToo);
}

void bottomLine(const std::string& text) {
    plat::color(S().colorInstructions, 0);
    printAt(S().screenLines, 1, padded(text, 80));
}

} // namespace

ScreenHooks::ScreenHooks(LpSession& session, double startSeconds)
    : s_(session), start_(startSeconds) {}

bool ScreenHooks::escapePressed() {
    return plat::pollKey() == plat::KeyEsc;
}

void ScreenHooks::progress(SimplexPhase phase, int iteration) {
    xr::ModuleSessionState& st = S();
    plat::color(15, st.colorFunctionKeyBar);
    printAt(st.screenLines - 1, 1, "Press <Esc> to stop");
    instructionColours();
    const int row = st.screenLines - 3;
    printAt(row, 40, "Phase " + std::to_string(static_cast<int>(phase)));
    printAt(row, 50, "Iteration" + plat::numberText(static_cast<float>(iteration)));
    // Both readings count from midnight, so a plain subtraction would fail across it: a start at
    // 86390 and a reading of 10 would give -86380.
    const double seconds = ElapsedSeconds(start_, plat::secondsSinceMidnight());
    printAt(row, 63, plat::formatUsing("######.##", seconds) + " seconds");
}

void ScreenHooks::drawTableau(const TableauStep& step) {
    xr::ModuleSessionState& st = S();
    const SimplexTableau& t = *step.tableau;
    const int k = t.rhsColumn();
    // Window row -1, just above the objective row, holds the variable names, so clearing starts
    // there.
    fr::clearRectangle(tableauRow(-1), 2, st.screenLines - 4, 79);
    answersColours();
    for (int j = 1; j <= k; ++j)
        printAt(tableauRow(-1), ColumnStartOf(j),
                rightAligned(xr::trimmed(t.name[static_cast<std::size_t>(j)]), 7));
    for (int i = 0; i <= t.rows(); ++i) {
        answersColours();
        // Row 0 is labelled with the objective sense; the other rows take the name of their basic
        // variable, found through t.basis. Both labels come to 10 characters.
        const std::string label =
            i == 0 ? padded(SenseTexts()[static_cast<std::size_t>(s_.sense())], 10)
                   : padded(t.name[static_cast<std::size_t>(t.basis[static_cast<std::size_t>(i)])],
                            8) +
                         "  ";
        printAt(tableauRow(i), ColumnStartOf(0), label);
        for (int j = 1; j <= k; ++j) drawEntry(t, i, j);
    }
    if (s_.printing == IterationPrinting::On) {
        std::string text = "Iteration " + std::to_string(step.iteration);
        i16 request = xr::print::IterationScreen, first = 8, last = st.screenLines;
        lib().PrintScreenLines(text, request, first, last);
    }
}

StepReply ScreenHooks::studentChoice(const TableauStep& step) {
    xr::ModuleSessionState& st = S();
    const SimplexTableau& t = *step.tableau;
    // No column is chosen here: whichever key is pressed, the reply carries column 0.
    if (step.phaseOneOver) {
        bottomLine("Phase I has ended. Press any key to begin phase 2");
        lib().PlayAlertSound();
        fr::waitKey();
        return {StepAnswer::Escape, 0};
    }
    if (step.choiceRefused) lib().PlayAlertSound();
    instructionColours();
    printAt(st.screenLines - 3, 2,
            padded(step.currentIsOptimal ? "Current solution is optimal" : "", 78));
    bottomLine("Press <Enter> after selecting entering variable; <Esc> = stop iterating");
    // A suggested column below 1 means there is none, and the highlight starts at the first column
    // open to the student.
    i16 column = step.suggestedColumn >= 1 ? step.suggestedColumn : FirstStudentColumn(t);
    for (;;) {
        // The entry is painted in input colours while waiting and repainted in answer colours
        // before the key is acted on, so no highlight stays behind when the column changes or the
        // loop returns.
        plat::color(st.colorInputForeground, st.colorInputBackground);
        drawEntry(t, 0, column);
        const std::string key = fr::waitKey();
        answersColours();
        drawEntry(t, 0, column);
        if (key == plat::KeyEnter) return {StepAnswer::Column, column};
        if (key == plat::KeyEsc) return {StepAnswer::Escape, 0};
        if (key == plat::extendedKey(plat::scan::Right))
            column = NextStudentColumn(t, column);
        else if (key == plat::extendedKey(plat::scan::Left))
            column = PreviousStudentColumn(t, column);
        else if (key == plat::extendedKey(plat::scan::Home) ||
                 key == plat::extendedKey(plat::scan::ShiftTab))
            column = FirstStudentColumn(t);
        else if (key == plat::extendedKey(plat::scan::End) || key == plat::KeyTab)
            column = LastStudentColumn(t);
        else
            lib().PlayAlertSound();
    }
}

StepReply ScreenHooks::showTableau(const TableauStep& step) {
    // After a refused choice the tableau is still on screen; skipping the redraw also avoids
    // printing the same iteration twice.
    if (!step.choiceRefused) drawTableau(step);
    if (step.studentMode) return studentChoice(step);
    bottomLine(S().cellPrompt[0]);
    const std::string key = fr::waitKey();
    return key == plat::KeyEsc ? StepReply{StepAnswer::Escape, 0} : StepReply{};
}

} // namespace linear_programming::screens
