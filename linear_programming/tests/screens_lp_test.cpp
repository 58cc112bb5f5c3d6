// The linear programming screens through the headless console, as a user's sessions: a new
// problem, the two worked examples typed in and solved, stepping through the tableaus, the
// student's choice, the outcomes other than optimal, the graph and the help page.
#include <gtest/gtest.h>

#include <string>

#include "lp_screen_support.h"
#include "xrtesting/scoped_setting.h"

namespace linear_programming::testing {
namespace {

using xr::testing::has;
using xr::testing::rowWith;

// From the objective's label cell: the costs, then row by row the coefficients, a step over
// the sign and the right-hand side.
const std::string kNewMaximize = "Wyndor{Enter}3{Enter}2{Enter}{Enter}";
// Types in max 3 x1 + 5 x2 with x1 <= 4, 2 x2 <= 12 and 3 x1 + 2 x2 <= 18; the optimum is (2, 6)
// with value 36. The opening {Right} has to stay the first seven characters, because the stepping
// tests cut it off with substr(7) when the cursor already stands on the first cost.
const std::string kWyndorData = "{Right}3{Enter}5{Enter}1{Enter}0{Enter}{Right}4{Enter}0{Enter}"
                                "2{Enter}{Right}12{Enter}3{Enter}2{Enter}{Right}18{Enter}";
// The {Down} before the last {Enter} moves the sense from maximize to minimize, which also makes
// the new rows start with "≥".
const std::string kNewMinimize = "Cover{Enter}2{Enter}2{Enter}{Down}{Enter}";
// Types in min 2 x1 + 3 x2 with x1 + x2 >= 4 and x1 + 2 x2 >= 6. Both rows are tight at the
// optimum (2, 2), value 10. As above, the first seven characters are the {Right} that substr(7)
// removes.
const std::string kCoverData =
    "{Right}2{Enter}3{Enter}1{Enter}1{Enter}{Right}4{Enter}1{Enter}2{Enter}{Right}6{Enter}";

// Works on its own copy and strips blanks from the end only; a row of blanks comes back empty. It
// serves the message line at the bottom, which has no closing frame character to compare up to.
std::string Trimmed(std::string row) {
    while (!row.empty() && (row.back() == ' ')) row.pop_back();
    return row;
}

// No sign is typed in either session, so the "≤" and "≥" seen here come from the chosen sense
// alone.
TEST(LpDataScreen, NewProblemSignsFollowTheSense) {
    const Screens max = runLp(kNewMaximize + "{Snap}");
    ASSERT_GE(max.size(), 1u);
    EXPECT_EQ(rowWith(max[0], "const 1"),
              "║   const 1      0      0   ≤       0.00                                       ║");
    EXPECT_EQ(rowWith(max[0], "Options->"),
              "║Options-> NO step Cmputr PrtOFF                                               ║");
    EXPECT_EQ(rowWith(max[0], "RHS"),
              "║               x1     x2           RHS                                        ║");
    EXPECT_TRUE(has(max[0], "║  maximize"));
    // Three constraints on a 25-line screen: a blank line between rows.
    const auto at = [&](const std::string& text) {
        // Gives the first screen row that holds the text, or -1. If both labels were missing the
        // difference would be 0, so the expected distance of 2 still fails.
        for (std::size_t r = 0; r < max[0].size(); ++r)
            if (max[0][r].find(text) != std::string::npos) return static_cast<int>(r);
        return -1;
    };
    EXPECT_EQ(at("const 2") - at("const 1"), 2);

    const Screens min = runLp(kNewMinimize + "{Snap}");
    ASSERT_GE(min.size(), 1u);
    EXPECT_TRUE(has(min[0], "   const 1      0      0   ≥       0.00"));
    EXPECT_TRUE(has(min[0], "║  minimize"));
}

// Five constraints and four variables add up to the nine of the test's name; the 3 x 2 problem
// above still shows its options row.
TEST(LpDataScreen, NinePlusRowsAndColumnsHideTheOptionsRowAndCloseUpTheRows) {
    const Screens shots = runLp("Big{Enter}5{Enter}4{Enter}{Enter}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_FALSE(has(shots[0], "Options->"));
    int first = -1, second = -1;
    for (std::size_t r = 0; r < shots[0].size(); ++r) {
        if (shots[0][r].find("const 1") != std::string::npos) first = static_cast<int>(r);
        if (shots[0][r].find("const 2") != std::string::npos) second = static_cast<int>(r);
    }
    // Both start at -1, so two missing labels give 0 and fail here too.
    EXPECT_EQ(second - first, 1); // five constraints: single-spaced
}

// F10 solves and leaves the answers on the grid; the first D opens the table of variables and the
// second D the table of constraints. The rows are compared whole, so column positions count as
// well as figures.
TEST(LpResults, WyndorOnTheGridAndInBothTables) {
    const Screens shots = runLp(kNewMaximize + kWyndorData + "{F10}{Snap}D{Snap}D{Snap}");
    ASSERT_GE(shots.size(), 3u);
    const auto& grid = shots[0];
    EXPECT_EQ(rowWith(grid, "Values ->"),
              "║Values ->    2.00   6.00           $36.00                                     ║");
    EXPECT_EQ(rowWith(grid, "Shadow"),
              "║maximize        3      5                  Shadow                              ║");
    // The shadow prices account for the whole objective: 1.50 * 12 + 1.00 * 18 = 36, with nothing
    // from constraint 1, which has slack 4 - 2 = 2.
    EXPECT_EQ(rowWith(grid, "const 2"),
              "║   const 2      0      2   ≤      12.00    1.50                               ║");
    EXPECT_EQ(rowWith(grid, "const 3"),
              "║   const 3      3      2   ≤      18.00    1.00                               ║");
    EXPECT_TRUE(has(grid, "F1=Display solution table F3=Graph"));
    EXPECT_TRUE(has(grid, "   Solution    ╗"));
    EXPECT_FALSE(has(grid, "Multiple Optimal Solutions Exist"));

    const auto& solution = shots[1];
    EXPECT_EQ(rowWith(solution, "Solution value"),
              "║Solution value = 36                                                           ║");
    EXPECT_EQ(rowWith(solution, "Optimal   Reduced"),
              "║                 Optimal   Reduced     Original       Lower       Upper       ║");
    // With cost c on x1 the price of constraint 3 is c / 3 and that of constraint 2 is (5 - 2c /
    // 3) / 2. Both stay at or above 0 for c from 0 to 7.5, which are the limits shown.
    EXPECT_EQ(rowWith(solution, "║x1"),
              "║x1                 2.00       0.00         3.00        0.00        7.50       ║");
    EXPECT_EQ(rowWith(solution, "║x2"),
              "║x2                 6.00       0.00         5.00        2.00    Infinity       ║");
    EXPECT_TRUE(has(solution, "F1=Display shadow prices"));

    const auto& constraints = shots[2];
    EXPECT_EQ(rowWith(constraints, "Prices    Surplus"),
              "║                 Prices    Surplus          RHS       Limit       Limit       ║");
    EXPECT_EQ(rowWith(constraints, "const 1"),
              "║const 1            0.00       2.00         4.00        2.00    infinity       ║");
    // With right-hand side b the corner is x2 = b / 2 and x1 = (18 - b) / 3. Keeping x1 between 0
    // and 4 gives b from 6 to 18.
    EXPECT_EQ(rowWith(constraints, "const 2"),
              "║const 2            1.50       0.00        12.00        6.00       18.00       ║");
    EXPECT_EQ(rowWith(constraints, "const 3"),
              "║const 3            1.00       0.00        18.00       12.00       24.00       ║");
}

// One more unit on either right-hand side raises the least cost by 1, so the negated objective
// falls by 1 and the price shows as -1.00. In size the prices still add up to the optimum: 4 + 6 =
// 10.
TEST(LpResults, MinimisationPricesCarryTheNegatedObjectivesSign) {
    const Screens shots = runLp(kNewMinimize + kCoverData + "{F10}{Snap}D{Snap}D{Snap}");
    ASSERT_GE(shots.size(), 3u);
    EXPECT_EQ(rowWith(shots[0], "Values ->"),
              "║Values ->    2.00   2.00           $10.00                                     ║");
    EXPECT_TRUE(has(shots[0], "   const 1      1      1   ≥       4.00   -1.00"));
    EXPECT_EQ(rowWith(shots[1], "║x1"),
              "║x1                 2.00       0.00         2.00        1.50        3.00       ║");
    EXPECT_EQ(rowWith(shots[1], "║x2"),
              "║x2                 2.00       0.00         3.00        2.00        4.00       ║");
    EXPECT_EQ(rowWith(shots[2], "const 1"),
              "║const 1           -1.00       0.00         4.00        3.00        6.00       ║");
    EXPECT_EQ(rowWith(shots[2], "const 2"),
              "║const 2           -1.00       0.00         6.00        4.00        8.00       ║");
}

// Leaving the answers must keep the problem: the typed coefficients and right-hand side are still
// there, and only the answer row has gone.
TEST(LpResults, EscFromTheAnswersGoesBackToTheDataScreen) {
    const Screens shots = runLp(kNewMaximize + kWyndorData + "{F10}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Data Screen"));
    EXPECT_FALSE(has(shots[0], "Values ->"));
    EXPECT_TRUE(has(shots[0], "   const 2      0      2   ≤      12.00"));
}

// In the first problem x1 and x2 can grow together: x1 - x2 stays the same while the objective
// rises by 2 per step, so no constraint stops it.
TEST(LpResults, OutcomesOtherThanOptimalInWords) {
    // max x1 + x2 with x1 - x2 <= 1 twice: unbounded.
    const Screens unbounded = runLp(
        "U{Enter}2{Enter}2{Enter}{Enter}{Right}1{Enter}1{Enter}1{Enter}-1{Enter}{Right}1{Enter}"
        "1{Enter}-1{Enter}{Right}1{Enter}{F10}{Snap}");
    ASSERT_GE(unbounded.size(), 1u);
    EXPECT_TRUE(has(unbounded[0], "The solution is unbounded"));
    // min x1 + x2 with x1 + x2 >= 4 and ... <= 2 (the second sign toggled with the space bar
    // from ≥ to ≤).
    const Screens infeasible = runLp("I{Enter}2{Enter}2{Enter}{Down}{Enter}{Right}1{Enter}1{Enter}"
                                     "1{Enter}1{Enter}{Right}4{Enter}"
                                     "1{Enter}1{Enter}{Space}{Right}2{Enter}{F10}{Snap}");
    ASSERT_GE(infeasible.size(), 1u);
    // Shows that the space bar did change the sign. With "≥" left in place the second row would
    // ask for a sum of at least 2, which agrees with the first, and the problem would be feasible.
    EXPECT_TRUE(has(infeasible[0], "   const 2      1      1   ≤       2.00"));
    EXPECT_TRUE(has(infeasible[0], "No feasible region exists"));
}

// The objective is twice the left side of the first constraint, so each point on the edge from (0,
// 2.5) to (3, 1) is worth 10. The test checks the message and the value, not which end of the edge
// is reported.
TEST(LpResults, MultipleOptimaAreNamed) {
    // max 2 x1 + 4 x2, x1 + 2 x2 <= 5, x1 + x2 <= 4.
    const Screens shots =
        runLp("M{Enter}2{Enter}2{Enter}{Enter}{Right}2{Enter}4{Enter}1{Enter}2{Enter}"
              "{Right}5{Enter}1{Enter}1{Enter}{Right}4{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Multiple Optimal Solutions Exist"));
    EXPECT_TRUE(has(shots[0], "$10.00"));
}

// {Up}{Up}{Space} turns on stepping in the options row and {Down}{Down} returns to the first cost,
// hence the data without its {Right}. The snapshots are three tableaus and then the answers.
TEST(LpStepping, EveryTableauOfWyndorWithZjMinusCj) {
    const Screens shots =
        runLp("Wyndor{Enter}3{Enter}2{Enter}{Enter}{Up}{Up}{Space}{Down}{Down}" +
              kWyndorData.substr(7) + "{F10}{Snap}{Enter}{Snap}{Enter}{Snap}{Enter}{Snap}");
    ASSERT_GE(shots.size(), 4u);
    EXPECT_EQ(rowWith(shots[0], "RHS"),
              "║               x1     x2  slk 1  slk 2  slk 3    RHS                          ║");
    EXPECT_EQ(rowWith(shots[0], "║maximize"),
              "║maximize    -3.00  -5.00   0.00   0.00   0.00   0.00                          ║");
    EXPECT_EQ(Trimmed(shots[0].back()), "Press any key to continue");
    // x2 enters because -5 is the most negative entry. The ratios 12 / 2 = 6 and 18 / 2 = 9 make
    // the second row leave, so the value becomes 5 * 6 = 30.
    EXPECT_EQ(rowWith(shots[1], "║maximize"),
              "║maximize    -3.00   0.00   0.00   2.50   0.00  30.00                          ║");
    EXPECT_EQ(rowWith(shots[1], "║x2"),
              "║x2           0.00   1.00   0.00   0.50   0.00   6.00                          ║");
    EXPECT_TRUE(has(shots[1], "Phase 2   Iteration 1"));
    EXPECT_EQ(rowWith(shots[2], "║maximize"),
              "║maximize     0.00   0.00   0.00   1.50   1.00  36.00                          ║");
    // x1 enters at the smaller of 4 / 1 and 6 / 3, which is 2. The entries -1/3 and 1/3 are
    // expected in six characters each, without the leading zero.
    EXPECT_EQ(rowWith(shots[2], "║x1"),
              "║x1           1.00   0.00   0.00 -.3333 .33333   2.00                          ║");
    EXPECT_TRUE(has(shots[3], "Values ->    2.00   6.00           $36.00"));
}

// The step option is on, but the run goes straight to the answers with a message instead of
// stopping at tableaus.
TEST(LpStepping, TooManyColumnsToStep) {
    // 4 variables and 3 "≥" rows: 10 columns before the right-hand side.
    const Screens shots = runLp("S{Enter}3{Enter}4{Enter}{Down}{Enter}{Up}{Up}{Space}{Down}{Down}"
                                "1{Enter}1{Enter}1{Enter}1{Enter}"
                                "1{Enter}1{Enter}0{Enter}0{Enter}{Right}1{Enter}"
                                "0{Enter}1{Enter}1{Enter}0{Enter}{Right}1{Enter}"
                                "0{Enter}0{Enter}1{Enter}1{Enter}{Right}1{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Can not step - too many columns"));
    // Other points also cost 2, for example (1, 0, 1, 0). This row therefore pins the corner the
    // solver stops at, and a change of pivot order can fail it although the total is still right.
    EXPECT_TRUE(has(shots[0], "Values ->    0.00   1.00   1.00   0.00            $2.00"));
}

