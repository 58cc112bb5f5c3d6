/*
 * Places a learning curve's points for two drawings, one in world coordinates and one in character
 * cells. Both take every unit up to 60 units and evenly spread ones beyond that, and both label
 * each fifth point, starting with the first.
 */
#include "learning/learning_graph.h"

#include <cfloat>
#include <cmath>

namespace layout_balancing::learning {

namespace {

// INT((i - 1)(N - 1) / 60 + 1), in whole numbers.
i32 spreadUnit(int i, i32 lastUnit) {
    return static_cast<i32>(
        static_cast<long long>(i - 1) * (static_cast<long long>(lastUnit) - 1) / kGraphPoints + 1);
}

// Ties go to the even number under the default rounding mode, so 2.5 gives 2 and 3.5 gives 4.
int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

GraphicCurve GraphicCurvePoints(const LearningCurve& curve) {
    GraphicCurve g;
    const i32 n = curve.lastUnit;
    g.units.push_back(1);
    g.times.push_back(curve.firstUnitTime);
    if (n <= kGraphPoints) {
        for (i32 x = 2; x <= n; ++x) {
            g.units.push_back(x);
            g.times.push_back(curve.timeOf(x));
            // For N = 50 and x = 26 the column is 61 x 26 / 50 + 9 = 40.72, rounded to 41.
            if (x % 5 == 1) g.labels.push_back({22, roundHalfEven(61.0 * x / n + 9.0), x});
        }
        return g;
    }
    for (int i = 2; i <= kGraphPoints; ++i) {
        const i32 x = spreadUnit(i, n);
        g.units.push_back(x);
        g.times.push_back(curve.timeOf(x));
        if (i % 5 == 1) g.labels.push_back({22, i + 11, x});
    }
    return g;
}

CharacterCurve CharacterCurvePoints(const LearningCurve& curve, i32 lastTableUnit) {
    CharacterCurve c;
    const double first = curve.firstUnitTime;
    const double last = curve.timeOf(lastTableUnit);
    c.top = first >= last ? first : last;
    c.bottom = first >= last ? last : first;
    c.range = c.top - c.bottom;
    // A flat curve would otherwise divide by zero below; with a range of 1 its marks fall on the
    // bottom row.
    if (c.range <= 4.0 * DBL_EPSILON * std::fabs(c.top)) c.range = 1.0;
    for (int row = kCharacterTopRow; row <= kCharacterBottomRow; ++row)
        c.axisValues[static_cast<std::size_t>(row - kCharacterTopRow)] =
            c.top - c.range / 16.0 * (row - kCharacterTopRow);

    const i32 n = curve.lastUnit;
    const int points = n <= kGraphPoints ? static_cast<int>(n) : kGraphPoints;
    for (int i = 1; i <= points; ++i) {
        const i32 x = n <= kGraphPoints ? i : spreadUnit(i, n);
        // The time at the bottom of the axis gives 0 and the time at the top gives 16, which the
        // subtraction below turns into rows 19 and 3.
        const double height = (curve.timeOf(x) - c.bottom) / c.range * 16.0;
        c.units.push_back(x);
        c.marks.push_back({kCharacterBottomRow - roundHalfEven(height), i + 12});
        if (i % 5 == 1) {
            c.labels.push_back({21, i + 11, x});
            c.tickColumns.push_back(i + 12);
        }
    }
    return c;
}

} // namespace layout_balancing::learning
