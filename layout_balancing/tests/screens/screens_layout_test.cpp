// The process layout screens through the headless console.
#include <gtest/gtest.h>

#include "layout/process_layout_model.h"
#include "layout_balancing_test_support.h"

namespace {

using layout_balancing::testing::rowWith;
using layout_balancing::testing::Screens;
using xr::i16;
using xr::testing::has;

// Runs a key script through the process layout module. The harness calls the model with two i16
// references, while RunProcessLayout takes only the action, so the lambda drops the second.
Screens runLayout(const std::string& script, i16 action = xr::action::New,
                  i16* actionAfter = nullptr) {
    xr::ModuleSessionState after;
    xr::testing::ModelRun run;
    run.action = action;
    run.stateAfter = &after;
    Screens shots = xr::testing::runModel(
        layout_balancing::testing::layoutModule(), script,
        [](i16& a, i16&) { layout_balancing::RunProcessLayout(a); }, run);
    if (actionAfter) *actionAfter = after.actionCode;
    return shots;
}

// Title "T", n departments, the first symmetry choice (symmetric distances).
std::string newLayout(int n) {
    // Leaves the cursor on the first flow cell, Dept 1 to Dept 1, which is where the movement
    // strings below start from.
    return "T{Enter}" + std::to_string(n) + "{Enter}{Enter}";
}

// Three rooms in a row one unit apart (symmetric distances typed once each); departments
// 1 and 3 trade 10 trips, 1 -> 2 and 2 -> 3 one each.
const std::string kThreeInARowData =
    "{Right}1{Right}10{Down}1{Down}{Down}2{Left}1{Down}{Right}1{Enter}";
// The data keys walk from the first flow cell: flows 1-2 = 1, 1-3 = 10 and 2-3 = 1, then two rows
// down into the distances, where 1-3 = 2, 1-2 = 1 and 2-3 = 1 are typed. Only cells above the
// diagonal are entered, so the string relies on the symmetric choice made in newLayout.
const std::string kThreeInARow = newLayout(3) + kThreeInARowData;
// From the first flow cell to department 1's FIXROOM cell, and back.
const std::string kToFixroom = "{Right}{Right}{Right}";
// {Home} alone stops one cell left of the first flow cell, hence the {Right}. It has to come
// before kThreeInARowData whenever the FIXROOM column was visited first.
const std::string kBackHome = "{Home}{Right}";

TEST(LayoutScreens, NewProblemShowsBothMatricesWithTheirNames) {
    const Screens shots = runLayout(newLayout(3) + "{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(has(s, "Number of departments (3-8) 3"));
    EXPECT_TRUE(has(s, "symmetric distances"));
    EXPECT_TRUE(has(s, "                Flow matrix"));
    EXPECT_TRUE(has(s, "        Dept 1  Dept 2  Dept 3  FIXROOM"));
    EXPECT_TRUE(has(s, "Dept 1       0       0       0   --"));
    EXPECT_TRUE(has(s, "                Distance Matrix"));
    EXPECT_TRUE(has(s, "        Room 1  Room 2  Room 3"));
    EXPECT_TRUE(has(s, "Room 3       0       0       0"));
    EXPECT_TRUE(has(s, "Enter the flow from department to department"));
}

// Three {Down} keys from Dept 1 pass Dept 2 and Dept 3 and reach Room 1; were the heading rows
// stops for the cursor, the 5 would land elsewhere. Two {Right} keys then select column 3, so the
// mirror cell is Room 3, column 1.
TEST(LayoutScreens, SymmetricDistancesFillTheMirrorCellAndMovesSkipTheHeadings) {
    // From the last flow row, Down lands on the first distance row.
    const Screens shots =
        runLayout(newLayout(3) + "{Down}{Down}{Down}{Right}{Right}5{Enter}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(has(s, "Room 1       0       0       5"));
    EXPECT_TRUE(has(s, "Room 3       5       0       0"));
    EXPECT_TRUE(has(s, "Enter the distance from room to room"));
    // Not symmetric: only the typed cell.
    const Screens plain =
        runLayout("T{Enter}3{Enter}{Down}{Enter}{Down}{Down}{Down}{Right}{Right}5{Enter}{Snap}");
    ASSERT_GE(plain.size(), 1u);
    EXPECT_TRUE(has(plain[0], "not symmetric distances"));
    EXPECT_TRUE(has(plain[0], "Room 1       0       0       5"));
    EXPECT_TRUE(has(plain[0], "Room 3       0       0       0"));
}

// At the start 1 x 1 + 10 x 2 + 1 x 1 = 22. With department 1 in the middle room it is 1 x 1 + 10
// x 1 + 1 x 2 = 13. From there exchanging 1 with 3, or 2 with 3, gives 13 again, and such a tie
// brings the note about alternative solutions.
TEST(LayoutScreens, HandWorkedExchangeOfThreeDepartments) {
    // Start total 22; swapping departments 1 and 2 gives 13, and the other swaps tie.
    const Screens shots = runLayout(kThreeInARow + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(has(s, "Department in Room"));
    EXPECT_TRUE(has(s, "Dept 1 in   Room 2"));
    EXPECT_TRUE(has(s, "Dept 2 in   Room 1"));
    EXPECT_TRUE(has(s, "Dept 3 in   Room 3"));
    EXPECT_TRUE(has(s, "The total movement is  13          NOTE:Alternative solutions exist"));
}

// With no flow each layout totals 0, so no exchange is an improvement and each department stays in
// the room of its own number. The exchanges all tie, hence the note.
TEST(LayoutScreens, AllFlowsZeroKeepTheStartLayout) {
    const Screens shots = runLayout(newLayout(3) + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Dept 2 in   Room 2"));
    EXPECT_TRUE(
        has(shots[0], "The total movement is  0          NOTE:Alternative solutions exist"));
}

// The entry has a small r and blanks on both sides and must still match Room 3. The total is 1 x 2
// + 10 x 1 + 1 x 1 = 13. Only departments 2 and 3 may still trade places, and as that makes the
// total worse instead of equal, no alternative may be announced.
TEST(LayoutScreens, FixroomTypedInLowerCasePlacesTheDepartment) {
    // Department 1 fixed in room 3 of the three-in-a-row problem: departments 2 and 3 take
    // rooms 1 and 2 (13), which their exchange would raise to 22.
    const Screens shots = runLayout(newLayout(3) + kToFixroom + " room 3 " + kBackHome +
                                    kThreeInARowData + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(has(s, "Dept 1 in   Room 3")) << rowWith(s, "Dept 1 in");
    EXPECT_TRUE(has(s, "Dept 2 in   Room 1"));
    EXPECT_TRUE(has(s, "Dept 3 in   Room 2"));
    EXPECT_NE(rowWith(s, "The total movement is  13"), "");
    EXPECT_FALSE(has(s, "Alternative"));
}

// The first case writes the same room in two spellings, so duplicates are found after names are
// matched and not by comparing the typed text. The second names a room that does not exist. Both
// boxes carry the same error code.
TEST(LayoutScreens, FixroomFaultsShowTheirBox) {
    const struct {
        std::string entries;
        const char* first;
        const char* second;
    } cases[] = {
        {"Room 2{Down}room 2", "The room for Dept 1 and Dept 2 are the same", "Change one of them"},
        {"Attic", "The room for Dept 1 was not found",
         "Use a blank if process is not fixed in a specific room"},
    };
    for (const auto& c : cases) {
        const Screens shots = runLayout(newLayout(3) + kToFixroom + c.entries + "{F10}{Snap}");
        ASSERT_GE(shots.size(), 1u) << c.first;
        EXPECT_TRUE(has(shots[0], c.first)) << c.first;
        EXPECT_TRUE(has(shots[0], c.second)) << c.first;
        EXPECT_TRUE(has(shots[0], "ERROR CODE 7.93")) << c.first;
    }
}

// Six {Down} keys reach Dept 7 and the seventh must land on Room 1, which the prompt for distances
// confirms. The matrix titles have moved into the corner of the column headings, so the separate
// title line is gone.
TEST(LayoutScreens, SevenDepartmentsUseShortHeadingsAndOneHeadingRow) {
    const Screens shots =
        runLayout(newLayout(7) + "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(has(s, "FLOWS   Dept 1"));
    EXPECT_NE(rowWith(s, "DISTANCE").find("Room 1  Room 2"), std::string::npos);
    EXPECT_FALSE(has(s, "Flow matrix"));
    EXPECT_TRUE(has(s, "Enter the distance from room to room"));
}

// Eight is the largest number of departments the form accepts, so this is the tightest fit:
// sixteen matrix rows plus headings, and the FIXROOM column still to the right of eight flows.
TEST(LayoutScreens, EightDepartmentsFitAboveTheMessageLine) {
    const Screens shots = runLayout(newLayout(8) + "{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(
        has(s, "Dept 8       0       0       0       0       0       0       0       0  --"));
    EXPECT_TRUE(has(s, "Room 8       0"));
    // Grid row 17, the last distance row, on screen row 21 (first data row 4).
    EXPECT_NE(s[20].find("Room 8"), std::string::npos) << s[20];
}

// Started with the Help action, the module shows its page at once, so the script needs no title or
// size.
TEST(LayoutScreens, HelpPage) {
    const Screens shots = runLayout("{Snap}", xr::action::Help);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(
        has(shots[0], "This is the LAYOUT module. It is used to place departments in rooms"));
    EXPECT_TRUE(
        has(shots[0], "NOTE: All distances and flows must be given even for SYMMETRICAL Data."));
}

} // namespace