// {Right}{Space} on the options row switches the choice of column from computer to student, and
// the added {Left} undoes that step sideways. Each {Enter} accepts the suggested column; {Esc} at
// the optimum leads to the answers.
TEST(LpStepping, StudentPicksTheColumnAndStopsAtTheOptimum) {
    const Screens shots =
        runLp("Wyndor{Enter}3{Enter}2{Enter}{Enter}{Up}{Up}{Space}{Right}{Space}"
              "{Down}{Down}{Left}" +
              kWyndorData.substr(7) + "{F10}{Snap}{Enter}{Snap}{Enter}{Snap}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 4u);
    EXPECT_EQ(Trimmed(shots[0].back()),
              "Press <Enter> after selecting entering variable; <Esc> = stop iterating");
    EXPECT_FALSE(has(shots[0], "Current solution is optimal"));
    // The suggested x2 enters first, then x1; the third tableau is optimal.
    EXPECT_TRUE(has(shots[1], "║x2           0.00   1.00"));
    EXPECT_TRUE(has(shots[2], "Current solution is optimal"));
    EXPECT_TRUE(has(shots[3], "Values ->    2.00   6.00           $36.00"));
}

TEST(LpStepping, StudentThroughPhaseOneOfTheMinimisation) {
    const Screens shots = runLp(
        "Cover{Enter}2{Enter}2{Enter}{Down}{Enter}{Up}{Up}{Space}{Right}{Space}"
        "{Down}{Down}{Left}" +
        kCoverData.substr(7) + "{F10}{Snap}{Enter}{Snap}{Enter}{Snap}{Enter}{Snap}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 5u);
    // Phase 1: minus the sum of the artificials, shown as z_j - c_j.
    EXPECT_EQ(rowWith(shots[0], "RHS"),
              "║               x1     x2  art 1 surp 1  art 2 surp 2    RHS                   ║");
    // The -2 and -3 are minus the column sums 1 + 1 and 1 + 2 of the two "≥" rows, and only happen
    // to match the costs 2 and 3. The last entry is -(4 + 6) = -10, the infeasibility still to be
    // removed.
    EXPECT_EQ(rowWith(shots[0], "║minimize"),
              "║minimize    -2.00  -3.00   0.00   1.00   0.00   1.00 -10.00                   ║");
    // x2 enters on the -3, and the ratios 4 / 1 and 6 / 2 choose the second row, so x2 becomes 3.
    EXPECT_EQ(rowWith(shots[1], "║x2"),
              "║x2           0.50   1.00   0.00   0.00   1.00  -0.50   3.00                   ║");
    EXPECT_EQ(Trimmed(shots[2].back()), "Phase I has ended. Press any key to begin phase 2");
    // Phase 2 of the negated costs is optimal at once.
    EXPECT_TRUE(has(shots[3], "Current solution is optimal"));
    EXPECT_TRUE(has(shots[3], "║x1           1.00   0.00"));
    // Phase 2 works on negated costs, yet the answer row must show the cost with its own sign: 2 *
    // 2 + 3 * 2 = 10.
    EXPECT_TRUE(has(shots[4], "Values ->    2.00   2.00           $10.00"));
}

// {Poll} before {Esc} is the difference from the test that leaves the finished answers with Esc.
// Both end on the data screen, so the final screen alone does not tell the two paths apart.
TEST(LpRun, EscDuringTheSolveGoesBackToTheDataScreen) {
    const Screens shots = runLp(kNewMaximize + kWyndorData + "{F10}{Poll}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Data Screen"));
    EXPECT_FALSE(has(shots[0], "Values ->"));
}

// G opens the graph from the answers, and {Enter} has to come back to the same answers rather than
// to the data screen.
TEST(LpGraph, TwoVariablesDrawTheRegionAndTheOptimum) {
    const Screens shots = runLp(kNewMaximize + kWyndorData + "{F10}G{Snap}{Enter}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Optimal"));
    EXPECT_TRUE(has(shots[0], "x1"));
    // Back to the answers on the grid.
    EXPECT_TRUE(has(shots[1], "Values ->    2.00   6.00           $36.00"));
}

