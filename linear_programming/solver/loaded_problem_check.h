#pragma once
// The checks a problem read from a data file or imported passes before it replaces the
// problem on the data screen. A file that no data screen could have written is refused; the
// options that only steer the display fall back to their first choice; a row written with a
// negative right-hand side is turned round, since a right-hand side cannot be typed negative
// and the starting basis needs b >= 0.
#include "lp_problem_table.h"

namespace linear_programming {

enum class LoadedProblemFault : i16 {
    None = 0,
    SizeOutOfRange = 1,  // constraints or variables outside 2..99
    SenseOutOfRange = 2, // (0, 0) not 1 or 2
    SignOutOfRange = 3,  // a sign code not 1, 2 or 3
    NotANumber = 4,      // a cell that is not a finite number
};

struct LoadedProblemCheck {
    LoadedProblemFault fault = LoadedProblemFault::None;
    i16 row = 0;             // the offending row (sign codes, numbers)
    i16 optionsReset = 0;    // options out of range set to 1
    i16 rowsTurnedRound = 0; // rows with b < 0 negated, their sign flipped
};

// True when `constraints` and `variables` are sizes a problem may have.
bool ProblemSizeAllowed(int constraints, int variables);

// Checks `table` in place. With a fault the table is left as it was read and must not be
// used; without one, the options outside 1..2 are 1 and every row has b >= 0 ("≤" and "≥"
// swap on a negated row, "=" stays).
LoadedProblemCheck CheckLoadedProblem(LpProblemTable& table);

} // namespace linear_programming
