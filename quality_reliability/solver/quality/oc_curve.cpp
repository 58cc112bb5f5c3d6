/*
 * Samples the acceptance probability at 61 evenly spaced fractions defective, and converts curve
 * values to screen rows and columns. BuildOcCurve fills the curve that CharacterCurvePoint later
 * reads at a chosen scale.
 */
#include "oc_curve.h"

#include <algorithm>
#include <cmath>

#include "acceptance_probability.h"

namespace quality {

namespace {
constexpr int kIntervals = kCurvePoints - 1;
constexpr double kLabelStep = 0.05;
constexpr double kRowsPerUnit = 1.0 / kLabelStep; // 20 rows per unit of Pa at s = 1
} // namespace

OcCurve BuildOcCurve(float aql, float ltpd, i32 n, float c) {
    OcCurve curve;
    // An AQL of .02 and an LTPD of .08 give a width of .16, so the LTPD falls mid-curve.
    curve.xmax = std::min(2.0f * (ltpd > aql ? ltpd : aql), 1.0f);
    curve.graphXmax = curve.xmax == 0.0f ? 1.0f : curve.xmax;
    for (int i = 0; i < kCurvePoints; ++i) {
        const double p = static_cast<double>(i) * curve.xmax / kIntervals;
        curve.p[i] = p;
        curve.accept[i] = AcceptanceProbability(p, n, c);
        curve.aoq[i] = curve.accept[i] * p;
        curve.aoqMax = std::max(curve.aoqMax, curve.aoq[i]);
    }
    curve.aoqGraphYmax = curve.aoqMax == 0.0 ? 1.0 : curve.aoqMax;
    return curve;
}

i16 GraphLabelColumn(double value, double graphXmax) {
    return static_cast<i16>(std::nearbyint(value / graphXmax * kIntervals + 9.0));
}

int NextCurveScale(int s) {
    return s >= kLastCurveScale ? kFirstCurveScale : 2 * s;
}

// The inverse of CharacterCurveRow: at scale 2, row 7 is labelled .9, and a Pa of .9 gives row 7.
double CharacterCurveLabel(int row, int s) {
    return 1.0 - (row - kCurveTopRow) * kLabelStep / s;
}

double CharacterCurveRow(double accept, int s) {
    return (1.0 - accept) * kRowsPerUnit * s + kCurveTopRow;
}

CharacterPoint CharacterCurvePoint(const OcCurve& curve, int i, int s) {
    CharacterPoint point;
    const double row = CharacterCurveRow(curve.accept[i - 1], s);
    // Tested before rounding, so a point at 19.3 is left out rather than drawn on row 19.
    point.shown = row <= kCurveBottomRow;
    if (point.shown) point.row = static_cast<i16>(std::nearbyint(row));
    point.column = static_cast<i16>(i + 13);
    return point;
}

} // namespace quality
