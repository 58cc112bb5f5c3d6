/*
 * Runs the two-phase simplex method from a problem table to an outcome. SolveSimplex builds the
 * tableau, drives the artificials down in phase one when the tableau needs it, then rebuilds row 0
 * from the real costs and iterates again. Both phases share one loop, which chooses the pivots
 * itself or, when stepping, shows the tableau to the hooks and may take the column from the
 * student. The work is done on the tableau inside the outcome, so a run that stops early still
 * returns the state it reached.
 */
#include "simplex_solver.h"

#include <algorithm>
#include <cmath>

namespace linear_programming {

int IterationLimit(const SimplexTableau& t) {
    // Far above what the largest-coefficient rule takes on the largest problems (a few times
    // m + K), so that only a run that no longer makes progress reaches it.
    return std::max(1000, 50 * (t.rows() + t.rhsColumn()));
}

namespace {

// How an iteration loop ended.
enum class LoopEnd { Optimal, Unbounded, Escape, StudentStopped, Limit };

bool ArtificialBasic(const SimplexTableau& t, int row) {
    return IsArtificial(t.kind[static_cast<std::size_t>(t.basis[static_cast<std::size_t>(row)])]);
}

class SimplexRun {
  public:
    SimplexRun(SimplexTableau& tableau, SimplexHooks& hooks, bool stepping, bool student)
        : t_(tableau), hooks_(hooks), stepping_(stepping), student_(student) {}

    LoopEnd iterate(SimplexPhase phase, PhaseReport& report);
    // Pivots every artificial that is basic at zero level out of the basis, where its row
    // has a column that can take its place; such a row that has none is redundant and is
    // cleared, so that its artificial stays at 0 in phase 2.
    void removeZeroArtificials(PhaseReport& report);

    void setUpPhaseOne();
    void setUpPhaseTwo(ObjectiveSense sense, const LpProblemTable& problem);
    bool positiveArtificial() const;
    bool optimal() const { return ChooseEnteringColumn(t_, PivotRule::LargestCoefficient) == 0; }

  private:
    struct Choice {
        i16 row = 0;
        i16 column = 0;
    };
    // Step 5: the first artificial basic at zero level and the column that replaces it.
    Choice zeroArtificialPivot() const;
    TableauStep stepView(SimplexPhase phase, int iteration) const;
    void pivot(const Choice& choice, PhaseReport& report, int& degenerateRun);

