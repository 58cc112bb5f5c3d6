// The line-balancing screens through the headless console.
#include <gtest/gtest.h>

#include "balancing/line_balancing_model.h"
#include "layout_balancing_test_support.h"
#include "xrtesting/program_run.h"
#include "xrtesting/scoped_setting.h"

#include <cstdio>

namespace {

using layout_balancing::testing::rowWith;
using layout_balancing::testing::Screens;
using xr::i16;
using xr::testing::has;

// Plays the key script into the line-balancing module and returns one screen per {Snap}, in script
// order. The harness writes the session state into the local after, so the action code is copied
// out once the run has ended, and only for a caller that passed a pointer.
Screens runBalancing(const std::string& script, i16 action = xr::action::New, i16 edition = 1,
                     i16* actionAfter = nullptr) {
    xr::ModuleSessionState after;
    xr::testing::ModelRun run;
    run.action = action;
    run.edition = edition;
    run.stateAfter = &after;
    Screens shots = xr::testing::runModel(layout_balancing::testing::balancingModule(), script,
                                          layout_balancing::RunLineBalancing, run);
    if (actionAfter) *actionAfter = after.actionCode;
    return shots;
}

// The textbook line of nine tasks (66 minutes) at a cycle time of 12 minutes: the rule
// menu taken as it opens, the cycle time, the task unit toggled to minutes, the times and
// the predecessors from the last task up.
const std::string kTextbookLine = "T{Enter}9{Enter}{Enter}{Down}12{Down}{Space}{Down}"
                                  "10{Down}11{Down}5{Down}4{Down}12{Down}3{Down}7{Down}11{Down}3"
                                  "{Right}g{Right}h{Left}{Up}e{Up}f{Up}c{Right}d{Left}{Up}a{Up}b"
                                  "{Up}b{Up}a{Enter}";

// The first {Snap} is taken with the rule menu still open, the second after {Enter} has accepted
// the rule it opens on. That is why the longest operation time must appear on the data screen
// without any choice having been typed.
TEST(BalancingScreens, NewProblemOpensTheRuleMenuAndNamesTheTasks) {
    const Screens shots = runBalancing("T{Enter}3{Enter}{Snap}{Enter}{Snap}");
    // ASSERT rather than EXPECT: a run that ends early returns fewer snapshots, and indexing past
    // them would crash the test program instead of failing this one test.
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Toggle Menu"));
    for (const char* rule :
         {"Longest operation time", "Most following tasks", "Ranked positional weight",
          "Shortest operation time", "Fewest following tasks"})
        EXPECT_TRUE(has(shots[0], rule)) << rule;
    const auto& s = shots[1];
    EXPECT_FALSE(has(s, "Toggle Menu"));
    EXPECT_TRUE(has(s, "Rule        Longest operation time"));
    EXPECT_TRUE(has(s, "Demand rate        0 units per    0.00 seconds"));
    EXPECT_TRUE(has(s, "Cycle Time      0.00"));
    EXPECT_TRUE(has(s, "Task        seconds  Predecessors"));
    EXPECT_TRUE(
        has(s, "c               0.00       --       --       --       --       --       --"));
    EXPECT_TRUE(has(s, "Enter the demand rate"));
}

// Each step takes the longest ready task that still fits. After a (10, leaving 2) the ready tasks
// are b and e; neither fits, so e with 12 opens station 2 before b with 11. Tasks b and h tie at
// 11 and b goes first. Station 5 fills exactly with c, d and f: 5 + 4 + 3 = 12. Ready tasks are
// those whose predecessors are all assigned, which is why f shows up only after d.
TEST(BalancingScreens, TextbookLineGivesTheStationTable) {
    const Screens shots = runBalancing(kTextbookLine + "{Snap}{F10}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "i               3.00        g        h       --"));
    const auto& s = shots[1];
    EXPECT_TRUE(has(s, "Longest operation time                  Cycle time =    12.00 minutes"));
    EXPECT_TRUE(has(s, "Station     task       Time   Time left ready tasks"));
    EXPECT_TRUE(has(s, "(minutes)          a"));
    const char* rows[] = {"   1        a         10.00       2.00  b,e",
                          "   2        e         12.00       0.00  b,h",
                          "   3        b         11.00       1.00  h,c,d",
                          "   4        h         11.00       1.00  c,d",
                          "   5        c          5.00       7.00  d",
                          "            d          4.00       3.00  f",
                          "            f          3.00       0.00  g",
                          "   6        g          7.00       5.00  i",
                          "            i          3.00       2.00"};
    // The totals below follow from these rows: 6 stations x 12 = 72 minutes allocated, 66 needed,
    // 66 / 72 = 91.67%, and 72 - 66 = 6 idle. The theoretical minimum is 66 / 12 = 5.5, rounded up
    // to 6.
    for (const char* row : rows) EXPECT_TRUE(has(s, row)) << row;
    EXPECT_TRUE(has(s, "Time allocated (cyc*sta)=   72.00;Min (theoretical) # of stations = 6"));
    EXPECT_TRUE(has(s, "Time needed   (sum task)=   66.00;EFFICIENCY =  91.67%;"));
    EXPECT_TRUE(has(s, "Idle time (alloc-needed)=    6.00 minutes per cycle"));
    EXPECT_FALSE(has(s, "BALANCE DELAY"));
}

// The delay is the idle share of the allocated time, 6 / 72 = 8.333%, and so complements the
// efficiency. Comparing the search result with edition == 3 checks both directions at once: the
// text must be there for edition 3 and absent for 1 and 2.
TEST(BalancingScreens, BalanceDelayWithTheThirdEditionOnly) {
    for (i16 edition : {1, 2, 3}) {
        const Screens shots = runBalancing(kTextbookLine + "{F10}{Snap}", xr::action::New, edition);
        ASSERT_GE(shots.size(), 1u) << edition;
        EXPECT_EQ(has(shots[0], "EFFICIENCY =  91.67%;BALANCE DELAY =  8.333%"), edition == 3)
            << edition;
    }
}

// The extreme case for the two percentage fields: 12 minutes or seconds needed out of 12
// allocated. A value of 100.00 is one digit wider than the usual 91.67, and a number that outgrows
// its field would show a leading % sign, which the last check rules out.
TEST(BalancingScreens, PerfectBalanceShowsAHundredPercent) {
    // Two tasks of 6 at C = 6: two full stations.
    const Screens shots = runBalancing(
        "T{Enter}2{Enter}{Enter}{Down}6{Down}{Down}6{Down}6{F10}{Snap}", xr::action::New, 3);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "EFFICIENCY = 100.00%;BALANCE DELAY =   0.00%"))
        << rowWith(shots[0], "EFFICIENCY");
    EXPECT_FALSE(has(shots[0], "%100"));
}

