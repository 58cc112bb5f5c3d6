/*
 * Holds the text of the program's help page as a fixed array of C strings, which
 * ShowLinearProgrammingHelp copies line by line for the pager.
 */
#include "linear_programming_help_text.h"

namespace linear_programming {

// \xF3 and \xF2 are the less-or-equal and greater-or-equal signs of the PC character set.
const std::array<const char*, kHelpPageLines>& LinearProgrammingHelpLines() {
    // Static, so the returned reference stays valid after the call. More entries than
    // kHelpPageLines do not compile, while fewer would leave null pointers at the end. In a
    // changed text, \xF3 and \xF2 must not be followed directly by a digit or a letter from a to
    // f, because a hex escape takes in every hex digit after it.
    static const std::array<const char*, kHelpPageLines> lines = {
        "   This is the LINEAR PROGRAMMING module. The initial input is given",
        "by the number of constraints (rows) and the number of variables (columns).",
        "NOTE: Do not include the nonnegativity restrictions as constraints!",
        "   You will then be asked whether to maximize or minimize the objective",
        "function. This can be changed later.",
        "",
        "   Enter the numbers of the objective function and of the constraints",
        "in their cells. The sign of a constraint is a toggle: the space bar",
        "changes it from \xF3 to = to \xF2 and back.",
        "   The variables and the constraints have default names; you may give",
        "them other names.",
        "   On small problems the top of the screen holds the iteration and",
        "printing toggles. With them you may step through the iterations and",
        "choose the entering variable yourself or let the computer choose it;",
        "each iteration may also be sent to the printer or to the print file.",
        "When you choose, any variable may enter, even one that makes the",
        "objective worse. You may step backwards or forwards!",
        "",
        "NOTE:Rows and columns can be added or deleted by pressing ESC followed",
        "by the (INS key or the DEL key) followed by ('r' or 'c').",
    };
    return lines;
}

} // namespace linear_programming
