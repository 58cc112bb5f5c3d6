// Seeded dense problems up to 99 x 99 against optima computed independently (an interior
// point / dual simplex code at tolerance 1e-10, outside the tests): the objective to 1e-7
// relative, every row satisfied to 1e-7 of its size, every value not negative.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lp_solution.h"
#include "lp_test_support.h"
#include "simplex_solver.h"

namespace linear_programming {
namespace {

using testing::DenseFamily;
using testing::DenseProblem;

// Family, size and seed are the arguments DenseProblem rebuilds the problem from, and optimum is
// the figure expected for exactly that problem. A change to what DenseProblem produces for the
// same arguments makes the figures in the table below stale.
struct DenseCase {
    DenseFamily family;
    int m;
    int n;
    std::uint64_t seed;
    // Positive in every entry of the table. The tolerances below are multiples of it, and a
    // negative optimum would give a negative tolerance that no result can meet.
    double optimum;
};

const DenseCase kCases[] = {
    {DenseFamily::MixedSigns, 10, 10, 1, 2862.6390292183673},
    {DenseFamily::MixedSigns, 10, 10, 2, 3964.305686711928},
    {DenseFamily::MixedSigns, 10, 10, 3, 4353.479208384718},
    {DenseFamily::MixedSigns, 30, 20, 1, 8393.493940759765},
    {DenseFamily::MixedSigns, 30, 20, 2, 10307.158399328839},
    {DenseFamily::MixedSigns, 30, 20, 3, 11940.22775526002},
    {DenseFamily::MixedSigns, 99, 99, 1, 26849.242475801795},
    {DenseFamily::MixedSigns, 99, 99, 2, 33013.708247203685},
    {DenseFamily::MixedSigns, 99, 99, 3, 37038.53281844517},
    {DenseFamily::MixedSigns, 99, 99, 4, 44896.16923591671},
    {DenseFamily::MixedSigns, 99, 99, 5, 31539.556897690236},
    {DenseFamily::MixedSigns, 99, 99, 6, 42110.17263099076},
    {DenseFamily::MixedSigns, 99, 99, 7, 47590.429358395486},
    {DenseFamily::MixedSigns, 99, 99, 8, 38116.7458480175},
    {DenseFamily::MixedSigns, 99, 99, 9, 34929.24138004555},
    {DenseFamily::MixedSigns, 99, 99, 10, 33056.67546942771},
    {DenseFamily::AllAtLeast, 10, 10, 1, 2440.895657989375},
    {DenseFamily::AllAtLeast, 10, 10, 2, 3680.7911879954095},
    {DenseFamily::AllAtLeast, 10, 10, 3, 3110.047619047619},
    {DenseFamily::AllAtLeast, 30, 20, 1, 2995.6077669902916},
    {DenseFamily::AllAtLeast, 30, 20, 2, 2111.5222881156233},
    {DenseFamily::AllAtLeast, 30, 20, 3, 5977.050913950763},
    {DenseFamily::AllAtLeast, 99, 99, 1, 3556.9676862872275},
    {DenseFamily::AllAtLeast, 99, 99, 2, 5642.045967376949},
    {DenseFamily::AllAtLeast, 99, 99, 3, 5887.875986201321},
    {DenseFamily::AllAtLeast, 99, 99, 4, 9843.951756386565},
    {DenseFamily::AllAtLeast, 99, 99, 5, 3596.9622874661877},
    {DenseFamily::AllAtLeast, 99, 99, 6, 3924.473693440899},
    {DenseFamily::AllAtLeast, 99, 99, 7, 8109.970353176495},
    {DenseFamily::AllAtLeast, 99, 99, 8, 10345.212728361474},
    {DenseFamily::AllAtLeast, 99, 99, 9, 5615.740692687374},
    {DenseFamily::AllAtLeast, 99, 99, 10, 4042.7013421470515},
};

// The values of the decision variables in double, from the final tableau.
std::vector<double> DecisionValues(const SimplexTableau& t, int n) {
    // Indexed from 1 like the tableau, so element 0 stays unused. A variable that is not in the
    // basis keeps the 0 set here, which is its value at a basic solution.
    std::vector<double> x(static_cast<std::size_t>(n + 1), 0.0);
    for (int i = 1; i <= t.rows(); ++i) {
        // The decision variables are columns 1 to n and the slack, surplus and artificial columns
        // follow them. With n = 10 a basis entry of 12 is therefore skipped, and writing it would
        // run past the end of x.
        const int b = t.basis[static_cast<std::size_t>(i)];
        if (b <= n) x[static_cast<std::size_t>(b)] = t(i, t.rhsColumn());
    }
    return x;
}

TEST(SimplexDenseProblems, OptimumAndFeasibilityAgainstIndependentFigures) {
    for (const DenseCase& c : kCases) {
        const auto label = ::testing::Message()
                           << (c.family == DenseFamily::MixedSigns ? "A " : "B ") << c.m << "x"
                           << c.n << " seed " << c.seed;
        const LpProblemTable problem = DenseProblem(c.family, c.m, c.n, c.seed);
        const SimplexOutcome outcome = SolveSimplex(problem, {});
        // A failed ASSERT leaves the whole test, so the cases after it are not run. The checks
        // below read the final tableau as an optimal one, which means nothing for another status.
        ASSERT_EQ(outcome.status, SimplexStatus::Optimal) << label;
        const SimplexTableau& t = outcome.tableau;
        const double objective = t(0, t.rhsColumn()); // minimisation: minus the max form's
        EXPECT_NEAR(objective, c.optimum, 1e-7 * c.optimum) << label;

        const std::vector<double> x = DecisionValues(t, c.n);
        double cx = 0.0;
        for (int j = 1; j <= c.n; ++j) {
            // No tolerance here, unlike the rows below: a basic value of even -1e-15 fails.
            EXPECT_GE(x[static_cast<std::size_t>(j)], 0.0) << label << " x" << j;
            cx += static_cast<double>(problem(0, j)) * x[static_cast<std::size_t>(j)];
        }
        // The objective again, this time from the coefficients as entered and the values of x.
        // Rounding that built up in row 0 of the tableau during the pivots, or a wrong basis
        // entry, shows up as a difference here.
        EXPECT_NEAR(cx, c.optimum, 1e-7 * c.optimum) << label;
        for (int i = 1; i <= c.m; ++i) {
            double lhs = 0.0;
            double size = 0.0;
            for (int j = 1; j <= c.n; ++j) {
                const double term =
                    static_cast<double>(problem(i, j)) * x[static_cast<std::size_t>(j)];
                lhs += term;
                // Adds the magnitudes of the terms, because the rounding error follows them and
                // not their sum. With terms 1000 and -999 the left side is only 1, but size is
                // 1999 and the row is allowed about 2e-4.
                size += std::fabs(term);
            }
            const double b = static_cast<double>(problem(i, problem.rhsColumn()));
            // The right-hand side takes over where it is larger than the terms, for example when
            // every variable in the row is 0 and size is 0.
            const double slack = 1e-7 * std::fmax(size, std::fabs(b));
            // The slack widens the side that the sign limits, and both sides for an equality.
            switch (problem.sign(i)) {
            case ConstraintSign::LessOrEqual:
                EXPECT_LE(lhs, b + slack) << label << " row " << i;
                break;
            case ConstraintSign::Equal: EXPECT_NEAR(lhs, b, slack) << label << " row " << i; break;
            case ConstraintSign::GreaterOrEqual:
                EXPECT_GE(lhs, b - slack) << label << " row " << i;
                break;
            }
        }
        // The figures the screens show agree with the tableau.
        const LpSolution s = ComputeLpSolution(problem, t);
        // Goes through ComputeLpSolution, so it also covers the sign that function gives the
        // objective, which the direct reading of row 0 above does not.
        EXPECT_NEAR(s.objective, c.optimum, 1e-6 * c.optimum) << label;
    }
}

TEST(SimplexDenseProblems, NineByNineAssignmentReachesTheBestAssignment) {
    // Optima of the assignment problems by the Hungarian method, outside the tests.
    const double best[] = {146.0, 165.0, 154.0};
    // Seeds count from 1 and best from 0, so seed 1 belongs to 146. The unsigned type keeps seed -
    // 1 a valid index only while the loop starts at 1 or more.
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        const LpProblemTable problem = testing::AssignmentProblem(9, seed);
        const SimplexOutcome outcome = SolveSimplex(problem, {});
        ASSERT_EQ(outcome.status, SimplexStatus::Optimal) << seed;
        const SimplexTableau& t = outcome.tableau;
        EXPECT_NEAR(t(0, t.rhsColumn()), best[seed - 1], 1e-9 * best[seed - 1]) << seed;
        // One row repeats the others (both sets of rows sum to k): its artificial stays
        // basic at 0 and every other value is a whole 0 or 1 at a vertex.
        for (int i = 1; i <= t.rows(); ++i) {
            // Covers whatever is basic in the row, the leftover artificial included, and not just
            // the decision variables.
            const double v = t(i, t.rhsColumn());
            EXPECT_GE(v, -1e-12) << seed << " row " << i;
            EXPECT_LE(v, 1.0 + 1e-12) << seed << " row " << i;
        }
        // A vertex has nine ones for the 18 rows, so nine basic values are 0 and pivots of length
        // zero are to be expected. The count is taken over both phases because either may meet
        // them.
        EXPECT_GT(outcome.phaseOne.degeneratePivots + outcome.phaseTwo.degeneratePivots, 0);
    }
}

} // namespace
} // namespace linear_programming