// The cycle time cell is passed over and stays 0, which asks the program to compute it. The two
// {Space} keys move the unit of the demand period from seconds over minutes to hours. The single
// task of 700 then leaves 720 - 700 = 20 in station 1.
TEST(BalancingScreens, CycleTimeFromTheDemandRate) {
    // 40 units per 8 hours with task times in seconds: C = 8 / 40 x 3600 = 720.
    const Screens shots =
        runBalancing("T{Enter}1{Enter}{Enter}40{Right}{Right}8{Right}{Space}{Space}"
                     "{Down}{Down}{Down}700{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Cycle time =   720.00 seconds")) << rowWith(shots[0], "Cycle time");
    EXPECT_TRUE(has(shots[0], "   1        a        700.00      20.00"));
}

// One script per refusal, each breaking a single rule so that its box cannot be hidden by another.
// In the cycle time case task b needs 8 with only 7.5 available. A cycle can be a pair, a after b
// and b after a, or a single task: in the " B " case b names itself. That entry also shows that
// names match without regard to case and outer blanks, since an unmatched name would bring the box
// that zz gets.
TEST(BalancingScreens, RefusedRunsShowTheirBox) {
    const struct {
        std::string script;
        const char* first;
        const char* second;
    } cases[] = {
        {"T{Enter}1{Enter}{Enter}10{Down}5{Down}{Down}1",
         "You can not have both a positive demand rate and positive cycle time",
         "Set one of them to 0!"},
        {"T{Enter}1{Enter}{Enter}{Down}{Down}{Down}1", "The cycle time is zero",
         "Fix the cycle time or the demand rate"},
        {"T{Enter}1{Enter}{Enter}10{Down}{Down}{Down}1",
         "The demand rate has a denominator (time) equal to zero",
         "Make the time a positive number"},
        {"T{Enter}2{Enter}{Enter}{Down}7.5{Down}{Down}3{Down}8",
         "Cycle time =  7.5 which is < time for task named b with time of 8",
         "Check the task time input, and/or the cycle time input or split task"},
        {"T{Enter}2{Enter}{Enter}{Down}9{Down}{Down}1{Right}b{Down}a",
         "There is a problem with the precedences", "There is cyclicality"},
        {"T{Enter}2{Enter}{Enter}{Down}9{Down}{Down}1{Down}{Right} B ",
         "There is a problem with the precedences", "There is cyclicality"},
        {"T{Enter}2{Enter}{Enter}{Down}9{Down}{Down}1{Right}zz",
         "There is a precedence listed which is not in the task list",
         "a requires zz but there is no task named zz"},
    };
    for (const auto& c : cases) {
        // {F10} is appended here, so the scripts in the table hold nothing but data entry and end
        // on the last typed cell.
        const Screens shots = runBalancing(c.script + "{F10}{Snap}");
        ASSERT_GE(shots.size(), 1u) << c.first;
        EXPECT_TRUE(has(shots[0], c.first)) << c.first;
        EXPECT_TRUE(has(shots[0], c.second)) << c.first;
    }
}

