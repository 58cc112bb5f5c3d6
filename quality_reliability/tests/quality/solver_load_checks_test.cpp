// What a loaded quality-control file must hold before the model takes it.
#include <gtest/gtest.h>

#include <vector>

#include "quality/load_checks.h"

namespace quality {
namespace {

// A loaded table as the file menu gives it: bounds from the file.
class LoadedTable {
  public:
    // The arguments are the highest indices, not counts: bounds (5, 1) allocate rows 0 to 5 and
    // columns 0 to 1, twelve cells. They all start at 0, so a test sets only the cells it needs.
    LoadedTable(int rowBound, int columnBound)
        : rows_(rowBound + 1), columns_(columnBound + 1),
          cells_(static_cast<std::size_t>(rows_ * columns_), 0.0f) {}
    int rowBound() const { return rows_ - 1; }
    int columnBound() const { return columns_ - 1; }
    // Cells lie row after row: in a table with bounds (5, 1), cell (3, 1) is element 3 x 2 + 1 =
    // 7. Nothing checks the indices, so a caller must stay within both bounds.
    float& operator()(int r, int c) { return cells_[static_cast<std::size_t>(r * columns_ + c)]; }
    float operator()(int r, int c) const {
        return cells_[static_cast<std::size_t>(r * columns_ + c)];
    }

  private:
    // The order of declaration matters: cells_ is sized from rows_ and columns_, so both must be
    // initialised before it.
    int rows_, columns_;
    std::vector<float> cells_;
};

LoadedTable planForm(float variant, float row3, float row4) {
    LoadedTable t(5, 1);
    t(0, 0) = variant;
    t(3, 1) = row3;
    t(4, 1) = row4;
    return t;
}

TEST(LoadedVariant, OnlyTheFiveModels) {
    EXPECT_EQ(LoadedVariant(1), ModelVariant::AttributesPlan);
    EXPECT_EQ(LoadedVariant(5), ModelVariant::MeanRangeCharts);
    for (float bad : {0.0f, 6.0f, -1.0f, 2.5f, 1e9f})
        EXPECT_EQ(LoadedVariant(bad), ModelVariant::None) << bad;
}

TEST(LoadedQualityProblemFits, PlanFormsHoldWhatTheirFieldsTake) {
    struct Case {
        float variant, row3, row4;
        bool fits;
    };
    // Each refusal changes one entry of a form that would otherwise pass. Variant 2 takes .05 with
    // .1, and 0 with 0, but not .2 with .1; variant 3 takes 9999 but neither 10000 nor the
    // fractional 2.5.
    const Case cases[] = {
        {1, 1, 1, true},      {1, 2, 3, true},      {1, 3, 1, false},      {1, 1, 4, false},
        {1, 0, 1, false},     {1, 1.5f, 1, false},  {2, .05f, .1f, true},  {2, 0, 0, true},
        {2, .2f, .1f, false}, {2, .05f, -1, false}, {3, 9999, 9998, true}, {3, 100, 2, true},
        {3, 10000, 2, false}, {3, 10, 2.5f, false}, {6, 1, 1, false},      {0, 1, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadedQualityProblemFits(planForm(c.variant, c.row3, c.row4), 5), c.fits)
            << c.variant << " " << c.row3 << " " << c.row4;
}

TEST(LoadedQualityProblemFits, ChartsHoldSizesTheScreenLaysOut) {
    struct Case {
        float variant;
        int samples;
        float sampleSize;
        bool fits;
    };
    const Case cases[] = {
        {4, 1, 2, true},   {4, 36, 9999, true},   {4, 37, 50, false}, {4, 0, 50, false},
        {4, 12, 1, false}, {4, 12, 10000, false}, {5, 36, 25, true},  {5, 12, 26, false},
        {5, 12, 1, false}, {5, 12, 4.5f, false},
    };
    for (const Case& c : cases) {
        // With 0 samples the table still gets a row 1, so cell (0, 1) exists and the sample count
        // passed to the check is what differs.
        LoadedTable t(c.samples < 1 ? 1 : c.samples, 8);
        t(0, 0) = c.variant;
        t(0, 1) = c.sampleSize;
        EXPECT_EQ(LoadedQualityProblemFits(t, c.samples), c.fits)
            << c.variant << " " << c.samples << " " << c.sampleSize;
    }
}

TEST(LoadedQualityProblemFits, ChartValuesAreNotNegativeAndOneCentreLineIsAFraction) {
    LoadedTable t(3, 2);
    t(0, 0) = 4;
    t(0, 1) = 100;
    t(2, 1) = 5;
    EXPECT_TRUE(LoadedQualityProblemFits(t, 3));
    t(2, 1) = -1;
    EXPECT_FALSE(LoadedQualityProblemFits(t, 3));

    LoadedTable one(1, 1);
    one(0, 0) = 4;
    one(0, 1) = 50;
    one(1, 1) = .99f;
    EXPECT_TRUE(LoadedQualityProblemFits(one, 1));
    // The same cell layout passed with 5 in a three-sample table above; with a single sample,
    // variant 4 refuses anything like 1.5.
    one(1, 1) = 1.5f;
    EXPECT_FALSE(LoadedQualityProblemFits(one, 1));
    one(0, 0) = 5; // a mean-chart centre line may be any size
    one(0, 1) = 5;
    EXPECT_TRUE(LoadedQualityProblemFits(one, 1));
}

TEST(LoadedQualityProblemFits, ATableWithoutAValueColumnIsRefused) {
    LoadedTable t(5, 0);
    t(0, 0) = 1;
    EXPECT_FALSE(LoadedQualityProblemFits(t, 5));
}

} // namespace
} // namespace quality
