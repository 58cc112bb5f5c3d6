// The two-phase simplex method on textbook problems, degenerate and cycling problems and the
// outcomes other than optimal. Figures are the textbooks' or computed by hand.
#include <gtest/gtest.h>

#include <vector>

#include "lp_solution.h"
#include "lp_test_support.h"
#include "simplex_solver.h"

namespace linear_programming {
namespace {

using testing::MakeProblem;
using testing::Row;
constexpr auto LE = ConstraintSign::LessOrEqual;
constexpr auto EQ = ConstraintSign::Equal;
constexpr auto GE = ConstraintSign::GreaterOrEqual;
constexpr auto Max = ObjectiveSense::Maximize;
constexpr auto Min = ObjectiveSense::Minimize;

// Records the basis of every tableau shown (computer-chosen stepping).
class BasisRecorder : public SimplexHooks {
  public:
    StepReply showTableau(const TableauStep& step) override {
        phases.push_back(step.phase);
        bases.push_back(step.tableau->basis);
        return {};
    }
    std::vector<SimplexPhase> phases;
    std::vector<std::vector<i16>> bases;
};

SimplexSettings Stepping() {
    SimplexSettings settings;
    settings.display = IterationDisplay::EveryTableau;
    settings.columnsPerScreen = 99;
    settings.rowsPerScreen = 99;
    return settings;
}

LpProblemTable Wyndor() {
    return MakeProblem(Max, {3, 5}, {{{1, 0}, LE, 4}, {{0, 2}, LE, 12}, {{3, 2}, LE, 18}});
}

LpProblemTable TwoCoverRows() {
    return MakeProblem(Min, {2, 3}, {{{1, 1}, GE, 4}, {{1, 2}, GE, 6}});
}

TEST(SimplexTableauSetup, ColumnsKindsNamesAndStartingBasisByRowSign) {
    const auto problem =
        MakeProblem(Max, {1, 1}, {{{1, 0}, LE, 4}, {{1, 1}, EQ, 5}, {{0, 1}, GE, 1}});
    const SimplexTableau t = BuildTableau(problem);
    ASSERT_EQ(t.rhsColumn(), 7); // x1 x2 slk1 art2 art3 surp3 RHS
    const std::vector<std::string> names = {"",      "x1",    "x2",     "slk 1",
                                            "art 2", "art 3", "surp 3", "RHS"};
    const std::vector<ColumnKind> kinds = {
        ColumnKind::Decision, ColumnKind::Decision,           ColumnKind::Decision,
        ColumnKind::Slack,    ColumnKind::EqualityArtificial, ColumnKind::SurplusArtificial,
        ColumnKind::Surplus};
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(t.name[static_cast<std::size_t>(j)], names[static_cast<std::size_t>(j)]) << j;
        EXPECT_EQ(t.kind[static_cast<std::size_t>(j)], kinds[static_cast<std::size_t>(j)]) << j;
    }
    EXPECT_EQ(t.name[7], "RHS");
    EXPECT_EQ(t.basis, (std::vector<i16>{0, 3, 4, 5}));
    EXPECT_EQ(t.ownColumn, (std::vector<i16>{0, 3, 4, 6}));
    EXPECT_EQ(t(3, 6), -1.0);
    EXPECT_EQ(t(0, 4), -1.0);
    EXPECT_EQ(t(0, 5), -1.0);
    EXPECT_EQ(t(2, 7), 5.0);
    EXPECT_TRUE(t.needsPhaseOne);
    EXPECT_FALSE(BuildTableau(Wyndor()).needsPhaseOne);
}

TEST(SimplexSolver, WyndorPivotsAsTheLargestCoefficientRuleSays) {
    BasisRecorder hooks;
    const SimplexOutcome outcome = SolveSimplex(Wyndor(), Stepping(), &hooks);
    ASSERT_EQ(outcome.status, SimplexStatus::Optimal);
    EXPECT_EQ(outcome.phaseOne.pivots, 0); // only "≤" rows: no phase 1
    EXPECT_EQ(outcome.phaseTwo.pivots, 2);
    // Start: slacks 3, 4, 5; x2 (2) enters and row 2 leaves; then x1 (1) enters, row 3 leaves.
    ASSERT_EQ(hooks.bases.size(), 3u);
    EXPECT_EQ(hooks.bases[0], (std::vector<i16>{0, 3, 4, 5}));
    EXPECT_EQ(hooks.bases[1], (std::vector<i16>{0, 3, 2, 5}));
    EXPECT_EQ(hooks.bases[2], (std::vector<i16>{0, 3, 2, 1}));
    const SimplexTableau& t = outcome.tableau;
    EXPECT_DOUBLE_EQ(t(0, t.rhsColumn()), -36.0);
    EXPECT_DOUBLE_EQ(t(3, t.rhsColumn()), 2.0);
    EXPECT_DOUBLE_EQ(t(2, t.rhsColumn()), 6.0);
    EXPECT_DOUBLE_EQ(t(1, t.rhsColumn()), 2.0);
}

TEST(SimplexSolver, MinimisationTakesTwoPhaseOnePivotsAndIsThenOptimal) {
    BasisRecorder hooks;
    const SimplexOutcome outcome = SolveSimplex(TwoCoverRows(), Stepping(), &hooks);
    ASSERT_EQ(outcome.status, SimplexStatus::Optimal);
    EXPECT_EQ(outcome.phaseOne.pivots, 2);
    EXPECT_EQ(outcome.phaseOne.artificialRemovals, 0);
    EXPECT_EQ(outcome.phaseTwo.pivots, 0);
    // Columns: x1 x2 art1 surp1 art2 surp2 RHS. x2 enters into row 2, then x1 into row 1.
    ASSERT_GE(hooks.bases.size(), 3u);
    EXPECT_EQ(hooks.bases[0], (std::vector<i16>{0, 3, 5}));
    EXPECT_EQ(hooks.bases[1], (std::vector<i16>{0, 3, 2}));
    EXPECT_EQ(hooks.bases[2], (std::vector<i16>{0, 1, 2}));
    const SimplexTableau& t = outcome.tableau;
    EXPECT_DOUBLE_EQ(t(1, t.rhsColumn()), 2.0);
    EXPECT_DOUBLE_EQ(t(2, t.rhsColumn()), 2.0);
    EXPECT_DOUBLE_EQ(t(0, t.rhsColumn()), 10.0); // minus the maximum of -2 x1 - 3 x2
    // The artificial of a "≥" row that left is retired.
    EXPECT_EQ(t.state[3], ColumnState::Retired);
    EXPECT_EQ(t.state[5], ColumnState::Retired);
}

TEST(SimplexSolver, TiesGoToTheLowerColumnAndTheUpperRow) {
    // max x1 + x2: both T(0, j) are 1, x1 enters; ratios 4/1 and 8/2 tie, row 1 leaves.
    BasisRecorder hooks;
    const auto problem = MakeProblem(Max, {1, 1}, {{{1, 0}, LE, 4}, {{2, 1}, LE, 8}});
    const SimplexOutcome outcome = SolveSimplex(problem, Stepping(), &hooks);
    ASSERT_EQ(outcome.status, SimplexStatus::Optimal);
    ASSERT_GE(hooks.bases.size(), 2u);
    EXPECT_EQ(hooks.bases[1], (std::vector<i16>{0, 1, 4}));
}

struct OutcomeCase {
    const char* name;
    LpProblemTable problem;
    SimplexStatus status;
};

TEST(SimplexSolver, OutcomesOtherThanOptimal) {
    const std::vector<OutcomeCase> cases = {
        {"unbounded", MakeProblem(Max, {1, 1}, {{{1, -1}, LE, 1}, {{-1, 1}, LE, 1}}),
         SimplexStatus::Unbounded},
        {"unbounded after phase 1", MakeProblem(Max, {1, 0}, {{{1, 1}, GE, 2}, {{0, 1}, LE, 3}}),
         SimplexStatus::Unbounded},
        {"conflicting rows", MakeProblem(Max, {1, 1}, {{{1, 1}, LE, 2}, {{1, 1}, GE, 3}}),
         SimplexStatus::Infeasible},
        {"equality out of reach",
         MakeProblem(Min, {1, 1}, {{{1, 1}, EQ, 5}, {{1, 0}, LE, 1}, {{0, 1}, LE, 1}}),
         SimplexStatus::Infeasible},
        {"zero row with positive right-hand side",
         MakeProblem(Min, {1, 1}, {{{0, 0}, EQ, 1}, {{1, 1}, GE, 1}}), SimplexStatus::Infeasible},
    };
    for (const auto& c : cases) {
        const SimplexOutcome outcome = SolveSimplex(c.problem, {});
        EXPECT_EQ(outcome.status, c.status) << c.name;
    }
}

// Beale's example: max 3/4 x1 - 150 x2 + 1/50 x3 - 6 x4 subject to
// 1/4 x1 - 60 x2 - 1/25 x3 + 9 x4 <= 0, 1/2 x1 - 90 x2 - 1/50 x3 + 3 x4 <= 0, x3 <= 1.
// The largest-coefficient rule with the upper row on ties returns to its starting basis after
// six degenerate pivots. The optimum is 1/20 at x1 = 1/25, x3 = 1.
LpProblemTable Beale() {
    return MakeProblem(
        Max, {0.75f, -150, 0.02f, -6},
        {{{0.25f, -60, -0.04f, 9}, LE, 0}, {{0.5f, -90, -0.02f, 3}, LE, 0}, {{0, 0, 1, 0}, LE, 1}});
}

TEST(SimplexSolver, BealeCyclesUnderTheLargestCoefficientRuleAndEndsUnderTheLowestIndex) {
    BasisRecorder hooks;
    const SimplexOutcome outcome = SolveSimplex(Beale(), Stepping(), &hooks);
    ASSERT_EQ(outcome.status, SimplexStatus::Optimal);
    ASSERT_GT(hooks.bases.size(), 7u);
    // The cycle: after six pivots the basis is the starting one again.
    EXPECT_EQ(hooks.bases[6], hooks.bases[0]);
    EXPECT_NE(hooks.bases[3], hooks.bases[0]);
    EXPECT_GE(outcome.phaseTwo.degeneratePivots, kDegenerateRunBeforeLowestIndex);
    EXPECT_GT(outcome.phaseTwo.lowestIndexPivots, 0);
    EXPECT_LT(outcome.phaseTwo.pivots, 30);
    const LpSolution s = ComputeLpSolution(Beale(), outcome.tableau);
    EXPECT_NEAR(s.objective, 0.05, 1e-6);
    EXPECT_NEAR(s.value[1], 0.04, 1e-6);
    EXPECT_NEAR(s.value[2], 0.0, 1e-9);
    EXPECT_NEAR(s.value[3], 1.0, 1e-6);
    EXPECT_NEAR(s.value[4], 0.0, 1e-9);
}

TEST(SimplexSolver, ZeroLevelArtificialOfAtLeastRowLeavesForItsSurplus) {
    // x1 + x2 >= 0 has its artificial basic at 0: it is replaced by surp 1 at once.
    const auto problem = MakeProblem(Min, {1, 2}, {{{1, 1}, GE, 0}, {{1, 0}, GE, 2}});
    BasisRecorder hooks;
    const SimplexOutcome outcome = SolveSimplex(problem, Stepping(), &hooks);
    ASSERT_EQ(outcome.status, SimplexStatus::Optimal);
    ASSERT_GE(hooks.bases.size(), 2u);
    EXPECT_EQ(hooks.bases[1][1], 4); // x1 x2 art1 surp1 ...
    EXPECT_GE(outcome.phaseOne.artificialRemovals, 1);
    const LpSolution s = ComputeLpSolution(problem, outcome.tableau);
    EXPECT_NEAR(s.objective, 2.0, 1e-6);
    EXPECT_NEAR(s.value[1], 2.0, 1e-6);
}

TEST(SimplexSolver, RedundantEqualityRowKeepsItsArtificialAtZero) {
    // The second "=" row repeats the first: its artificial cannot leave and must stay at 0
    // through phase 2 (max 2 x1 + x2, x1 + x2 = 4 twice, x1 <= 3: x1 = 3, x2 = 1, z = 7).
    const auto problem =
        MakeProblem(Max, {2, 1}, {{{1, 1}, EQ, 4}, {{2, 2}, EQ, 8}, {{1, 0}, LE, 3}});
    const SimplexOutcome outcome = SolveSimplex(problem, {});
    ASSERT_EQ(outcome.status, SimplexStatus::Optimal);
    const LpSolution s = ComputeLpSolution(problem, outcome.tableau);
    EXPECT_NEAR(s.objective, 7.0, 1e-6);
    EXPECT_NEAR(s.value[1], 3.0, 1e-6);
    EXPECT_NEAR(s.value[2], 1.0, 1e-6);
}

TEST(SimplexSolver, NegativeRightHandSideIsTakenNegatedWithItsSignFlipped) {
    // -x1 + x2 >= -2 is x1 - x2 <= 2; with x2 <= 3 the maximum of x1 + x2 is 8 at (5, 3).
    const auto problem = MakeProblem(Max, {1, 1}, {{{-1, 1}, GE, -2}, {{0, 1}, LE, 3}});
    const SimplexOutcome outcome = SolveSimplex(problem, {});
    ASSERT_EQ(outcome.status, SimplexStatus::Optimal);
    EXPECT_FALSE(outcome.tableau.needsPhaseOne);
    EXPECT_TRUE(outcome.tableau.negatedRow[1]);
    const LpSolution s = ComputeLpSolution(problem, outcome.tableau);
    EXPECT_NEAR(s.objective, 8.0, 1e-6);
    EXPECT_NEAR(s.value[1], 5.0, 1e-6);
    EXPECT_NEAR(s.value[2], 3.0, 1e-6);
    // dz/db1 of the row as entered: raising b1 by 1 lowers x1 and z by 1.
    EXPECT_NEAR(s.shadowPrice[1], -1.0, 1e-6);
    EXPECT_NEAR(s.shadowPrice[2], 2.0, 1e-6);
    // b1 may fall without limit (x1 grows); it may rise by 5 (x1 reaches 0).
    EXPECT_TRUE(s.rhsRange[1].lowerInfinite);
    EXPECT_FALSE(s.rhsRange[1].upperInfinite);
    EXPECT_NEAR(s.rhsRange[1].upper, 3.0, 1e-6);
}

TEST(SimplexSolver, SteppingIsRefusedWhenTheTableauDoesNotFit) {
    // 4 variables and 3 "≥" rows: 10 columns before the right-hand side.
    const auto problem = MakeProblem(
        Min, {1, 1, 1, 1}, {{{1, 1, 0, 0}, GE, 1}, {{0, 1, 1, 0}, GE, 1}, {{0, 0, 1, 1}, GE, 1}});
    SimplexSettings settings;
    settings.display = IterationDisplay::EveryTableau;
    BasisRecorder hooks;
    const SimplexOutcome outcome = SolveSimplex(problem, settings, &hooks);
    EXPECT_TRUE(outcome.steppingRefused);
    EXPECT_EQ(outcome.display, IterationDisplay::FinalAnswerOnly);
    EXPECT_TRUE(hooks.bases.empty());
    EXPECT_EQ(outcome.status, SimplexStatus::Optimal);
    EXPECT_NEAR(ComputeLpSolution(problem, outcome.tableau).objective, 2.0, 1e-6);

    settings.rowsPerScreen = 2; // 3 rows do not fit either
    settings.columnsPerScreen = 20;
    EXPECT_TRUE(SolveSimplex(problem, settings).steppingRefused);
}

} // namespace
} // namespace linear_programming
