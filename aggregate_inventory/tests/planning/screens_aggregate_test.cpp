// The aggregate planning screens through the headless console: a user's session from the
// title to the plan, the toggles, the copied top values, the checks at Run, the plan grid,
// the summary and row editing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "planning/aggregate_planning.h"
#include "screens_test_support.h"
#include "xrtesting/redraw_property.h"

namespace {

using xr::i16;
using xr::testing::has;
using xr::testing::rowWith;
using Screens = std::vector<xr::testing::Screen>;

bool startsWith(const std::string& row, const std::string& prefix) {
    return row.compare(0, prefix.size(), prefix) == 0;
}

Screens runAggregate(const std::string& script, i16 edition = 1, i16 action = 2, int lines = 25) {
    xr::testing::ModelRun run;
    run.action = action;
    run.edition = edition;
    run.lines = lines;
    const Screens shots = xr::testing::runModel(aggregate_inventory::testing::aggregateModule(),
                                                script, aggregate::RunAggregatePlanning, run);
    if (const char* dump = std::getenv("AGG_SNAPSHOT_DUMP")) {
        std::ofstream out(dump, std::ios::app);
        for (const auto& shot : shots) {
            for (const auto& row : shot) out << row << '\n';
            out << "-----\n";
        }
    }
    return shots;
}

// Problem A of the arithmetic's tests, typed as a user would: four periods, the method
// chosen in the box that opens at once, top values copied down, the initial inventory and
// the last regular time on the "Init" row, the demand period by period.
std::string problemA(const std::string& methodKeys, const std::string& shortageKeys) {
    return "{Enter}4{Enter}" + methodKeys + "{Enter}" + shortageKeys +
           "{Down}120{Enter}30{Enter}50{Enter}10{Enter}15{Enter}18{Enter}2{Enter}5{Enter}3{Enter}"
           "4{Enter}20{Enter}100{Down}{Left}100{Down}150{Down}220{Down}120{Enter}";
}

TEST(AggregateScreens, ANewProblemOpensTheMethodBoxAtOnce) {
    const Screens one = runAggregate("{Enter}4{Enter}{Snap}{Esc}{Snap}", 1);
    ASSERT_GE(one.size(), 2u);
    EXPECT_TRUE(has(one[0], "Toggle Menu"));
    EXPECT_TRUE(has(one[0], "Constant Reg time, then OT and sub"));
    EXPECT_EQ(one[1][5],
              "║SHORTAGES:Lost sales - Shortages not carried from period to period            ║");
    EXPECT_EQ(one[1][9],
              "║Init     0     0     0     0                                                  ║");
    EXPECT_EQ(one[1][13],
              "║Pd4      0     0     0     0    0.00   0.00   0.00   0.00   0.00   0.00   0.00║");
    // From edition 2 on shortages are backordered by default.
    const Screens two = runAggregate("{Enter}4{Enter}{Esc}{Snap}", 2);
    ASSERT_GE(two.size(), 1u);
    EXPECT_EQ(two[0][5],
              "║SHORTAGES:Backorders - Carry shortages from period to period                  ║");
}

TEST(AggregateScreens, TheHeadingFollowsTheMethodAtEachSpace) {
    const Screens shots =
        runAggregate("{Enter}2{Enter}{Esc}{Up}{Space}{Space}{Space}{Snap}{Space}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "METHOD->  User defined"));
    EXPECT_TRUE(has(shots[0], "║                SCHEDULE                          C O S T S"));
    EXPECT_TRUE(startsWith(shots[0][24], "Press space bar to toggle method or ENTER for menu"));
    EXPECT_TRUE(has(shots[1], "METHOD->  Smooth production (let inventory vary)"));
    EXPECT_TRUE(has(shots[1], "║                CAPACITIES                        C O S T S"));
}

TEST(AggregateScreens, TopValuesAreCopiedToEveryPeriod) {
    const Screens shots = runAggregate("{Enter}3{Enter}{Enter}{Down}120{Enter}30{Enter}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_EQ(shots[0][6],
              "║All pds-->   120    30     0   $0.00  $0.00  $0.00  $0.00  $0.00  $0.00  $0.00║");
    for (int row = 10; row <= 12; ++row)
        EXPECT_TRUE(startsWith(shots[0][row], "║Pd" + std::to_string(row - 9) +
                                                  "      0   120    30     0    0.00"))
            << shots[0][row];
    EXPECT_TRUE(startsWith(shots[0][24], "Enter the subcontracting capacity. It will be copied to "
                                         "each period in this col"));
}

TEST(AggregateScreens, ProduceToDemandWithBackordersShowsThePlanAndItsCosts) {
    const Screens shots = runAggregate(problemA("{Down}", "{Space}") + "{F10}{Snap}{F3}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    const xr::testing::Screen& plan = shots[0];
    const char* expected[] = {
        "║                CAPACITIES                        U N I T S                   ║",
        "║ Pd  Demnd Regtm Ovrtm Subcn  Regtim Ovrtim Subcon Holdng Shortg Incres Decres║",
        "║Init    20   100     0     0                                                  ║",
        "║Pd1    100   120    30    50      80      0      0      0      0      0     20║",
        "║Pd2    150   120    30    50     120     30      0      0      0     40      0║",
        "║Pd3    220   120    30    50     120     30     50      0     20      0      0║",
        "║Pd4    120   120    30    50     120      0      0      0     20      0      0║",
        "║TOTL   570   480   120   200     440     60     50      0     40     40     20║",
        "║          SUBTOTAL COSTS->      4400    900    900      0    200    120     80║",
        "║          TOTAL COST =      $6600.00                                          ║",
    };
    for (int i = 0; i < 10; ++i) EXPECT_EQ(plan[7 + i], expected[i]) << "row " << 7 + i;
    EXPECT_EQ(plan[23].substr(0, 10), "F3=Summary");

    const xr::testing::Screen& summary = shots[1];
    EXPECT_TRUE(has(summary, "SUMMARY TABLE"));
    EXPECT_EQ(summary[6],
              "║ TYPE       UNITS          COST        Total cost =       $6600.00            ║");
    EXPECT_EQ(summary[8],
              "║ Regtim        440      $4400.00                                              ║");
    EXPECT_EQ(summary[16],
              "║ Shortg         40       $200.00                                              ║");
    EXPECT_EQ(summary[20],
              "║ Decres         20        $80.00                                              ║");
}

TEST(AggregateScreens, LostSalesDropTheShortageOfTheLastPeriod) {
    // The same plan with lost sales: period 4's stock no longer carries period 3's 20.
    const Screens shots = runAggregate(problemA("{Down}", "") + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_EQ(shots[0][13],
              "║Pd4    120   120    30    50     120      0      0      0      0      0      0║");
    EXPECT_EQ(shots[0][16],
              "║          TOTAL COST =      $6500.00                                          ║");
}

TEST(AggregateScreens, NoRegularTimeCapacityIsRefusedButAScheduleOfOvertimeRuns) {
    const Screens refused =
        runAggregate("{Enter}2{Enter}{Enter}{Down}{Right}40{F10}{Snap}{Enter}{Snap}");
    ASSERT_GE(refused.size(), 2u);
    // After the box the cursor is on the top of the regular-time column.
    EXPECT_TRUE(startsWith(refused[1][24], "Enter the regular time capacity. It will be copied"))
        << refused[1][24];
    EXPECT_TRUE(has(refused[0], "ERROR CODE 9.1"));
    EXPECT_TRUE(has(refused[0], "You have no regular time capacity"));
    EXPECT_TRUE(
        has(refused[0], "Enter number at top of column or enter individual numbers in column 1"));

    // User defined: "SCHEDULE" over the amounts; 40 of overtime against a demand of 30.
    const Screens user =
        runAggregate("{Enter}2{Enter}{Down}{Down}{Down}{Enter}{Down}{Right}40{Enter}"
                     "{Enter}{Enter}9{Down}{Down}{Left}{Left}{Left}{Left}{Left}"
                     "30{Down}30{F10}{Snap}");
    ASSERT_GE(user.size(), 1u);
    EXPECT_TRUE(has(user[0], "METHOD->  User defined"));
    EXPECT_TRUE(has(user[0], "SCHEDULE"));
    EXPECT_EQ(user[0][10],
              "║Pd1     30     0    40     0       0     40      0     10      0      0      0║");
    EXPECT_EQ(user[0][11],
              "║Pd2     30     0    40     0       0     40      0     20      0      0      0║");
    EXPECT_EQ(user[0][14],
              "║          TOTAL COST =       $720.00                                          ║");
}

TEST(AggregateScreens, TwelvePeriodsAreMonthsAndTheirPlanScrolls) {
    const Screens shots =
        runAggregate("{Enter}12{Enter}{Enter}{Down}100{Down}{Down}{Left}90{F10}{Snap}{F3}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(startsWith(shots[0][10],
                           "║Jan     90   100     0     0       8      0      0      0     82"))
        << shots[0][10];
    // Eleven period rows above the message line: Nov is the window's last row.
    EXPECT_TRUE(startsWith(shots[0][20], "║Nov      0   100")) << shots[0][20];
    EXPECT_FALSE(has(shots[0], "║Dec "));
    // Twelve periods and three rows of totals do not fit: the answers scroll.
    EXPECT_TRUE(startsWith(shots[0][23], "F3=Summary             F9=Print")) << shots[0][23];
    EXPECT_TRUE(startsWith(
        shots[0][24],
        "Use direction keys to scroll through the answers; F9 or P to print; Esc to end"));
    EXPECT_TRUE(has(shots[1], "SUMMARY TABLE"));
    EXPECT_EQ(shots[1][8],
              "║ Regtim         90         $0.00                                              ║");
}

// The message line (row 22 on 25 lines) is emptied by every cell edit: no period row may
// stand there, on the data screen nor on the scrolling answers, or its row goes blank.
TEST(AggregateScreens, NoPeriodRowStandsOnTheMessageLine) {
    std::string down;
    for (int i = 0; i < 15; ++i) down += "{Down}";
    const Screens shots =
        runAggregate("{Enter}30{Enter}{Enter}{Snap}" + down + "{Snap}{Down}100{F10}{Down}{Snap}");
    ASSERT_GE(shots.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& shot = shots[k];
        // Rows 11..21 are periods (screen lines 10..20 here), row 22 stays blank.
        for (int line = 10; line <= 20; ++line)
            EXPECT_TRUE(startsWith(shot[static_cast<std::size_t>(line)], "║Pd"))
                << "shot " << k << " line " << line << ": " << shot[static_cast<std::size_t>(line)];
        EXPECT_EQ(shot[21], "║" + std::string(78, ' ') + "║") << "shot " << k;
    }
    // Scrolled on the data screen by the cursor: Pd3 to Pd13 with every column.
    EXPECT_TRUE(startsWith(
        shots[1][20],
        "║Pd13     0     0     0     0    0.00   0.00   0.00   0.00   0.00   0.00   0.00║"))
        << shots[1][20];
}

// The label cell shows its text where the row draws it: no label moves when the cursor
// comes to it or leaves it, on the data screen or on the scrolling answers.
TEST(AggregateScreens, LabelsStayWhereTheRowDrawsThem) {
    const Screens shots =
        runAggregate("{Enter}14{Enter}{Enter}{Down}{Down}{Down}{Left}{Left}{Snap}{Down}{Snap}"
                     "{Up}{Up}{Right}100{F10}{Snap}{Down}{Snap}");
    ASSERT_GE(shots.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k)
        for (int p = 1; p <= 3; ++p) {
            const std::string label = "Pd" + std::to_string(p) + " ";
            EXPECT_TRUE(startsWith(shots[k][static_cast<std::size_t>(9 + p)], "║" + label))
                << "shot " << k << ": " << shots[k][static_cast<std::size_t>(9 + p)];
        }
}

// Nine periods and their three rows fill the window down to the message line's row: the
// footer, not the scrolling view.
TEST(AggregateScreens, NinePeriodsFitWithTheFooter) {
    const Screens shots =
        runAggregate("{Enter}9{Enter}{Enter}{Down}100{Down}{Down}{Left}90{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(startsWith(shots[0][21], "║          TOTAL COST =")) << shots[0][21];
    EXPECT_TRUE(startsWith(shots[0][23], "F3=Summary    ")) << shots[0][23];
    EXPECT_TRUE(startsWith(shots[0][24], "Press <Esc> key to edit data")) << shots[0][24];
}

TEST(AggregateScreens, EscOnScrolledAnswersComesBackAtPeriodOne) {
    // From the last cell of period 14: the answers scroll, PgDn, then Esc: period 1 again,
    // at the top of the window.
    const Screens shots = runAggregate("{Enter}14{Enter}{Enter}{Down}20{Down}{Down}{Left}10{End}"
                                       "{F10}{Snap}{PgDn}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(startsWith(shots[0][24], "Use direction keys to scroll through the answers"));
    EXPECT_TRUE(startsWith(shots[1][24],
                           "Enter the $/unit of decreasing RT production for this time period"));
    EXPECT_TRUE(startsWith(shots[1][10], "║Pd1     10    20")) << shots[1][10];
}

TEST(AggregateScreens, ATallerScreenShowsMorePeriodsAndTheFooter) {
    // 43 lines: 30 period rows fit below "Init"; 20 periods and their totals fit too.
    const Screens shots = runAggregate("{Enter}20{Enter}{Enter}{Down}20{F10}{Snap}", 1, 2, 43);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "║Pd20 "));
    EXPECT_TRUE(has(shots[0], "TOTAL COST ="));
    EXPECT_TRUE(startsWith(shots[0][41], "F3=Summary    ")) << shots[0][41];
}

TEST(AggregateScreens, InitRowRefusesDeleteAndInsertsAFirstPeriod) {
    // Esc then Del on "Init": refused, nothing moves. Esc then Ins: a new first period.
    const Screens shots =
        runAggregate("{Enter}2{Enter}{Enter}{Down}120{Down}7{Esc}{Del}{Snap}{Esc}{Ins}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(startsWith(shots[0][6], "║All pds-->   120     0"));
    EXPECT_TRUE(startsWith(shots[0][9], "║Init     0     7     0     0 "));
    EXPECT_TRUE(has(shots[0], "Number of time periods (1-99) 2"));
    EXPECT_TRUE(has(shots[1], "Number of time periods (1-99) 3"));
    EXPECT_TRUE(startsWith(shots[1][9], "║Init     0     7     0     0 "));
    EXPECT_TRUE(startsWith(shots[1][10], "║NURO     0     0     0     0    0.00")) << shots[1][10];
    EXPECT_TRUE(startsWith(shots[1][11], "║Pd1      0   120     0     0")) << shots[1][11];
    EXPECT_TRUE(startsWith(shots[1][12], "║Pd2      0   120     0     0")) << shots[1][12];
}

TEST(AggregateScreens, HelpFollowsTheMethod) {
    const Screens setup = runAggregate("{Snap}", 1, xr::action::Help);
    ASSERT_GE(setup.size(), 1u);
    EXPECT_TRUE(has(setup[0], "   Initial inventory is set at the top of the demand column."));
    const Screens page = runAggregate("{Enter}3{Enter}{Down}{Down}{Enter}{F1}{Snap}");
    ASSERT_GE(page.size(), 1u);
    EXPECT_TRUE(has(page[0], "CONSTANT REGULAR TIME produces a base amount each period"));
    EXPECT_TRUE(has(page[0], "PERIOD THERE WILL BE A SHORTAGE WHICH CAN NOT BE MADE UP!!!"));
}

TEST(AggregateScreens, RandomKeysOverEveryMethodLeaveTheScreenWhole) {
    // Random editing, runs, insertions and deletions over a problem of 14 periods: the
    // procedure never fails and the frame stays drawn.
    std::vector<std::string> keys = xr::testing::dataScreenKeys();
    for (const char* k : {"{F10}", "{Esc}", "{F3}", "{Ins}", "{Del}", "{F9}", "9"})
        keys.push_back(k);
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const std::string script = "{Enter}14{Enter}{Enter}{Down}50{Enter}10{Enter}" +
                                   xr::testing::randomKeyScript(keys, 300, seed) + "{Snap}";
        const Screens shots = runAggregate(script);
        ASSERT_GE(shots.size(), 1u) << seed;
        EXPECT_TRUE(has(shots.back(), "Aggregate Planning")) << seed;
    }
}

} // namespace
