#pragma once
// SolveSimplex: the two-phase simplex method on the dense tableau. Phase 1 drives the
// artificial variables out (maximize minus their sum), phase 2 optimises the user's objective
// (a minimisation as the maximisation of the negated objective). The screens follow a run
// through SimplexHooks: a poll for Esc and a progress report every iteration, and every
// tableau when stepping, which the student answers with the entering column.
#include <string>
#include <vector>

#include "simplex_pivot.h"
#include "simplex_tableau.h"

namespace linear_programming {

enum class SimplexStatus : i16 {
    Optimal = 0,
    Unbounded = 1,
    Infeasible = 2,      // "No feasible region exists"
    StoppedInMiddle = 3, // "Problem stopped in middle"
    StoppedWithEsc = 4,  // back to the data screen
};

enum class SimplexPhase : i16 { One = 1, Two = 2 };

// Why a run ended in StoppedInMiddle.
enum class StopReason : i16 {
    None = 0,
    StudentStopped = 1, // Esc of the student before the tableau was optimal
    IterationLimit = 2, // the phase took more pivots than a run can need
};

struct SimplexSettings {
    IterationDisplay display = IterationDisplay::FinalAnswerOnly;
    EnteringChoice entering = EnteringChoice::Computer;
    // The screen a tableau must fit for stepping: 8 columns before the right-hand side and
    // the grid's rows per screen.
    i16 columnsPerScreen = 8;
    i16 rowsPerScreen = 12;
    // Names of the decision columns 1..n (index 0 unused); "x1", "x2" ... when empty.
    std::vector<std::string> variableNames;
};

// One tableau to show (stepping). The tableau's row 0 holds c_j - z_j of the maximisation
// form; a screen shows it negated (z_j - c_j) and, under K, the objective of that form.
struct TableauStep {
    SimplexPhase phase = SimplexPhase::One;
    int iteration = 0;
    const SimplexTableau* tableau = nullptr;
    bool studentMode = false;
    // Student mode only:
    i16 suggestedColumn = 0;       // largest T(0, j) of the non-artificial columns, first on ties
    bool currentIsOptimal = false; // "Current solution is optimal"
    // Phase 1 with no artificial basic any more: "Phase I has ended. Press any key to begin
    // phase 2"; the reply is not read, phase 2 follows.
    bool phaseOneOver = false;
    // The column of the previous reply does not improve the objective and has no positive
    // entry, so it cannot enter: the screen sounds the alert and asks again.
    bool choiceRefused = false;
};

enum class StepAnswer : i16 {
    Continue = 0, // computer mode: any key but Esc
    Escape = 1,   // computer mode: status 4; student mode: the phase ends
    Column = 2,   // student mode: `column` enters
};

struct StepReply {
    StepAnswer answer = StepAnswer::Continue;
    i16 column = 0;
};

class SimplexHooks {
  public:
    virtual ~SimplexHooks() = default;
    // Step 1 of every iteration: Esc waiting stops the run with status 4.
    virtual bool escapePressed() { return false; }
    // Every computer-chosen iteration: "Phase", "Iteration" and the seconds.
    virtual void progress(SimplexPhase /*phase*/, int /*iteration*/) {}
    // Stepping only.
    virtual StepReply showTableau(const TableauStep& /*step*/) { return {}; }
};

// Pivot counts of one phase.
struct PhaseReport {
    int pivots = 0;
    int degeneratePivots = 0;   // pivots that did not move the solution
    int lowestIndexPivots = 0;  // taken by the anti-cycling rule
    int artificialRemovals = 0; // artificials at zero level pivoted out of the basis
};

struct SimplexOutcome {
    SimplexStatus status = SimplexStatus::Optimal;
    StopReason stopReason = StopReason::None;
    // The display option as the run used it: EveryTableau becomes FinalAnswerOnly when the
    // tableau cannot be shown ("Can not step - too many columns", steppingRefused).
    IterationDisplay display = IterationDisplay::FinalAnswerOnly;
    bool steppingRefused = false;
    SimplexTableau tableau;
    PhaseReport phaseOne;
    PhaseReport phaseTwo;
};

// After this many pivots in a row that do not move the solution, the lowest-index rule takes
// over until a pivot moves it again; the largest-coefficient rule alone can cycle for ever.
inline constexpr int kDegenerateRunBeforeLowestIndex = 8;

// A phase that takes more pivots than this stops (StoppedInMiddle, IterationLimit).
int IterationLimit(const SimplexTableau& t);

// Solves the table's problem. Reads the sense (0, 0), coefficients, signs and right-hand
// sides; the options come in `settings` (student mode only while stepping). `hooks` may be
// null (no Esc, no display).
SimplexOutcome SolveSimplex(const LpProblemTable& problem, const SimplexSettings& settings,
                            SimplexHooks* hooks = nullptr);

} // namespace linear_programming
