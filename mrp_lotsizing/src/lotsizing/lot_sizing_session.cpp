// Row labels and method names of the lot-sizing problem.
#include "lotsizing/lot_sizing_session.h"

#include "platform/numbers.h"

namespace lot_sizing::screens {

// The row test keeps the index within 1 to 12. Row 3 of 12 periods gives monthName[3]; of 11
// periods, "Period 3".
std::string periodLabel(int periods, int row) {
    if (periods == 12 && row >= 1 && row <= 12) return xr::frame::S().monthName[row];
    return "Period " + plat::numberTextTrimmed(static_cast<float>(row));
}

xr::TextArray methodNames() {
    xr::TextArray names(kMethodCount + 1);
    // Names sit at their method's number, so editMethod can store the choice unchanged.
    for (int m = 1; m <= kMethodCount; ++m)
        names[m] = std::string(LotSizingMethodName(static_cast<LotSizingMethod>(m)));
    return names;
}

} // namespace lot_sizing::screens
