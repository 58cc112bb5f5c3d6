// Stepping with the student choosing the entering column, Esc during a run, the iteration
// limit, the student's column cursor and the elapsed seconds of the progress line.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "elapsed_seconds.h"
#include "lp_solution.h"
#include "lp_test_support.h"
#include "simplex_solver.h"
#include "student_column_cursor.h"

namespace linear_programming {
namespace {

using testing::MakeProblem;
constexpr auto LE = ConstraintSign::LessOrEqual;
constexpr auto EQ = ConstraintSign::Equal;
constexpr auto GE = ConstraintSign::GreaterOrEqual;
constexpr auto Max = ObjectiveSense::Maximize;
constexpr auto Min = ObjectiveSense::Minimize;

// Answers every tableau through `decide` and keeps what each tableau said.
class ScriptedStudent : public SimplexHooks {
  public:
    explicit ScriptedStudent(std::function<StepReply(const TableauStep&)> decide)
        : decide_(std::move(decide)) {}
    StepReply showTableau(const TableauStep& step) override {
        steps.push_back(step);
        return decide_(step);
    }
    void progress(SimplexPhase, int) override { ++progressReports; }
    std::vector<TableauStep> steps;
    int progressReports = 0;

  private:
    std::function<StepReply(const TableauStep&)> decide_;
};

SimplexSettings StudentStepping() {
    SimplexSettings settings;
    settings.display = IterationDisplay::EveryTableau;
    settings.entering = EnteringChoice::Student;
    return settings;
}

StepReply Take(i16 column) {
    return {StepAnswer::Column, column};
}
StepReply Stop() {
    return {StepAnswer::Escape, 0};
}
// Takes the suggested column until the tableau is optimal, then stops.
StepReply Greedy(const TableauStep& step) {
    return step.currentIsOptimal ? Stop() : Take(step.suggestedColumn);
}

LpProblemTable Wyndor() {
    return MakeProblem(Max, {3, 5}, {{{1, 0}, LE, 4}, {{0, 2}, LE, 12}, {{3, 2}, LE, 18}});
}

TEST(StudentStepping, SuggestedColumnsLeadToTheOptimumAndEscThenEndsOptimal) {
    ScriptedStudent student(Greedy);
    const SimplexOutcome outcome = SolveSimplex(Wyndor(), StudentStepping(), &student);
    EXPECT_EQ(outcome.status, SimplexStatus::Optimal);
    ASSERT_EQ(student.steps.size(), 3u);
    EXPECT_EQ(student.steps[0].suggestedColumn, 2);
    EXPECT_FALSE(student.steps[0].currentIsOptimal);
    EXPECT_EQ(student.steps[1].suggestedColumn, 1);
    EXPECT_TRUE(student.steps[2].currentIsOptimal);
    EXPECT_EQ(student.steps[2].iteration, 3);
    // The student's choices skip the progress line and the computer's own choice.
    EXPECT_EQ(student.progressReports, 0);
    EXPECT_NEAR(ComputeLpSolution(Wyndor(), outcome.tableau).objective, 36.0, 1e-6);
}

TEST(StudentStepping, ANonImprovingColumnStepsBackwardsAndStoppingThereIsNotOptimal) {
    // At the optimum the student takes slk 2 (column 4): x2 leaves, the objective falls to 27
    // (x1 = 4, x2 = 3), and Esc there stops in the middle.
    int shown = 0;
    ScriptedStudent student([&](const TableauStep& step) {
        ++shown;
        if (shown == 3) return Take(4);
        if (shown == 4) return Stop();
        return Greedy(step);
    });
    const SimplexOutcome outcome = SolveSimplex(Wyndor(), StudentStepping(), &student);
    EXPECT_EQ(outcome.status, SimplexStatus::StoppedInMiddle);
    EXPECT_EQ(outcome.stopReason, StopReason::StudentStopped);
    const SimplexTableau& t = outcome.tableau;
    EXPECT_DOUBLE_EQ(t(0, t.rhsColumn()), -27.0);
    EXPECT_FALSE(student.steps.back().currentIsOptimal);
}

TEST(StudentStepping, AColumnThatCannotEnterIsRefusedAndAskedAgain) {
    // max x1 - x2, x1 - x2 <= 1, x1 <= 3: x2 does not improve and has no positive entry.
    const auto problem = MakeProblem(Max, {1, -1}, {{{1, -1}, LE, 1}, {{1, 0}, LE, 3}});
    int shown = 0;
    ScriptedStudent student([&](const TableauStep& step) {
        ++shown;
        if (shown == 1) return Take(2);
        return Greedy(step);
    });
    const SimplexOutcome outcome = SolveSimplex(problem, StudentStepping(), &student);
    ASSERT_GE(student.steps.size(), 2u);
    EXPECT_FALSE(student.steps[0].choiceRefused);
    EXPECT_TRUE(student.steps[1].choiceRefused);
    EXPECT_EQ(student.steps[1].iteration, 1); // the same iteration, asked again
    EXPECT_EQ(outcome.status, SimplexStatus::Optimal);
    EXPECT_NEAR(ComputeLpSolution(problem, outcome.tableau).objective, 1.0, 1e-6);
}

TEST(StudentStepping, AnImprovingColumnWithoutALimitIsUnbounded) {
    const auto problem = MakeProblem(Max, {1, 1}, {{{1, -1}, LE, 1}, {{1, 0}, LE, 3}});
    ScriptedStudent student([](const TableauStep&) { return Take(2); });
    EXPECT_EQ(SolveSimplex(problem, StudentStepping(), &student).status, SimplexStatus::Unbounded);
}

TEST(StudentStepping, PhaseOneEndsWhenNoArtificialIsBasic) {
    const auto problem = MakeProblem(Min, {2, 3}, {{{1, 1}, GE, 4}, {{1, 2}, GE, 6}});
    ScriptedStudent student(Greedy);
    const SimplexOutcome outcome = SolveSimplex(problem, StudentStepping(), &student);
    EXPECT_EQ(outcome.status, SimplexStatus::Optimal);
    // Phase 1: three tableaus, the last says phase 1 has ended; phase 2 is already optimal.
    ASSERT_EQ(student.steps.size(), 4u);
    EXPECT_EQ(student.steps[0].phase, SimplexPhase::One);
    EXPECT_FALSE(student.steps[1].phaseOneOver);
    EXPECT_TRUE(student.steps[2].phaseOneOver);
    EXPECT_EQ(student.steps[3].phase, SimplexPhase::Two);
    EXPECT_EQ(student.steps[3].iteration, 1);
    EXPECT_TRUE(student.steps[3].currentIsOptimal);
    EXPECT_NEAR(ComputeLpSolution(problem, outcome.tableau).objective, 10.0, 1e-6);
}

TEST(StudentStepping, StoppingInPhaseOneWithAPositiveArtificialStopsInTheMiddle) {
    const auto problem = MakeProblem(Min, {2, 3}, {{{1, 1}, GE, 4}, {{1, 2}, GE, 6}});
    ScriptedStudent student([](const TableauStep&) { return Stop(); });
    const SimplexOutcome outcome = SolveSimplex(problem, StudentStepping(), &student);
    EXPECT_EQ(outcome.status, SimplexStatus::StoppedInMiddle);
    EXPECT_EQ(outcome.stopReason, StopReason::StudentStopped);
}

TEST(StudentStepping, ArtificialsAtZeroArePivotedOutBeforePhaseTwo) {
    // x1 - x2 = 0 holds its artificial at 0. The student stops phase 1 at once; the artificial
    // leaves before phase 2, which reaches x1 = x2 = 2, z = 4.
    const auto problem = MakeProblem(Max, {1, 1}, {{{1, -1}, EQ, 0}, {{1, 0}, LE, 2}});
    ScriptedStudent student([](const TableauStep& step) {
        return step.phase == SimplexPhase::One ? Stop() : Greedy(step);
    });
    const SimplexOutcome outcome = SolveSimplex(problem, StudentStepping(), &student);
    ASSERT_EQ(outcome.status, SimplexStatus::Optimal);
    EXPECT_EQ(outcome.phaseOne.artificialRemovals, 1);
    const SimplexTableau& t = outcome.tableau;
    for (int i = 1; i <= t.rows(); ++i)
        EXPECT_FALSE(
            IsArtificial(t.kind[static_cast<std::size_t>(t.basis[static_cast<std::size_t>(i)])]))
            << i;
    const LpSolution s = ComputeLpSolution(problem, t);
    EXPECT_NEAR(s.objective, 4.0, 1e-6);
    EXPECT_NEAR(s.value[1], 2.0, 1e-6);
    EXPECT_NEAR(s.value[2], 2.0, 1e-6);
}

TEST(StudentStepping, AStudentWhoNeverStopsReachesTheIterationLimit) {
    ScriptedStudent student([](const TableauStep&) { return StepReply{}; });
    const SimplexOutcome outcome = SolveSimplex(Wyndor(), StudentStepping(), &student);
    EXPECT_EQ(outcome.status, SimplexStatus::StoppedInMiddle);
    EXPECT_EQ(outcome.stopReason, StopReason::IterationLimit);
    EXPECT_LE(static_cast<int>(student.steps.size()), IterationLimit(outcome.tableau) + 1);
}

TEST(StudentStepping, StudentModeNeedsStepping) {
    SimplexSettings settings;
    settings.entering = EnteringChoice::Student; // display: final answer only
    ScriptedStudent student([](const TableauStep&) { return Stop(); });
    const SimplexOutcome outcome = SolveSimplex(Wyndor(), settings, &student);
    EXPECT_EQ(outcome.status, SimplexStatus::Optimal);
    EXPECT_TRUE(student.steps.empty());
}

class EscAfter : public SimplexHooks {
  public:
    explicit EscAfter(int polls) : polls_(polls) {}
    bool escapePressed() override { return --polls_ < 0; }

