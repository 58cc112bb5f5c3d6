// The transportation and assignment screens through the headless console, as a user's
// sessions: the data screen of a new problem, runs to the results in each view, stepping
// and the student's choice, the notes, the bottleneck, the paged list and the help pages.
#include <gtest/gtest.h>

#include <string>

#include "screens_test_support.h"

namespace transportation::testing {
namespace {

using xr::testing::Screen;

// A new problem: the title kept, m by n, the objective from the menu (Enter: minimize,
// {Down}{Enter}: maximize).
std::string NewProblem(int m, int n, bool maximize = false) {
    // Enter at the title prompt keeps what is there, so the first digits typed are m. The menu
    // starts on minimize, which is why a single {Down} reaches maximize. The cursor is left on the
    // first cost, and the callers' keys go on from that cell.
    return "{Enter}" + std::to_string(m) + "{Enter}" + std::to_string(n) + "{Enter}" +
           (maximize ? "{Down}{Enter}" : "{Enter}");
}

// The three plants: costs (5, 4, 3 / 8, 4, 3 / 9, 7, 5), supplies 100, 300, 300 and the
// demands given, typed row by row from the first cost.
std::string ThreePlants(bool maximize = false,
                        const std::string& demands = "300{Enter}200{Enter}200{Enter}") {
    // Each supply is typed straight after its row's costs because the cursor crosses the Supply
    // column before it drops to the next row. The demands come last, and each needs its own
    // {Enter}. The default demands add up to 700, as the supplies do, so no dummy is added; other
    // demands can unbalance the problem.
    return NewProblem(3, 3, maximize) +
           "5{Enter}4{Enter}3{Enter}100{Enter}8{Enter}4{Enter}3{Enter}300{Enter}"
           "9{Enter}7{Enter}5{Enter}300{Enter}" +
           demands;
}

// The options row: starting method and entering cell toggled with the space bar from the
// first option (Northwest corner: one space; Student: one space on the second option).
std::string Options(int methodSpaces, int chooserSpaces) {
    // {Home} gives a fixed starting point wherever the typing of the data left the cursor. No
    // spaces leave the run at NO steps with the computer choosing; two spaces on the first option
    // reach Vogel.
    std::string keys = "{Home}{Right}";
    for (int k = 0; k < methodSpaces; ++k) keys += "{Space}";
    keys += "{Right}";
    for (int k = 0; k < chooserSpaces; ++k) keys += "{Space}";
    return keys;
}

// The three jobs: costs (2, 9, 3 / 5, 6, 4 / 7, 8, 6).
std::string ThreeJobs() {
    // No supplies or demands are typed, so these keys fit only a session with .assignment = true.
    // In a transportation grid the fourth number, 5, would land in the supply cell of the first
    // row.
    return NewProblem(3, 3) +
           "2{Enter}9{Enter}3{Enter}5{Enter}6{Enter}4{Enter}7{Enter}8{Enter}6{Enter}";
}

// The empty screen is static so that the returned reference stays valid when there are no
// snapshots. Otherwise the reference points into the caller's own Screens, which must outlive it.
const Screen& Last(const Screens& shots) {
    static const Screen none;
    return shots.empty() ? none : shots.back();
}

TEST(TransportationDataScreen, NewProblemShowsOptionsNamesAndUnitAmounts) {
    const Screens shots = RunSession(NewProblem(3, 3) + "{Snap}");
    // ASSERT rather than EXPECT: a session that took too few snapshots must end the test here,
    // before the indexing below reads past the end.
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    // Whole rows are compared, so alignment is tested along with the text: 78 characters stand
    // between the borders. The options take 34 of them, which leaves 44 blanks.
    EXPECT_EQ(rowWith(s, "Options->"),
              "║Options-> NO steps Comptr  PrntOFF" + std::string(44, ' ') + "║");
    // The label takes 10 characters and every column 8, so three destinations and the supply fill
    // 10 + 4 x 8 = 42 and 36 blanks follow. The demand row has nothing in the corner and ends one
    // column sooner, with 44.
    EXPECT_EQ(rowWith(s, "dest 1"),
              "║minimize    dest 1  dest 2  dest 3  Supply" + std::string(36, ' ') + "║");
    EXPECT_EQ(rowWith(s, "srce 3"),
              "║  srce 3         0       0       0       1" + std::string(36, ' ') + "║");
    EXPECT_EQ(rowWith(s, "Demand"),
              "║  Demand         1       1       1" + std::string(44, ' ') + "║");
    EXPECT_TRUE(has(s, "Number of sources (2-99) 3")) << Dump(s);
    EXPECT_TRUE(has(s, "Enter the cost/profit for this source/destination combination"));
}

TEST(TransportationDataScreen, AssignmentGridHasNoSupplyColumnOrDemandRow) {
    const Screens shots = RunSession(NewProblem(3, 4) + "{Snap}", {.assignment = true});
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    EXPECT_FALSE(has(s, "Supply"));
    EXPECT_FALSE(has(s, "Demand"));
    EXPECT_FALSE(has(s, "Options->"));
    EXPECT_EQ(rowWith(s, "mach 1"),
              "║minimize    mach 1  mach 2  mach 3  mach 4" + std::string(36, ' ') + "║");
    // The blank after the last 0 closes the number, so a longer value in that column would not
    // match.
    EXPECT_TRUE(has(s, "║   job 3         0       0       0       0 "));
    EXPECT_TRUE(has(s, "Enter the cost/profit for this job/machine combination"));
}

TEST(TransportationDataScreen, OptionsRowOnlyUpToElevenBySix) {
    struct Case {
        int m, n;
        bool shown;
    };
    // The largest size that still has the options, then each limit passed by one on its own, so
    // that a wrong bound on the rows or on the columns shows up separately.
    for (const Case c : {Case{11, 6, true}, Case{12, 6, false}, Case{11, 7, false}}) {
        const Screens shots = RunSession(NewProblem(c.m, c.n) + "{Snap}");
        ASSERT_GE(shots.size(), 1u);
        EXPECT_EQ(has(shots[0], "Options->"), c.shown) << c.m << " x " << c.n;
    }
}

TEST(TransportationDataScreen, InsertedRowAndColumnShipAndTakeOne) {
    // Ins on a cost (Esc, then Ins and r or c on the command line) inserts after the
    // cursor's row or column.
    const Screens shots =
        RunSession(NewProblem(2, 2) + "7{Enter}{Esc}{Ins}r{Snap}{Esc}{Ins}c{Snap}");
    ASSERT_GE(shots.size(), 2u);
    const Screen& rows = shots[0];
    EXPECT_TRUE(has(rows, "Number of sources (2-99) 3")) << Dump(rows);
    int rowsShippingOne = 0;
    for (const auto& row : rows)
        if (row.find("       0       1 ") != std::string::npos) ++rowsShippingOne;
    EXPECT_EQ(rowsShippingOne, 3) << Dump(rows);
    const Screen& columns = shots[1];
    EXPECT_TRUE(has(columns, "Number of destinations (2-99)  3")) << Dump(columns);
    EXPECT_EQ(rowWith(columns, "Demand"),
              "║  Demand         1       1       1" + std::string(44, ' ') + "║");
}

TEST(TransportationDataScreen, SupplyCellsInsertRowsDemandCellsColumnsAndTheCornerNeither) {
    // On a supply only rows come and go, on a demand only columns, so Ins and Del ask no
    // "r or c"; the corner cell takes neither.
    const Screens shots =
        RunSession(NewProblem(2, 2) + "{Right}{Right}{Esc}{Ins}{Snap}{End}{Left}{Esc}{Ins}{Snap}"
                                      "{End}{Esc}{Ins}{Esc}{Del}{Snap}{End}{Up}{Esc}{Del}{Snap}"
                                      "{End}{Left}{Esc}{Del}{Snap}");
    ASSERT_GE(shots.size(), 5u);
    // The sizes after each snapshot, starting from 2 x 2. The third pair repeats the second
    // because the corner refused both keys; the two deletions then lead back to the size at the
    // start.
    const struct {
        int sources, destinations;
    } expected[] = {{3, 2}, {3, 3}, {3, 3}, {2, 3}, {2, 2}};
    for (std::size_t k = 0; k < 5; ++k) {
        const std::string sizes = "Number of sources (2-99) " +
                                  std::to_string(expected[k].sources) +
                                  "                  Number of destinations (2-99)  " +
                                  std::to_string(expected[k].destinations);
        EXPECT_TRUE(has(shots[k], sizes)) << "step " << k << "\n" << Dump(shots[k]);
    }
    EXPECT_EQ(rowWith(shots[1], "Demand"),
              "║  Demand         1       1       1" + std::string(44, ' ') + "║");
}

TEST(TransportationResults, ThreePlantsInEachView) {
    // F10 solves, and each F1 moves on one view: shipments, indices, both, then shipments again.
    // The fourth snapshot is there to show that the cycle closes.
    const Screens shots = RunSession(ThreePlants() + "{F10}{Snap}{F1}{Snap}{F1}{Snap}{F1}{Snap}");
    ASSERT_GE(shots.size(), 4u);
    const Screen& shipments = shots[0];
    EXPECT_TRUE(has(shipments, "   Solution    "));
    EXPECT_EQ(rowWith(shipments, "SHIPMENTS"),
              "║SHIPMENTS   dest 1  dest 2  dest 3  Supply" + std::string(36, ' ') + "║");
    // Cells outside the basis stay blank instead of showing 0, so the positions of the numbers
    // show which routes are used.
    EXPECT_EQ(rowWith(shipments, "srce 1"),
              "║  srce 1       100                     100" + std::string(36, ' ') + "║");
    EXPECT_EQ(rowWith(shipments, "srce 2"),
              "║  srce 2               200     100     300" + std::string(36, ' ') + "║");
    EXPECT_EQ(rowWith(shipments, "srce 3"),
              "║  srce 3       200             100     300" + std::string(36, ' ') + "║");
    // 100 x 5 + 200 x 4 + 100 x 3 + 200 x 9 + 100 x 5 = 3900.
    EXPECT_TRUE(has(shipments, "The minimum total cost =       $3,900"));
    // Another optimum needs an empty cell of index 0, and here all four indices are positive.
    EXPECT_FALSE(has(shipments, "NOTE:alternate optimal solutions exist"));
    EXPECT_TRUE(has(shipments, "F1=Toggle shipments/improvement indices"));
    EXPECT_FALSE(has(shipments, "F2=Solve bottleneck"));
    // Indices of the empty cells: (1,2) 2, (1,3) 2, (2,1) 1, (3,2) 1.
    const Screen& indices = shots[1];
    EXPECT_TRUE(has(indices, "║IMPROV IND  dest 1"));
    // With u1 = 0 the occupied cells give v1 = 5, u3 = 9 - 5 = 4, v3 = 5 - 4 = 1, u2 = 3 - 1 = 2
    // and v2 = 4 - 2 = 2. The index of (1,2) is then 4 - 0 - 2 = 2 and that of (1,3) is 3 - 0 - 1
    // = 2.
    EXPECT_EQ(rowWith(indices, "srce 1"),
              "║  srce 1                +2      +2     100" + std::string(36, ' ') + "║");
    EXPECT_EQ(rowWith(indices, "srce 2"),
              "║  srce 2        +1                     300" + std::string(36, ' ') + "║");
    const Screen& both = shots[2];
    EXPECT_TRUE(has(both, "║Both        dest 1"));
    // In the combined view the sign tells the two kinds of number apart: +1 is the index of an
    // empty cell, while 200 and 100 are shipments.
    EXPECT_EQ(rowWith(both, "srce 3"),
              "║  srce 3       200      +1     100     300" + std::string(36, ' ') + "║");
    EXPECT_TRUE(has(shots[3], "║SHIPMENTS   dest 1"));
}

TEST(TransportationResults, MaximizationEarns4600AndShowsProfitIndices) {
    const Screens shots = RunSession(ThreePlants(true) + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    // One plan that earns it: 300 x 8 from source 2, 200 x 7 and 100 x 5 from source 3, and 100 x
    // 3 from source 1, which is 2400 + 1400 + 500 + 300.
    EXPECT_TRUE(has(shots[0], "The maximum total profit =       $4,600")) << Dump(shots[0]);
}

TEST(TransportationResults, LessDemandGetsADummyColumnAndCosts3400) {
    const Screens shots =
        RunSession(ThreePlants(false, "300{Enter}200{Enter}100{Enter}") + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    EXPECT_TRUE(has(s, "NOTE:Dummy column has been added")) << Dump(s);
    EXPECT_TRUE(has(s, "║SHIPMENTS   dest 1  dest 2  dest 3   Dummy"));
    EXPECT_TRUE(has(s, "The minimum total cost =       $3,400"));
}

TEST(TransportationResults, SecondEditionSpeaksOfMarginalCosts) {
    const Screens shots = RunSession(ThreePlants() + "{F10}{Snap}{F1}{Snap}", {.edition = 2});
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "F1=Toggle shipments/marginal costs"));
    EXPECT_TRUE(has(shots[1], "║Marginals   dest 1"));
}

TEST(TransportationStepping, NorthwestCornerStepsTwiceToTheOptimum) {
    const Screens shots =
        RunSession(ThreePlants() + Options(1, 0) + "{F10}{Snap} {Snap} {Snap} {Snap}");
    ASSERT_GE(shots.size(), 4u);
    // Northwest corner 4200, then 4000, then the optimum.
    EXPECT_TRUE(has(shots[0], "The total cost is        $4,200"));
    EXPECT_FALSE(has(shots[0], "and is optimal"));
    EXPECT_TRUE(has(shots[0], "Press any key to iterate or ESC to stop"));
    EXPECT_TRUE(has(shots[0], "    (Ui)"));
    // The corner start occupies (1,1), (2,1), (2,2), (3,2) and (3,3). From u1 = 0: v1 = 5, u2 = 8
    // - 5 = 3, v2 = 4 - 3 = 1, u3 = 7 - 1 = 6 and v3 = 5 - 6 = -1.
    EXPECT_TRUE(has(shots[0], "║(Vj)            +5      +1      -1"));
    // A tableau shows amounts and indices together, and its last column holds Ui in place of the
    // supply. (3,1) has 9 - 6 - 5 = -2, the only negative index, so it enters; 100 units move and
    // the total falls by 200 to 4000.
    EXPECT_EQ(rowWith(shots[0], "srce 3"),
              "║  srce 3        -2     100     200      +6" + std::string(36, ' ') + "║");
    // Now (2,3) has index 3 - 3 - 1 = -1 and takes 100 units, which gives the 3900 of the next
    // tableau.
    EXPECT_TRUE(has(shots[1], "The total cost is        $4,000"));
    EXPECT_TRUE(has(shots[2], "The total cost is        $3,900 and is optimal"));
    EXPECT_TRUE(has(shots[3], "The minimum total cost =       $3,900"));
}

TEST(TransportationStepping, SecondEditionShowsNoUOrV) {
    const Screens shots = RunSession(ThreePlants() + Options(1, 0) + "{F10}{Snap}", {.edition = 2});
    ASSERT_GE(shots.size(), 1u);
    EXPECT_FALSE(has(shots[0], "(Ui)"));
    EXPECT_FALSE(has(shots[0], "(Vj)"));
    EXPECT_TRUE(has(shots[0], "The total cost is        $4,200"));
}

TEST(TransportationStepping, EscAtATableauGoesBackToTheDataScreen) {
    const Screens shots = RunSession(ThreePlants() + Options(1, 0) + "{F10}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = Last(shots);
    EXPECT_TRUE(has(s, " Data Screen "));
    // The demands appear as they were typed: stopping a run part way leaves the problem's data
    // alone.
    EXPECT_EQ(rowWith(s, "Demand"),
              "║  Demand       300     200     200" + std::string(44, ' ') + "║");
}

TEST(TransportationStepping, StudentChoosesCellsAndEndsWithF10) {
    // Vogel's start is the optimum. The student points at (1,1), an occupied cell, then
    // at (1,2), which enters (the total rises by 100 x 2), then ends with F10 on the next
    // tableau... which is no longer optimal, so F10 beeps; Esc ends the run.
    const Screens shots =
        RunSession(ThreePlants() + Options(2, 1) +
                   "{F10}{Snap}{Enter}{Snap}{Enter}{Right}{Enter}{Snap}{F10}{Snap}");
    ASSERT_GE(shots.size(), 4u);
    EXPECT_TRUE(has(shots[0], "Use arrow keys to point to entering cell - then press <Enter> key"));
    EXPECT_TRUE(has(shots[0], "The total cost is        $3,900 and is optimal"));
    EXPECT_TRUE(has(shots[1], "The cell you have chosen is not empty"));
    // The path is (1,2)+ (2,2)- (2,3)+ (3,3)- (3,1)+ (1,1)-. The smallest amount on a minus cell
    // is 100, which limits the move.
    EXPECT_TRUE(has(shots[2], "The total cost is        $4,100")) << Dump(shots[2]);
    EXPECT_FALSE(has(shots[3], "The minimum total cost ="));
}

TEST(TransportationStepping, StudentAtTheOptimumTakesTheResultsWithF10) {
    // The first F10 starts the run. The second is accepted at once because Vogel's tableau is
    // already optimal, unlike the one in the test above.
    const Screens shots = RunSession(ThreePlants() + Options(2, 1) + "{F10}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "The minimum total cost =       $3,900"));
}

TEST(TransportationStepping, NoStepsWithStudentIsContrary) {
    const Screens shots = RunSession(ThreePlants() + Options(0, 1) + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    // The contradiction is only reported: the run still goes through without steps and reaches the
    // usual total.
    EXPECT_TRUE(has(shots[0], "No STEPS and Student are contrary")) << Dump(shots[0]);
    EXPECT_TRUE(has(shots[0], "The minimum total cost =       $3,900"));
}

TEST(AssignmentResults, BottleneckOfThreeJobsIsSix) {
    const Screens shots =
        RunSession(ThreeJobs() + "{F10}{Snap}{F2}{Snap}", {.assignment = true, .edition = 2});
    ASSERT_GE(shots.size(), 2u);
    const Screen& first = shots[0];
    EXPECT_EQ(rowWith(first, "job 1"), "║   job 1         1" + std::string(60, ' ') + "║");
    // The plan is 2 + 4 + 8 = 14. The diagonal 2 + 6 + 6 costs 14 as well, so these rows also fix
    // which of the two tied plans is shown first.
    EXPECT_EQ(rowWith(first, "job 2"),
              "║   job 2                         1" + std::string(44, ' ') + "║");
    EXPECT_EQ(rowWith(first, "job 3"), "║   job 3                 1" + std::string(52, ' ') + "║");
    EXPECT_TRUE(has(first, "The minimum total cost =          $14"));
    EXPECT_TRUE(has(first, "F1=Toggle assignments/marginal costs   F2=Solve bottleneck"));
    // The diagonal 2, 6, 6 avoids 9 and 8; nothing avoids 6 and more.
    const Screen& bottleneck = shots[1];
    EXPECT_EQ(rowWith(bottleneck, "job 2"),
              "║   job 2                 1" + std::string(52, ' ') + "║");
    EXPECT_TRUE(has(bottleneck, "      The bottleneck is            $6")) << Dump(bottleneck);
    // The bottleneck screen replaces the results: it has neither the view toggle nor the total
    // cost line.
    EXPECT_FALSE(has(bottleneck, "F1=Toggle"));
    EXPECT_FALSE(has(bottleneck, "The minimum total cost"));
}

TEST(AssignmentResults, NoBottleneckInTheFirstEditionOrForAMaximization) {
    const Screens first = RunSession(ThreeJobs() + "{F10}{Snap}", {.assignment = true});
    ASSERT_GE(first.size(), 1u);
    EXPECT_TRUE(has(first[0], "F1=Toggle assignments/improvement indices"));
    EXPECT_FALSE(has(first[0], "F2="));
    const Screens max =
        RunSession(NewProblem(2, 2, true) + "{F10}{Snap}", {.assignment = true, .edition = 2});
    ASSERT_GE(max.size(), 1u);
    EXPECT_FALSE(has(max[0], "F2=Solve bottleneck"));
}

TEST(AssignmentResults, MoreMachinesGetADummyJobAndNoZeroIsShown) {
    const Screens shots = RunSession(NewProblem(2, 4) + "{F10}{Snap}", {.assignment = true});
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    EXPECT_TRUE(has(s, "NOTE:Dummy row has been added")) << Dump(s);
    EXPECT_TRUE(has(s, "║Dummy   "));
    // Three rows and four columns need a basis of 6 cells, but only 4 units are assigned, so two
    // basis cells hold 0 and must stay blank. The total does not trip the search, since its 0
    // follows a dollar sign and not a blank.
    for (const auto& row : s) EXPECT_EQ(row.find(" 0 "), std::string::npos) << row;
}

TEST(TransportationResults, LargeProblemsAreListedAPageAtATime) {
    // Supplies of 30 against demands of 3 give the dummy 27 units. With one unit per source the
    // list has 30 lines, too many for one page, so the last source is looked for after F2.
    const Screens shots = RunSession(NewProblem(30, 3) + "{F10}{Snap}{F2}{Snap}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 3u);
    const Screen& page = shots[0];
    EXPECT_TRUE(has(page, "From       To        Units"));
    EXPECT_TRUE(has(page, "F1=Toggle shipments/improvement indices  F2=More output"));
    EXPECT_TRUE(has(page, "║srce 1    dest 1         1"));
    EXPECT_TRUE(has(shots[1], "The minimum total cost =           $0"));
    EXPECT_TRUE(has(shots[1], "srce 30   Dummy          1"));
    EXPECT_TRUE(has(shots[2], " Data Screen "));
}

TEST(TransportationHelp, EachModuleItsPage) {
    // Help is reached through the action and not through keys, so no problem is entered before the
    // snapshot.
    const Screens transport = RunSession("{Snap}", {.action = xr::action::Help});
    ASSERT_GE(transport.size(), 1u);
    EXPECT_TRUE(has(transport[0],
                    "   On small problems, the TRANSPORTATION module allows you to step through"));
    EXPECT_TRUE(
        has(transport[0], "NOTE:It is unnecessary to add dummy. XR:VUD does this for you."));
    const Screens assignment =
        RunSession("{Snap}", {.assignment = true, .action = xr::action::Help});
    ASSERT_GE(assignment.size(), 1u);
    EXPECT_TRUE(
        has(assignment[0], "   This is the ASSIGNMENT module. It is used for matching workers"));
    EXPECT_TRUE(has(assignment[0], "after solving the original problem."));
}

} // namespace
} // namespace transportation::testing

namespace transportation::testing {
namespace {

TEST(TransportationRunEsc, EscWaitingAtAPassEndsTheRunWithTheProblemKept) {
    const Screens shots = RunSession(NewProblem(2, 2) + "3{Enter}{F10}{Poll}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], " Data Screen ")) << Dump(shots[0]);
    // Only the first cost was typed. The 3 must survive the interrupted run next to the untouched
    // cost of 0 and supply of 1.
    EXPECT_TRUE(has(shots[0], "║  srce 1         3       0       1"));
}

TEST(TransportationRunEsc, EscDuringTheBottleneckPassesKeepsTheCosts) {
    const Screens shots =
        RunSession(NewProblem(3, 3) + "2{Enter}9{Enter}3{Enter}5{Enter}6{Enter}4{Enter}7{Enter}"
                                      "8{Enter}6{Enter}{F10}{F2}{Poll}{Esc}{Snap}",
                   {.assignment = true, .edition = 2});
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots.back();
    EXPECT_TRUE(has(s, " Data Screen ")) << Dump(s);
    // Jobs 1 and 3 hold the 9 and the 8, the costs that the bottleneck passes forbid. Seeing them
    // unchanged shows that the forbidding did not reach the problem's own table.
    EXPECT_TRUE(has(s, "║   job 1         2       9       3"));
    EXPECT_TRUE(has(s, "║   job 3         7       8       6"));
}

} // namespace
} // namespace transportation::testing

namespace transportation::testing {
namespace {

TEST(TransportationResults, TotalsPast2To24AreExact) {
    // Costs (1, 2 / 2, 1), supplies and demands 9999999 and 9999998: the diagonal ships
    // both, 9999999 + 9999998 = 19999997, which single precision cannot hold (it keeps
    // every second whole number there).
    const Screens shots =
        RunSession(NewProblem(2, 2) + "1{Enter}2{Enter}9999999{Enter}2{Enter}1{Enter}9999998{Enter}"
                                      "9999999{Enter}9999998{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    // Supplies and demands match to the unit. A rounded sum on one side could make them look
    // unequal and bring in a dummy.
    EXPECT_FALSE(has(s, "Dummy")) << Dump(s);
    EXPECT_TRUE(has(s, "The minimum total cost =  $19,999,997")) << Dump(s);
    EXPECT_TRUE(has(s, "║  srce 1   9999999 "));
}

} // namespace
} // namespace transportation::testing

namespace transportation::testing {
namespace {

TEST(TransportationResults, AScrolledDataScreenShowsItsResultsFromTheTop) {
    // Twelve sources: the grid scrolls to the demand row at its foot. The results stand
    // from source 1 on, and Esc gives back the window the data screen had.
    const Screens shots =
        RunSession(NewProblem(12, 3) + "{End}{PgDn}{PgDn}{Snap}{F10}{Snap}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 3u);
    // The blank after the 1 matters: without it srce 10, 11 and 12, which may be in the scrolled
    // window, would match too.
    EXPECT_FALSE(has(shots[0], "srce 1 ")) << Dump(shots[0]);
    EXPECT_TRUE(has(shots[1], "║  srce 1         1 ")) << Dump(shots[1]);
    EXPECT_TRUE(has(shots[1], "SHIPMENTS"));
    // Row 7 of the screen, counted from 0, is compared with itself before the run. A window that
    // had gone back to the top would show a different line of the grid there.
    EXPECT_EQ(shots[2][7], shots[0][7]);
}

} // namespace
} // namespace transportation::testing
