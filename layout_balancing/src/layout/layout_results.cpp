// Run of the process layout: the FIXROOM checks, the exchange search with its progress
// lines, and the room of each department with the total movement.
#include <string>

#include "layout_session.h"
#include "platform/numbers.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/solution_view.h"
#include "xrrunlib/screen_text.h"

namespace layout_balancing::layout::screens {

namespace fr = xr::frame;
using fr::S;
using xr::printAt;

namespace {

constexpr const char* kAlternatives = "NOTE:Alternative solutions exist";

// Called by the search through the observer to show its progress. Entry 0 of roomOf is not a
// department, so the list starts at 1.
void showPass(int iteration, const std::vector<int>& roomOf) {
    xr::ModuleSessionState& st = S();
    plat::color(st.colorInstructions, 0);
    printAt(st.screenLines, 40,
            "Iteration " + plat::formatUsing("####", static_cast<float>(iteration)));
    plat::color(st.colorAnswers, st.colorMenuBackground);
    std::string rooms = "Room assignments";
    for (std::size_t d = 1; d < roomOf.size(); ++d)
        rooms += xr::plainNumber(static_cast<float>(roomOf[d]));
    // The padding to 78 characters wipes a longer earlier line. showAnswers later prints the total
    // on this same row.
    printAt(st.screenLines - 3, 2, xr::padded(rooms, 78));
}

void showDepartment(int department) {
    xr::ModuleSessionState& st = S();
    plat::color(st.colorInstructions, 0);
    printAt(st.screenLines, 60, "Room " + plat::formatUsing("##", static_cast<float>(department)));
}

void showAnswers(LayoutSession& s, const LayoutResult& result) {
    xr::ModuleSessionState& st = S();
    const int n = s.departments();
    plat::color(st.colorAnswers, st.colorMenuBackground);
    // Above kLargeLayout departments the data area is cleared and the answers get a fixed column.
    // Otherwise they start at the FIXROOM column, to the right of the matrix values: position 42
    // for 4 departments.
    if (n > kLargeLayout) fr::clearRectangle(st.firstDataRow, 2, 22, 79);
    const int x = n > kLargeLayout ? 58 : layoutColumnStart(n + 1);
    printAt(st.firstDataRow, x, "Department");
    printAt(st.firstDataRow, x + 10, " in Room ");
    for (int d = 1; d <= n; ++d) {
        const int row = st.firstDataRow + d;
        printAt(row, x, s.rowLabels[static_cast<std::size_t>(d)] + " in ");
        // The result gives room numbers, and the column labels turn them into the names the user
        // entered.
        const int room = result.roomOf[static_cast<std::size_t>(d)];
        printAt(row, x + 12, xr::rightAligned(s.columnLabels[static_cast<std::size_t>(room)], 6));
    }
    std::string total =
        "The total movement is " + plat::numberText(static_cast<float>(result.totalMovement));
    if (result.alternativeSolutions) total += std::string(10, ' ') + kAlternatives;
    printAt(st.screenLines - 3, 2, xr::padded(total, 78));
}

} // namespace

void runProcessLayout(LayoutSession& s) {
    xr::ModuleSessionState& st = S();
    const int n = s.departments();
    fr::showSolutionFrame();
    const LayoutProblem problem = s.problem();
    LayoutSearchObserver observer;
    observer.onPass = showPass;
    observer.onDepartment = showDepartment;
    const LayoutResult result = SolveProcessLayout(problem, st.chosenModuleId, observer);
    // A FIXROOM entry was refused: there is no layout to show, so after the message the cursor is
    // put on the FIXROOM cell of the department concerned.
    if (result.messageCode != 0) {
        const auto lines = FixRoomMessageLines(result.fixedRooms, problem);
        fr::messageBox(result.messageCode, lines[0], lines[1]);
        st.topRowIndex = 0;
        st.currentRow = static_cast<float>(result.fixedRooms.department);
        st.currentColumn = static_cast<float>(n + 1);
        // Keeps the row memory of editLayoutCell in step with the moved cursor, so the next move
        // is judged from this row.
        s.lastRow = result.fixedRooms.department;
        return;
    }
    fr::KeptGridPosition kept;
    for (;;) {
        showAnswers(s, result);
        // After a halted print the data screen, the frame and the answers are drawn again and the
        // footer is offered once more. The result is kept, so the search is not repeated.
        if (fr::solutionFooter("") != xr::screen::PrintHalted) return;
        drawLayoutScreen(s);
        fr::showSolutionFrame();
    }
}

} // namespace layout_balancing::layout::screens
