// Learning curves: the input checks, both models, the table with its skipped units and the
// progress reports, against figures computed apart in double (math.fsum).
#include <gtest/gtest.h>

#include <cmath>

#include "learning/learning_curve.h"

namespace layout_balancing::learning {
namespace {

using Model = LearningModel;

// The meaning of the fourth value depends on the model: the coefficient r for
// TimesFromCoefficient, the time of the last unit for CoefficientFromLastTime.
LearningProblem problem(Model model, float y1, float n, float fourth) {
    return LearningProblem{model, y1, n, fourth};
}

// R on a 25-line screen (box row offset 0).
constexpr int kRows25 = 12;

// The time falls to r times its value whenever the unit number doubles: 100, 80 and 64 at units 1,
// 2 and 4. Unit 3 lies between two doublings and needs the power.
TEST(LearningCurve, TimesAndCumulativeTimesOfATextbookCurve) {
    // Y1 = 100, r = .8, N = 4: 100, 80, 100 x 3^(ln .8 / ln 2), 64.
    const auto curve = MakeLearningCurve(problem(Model::TimesFromCoefficient, 100, 4, 0.8f));
    EXPECT_FLOAT_EQ(curve.coefficient, 0.8f);
    const auto table = BuildLearningTable(curve, kRows25);
    const double times[] = {100, 80, 70.21037027785601, 64};
    const double sums[] = {100, 180, 250.21037027785601, 314.210370277856};
    ASSERT_EQ(table.rows.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(table.rows[static_cast<std::size_t>(k)].unit, k + 1);
        EXPECT_NEAR(table.rows[static_cast<std::size_t>(k)].time, times[k], 1e-4) << k;
        // The sum is held to a much tighter bound than the single times, so adding up times
        // already rounded to single precision would not pass.
        EXPECT_NEAR(table.rows[static_cast<std::size_t>(k)].cumulative, sums[k], 1e-9) << k;
        EXPECT_FALSE(table.rows[static_cast<std::size_t>(k)].skipped) << k;
    }
    EXPECT_FALSE(table.unitsSkipped);
    EXPECT_FALSE(table.stopped);
}

TEST(LearningCurve, CoefficientFromTheFirstAndLastTimes) {
    // Unit 4 is two doublings after unit 1, so r is the square root of 64 / 100 = .8. Putting that
    // r back into the curve must give the entered last time again, which the next checks do.
    const auto curve = MakeLearningCurve(problem(Model::CoefficientFromLastTime, 100, 4, 64));
    EXPECT_NEAR(curve.coefficient, 0.8f, 1e-7);
    EXPECT_NEAR(curve.timeOf(4), 64.0, 1e-9);
    EXPECT_NEAR(curve.timeOf(3), 70.21037027785601, 1e-9);
    // 1000 hours for the first unit, 200 for the 500th: r = 2^(ln .2 / ln 500).
    const auto steep = MakeLearningCurve(problem(Model::CoefficientFromLastTime, 1000, 500, 200));
    EXPECT_NEAR(steep.coefficient, 0.8356805284664633, 1e-6);
}

TEST(LearningCurve, CoefficientOneKeepsEveryUnitAtTheFirstTime) {
    // For r = 1 the exponent ln r / ln 2 is 0, so the times can be compared exactly. The sum still
    // runs over all 30 units, although only 13 rows are shown.
    const auto curve = MakeLearningCurve(problem(Model::TimesFromCoefficient, 12.5f, 30, 1));
    const auto table = BuildLearningTable(curve, kRows25);
    ASSERT_EQ(table.rows.size(), 13u);
    for (const auto& row : table.rows) EXPECT_EQ(row.time, 12.5f) << row.unit;
    EXPECT_DOUBLE_EQ(table.rows.back().cumulative, 12.5 * 30);
}

TEST(LearningCurve, AMillionUnitsSumInDouble) {
    // Y1 999, r .95 to N 999999: a single-precision running sum gives 385359104.
    const auto curve = MakeLearningCurve(problem(Model::TimesFromCoefficient, 999, 999999, 0.95f));
    const auto table = BuildLearningTable(curve, kRows25);
    // The last row is N itself however coarse the steps are, and its cumulative time includes the
    // units that got no row. Small rounding errors would pile up over a million additions, hence
    // the figure in double.
    ASSERT_EQ(table.rows.back().unit, 999999);
    EXPECT_NEAR(table.rows.back().cumulative, 388106076.9024166, 1e-3);
    EXPECT_NEAR(table.rows.back().time, 359.3867254710929, 1e-4);
}

// With R rows available, a longer run gets R + 1 table rows: unit 1, the units at steps of about N
// / R, and N. For N = 100 and R = 12 the step is 8.33, so neighbours lie 8 or 9 apart.
TEST(LearningTable, UnitsAreSkippedEvenlyWhenTheyOutnumberTheRows) {
    struct Case {
        int n, rows;
        std::vector<i32> units;
        bool skipped;
    };
    const std::vector<Case> cases = {
        {100, kRows25, {1, 9, 17, 25, 34, 42, 50, 58, 67, 75, 83, 91, 100}, true},
        {12, kRows25, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, false},
        // N = R + 1: the step is 1, the last row shows N right after R.
        {13, kRows25, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, false},
        {2, kRows25, {1, 2}, false},
        {100000,
         kRows25,
         {1, 8334, 16667, 25000, 33334, 41667, 50000, 58333, 66667, 75000, 83333, 91666, 100000},
         true},
        {31, TableRowsAvailable(18), {}, false}, // 43 lines: 30 rows, 1..30 then 31
    };
    for (const auto& c : cases) {
        auto expected = c.units;
        // An empty list in the table stands for all units from 1 to N.
        if (expected.empty())
            for (i32 x = 1; x <= c.n; ++x) expected.push_back(x);
        EXPECT_EQ(TableUnits(c.n, c.rows), expected) << c.n;
        const auto curve = MakeLearningCurve(
            problem(Model::TimesFromCoefficient, 100, static_cast<float>(c.n), 0.8f));
        const auto table = BuildLearningTable(curve, c.rows);
        ASSERT_EQ(table.rows.size(), expected.size()) << c.n;
        EXPECT_EQ(table.unitsSkipped, c.skipped) << c.n;
        // The flag on a row says that units were left out just before it: for N = 100 the row of
        // unit 9 has it because it follows unit 1. The loop starts at 1, as the first row has no
        // row before it to compare with.
        for (std::size_t k = 1; k < table.rows.size(); ++k)
            EXPECT_EQ(table.rows[k].skipped, expected[k] != expected[k - 1] + 1) << c.n << " " << k;
    }
    // The argument is the row offset of the box on taller screens; each additional line gives one
    // more table row, so 25 gives 12 + 25.
    EXPECT_EQ(TableRowsAvailable(0), 12);
    EXPECT_EQ(TableRowsAvailable(25), 37);
    // N = 100: the cumulative time of the last row is the sum of all 100 units.
    const auto curve = MakeLearningCurve(problem(Model::TimesFromCoefficient, 100, 100, 0.8f));
    EXPECT_NEAR(BuildLearningTable(curve, kRows25).rows.back().cumulative, 3265.0810833180058,
                1e-8);
}

TEST(LearningTable, ProgressEveryFewThousandUnitsAndStopKeepsTheRowsReached) {
    const auto curve = MakeLearningCurve(problem(Model::TimesFromCoefficient, 100, 100000, 0.8f));
    std::vector<i32> reported;
    // The callback is asked with the unit just reached, and its result decides whether to go on:
    // false continues, true stops.
    auto full = BuildLearningTable(curve, kRows25, [&](i32 unit) {
        reported.push_back(unit);
        return false;
    });
    // One report for each full interval and one for the last unit. The third report comes at
    // 12288, so the interval is 4096, and 100000 / 4096 = 24 in whole numbers makes 25 reports.
    ASSERT_EQ(reported.size(), 100000u / kProgressInterval + 1);
    EXPECT_EQ(reported.front(), kProgressInterval);
    EXPECT_EQ(reported.back(), 100000);
    EXPECT_FALSE(full.stopped);

    // Stopped at the third report (unit 12288): units 1 and 8334 were reached.
    int calls = 0;
    const auto stopped = BuildLearningTable(curve, kRows25, [&](i32) { return ++calls == 3; });
    EXPECT_TRUE(stopped.stopped);
    // The next table unit after 8334 would be 16667, beyond the stop at 12288. Rows already built
    // are kept with their full sums, and no row is added for the unit where the stop came.
    ASSERT_EQ(stopped.rows.size(), 2u);
    EXPECT_EQ(stopped.rows[1].unit, 8334);
    EXPECT_NEAR(stopped.rows[1].cumulative, 67104.0517170487, 1e-6);
    EXPECT_EQ(calls, 3);
    // Stopped at the report of the last unit: the table is whole.
    const auto atEnd = BuildLearningTable(curve, kRows25, [](i32 unit) { return unit == 100000; });
    // The flag stands for missing rows, not for the callback's answer: a stop asked for at unit N
    // comes too late to lose one.
    EXPECT_FALSE(atEnd.stopped);
    EXPECT_EQ(atEnd.rows.size(), 13u);
}

TEST(LearningInput, ChecksInOrderWithTheirRows) {
    struct Case {
        const char* what;
        LearningProblem p;
        i16 code;
        // Row of the input form that holds the offending value, so that the user can be taken to
        // it; 0 goes with code 0.
        int row;
    };
    // Only the first fault is reported. The first case also has a unit count and a coefficient
    // that would fail, yet gives -10. A last time of 0 is below the first time, so it passes the
    // check for -30 and is caught as -50.
    const std::vector<Case> cases = {
        {"first time 0", problem(Model::TimesFromCoefficient, 0, 1, 0), -10, 2},
        {"first time negative (a file)", problem(Model::TimesFromCoefficient, -5, 10, .8f), -10, 2},
        {"one unit", problem(Model::TimesFromCoefficient, 100, 1, .8f), -20, 3},
        {"two units", problem(Model::TimesFromCoefficient, 100, 2, .8f), 0, 0},
        {"last time equal", problem(Model::CoefficientFromLastTime, 100, 4, 100), -30, 4},
        {"last time above", problem(Model::CoefficientFromLastTime, 100, 4, 120), -30, 4},
        {"last time 0", problem(Model::CoefficientFromLastTime, 100, 4, 0), -50, 4},
        {"coefficient 0", problem(Model::TimesFromCoefficient, 100, 4, 0), -40, 4},
        {"coefficient 1", problem(Model::TimesFromCoefficient, 100, 4, 1), 0, 0},
        {"model 2 sound", problem(Model::CoefficientFromLastTime, 100, 4, 64), 0, 0},
    };
    for (const auto& c : cases) {
        const auto check = CheckLearningInput(c.p);
        EXPECT_EQ(check.messageCode, c.code) << c.what;
        EXPECT_EQ(check.formRow, c.row) << c.what;
    }
    EXPECT_EQ(LearningMessageText(-10),
              "The time for the first unit must be strictly greater than 0");
    EXPECT_EQ(LearningMessageText(-20), "The unit number of the last unit must be at least 2");
    EXPECT_EQ(LearningMessageText(-30),
              "The time for the last unit must be less than the time for the first unit");
    EXPECT_EQ(LearningMessageText(-40), "The learning curve coefficient must be positive");
    EXPECT_EQ(LearningMessageText(-50),
              "The time for the last unit must be strictly greater than 0");
}

TEST(LearningForm, LabelsFollowTheModel) {
    EXPECT_EQ(FormRowLabel(1, Model::TimesFromCoefficient), "Model selection");
    EXPECT_EQ(FormRowLabel(2, Model::TimesFromCoefficient), "Labor time for first unit,Y1");
    EXPECT_EQ(FormRowLabel(3, Model::CoefficientFromLastTime), "Unit number of last unit,N");
    // The first three rows serve both models; the fourth changes its label because the value
    // entered there changes its meaning.
    EXPECT_EQ(FormRowLabel(4, Model::TimesFromCoefficient), "Learning coefficient");
    EXPECT_EQ(FormRowLabel(4, Model::CoefficientFromLastTime), "Labor time for last unit,YN");
    EXPECT_EQ(ModelText(Model::TimesFromCoefficient), "Display times given a learning coefficient");
    EXPECT_EQ(ModelText(Model::CoefficientFromLastTime),
              "Find learning coefficient given 1st,nth times");
}

} // namespace
} // namespace layout_balancing::learning
