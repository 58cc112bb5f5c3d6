#pragma once
// Where the two drawings of a learning curve put their points and labels: the graphic
// curve's vertices in world coordinates with the unit labels under its axis, and the
// character curve's marks, value axis and unit labels in screen rows and columns.
#include <array>
#include <vector>

#include "learning/learning_curve.h"

namespace layout_balancing::learning {

// The most points either drawing takes across its width.
inline constexpr int kGraphPoints = 60;

// A unit number written under the horizontal axis at a screen row and column.
struct UnitLabel {
    int row = 0;
    int column = 0;
    i32 unit = 0;
};

struct GraphicCurve {
    // From (1, Y1) through (x, T(x)): every unit up to N when N <= 60, otherwise the units
    // INT((i - 1)(N - 1) / 60 + 1) for i = 2..60.
    std::vector<i32> units;
    std::vector<double> times;
    // Row 22: with N <= 60 the unit x at column CINT(61 x / N + 9) when x MOD 5 = 1; with
    // N > 60 the unit at column i + 11 when i MOD 5 = 1.
    std::vector<UnitLabel> labels;
};
GraphicCurve GraphicCurvePoints(const LearningCurve& curve);

struct CharacterMark {
    int row = 0;
    int column = 0;
};

struct CharacterCurve {
    // The value axis runs from `top` (row 3) down to `bottom` (row 19): Y1 and the time of
    // the last table unit (the other way round for a rising curve, which only a file can
    // give); `range` their difference, 1 when they are equal within rounding.
    double top = 0.0;
    double bottom = 0.0;
    double range = 1.0;
    // Rows 3..19: top - range / 16 x (row - 3), at column 4.
    std::array<double, 17> axisValues{};
    // "*" marks: units 1..N at columns x + 12 when N <= 60, otherwise for i = 1..60 the unit
    // INT((i - 1)(N - 1) / 60 + 1) at column i + 12; row 19 - CINT((T - bottom) / range x 16).
    std::vector<i32> units;
    std::vector<CharacterMark> marks;
    // Every point whose x (or i) MOD 5 = 1: its unit at row 21, column x (or i) + 11, and the
    // tick character at row 20 of the mark's column.
    std::vector<UnitLabel> labels;
    std::vector<int> tickColumns;
};
inline constexpr int kCharacterTopRow = 3;
inline constexpr int kCharacterBottomRow = 19;
CharacterCurve CharacterCurvePoints(const LearningCurve& curve, i32 lastTableUnit);

} // namespace layout_balancing::learning