    SimplexTableau& t_;
    SimplexHooks& hooks_;
    bool stepping_;
    bool student_;
};

void SimplexRun::setUpPhaseOne() {
    const int rhs = t_.rhsColumn();
    double* costs = t_.row(0);
    // The loop includes the right-hand side, so kind needs an entry for that column as well.
    // Artificial columns keep the row 0 they came with, and the sums below are added to it.
    for (int j = 1; j <= rhs; ++j)
        if (!IsArtificial(t_.kind[static_cast<std::size_t>(j)])) costs[j] = 0.0;
    for (int i = 1; i <= t_.rows(); ++i) {
        if (!ArtificialBasic(t_, i)) continue;
        const double* cells = t_.row(i);
        // Row 0 gains the sum of the rows whose basic variable is artificial. Two such rows with 2
        // and 3 in a column and right-hand sides 4 and 6 give 5 and 10: entering that column
        // lowers the artificials' total, now 10.
        for (int j = 1; j <= rhs; ++j) costs[j] += cells[j];
    }
}

void SimplexRun::setUpPhaseTwo(ObjectiveSense sense, const LpProblemTable& problem) {
    const int rhs = t_.rhsColumn();
    double* costs = t_.row(0);
    std::fill(costs + 1, costs + rhs + 1, 0.0);
    const double factor = sense == ObjectiveSense::Maximize ? 1.0 : -1.0;
    for (int j = 1; j <= problem.variables(); ++j)
        costs[j] = factor * static_cast<double>(problem(0, j));
    for (int i = 1; i <= t_.rows(); ++i) {
        if (ArtificialBasic(t_, i)) continue;
        // Basic columns must read 0 in row 0. A basic variable with cost 3 and value 4 has 3 times
        // its row taken away, which leaves -12 in a right-hand cell that began at 0.
        const double f = costs[t_.basis[static_cast<std::size_t>(i)]];
        if (f == 0.0) continue;
        const double* cells = t_.row(i);
        for (int j = 1; j <= rhs; ++j) {
            const double before = costs[j];
            const double after = before - f * cells[j];
            costs[j] = std::fabs(after) <= kCancellationNoise * std::fabs(before) ? 0.0 : after;
        }
    }
}

bool SimplexRun::positiveArtificial() const {
    for (int i = 1; i <= t_.rows(); ++i)
        if (ArtificialBasic(t_, i) && t_(i, t_.rhsColumn()) > kTolerance) return true;
    return false;
}

SimplexRun::Choice SimplexRun::zeroArtificialPivot() const {
    const int rhs = t_.rhsColumn();
    for (int i = 1; i <= t_.rows(); ++i) {
        if (!ArtificialBasic(t_, i) || std::fabs(t_(i, rhs)) > kTolerance) continue;
        const int b = t_.basis[static_cast<std::size_t>(i)];
        // The surplus next to its artificial is tried first. Its state needs no test: if it were
        // basic in another row, its entry here would be 0.
        if (b + 1 < rhs && t_.kind[static_cast<std::size_t>(b + 1)] == ColumnKind::Surplus &&
            t_.kind[static_cast<std::size_t>(b)] == ColumnKind::SurplusArtificial &&
            std::fabs(t_(i, b + 1)) > kTolerance)
            return {static_cast<i16>(i), static_cast<i16>(b + 1)};
        // The entry may be negative, unlike in the ratio test: with the right-hand side at 0,
        // dividing by it does not move the solution.
        for (int j = 1; j < rhs; ++j)
            if (MayEnter(t_, j) && std::fabs(t_(i, j)) > kTolerance)
                return {static_cast<i16>(i), static_cast<i16>(j)};
    }
    return {};
}

void SimplexRun::removeZeroArtificials(PhaseReport& report) {
    int unusedRun = 0;
    // This ends because a pivot here swaps an artificial for a column that is not one, so fewer
    // artificials are basic after it.
    for (Choice c = zeroArtificialPivot(); c.row != 0; c = zeroArtificialPivot()) {
        pivot(c, report, unusedRun);
        ++report.artificialRemovals;
    }
    const int rhs = t_.rhsColumn();
    // Rows that still hold a zero artificial have no usable entry. Clearing them keeps later
    // pivots from changing their right-hand side, since the factor of such a row is then 0.
    for (int i = 1; i <= t_.rows(); ++i) {
        if (!ArtificialBasic(t_, i) || std::fabs(t_(i, rhs)) > kTolerance) continue;
        // Nothing of the row is left but rounding: the row repeats others.
        for (int j = 1; j <= rhs; ++j)
            if (MayEnter(t_, j) || j == rhs) t_(i, j) = 0.0;
    }
}

TableauStep SimplexRun::stepView(SimplexPhase phase, int iteration) const {
    TableauStep step;
    step.phase = phase;
    step.iteration = iteration;
    // This points at the live tableau and is no snapshot: the next pivot changes what it shows.
    step.tableau = &t_;
    step.studentMode = student_;
    if (student_) {
        step.suggestedColumn = LargestRowZeroEntry(t_).column;
        step.currentIsOptimal = LargestRowZeroEntry(t_).value < kTolerance;
        if (phase == SimplexPhase::One) {
            bool anyArtificial = false;
            for (int i = 1; i <= t_.rows(); ++i)
                anyArtificial = anyArtificial || ArtificialBasic(t_, i);
            step.phaseOneOver = !anyArtificial;
        }
    }
    return step;
}

void SimplexRun::pivot(const Choice& choice, PhaseReport& report, int& degenerateRun) {
    const int rhs = t_.rhsColumn();
    // A basic value within the tolerance of 0 is 0: the pivot then moves nothing.
    const bool degenerate = t_(choice.row, rhs) <= kTolerance;
    // Set to an exact 0 before the division: a leftover of 3e-6 over an entry of 1e-4 would
    // otherwise become a value of 0.03 and spread to the other rows.
    if (std::fabs(t_(choice.row, rhs)) <= kTolerance) t_(choice.row, rhs) = 0.0;
    Pivot(t_, choice.row, choice.column);
    ++report.pivots;
    if (degenerate) {
        ++report.degeneratePivots;
        ++degenerateRun;
    } else {
        degenerateRun = 0;
    }
}

LoopEnd SimplexRun::iterate(SimplexPhase phase, PhaseReport& report) {
    const int limit = IterationLimit(t_);
    int iteration = 0;
    int degenerateRun = 0;
    int asked = 0;
    for (;;) {
        if (hooks_.escapePressed()) return LoopEnd::Escape;
        // Pivots are counted per phase, as each phase has its own report. The student's answers
        // are counted in asked, so a series of refused columns ends the loop too.
        if (report.pivots >= limit || asked >= limit) return LoopEnd::Limit;
        ++iteration;
        Choice choice;
        if (stepping_) {
            TableauStep step = stepView(phase, iteration);
            for (;;) {
                const StepReply reply = hooks_.showTableau(step);
                // Without a student, a reply other than Escape leaves choice empty, and the
                // automatic choice below takes over.
                if (!student_) {
                    if (reply.answer == StepAnswer::Escape) return LoopEnd::Escape;
                    break;
                }
                // Once no artificial is basic in phase one, any reply ends the loop; SolveSimplex
                // then finds none positive and moves on to phase two.
                if (step.phaseOneOver || reply.answer == StepAnswer::Escape)
                    return LoopEnd::StudentStopped;
                if (++asked >= limit) return LoopEnd::Limit;
                const i16 column =
                    reply.answer == StepAnswer::Column ? reply.column : step.suggestedColumn;
                const bool known = column >= 1 && column < t_.rhsColumn() &&
                                   !IsArtificial(t_.kind[static_cast<std::size_t>(column)]);
                const RatioTestResult ratio =
                    known ? RunRatioTest(t_, column, PivotRule::LargestCoefficient)
                          : RatioTestResult{};
                if (known && ratio.row != 0) {
                    choice = {ratio.row, column};
                    break;
                }
                // No row limits the column: unbounded when it improves the objective; a
                // column that does not improve it cannot enter and is refused.
                if (known && t_(0, column) >= kTolerance) return LoopEnd::Unbounded;
                step.choiceRefused = true;
            }
        }
        if (choice.column == 0) {
            hooks_.progress(phase, iteration);
            if (phase == SimplexPhase::One) {
                // A zero artificial goes first: if the entering column had a negative entry in its
                // row, the ratio test would skip that row and the artificial would rise above 0.
                // This pivot does not count towards the degenerate run.
                const Choice removal = zeroArtificialPivot();
                if (removal.row != 0) {
                    int unusedRun = 0;
                    pivot(removal, report, unusedRun);
                    ++report.artificialRemovals;
                    continue;
                }
            }
            // A long run of pivots without progress can be a cycle. The lowest-index rule breaks
            // it, provided that the column choice and the ratio test both use it.
            const PivotRule rule = degenerateRun >= kDegenerateRunBeforeLowestIndex
                                       ? PivotRule::LowestIndex
                                       : PivotRule::LargestCoefficient;
            const i16 entering = ChooseEnteringColumn(t_, rule);
            if (entering == 0) return LoopEnd::Optimal;
            const RatioTestResult ratio = RunRatioTest(t_, entering, rule);
            if (ratio.row == 0) return LoopEnd::Unbounded;
            if (rule == PivotRule::LowestIndex) ++report.lowestIndexPivots;
            choice = {ratio.row, entering};
        }
        pivot(choice, report, degenerateRun);
    }
}

SimplexStatus StatusOf(LoopEnd end) {
    switch (end) {
    case LoopEnd::Optimal: return SimplexStatus::Optimal;
    case LoopEnd::Unbounded: return SimplexStatus::Unbounded;
    case LoopEnd::Escape: return SimplexStatus::StoppedWithEsc;
    case LoopEnd::StudentStopped:
    case LoopEnd::Limit: return SimplexStatus::StoppedInMiddle;
    }
    return SimplexStatus::StoppedInMiddle;
}

} // namespace

SimplexOutcome SolveSimplex(const LpProblemTable& problem, const SimplexSettings& settings,
                            SimplexHooks* hooks) {
    SimplexHooks quiet;
    SimplexHooks& events = hooks != nullptr ? *hooks : quiet;
    SimplexOutcome outcome;
    outcome.tableau = BuildTableau(problem);
    SimplexTableau& t = outcome.tableau;
    for (int j = 1; j <= problem.variables(); ++j) {
        const auto uj = static_cast<std::size_t>(j);
        if (uj < settings.variableNames.size() && !settings.variableNames[uj].empty())
            t.name[uj] = settings.variableNames[uj];
    }

    outcome.display = settings.display;
    // With 8 columns per screen, K = 9 still fits, since the right-hand side is extra, and K = 10
    // falls back to the final answer. The student's choice goes with it, as it needs stepping.
    if (settings.display == IterationDisplay::EveryTableau &&
        (t.rhsColumn() > settings.columnsPerScreen + 1 || t.rows() > settings.rowsPerScreen)) {
        outcome.display = IterationDisplay::FinalAnswerOnly;
        outcome.steppingRefused = true;
    }
    const bool stepping = outcome.display == IterationDisplay::EveryTableau;
    const bool student = stepping && settings.entering == EnteringChoice::Student;
    SimplexRun run(t, events, stepping, student);

    auto stopped = [&](LoopEnd end) {
        outcome.status = StatusOf(end);
        if (end == LoopEnd::Limit) outcome.stopReason = StopReason::IterationLimit;
        if (end == LoopEnd::StudentStopped) outcome.stopReason = StopReason::StudentStopped;
        return outcome;
    };

    if (t.needsPhaseOne) {
        run.setUpPhaseOne();
        const LoopEnd end = run.iterate(SimplexPhase::One, outcome.phaseOne);
        if (end == LoopEnd::Escape || end == LoopEnd::Limit || end == LoopEnd::Unbounded)
            return stopped(end);
        // An artificial above the tolerance proves infeasibility when the loop ended as optimal.
        // After a student's stop it proves nothing, so the run is reported as stopped.
        if (run.positiveArtificial()) {
            if (end == LoopEnd::StudentStopped) return stopped(end);
            outcome.status = SimplexStatus::Infeasible;
            return outcome;
        }
        // Every artificial is at zero level; one left in the basis could grow in phase 2.
        run.removeZeroArtificials(outcome.phaseOne);
    }

    // This must follow the removal above, as row 0 is rebuilt from the rows and the basis as they
    // now stand.
    run.setUpPhaseTwo(problem.sense(), problem);
    const LoopEnd end = run.iterate(SimplexPhase::Two, outcome.phaseTwo);
    // In student mode the loop does not return Optimal by itself, so after a stop the tableau is
    // tested for it.
    if (end == LoopEnd::StudentStopped && run.optimal()) {
        outcome.status = SimplexStatus::Optimal;
        return outcome;
    }
    return stopped(end);
}

} // namespace linear_programming