TEST(LpGraph, WithoutGraphicsTheBoxSaysSo) {
    // Has to be set before runLp starts and to stay alive until it returns, so it is a named
    // object and not a temporary.
    xr::testing::ScopedSetting noGraphics("XRVUD_NO_GRAPHICS", "1");
    const Screens shots = runLp(kNewMaximize + kWyndorData + "{F10}G{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(
        has(shots[0], "You do not have a graphics card - you can not display the LP graph"));
}

// Help is reached in two ways: as the action the module is started with, in place of the default
// 2, and with F1 while data is being entered.
TEST(LpHelp, TheHelpPageFromTheSetupScreenAndTheDataScreen) {
    const Screens fromSetup = runLp("{Snap}", xr::action::Help);
    ASSERT_GE(fromSetup.size(), 1u);
    EXPECT_TRUE(
        has(fromSetup[0], "This is the LINEAR PROGRAMMING module. The initial input is given"));
    const Screens fromData = runLp(kNewMaximize + "{F1}{Snap}");
    ASSERT_GE(fromData.size(), 1u);
    EXPECT_TRUE(
        has(fromData[0], "NOTE: Do not include the nonnegativity restrictions as constraints!"));
}

// The neighbours keep their "≥", so the new row's "≤" does not follow the sense of the problem as
// the first rows did.
TEST(LpDataScreen, AnInsertedRowGetsTheLessOrEqualSign) {
    // A minimisation: every row "≥"; a row inserted after constraint 1.
    const Screens shots = runLp(kNewMinimize + "{Down}{Right}{Esc}{Ins}r{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Number of constraints (2-99) 3"));
    // The cursor stands on the new row, whose first coefficient shows the editor's echo.
    // The new row keeps the library's label, so no two rows share a name.
    std::vector<std::string> rows;
    // Collects the constraint rows in screen order under either kind of label, so the indexes
    // below also prove that the new row lies between the two old ones.
    for (const auto& row : shots[0])
        if (row.find("║   const") != std::string::npos ||
            row.find("║    NURO") != std::string::npos)
            rows.push_back(row);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[0].find("   const 1      0      0   ≥"), std::string::npos);
    // The row is checked in two pieces, label and then sign with right-hand side, which leaves out
    // the cell with the echo.
    EXPECT_NE(rows[1].find("    NURO 2"), std::string::npos) << rows[1];
    EXPECT_NE(rows[1].find("   ≤       0.00"), std::string::npos);
    EXPECT_NE(rows[2].find("   const 2"), std::string::npos) << rows[2];
    EXPECT_NE(rows[2].find("   ≥       0.00"), std::string::npos);
}

// The new column takes its number from its position, "col 2", while the old second variable is
// still called x2 in third place.
TEST(LpDataScreen, AnInsertedColumnKeepsTheLibrarysLabelAndTheSignAndRhsMoveRight) {
    // A column inserted after x1 on the first constraint: x2 moves right with its name.
    const Screens shots = runLp(kNewMinimize + "{Down}{Right}{Esc}{Ins}c{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Number of variables (2-99)  3")) << rowWith(shots[0], "variables");
    EXPECT_TRUE(has(shots[0], "     x1  col 2     x2           RHS")) << rowWith(shots[0], "RHS");
    // Three zeros before the sign show that the whole row was widened, not just the one with the
    // cursor.
    EXPECT_TRUE(has(shots[0], "   const 2      0      0      0   ≥       0.00"))
        << rowWith(shots[0], "const 2");
}

} // namespace
} // namespace linear_programming::testing