  private:
    int polls_;
};

TEST(EscDuringARun, StopsWithStatusFourAtTheStartOfAnIteration) {
    for (const int polls : {0, 1, 2}) {
        EscAfter hooks(polls);
        EXPECT_EQ(SolveSimplex(Wyndor(), {}, &hooks).status, SimplexStatus::StoppedWithEsc)
            << polls;
    }
    // The minimisation's phase 1 polls three times (two pivots, then its optimality test):
    // Esc at the fourth poll is the first iteration of phase 2.
    const auto problem = MakeProblem(Min, {2, 3}, {{{1, 1}, GE, 4}, {{1, 2}, GE, 6}});
    EscAfter late(3);
    EXPECT_EQ(SolveSimplex(problem, {}, &late).status, SimplexStatus::StoppedWithEsc);
    EscAfter never(100);
    EXPECT_EQ(SolveSimplex(problem, {}, &never).status, SimplexStatus::Optimal);
}

TEST(EscDuringARun, EscAfterAComputerChosenTableauStops) {
    SimplexSettings settings;
    settings.display = IterationDisplay::EveryTableau;
    ScriptedStudent viewer(
        [](const TableauStep& step) { return step.iteration == 2 ? Stop() : StepReply{}; });
    EXPECT_EQ(SolveSimplex(Wyndor(), settings, &viewer).status, SimplexStatus::StoppedWithEsc);
    EXPECT_EQ(viewer.steps.size(), 2u);
    EXPECT_EQ(viewer.progressReports, 1);
}

TEST(StudentColumnCursor, MovesOverTheColumnsThatAreNotArtificial) {
    // x1 x2 slk1 art2 art3 surp3 | RHS 7
    const auto problem =
        MakeProblem(Max, {1, 1}, {{{1, 0}, LE, 4}, {{1, 1}, EQ, 5}, {{0, 1}, GE, 1}});
    const SimplexTableau t = BuildTableau(problem);
    EXPECT_EQ(NextStudentColumn(t, 1), 2);
    EXPECT_EQ(NextStudentColumn(t, 3), 6);
    EXPECT_EQ(NextStudentColumn(t, 6), 1);
    EXPECT_EQ(PreviousStudentColumn(t, 1), 6);
    EXPECT_EQ(PreviousStudentColumn(t, 6), 3);
    EXPECT_EQ(FirstStudentColumn(t), 1);
    EXPECT_EQ(LastStudentColumn(t), 6);

    // The last column before the right-hand side is an artificial ("=" row last).
    const auto endsArtificial = MakeProblem(Max, {1, 1}, {{{1, 0}, LE, 4}, {{1, 1}, EQ, 5}});
    const SimplexTableau u = BuildTableau(endsArtificial);
    EXPECT_EQ(LastStudentColumn(u), 3);
    EXPECT_EQ(NextStudentColumn(u, 3), 1);
}

TEST(ElapsedSecondsOfARun, AcrossMidnightIsNeverNegative) {
    EXPECT_DOUBLE_EQ(ElapsedSeconds(100.0, 102.5), 2.5);
    EXPECT_DOUBLE_EQ(ElapsedSeconds(86399.0, 1.0), 2.0);
    EXPECT_DOUBLE_EQ(ElapsedSeconds(5.0, 5.0), 0.0);
}

} // namespace
} // namespace linear_programming
