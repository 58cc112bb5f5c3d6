#include "mrp/mrp_help_text.h"

namespace mrp {

// Box characters: \xB3 vertical, \xBF top right, \xC1 up-tee, \xC4 horizontal, \xDA top left.
const std::array<const char*, kMaterialsPlanningHelpLineCount> kMaterialsPlanningHelpLines = {
    "EXAMPLE:              A                 Lead times are 1 week",
    "                      \xB3                 No stock on hand",
    "              \xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF         "
    "There is a single",
    "              B(2)            C(3)      demand of 100 in week 3.",
    "          \xDA\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xBF       \xDA\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xBF",
    "          D(3)    E(2)    D(1)    F(2)",
    "Each component is typed right below its parent, one level deeper:",
    "           lead     onhand Lot",
    "Item Level time #per  inv size  pd1  pd2  pd3",
    "A        0    1    1    0    0            100",
    "B        1    1    2    0    0",
    "D        2    1    3    0    0",
    "E        2    1    2    0    0",
    "C        1    1    3    0    0",
    "D        2    1    1    0    0",
    "F        2    1    2    0    0",
    "D is typed once under each parent; the demand goes in the end item's row.",
    "LOT: Lot sizes can be specified. A 0 or 1 means lot for lot ordering",
    "ONHAND: An initial inventory can be specified.",
    "Lead times must be at least 1 period.",
};

} // namespace mrp
