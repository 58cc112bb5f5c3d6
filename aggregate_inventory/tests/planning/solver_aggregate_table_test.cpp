// The aggregate problem table's names, labels and file layout.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "planning/aggregate_table.h"

namespace aggregate {
namespace {

const std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

TEST(AggregateTable, PeriodLabelsAreMonthsOnlyForTwelvePeriods) {
    EXPECT_EQ(PeriodLabel(1, 12, kMonths), "Jan");
    EXPECT_EQ(PeriodLabel(9, 12, kMonths), "Sep");
    EXPECT_EQ(PeriodLabel(12, 12, kMonths), "Dec");
    EXPECT_EQ(PeriodLabel(1, 11, kMonths), "Pd1");
    EXPECT_EQ(PeriodLabel(12, 13, kMonths), "Pd12");
    EXPECT_EQ(PeriodLabel(99, 99, kMonths), "Pd99");
}

TEST(AggregateTable, ChoiceNamesAndEditionDefault) {
    EXPECT_EQ(PlanMethodName(PlanMethod::SmoothProduction),
              "Smooth production (let inventory vary)");
    EXPECT_EQ(PlanMethodName(PlanMethod::ProduceToDemand),
              "Produce to demand (let workforce vary)");
    EXPECT_EQ(PlanMethodName(PlanMethod::ConstantRegularTime),
              "Constant Reg time, then OT and sub");
    EXPECT_EQ(PlanMethodName(PlanMethod::UserDefined), "User defined");
    EXPECT_EQ(PlanMethodName(static_cast<PlanMethod>(5)), "");
    EXPECT_EQ(ShortageTreatmentName(ShortageTreatment::LostSales),
              "Lost sales - Shortages not carried from period to period");
    EXPECT_EQ(ShortageTreatmentName(ShortageTreatment::Backorders),
              "Backorders - Carry shortages from period to period");
    EXPECT_EQ(DefaultShortageTreatment(1), ShortageTreatment::LostSales);
    EXPECT_EQ(DefaultShortageTreatment(2), ShortageTreatment::Backorders);
    EXPECT_EQ(DefaultShortageTreatment(3), ShortageTreatment::Backorders);
}

TEST(AggregateFile, ShortPlansKeepEveryScalarCell) {
    // Rows 0..5 of column 0 are always saved; longer plans save rows 0..n + 1.
    EXPECT_EQ(SavedRowCount(1), 5);
    EXPECT_EQ(SavedRowCount(3), 5);
    EXPECT_EQ(SavedRowCount(4), 5);
    EXPECT_EQ(SavedRowCount(5), 6);
    EXPECT_EQ(SavedRowCount(99), 100);

    for (i16 n : {i16{1}, i16{2}, i16{3}, i16{4}, i16{12}, i16{99}}) {
        AggregateProblemTable t;
        t(scalar_row::LastOvertime, 0) = 7;
        t(scalar_row::LastSubcontract, 0) = 8;
        StoreChoicesForSave(t, n, PlanMethod::ConstantRegularTime, ShortageTreatment::Backorders);
        // What the file holds: rows 0..SavedRowCount(n); the load gives a zeroed table.
        AggregateProblemTable loaded;
        const int rows = SavedRowCount(n);
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= column::Last; ++c) loaded(r, c) = t(r, c);
        const auto back =
            ReadLoadedChoices(loaded, rows, column::Last, ShortageTreatment::LostSales);
        ASSERT_TRUE(back.legal) << n;
        EXPECT_EQ(back.periods, n);
        EXPECT_FALSE(back.periodsTooMany);
        EXPECT_EQ(back.method, PlanMethod::ConstantRegularTime) << n;
        EXPECT_EQ(back.treatment, ShortageTreatment::Backorders) << n;
        EXPECT_FLOAT_EQ(loaded(scalar_row::LastOvertime, 0), 7.0f) << n;
        EXPECT_FLOAT_EQ(loaded(scalar_row::LastSubcontract, 0), 8.0f) << n;
    }
}

TEST(AggregateFile, LoadedChoicesAreCheckedBeforeUse) {
    auto fileOf = [](float method, float shortage, float count) {
        AggregateProblemTable t;
        t(scalar_row::Method, 0) = method;
        t(scalar_row::Shortage, 0) = shortage;
        t(kPeriodCountRow, kPeriodCountColumn) = count;
        return t;
    };
    const auto fallback = ShortageTreatment::Backorders;
    // A file without the count cell: n = rows - 1.
    auto r = ReadLoadedChoices(fileOf(2, 1, 0), 8, 11, fallback);
    ASSERT_TRUE(r.legal);
    EXPECT_EQ(r.periods, 7);
    EXPECT_EQ(r.method, PlanMethod::ProduceToDemand);
    EXPECT_EQ(r.treatment, ShortageTreatment::LostSales);
    // A file too short to hold the shortage row takes the fallback.
    r = ReadLoadedChoices(fileOf(1, 0, 0), 3, 11, fallback);
    ASSERT_TRUE(r.legal);
    EXPECT_EQ(r.periods, 2);
    EXPECT_EQ(r.treatment, ShortageTreatment::Backorders);
    // More periods than the screen holds: legal, flagged for the warning.
    r = ReadLoadedChoices(fileOf(1, 1, 0), 101, 11, fallback);
    EXPECT_TRUE(r.legal);
    EXPECT_TRUE(r.periodsTooMany);
    EXPECT_EQ(r.periods, 100);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float method, shortage, count;
        int rows, columns;
    };
    const Case refused[] = {
        {"method 0", 0, 1, 0, 8, 11},      {"method 5", 5, 1, 0, 8, 11},
        {"method 2.5", 2.5f, 1, 0, 8, 11}, {"method NaN", nan, 1, 0, 8, 11},
        {"shortage 0", 1, 0, 0, 8, 11},    {"shortage 3", 1, 3, 0, 8, 11},
        {"shortage -1", 1, -1, 0, 8, 11},  {"count above rows", 1, 1, 8, 8, 11},
        {"count 1.5", 1, 1, 1.5f, 8, 11},  {"count -2", 1, 1, -2, 8, 11},
        {"no period row", 1, 1, 0, 0, 11}, {"columns 10", 1, 1, 0, 8, 10},
        {"columns 12", 1, 1, 0, 8, 12},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(
            ReadLoadedChoices(fileOf(c.method, c.shortage, c.count), c.rows, c.columns, fallback)
                .legal)
            << c.name;
}

} // namespace
} // namespace aggregate
