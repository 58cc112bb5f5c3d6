/*
 * Holds the fixed text of the layout help page, which ShowLayoutHelp hands on line by line. The
 * header has to be included here: its extern declaration gives the const array external linkage,
 * without which other sources could not link to it.
 */
#include "layout/layout_help_text.h"

namespace layout_balancing::layout {

// kLayoutHelpLines must follow the text: more lines than it do not compile, while fewer leave
// empty lines at the end.
const std::array<std::string_view, kLayoutHelpLines> kLayoutHelpText = {
    "   This is the LAYOUT module. It is used to place departments in rooms",
    "so that the total movement is minimized. The total movement is the",
    "number of trips times the distance, summed over all of the trips.",
    "   The distances from room to room and the number of trips from",
    "department to department are entered in the two tables. There are as",
    "many rooms as there are departments, and the first input is that number.",
    "   If the distances are symmetric, a distance typed from room i to room j",
    "is also placed from room j to room i.",
    "NOTE: All distances and flows must be given even for SYMMETRICAL Data.",
    "   The names of the departments and of the rooms can be changed in the",
    "headings of the rows and columns.",
    "",
    "   The last column of the top table, FIXROOM, fixes a department in a",
    "room: type the name of the room there, and only the layouts with that",
    "department in that room are examined. Leave it blank if the department",
    "is not fixed in a specific room.",
    "",
};

} // namespace layout_balancing::layout
