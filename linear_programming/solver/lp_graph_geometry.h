#pragma once
// What the graph of a two-variable problem draws, in world coordinates: the window, every
// constraint's line inside it, a point inside the feasible region for the fill, the optimum
// and the text positions of the labels. Nothing here is infinite or not a number.
#include <vector>

#include "lp_problem_table.h"

namespace linear_programming {

struct GraphPoint {
    double x = 0.0;
    double y = 0.0;
};

struct GraphSegment {
    i16 constraint = 0;
    GraphPoint from;
    GraphPoint to;
};

// A text at a character row and column of the graph screen.
struct GraphText {
    int row = 0;
    int column = 0;
    float value = 0.0f;
};

struct LpGraphGeometry {
    double xMaximum = 1.0;
    double yMaximum = 1.0;
    // The part of each constraint's line inside the window; a row whose two coefficients
    // are 0, or whose line misses the window, draws nothing.
    std::vector<GraphSegment> lines;
    // End points of the lines, whose coordinates label the axes.
    std::vector<GraphPoint> points;
    // The fill starts at the average of the feasible points among the end points and the
    // window's corners; none feasible: no fill.
    bool fillRegion = false;
    GraphPoint fillSeed;
    GraphPoint optimum;
    double circleRadius = 0.05;
    int optimalRow = 0;
    int optimalColumn = 0;
    std::vector<GraphText> yLabels; // column 9
    std::vector<GraphText> xLabels; // row 21
};

// The graph of `problem` (two variables) with the optimum (x1, x2). The window reaches the
// largest positive intercept on each axis and the optimum; a range that stays 0 is 1.
LpGraphGeometry ComputeLpGraph(const LpProblemTable& problem, double x1, double x2);

// Round to the nearest whole number, halves to even, as screen positions are.
int RoundHalfEven(double value);

// Whether (x, y) satisfies every constraint; "=" within rounding of the row's size.
bool GraphPointFeasible(const LpProblemTable& problem, GraphPoint point);

} // namespace linear_programming
