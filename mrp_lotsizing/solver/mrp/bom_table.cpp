#include "mrp/bom_table.h"

#include <algorithm>
#include <cmath>

namespace mrp {

std::int64_t BomProblem::whole(int line, int column) const {
    // Cells hold 0..9999; anything else came from a damaged source and must not become an
    // undefined conversion: not-a-number counts as 0, the rest is kept within +-10^9.
    const float value = table(line, column);
    if (std::isnan(value)) return 0;
    constexpr float kBound = 1e9f;
    return static_cast<std::int64_t>(std::nearbyint(std::clamp(value, -kBound, kBound)));
}

namespace {
std::string_view trimRight(const std::string& text) {
    std::string_view view(text);
    while (!view.empty() && view.back() == ' ') view.remove_suffix(1);
    return view;
}
} // namespace

bool SameItemName(const std::string& a, const std::string& b) {
    return trimRight(a) == trimRight(b);
}

BomProblem DefaultBomProblem(i16 lines, i16 periods) {
    BomProblem problem;
    problem.lines = lines;
    problem.periods = periods;
    for (int i = 1; i <= lines; ++i) {
        problem.names[i] = "?nam";
        problem.table(i, bom_column::Level) = 1.0f;
        problem.table(i, bom_column::LeadTime) = 1.0f;
        problem.table(i, bom_column::NumberPer) = 1.0f;
    }
    if (lines >= 1) {
        problem.names[1] = "Endi";
        problem.table(1, bom_column::Level) = 0.0f;
    }
    return problem;
}

} // namespace mrp
