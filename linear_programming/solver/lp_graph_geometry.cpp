/*
 * Turns a two-variable problem into drawing data with two passes over the constraints. The first
 * finds the window from the intercepts and the optimum; the second clips each line to that window,
 * so it cannot start until the window is final. The segments' end points then serve twice:
 * together with the window's corners they are tested for feasibility to place the fill, and on
 * their own they give the axis labels.
 */
#include "lp_graph_geometry.h"

#include <algorithm>
#include <cmath>

namespace linear_programming {

int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

namespace {

struct Line {
    double a1;
    double a2;
    double b;
};

Line LineOf(const LpProblemTable& problem, int row) {
    return {static_cast<double>(problem(row, 1)), static_cast<double>(problem(row, 2)),
            static_cast<double>(problem(row, problem.rhsColumn()))};
}

// Rounding of a left-hand side of this size: what "equal" and the sides of a line allow.
double Slack(const Line& line, GraphPoint p) {
    const double size = std::fabs(line.a1 * p.x) + std::fabs(line.a2 * p.y) + std::fabs(line.b);
    // At (4, 6) the line x1 + x2 = 10 has size 20 and so a slack of 0.00002. The floor of 1 keeps
    // a usable tolerance where all the terms are near 0.
    return 1e-6 * std::fmax(size, 1.0);
}

// The segment of a1 x + a2 y = b inside [0, xMax] x [0, yMax]; false when it misses.
bool ClipToWindow(const Line& line, double xMax, double yMax, GraphPoint& from, GraphPoint& to) {
    // Candidate points where the line crosses the four edges, kept when on the edge.
    std::vector<GraphPoint> hits;
    // A point outside by no more than a billionth of the range is pulled onto the edge, and one
    // that close to an earlier hit is dropped as a duplicate.
    auto add = [&](double x, double y) {
        const double ex = 1e-9 * xMax;
        const double ey = 1e-9 * yMax;
        if (x < -ex || x > xMax + ex || y < -ey || y > yMax + ey) return;
        x = std::clamp(x, 0.0, xMax);
        y = std::clamp(y, 0.0, yMax);
        for (const GraphPoint& h : hits)
            if (std::fabs(h.x - x) <= ex && std::fabs(h.y - y) <= ey) return;
        hits.push_back({x, y});
    };
    // A line with a2 = 0 is upright and has no single crossing with the left and right edges; the
    // test also avoids dividing by 0. The a1 test does the same for level lines.
    if (line.a2 != 0.0) {
        add(0.0, line.b / line.a2);
        add(xMax, (line.b - line.a1 * xMax) / line.a2);
    }
    if (line.a1 != 0.0) {
        add(line.b / line.a1, 0.0);
        add((line.b - line.a2 * yMax) / line.a1, yMax);
    }
    // A single hit, as when a line only touches a corner, still counts: both ends become that
    // point.
    if (hits.empty()) return false;
    // The two hits farthest apart (a line through a corner gives it twice).
    from = hits.front();
    to = hits.front();
    double widest = -1.0;
    for (const GraphPoint& p : hits) {
        for (const GraphPoint& q : hits) {
            const double d = std::hypot(p.x - q.x, p.y - q.y);
            if (d > widest) {
                widest = d;
                from = p;
                to = q;
            }
        }
    }
    return true;
}

} // namespace

bool GraphPointFeasible(const LpProblemTable& problem, GraphPoint point) {
    for (int i = 1; i <= problem.constraints(); ++i) {
        const Line line = LineOf(problem, i);
        const double lhs = line.a1 * point.x + line.a2 * point.y;
        const double slack = Slack(line, point);
        switch (problem.sign(i)) {
        case ConstraintSign::LessOrEqual:
            if (lhs > line.b + slack) return false;
            break;
        case ConstraintSign::Equal:
            if (std::fabs(lhs - line.b) > slack) return false;
            break;
        case ConstraintSign::GreaterOrEqual:
            if (lhs < line.b - slack) return false;
            break;
        }
    }
    return true;
}

// Example: x1 + x2 <= 10 and x1 <= 6 with the optimum (6, 4) give a 10 by 10 window and the
// segments (0, 10)-(10, 0) and (6, 0)-(6, 10). The feasible candidates are (0, 10) twice, (6, 0)
// and (0, 0), so the fill starts at (1.5, 5). The optimum's text goes to row 13 (from 12.8) and
// column 50.
LpGraphGeometry ComputeLpGraph(const LpProblemTable& problem, double x1, double x2) {
    LpGraphGeometry g;
    double xMax = std::isfinite(x1) ? std::fmax(x1, 0.0) : 0.0;
    double yMax = std::isfinite(x2) ? std::fmax(x2, 0.0) : 0.0;
    for (int i = 1; i <= problem.constraints(); ++i) {
        const Line line = LineOf(problem, i);
        if (line.a1 > 0.0 || line.a1 < 0.0) {
            const double x = line.b / line.a1;
            if (x > 0.0 && std::isfinite(x)) xMax = std::fmax(xMax, x);
        }
        if (line.a2 > 0.0 || line.a2 < 0.0) {
            const double y = line.b / line.a2;
            if (y > 0.0 && std::isfinite(y)) yMax = std::fmax(yMax, y);
        }
    }
    // Both ranges are divisors further down, so neither may stay 0.
    if (!(xMax > 0.0)) xMax = 1.0;
    if (!(yMax > 0.0)) yMax = 1.0;
    g.xMaximum = xMax;
    g.yMaximum = yMax;

    for (int i = 1; i <= problem.constraints(); ++i) {
        const Line line = LineOf(problem, i);
        if (line.a1 == 0.0 && line.a2 == 0.0) continue;
        GraphSegment segment;
        segment.constraint = static_cast<i16>(i);
        if (!ClipToWindow(line, xMax, yMax, segment.from, segment.to)) continue;
        g.lines.push_back(segment);
        g.points.push_back(segment.from);
        g.points.push_back(segment.to);
    }
    // The window's corners bound the region where no constraint does.
    std::vector<GraphPoint> candidates = g.points;
    // The corners go into the copy only; in g.points they would be labelled as if they were line
    // ends.
    for (const GraphPoint corner : {GraphPoint{0.0, 0.0}, GraphPoint{xMax, 0.0},
                                    GraphPoint{0.0, yMax}, GraphPoint{xMax, yMax}})
        candidates.push_back(corner);

    GraphPoint sum;
    int feasible = 0;
    for (const GraphPoint& p : candidates) {
        if (!GraphPointFeasible(problem, p)) continue;
        sum.x += p.x;
        sum.y += p.y;
        ++feasible;
    }
    if (feasible > 0) {
        g.fillRegion = true;
        // Linear constraints bound a convex region, so the average of feasible points satisfies
        // them too.
        g.fillSeed = {sum.x / feasible, sum.y / feasible};
    }

    g.optimum = {std::clamp(std::isfinite(x1) ? x1 : 0.0, 0.0, xMax),
                 std::clamp(std::isfinite(x2) ? x2 : 0.0, 0.0, yMax)};
    g.circleRadius = xMax / 20.0;
    // Row 20 stands for y = 0 and row 2 for yMax, since rows count downwards; the column runs from
    // 14 at x = 0 to 74 at xMax.
    g.optimalRow = RoundHalfEven(20.0 - 18.0 * g.optimum.y / yMax);
    g.optimalColumn = RoundHalfEven(14.0 + 60.0 * g.optimum.x / xMax);
    // A coordinate of 0 gets no label. The x labels start from column 10, four to the left of the
    // optimum's text for the same x: half of xMax gives 40 here and 44 there.
    for (const GraphPoint& p : g.points) {
        if (p.y > 0.0)
            g.yLabels.push_back(
                {RoundHalfEven(20.0 - 18.0 * p.y / yMax), 9, static_cast<float>(p.y)});
        if (p.x > 0.0)
            g.xLabels.push_back(
                {21, RoundHalfEven(10.0 + 60.0 * p.x / xMax), static_cast<float>(p.x)});
    }
    return g;
}

} // namespace linear_programming