// {Enter} closes the box before the snapshot, and the bottom row then carries the prompt of the
// cell under the cursor. When both the demand rate and the cycle time are positive, either could
// be set to 0; the cursor goes to the demand rate.
TEST(BalancingScreens, AfterTheBoxTheCursorIsOnTheCellToFix) {
    const struct {
        std::string script;
        const char* prompt;
    } cases[] = {
        {"T{Enter}1{Enter}{Enter}10{Down}5{Down}{Down}1", "Enter the demand rate"},
        {"T{Enter}1{Enter}{Enter}{Down}{Down}{Down}1",
         "Enter the cycle time to use - 0 means compute the cycle time"},
        {"T{Enter}1{Enter}{Enter}10{Down}{Down}{Down}1", "Enter the demand rate"},
    };
    for (const auto& c : cases) {
        const Screens shots = runBalancing(c.script + "{F10}{Enter}{Snap}");
        ASSERT_GE(shots.size(), 1u) << c.prompt;
        // The last row is compared as a whole, unlike the substring checks elsewhere, so text left
        // over from the box would fail the test.
        EXPECT_EQ(shots[0].back(), c.prompt);
    }
}

// With 27 tasks the names are numbers, where the smaller problems here use letters. All tasks but
// the first keep a time of 0, so they all fit in station 1 and the time left stays at 5 - 1 = 4.
// The ready list is too long for its column and ends in ++ after the eleventh name.
TEST(BalancingScreens, TwentySevenTasksAreNumberedAndTheAnswersScroll) {
    const Screens shots =
        runBalancing("T{Enter}27{Enter}{Enter}{Snap}{Down}5{Down}{Down}1{F10}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], " 1              0.00       --"));
    EXPECT_TRUE(has(shots[0], " 12             0.00       --"));
    const auto& s = shots[1];
    EXPECT_TRUE(
        has(s, "Use direction keys to scroll through the answers; F9 or P to print; Esc to end"));
    EXPECT_TRUE(has(s, " 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,++"));
    EXPECT_NE(rowWith(s, "   1 ").find("1.00       4.00   2, 3,"), std::string::npos);
    EXPECT_TRUE(has(s, "             2         0.00       4.00   3, 4,"));
}

TEST(BalancingScreens, TheScrolledAnswersKeepEveryRowTheCursorPasses) {
    // Tasks a to t of 1 to 20 seconds, no precedences, C 30, longest time first: t j | s k |
    // r l | q m | p n | o i f | h g e d c b a, seven full stations.
    std::string script = "T{Enter}20{Enter}{Enter}{Down}30{Down}{Down}";
    // Types the times 1 to 20 down the column, one per task. They add up to 210 = 7 x 30, so seven
    // stations can be full only if the rule leaves no gap.
    for (int t = 1; t <= 20; ++t) script += std::to_string(t) + "{Down}";
    const Screens shots = runBalancing(script + "{F10}{Snap}{Down}{PgDn}{Snap}{Up}{Up}{Snap}");
    ASSERT_GE(shots.size(), 3u);
    // The three snapshots show the table as it opens, after scrolling down and after moving back
    // up. Rows from the first and the last station are expected in each of them, so a redraw that
    // lost or shifted a row would show, and k tells at which position.
    for (std::size_t k = 0; k < shots.size(); ++k) {
        const auto& s = shots[k];
        EXPECT_TRUE(has(s, "   1        t         20.00      10.00")) << k;
        EXPECT_TRUE(has(s, "            j         10.00       0.00")) << k;
        EXPECT_TRUE(has(s, "   6        o         15.00      15.00")) << k;
        EXPECT_TRUE(has(s, "            f          6.00       0.00")) << k;
        EXPECT_TRUE(has(s, "   7        h          8.00      22.00")) << k;
        // The window's rows end above the box's last line.
        EXPECT_EQ(rowWith(s, "   7        h"), s[s.size() - 5]) << k;
    }
}

// The textbook script ends on the row of task b, so the new row lands third, between b and c, and
// the count goes from 9 to 10. Task c must keep its predecessor b: if the times moved down without
// the predecessor texts, the b would now stand in the inserted row.
TEST(BalancingScreens, InsertedRowNamesNoPredecessorAndTheTextsMoveWithTheirRows) {
    const Screens shots = runBalancing(kTextbookLine + "{Esc}{Ins}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(has(s, "b              11.00        a       --"));
    EXPECT_TRUE(
        has(s, "NURO 3          0.00       --       --       --       --       --       --"));
    EXPECT_TRUE(has(s, "c               5.00        b       --"));
    EXPECT_TRUE(has(s, "Number of tasks (1-99) 10"));
}

// {Up} goes from the demand rate back to the rule line. Each {Space} takes the next rule in menu
// order: longest operation time, most following tasks, ranked positional weight.
TEST(BalancingScreens, RuleToggledWithTheSpaceBar) {
    const Screens shots = runBalancing("T{Enter}1{Enter}{Enter}{Up}{Space}{Space}{Down}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Rule        Ranked positional weight"));
}

// {Poll} holds the {Esc} back until the running assignment looks for a key, so it breaks off the
// calculation and not the data entry before it. The row of task i shows that the typed data
// survive.
TEST(BalancingScreens, EscDuringTheAssignmentReturnsToTheDataScreen) {
    const Screens shots = runBalancing(kTextbookLine + "{F10}{Poll}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Data Screen"));
    EXPECT_FALSE(has(shots[0], "Station"));
    EXPECT_TRUE(has(shots[0], "i               3.00        g        h"));
}

