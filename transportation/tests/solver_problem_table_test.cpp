// Reading the problem and its options out of the table, and the checks of loaded files.
#include <gtest/gtest.h>

#include <vector>

#include "problem_checks.h"
#include "transport_problem.h"

namespace transportation {
namespace {

// A plain table with operator()(row, column).
class Grid {
  public:
    // Cells start at 0, so whatever a test doesn't write reads back as 0. Storage is row by row
    // and indices aren't checked: in a 14 x 15 grid (2, 4) is cell 2 * 15 + 4 = 34, and column 15
    // would land in the next row.
    Grid(int rows, int columns) : columns_(columns), cells_(rows * columns, 0.0f) {}
    float& operator()(int r, int c) { return cells_[r * columns_ + c]; }
    float operator()(int r, int c) const { return cells_[r * columns_ + c]; }

  private:
    int columns_;
    std::vector<float> cells_;
};

Grid TwoByThree() {
    // Costs 1..6, supplies 20, 30 in column 4, demands 10, 25, 15 in row 3.
    Grid t(14, 15);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) t(i, j) = static_cast<float>((i - 1) * 3 + j);
    t(1, 4) = 20;
    t(2, 4) = 30;
    t(3, 1) = 10;
    t(3, 2) = 25;
    t(3, 3) = 15;
    // Row 0 and column 0 hold the settings. None of them is 1, the value an option of 0 falls back
    // to, so reading an empty cell instead would fail the test.
    t(1, 0) = 2;
    t(0, 0) = 3;
    t(0, 1) = 2;
    t(0, 2) = 2;
    return t;
}

TEST(ProblemTable, CostsAmountsSenseAndOptionsComeFromTheirCells) {
    const Grid t = TwoByThree();
    // The sizes here are the plain 2 x 3, without the supply column and demand row that
    // CheckLoadedProblem counts in for the same table.
    const TransportProblem p = ProblemFromTable(t, 2, 3);
    EXPECT_EQ(p.cost, (std::vector<float>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(p.supply, (std::vector<float>{20, 30}));
    EXPECT_EQ(p.demand, (std::vector<float>{10, 25, 15}));
    EXPECT_EQ(p.sense, ObjectiveSense::Maximize);
    const SolutionOptions o = OptionsFromTable(t);
    EXPECT_EQ(o.startingMethod, StartingMethod::Vogel);
    EXPECT_EQ(o.enteringCell, EnteringCellChooser::Student);
    EXPECT_EQ(o.printing, IterationPrinting::On);
    EXPECT_TRUE(CostsAreWhole(p));
}

TEST(ProblemTable, OptionsOutOfRangeBecomeOne) {
    struct Case {
        float method, entering, printing;
        i16 expectMethod, expectEntering, expectPrinting;
    };
    // Each value is judged on its own: 2.5 and 1.5 become 1 rather than being rounded, while the 2
    // beside them stays. 1e30 doesn't fit an i16, so the range has to be tested before any
    // conversion.
    const Case cases[] = {
        {4, 2, 2, 4, 2, 2},   {0, 0, 0, 1, 1, 1},       {5, 3, 3, 1, 1, 1},
        {-1, -2, 7, 1, 1, 1}, {2.5f, 1.5f, 2, 1, 1, 2}, {1e30f, 2, 1, 1, 2, 1},
    };
    for (const Case& c : cases) {
        const SolutionOptions o = OptionsFromValues(c.method, c.entering, c.printing);
        EXPECT_EQ(static_cast<i16>(o.startingMethod), c.expectMethod) << c.method;
        EXPECT_EQ(static_cast<i16>(o.enteringCell), c.expectEntering) << c.entering;
        EXPECT_EQ(static_cast<i16>(o.printing), c.expectPrinting) << c.printing;
    }
    EXPECT_EQ(SenseFromValue(0), ObjectiveSense::Minimize);
    EXPECT_EQ(SenseFromValue(2), ObjectiveSense::Maximize);
    EXPECT_EQ(SenseFromValue(3), ObjectiveSense::Minimize);
}

TEST(ProblemTable, FractionalCostsAreNotWhole) {
    TransportProblem p(2, 2);
    // One fractional cost among whole ones is enough.
    p.cost = {1, 2, 3.5f, 4};
    EXPECT_FALSE(CostsAreWhole(p));
}

TEST(LoadedProblem, SizesAndAmountsAreChecked) {
    Grid t = TwoByThree();
    EXPECT_EQ(CheckLoadedProblem(t, 3, 4, true), LoadedProblemCheck::Accepted);
    // m or n outside 2..99 (the counts include the demand row and supply column).
    EXPECT_EQ(CheckLoadedProblem(t, 2, 4, true), LoadedProblemCheck::SizeOutOfRange);
    EXPECT_EQ(CheckLoadedProblem(t, 3, 2, true), LoadedProblemCheck::SizeOutOfRange);
    // 101 means m = 100, one past the limit. The size must be refused before amounts are read,
    // since row 100 lies far outside this grid.
    EXPECT_EQ(CheckLoadedProblem(t, 101, 4, true), LoadedProblemCheck::SizeOutOfRange);
    EXPECT_EQ(CheckLoadedProblem(t, 3, 0, true), LoadedProblemCheck::SizeOutOfRange);
    t(2, 4) = -1;
    EXPECT_EQ(CheckLoadedProblem(t, 3, 4, true), LoadedProblemCheck::NegativeAmount);
    // An assignment never uses them.
    EXPECT_EQ(CheckLoadedProblem(t, 3, 4, false), LoadedProblemCheck::Accepted);
    // The supply is restored so that the negative demand alone causes the next refusal.
    t(2, 4) = 30;
    t(3, 2) = -25;
    EXPECT_EQ(CheckLoadedProblem(t, 3, 4, true), LoadedProblemCheck::NegativeAmount);
}

} // namespace
} // namespace transportation
