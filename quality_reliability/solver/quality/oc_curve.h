#pragma once
// The operating characteristic (OC) and average outgoing quality (AOQ) curves of an
// attributes plan, and where the character curve puts its points and labels.
#include <array>

#include "quality_codes.h"

namespace quality {

inline constexpr int kCurvePoints = 61;

struct OcCurve {
    // 2 x AQL, or 2 x LTPD when LTPD is the larger; at most 1. The points lie at
    // p(i) = (i - 1) xmax / 60, i = 1..61 (index i - 1 here).
    float xmax = 0.0f;
    // The world window's width: xmax, or 1 when xmax is 0. Everything that divides by the
    // width (the AQL and LTPD label columns) uses it too.
    float graphXmax = 1.0f;
    std::array<double, kCurvePoints> p{};
    std::array<double, kCurvePoints> accept{}; // Pa(p(i))
    std::array<double, kCurvePoints> aoq{};    // Pa(p(i)) x p(i)
    // The largest Pa x p of the curve: the AOQ curve's height (1 when it is 0).
    double aoqMax = 0.0;
    double aoqGraphYmax = 1.0;
};

OcCurve BuildOcCurve(float aql, float ltpd, i32 n, float c);

// Screen column of a value on the graph's horizontal labels: value / width x 60 + 9, rounded.
i16 GraphLabelColumn(double value, double graphXmax);

// The character OC curve's vertical scale factor s: 1, 2, 4, 8, 16 and back to 1.
inline constexpr int kFirstCurveScale = 1;
inline constexpr int kLastCurveScale = 16;
int NextCurveScale(int s);

// Character curve geometry: the axis rows 3..19 are labelled 1 - (r - 3) x 0.05 / s.
inline constexpr int kCurveTopRow = 3;
inline constexpr int kCurveBottomRow = 19;
double CharacterCurveLabel(int row, int s);

// The row of a point: (1 - Pa) x 20 s + 3, so that a point stands at the label of its Pa.
// A point is drawn when this row is 19 or less, at the row rounded.
double CharacterCurveRow(double accept, int s);

struct CharacterPoint {
    bool shown = false;
    i16 row = 0;
    i16 column = 0; // i + 13
};
// Point i (1..61) of the curve at scale s.
CharacterPoint CharacterCurvePoint(const OcCurve& curve, int i, int s);

} // namespace quality