// Prints from the data screen with {F9}, without solving. The unknown predecessor zz, which {F10}
// would refuse, must come out as typed. Rows 1 and 27 together show that the listing covers more
// than the rows in view.
TEST(BalancingScreens, LongProblemPrintsItsHeaderRowsAndEveryTask) {
    const std::string printer = ::testing::TempDir() + "balancing-print.txt";
    // Deletes what an earlier run may have left, since old text in the file could satisfy the
    // searches below even if nothing were printed.
    std::remove(printer.c_str());
    // Must stand before the run, which reads the printer setting, and needs a name: an unnamed
    // object would be destroyed at the end of this statement.
    xr::testing::ScopedSetting setting("XRVUD_PRINTER", printer);
    runBalancing("T{Enter}27{Enter}{Enter}{Down}5{Down}{Down}1{Right}zz{F9}{Snap}");
    const std::string text = xr::testing::fileText(printer);
    EXPECT_NE(text.find("Cycle Time      5.00"), std::string::npos) << text;
    EXPECT_NE(text.find(" 1              1.00 zz       --"), std::string::npos) << text;
    EXPECT_NE(text.find(" 27             0.00 --       --"), std::string::npos) << text;
}

TEST(BalancingScreens, HelpPage) {
    const Screens shots = runBalancing("{Snap}", xr::action::Help);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(
        has(shots[0], "This is the ASSEMBLY LINE BALANCING Module. The initial information is"));
    EXPECT_TRUE(has(shots[0], "fewest number of following tasks, Ranked positional weight"));
}

} // namespace
