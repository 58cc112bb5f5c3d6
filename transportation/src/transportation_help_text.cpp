/*
 * Holds the wording of the two help pages as fixed arrays of lines, which the help functions copy
 * into a page for the pager. The header must stay included here: its extern declarations give
 * these const arrays external linkage, without which other sources could not link to them. The
 * line counts also come from the header, so adding or removing a line means changing the count
 * there. Too many lines do not compile, but too few do and leave null pointers at the end.
 */
#include "transportation_help_text.h"

namespace transportation {

const std::array<const char*, kTransportationHelpLines> kTransportationHelpText = {
    "   On small problems, the TRANSPORTATION module allows you to step through",
    "the iterations. The student may choose the cell to enter the solution or",
    "let the computer choose it. Iterations chosen by the student can go",
    "backwards (a cell that makes the cost worse) or forwards.",
    "   The stepping options are toggles at the top of the screen",
    "(for problems < 11 by 6). The first toggle is the initialization method.",
    "It starts at NO STEP (only the solution is shown); the other choices step",
    "from the Northwest corner method, Vogel's Approximation Method or the",
    "minimum cost method.",
    "NOTE: U and V are displayed for the MODI method if you step.",
    "Users of the stepping-stone method may disregard the extra U row and",
    "V column.",
    "   Alternative optimal solutions are reported by a message. They can be",
    "seen by stepping and letting the cells with 0 marginal cost enter.",
    "   If printing is on, the computer (not the student) steps, and the",
    "stepping is shown on the printer, not on the screen.",
    "",
    "",
    "",
    "NOTE:It is unnecessary to add dummy. XR:VUD does this for you.",
};

// Eleven lines of text, six empty ones and a two-line note make up the 19.
const std::array<const char*, kAssignmentHelpLines> kAssignmentHelpText = {
    "   This is the ASSIGNMENT module. It is used for matching workers",
    "to jobs, jobs to machines and the like. The input is the number of jobs",
    "and the number of machines. These are simply the rows and the columns of",
    "the table, and they need not be equal: the program creates dummy rows or",
    "columns as needed.",
    "   After the size you are asked whether to minimize or maximize. This",
    "can be changed later on the data screen.",
    "   The data are the costs (or profits) of each job on each machine and,",
    "if you like, names for the rows and the columns.",
    "   The output is the optimal assignment, the optimal cost or profit and",
    "the marginal cost of each cell not used.",
    "",
    "",
    "",
    "",
    "",
    "",
    "NOTE:For minimization problems the bottleneck problem can be solved",
    "after solving the original problem.",
};

} // namespace transportation
