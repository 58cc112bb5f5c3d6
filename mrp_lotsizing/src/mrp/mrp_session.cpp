// The problem of the materials-planning screens as the plan takes it, and the headings.
#include "mrp/mrp_session.h"

#include "platform/numbers.h"

namespace mrp::screens {

BomProblem bomProblemOf(const MrpSession& s) {
    BomProblem p;
    p.lines = s.lines();
    p.periods = s.periods;
    p.table.assignFrom(s.table);
    // Lines count from 1; names[0] belongs to no item and is not copied.
    for (int i = 1; i <= p.lines; ++i) p.names[i] = s.names[static_cast<std::size_t>(i)];
    return p;
}

// Labels are assigned by index, so columnLabels must already have dataColumns() + 1 entries. "
// pd9" and " pd10" are both five wide, which keeps the headings aligned over the columns.
void fillColumnLabels(MrpSession& s) {
    const char* fixed[] = {"Item", "Level", " time", " #per", " inv", " size"};
    for (int c = 0; c <= bom_column::LotSize; ++c)
        s.columnLabels[static_cast<std::size_t>(c)] = fixed[c];
    for (int w = 1; w <= s.periods; ++w)
        s.columnLabels[static_cast<std::size_t>(bom_column::period(w))] =
            std::string(w < 10 ? "  pd" : " pd") + plat::numberTextTrimmed(static_cast<float>(w));
}

} // namespace mrp::screens
