#pragma once
// Problems for the solver tests: a table from rows of numbers, and the seeded dense problems
// whose optima were computed independently.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "lp_problem_table.h"

namespace linear_programming::testing {

struct Row {
    std::vector<float> coefficients;
    ConstraintSign sign;
    float rhs;
};

inline LpProblemTable MakeProblem(ObjectiveSense sense, const std::vector<float>& costs,
                                  const std::vector<Row>& rows) {
    LpProblemTable table(static_cast<i16>(rows.size()), static_cast<i16>(costs.size()));
    table.setSense(sense);
    table.setOptions(IterationDisplay::FinalAnswerOnly, EnteringChoice::Computer);
    for (std::size_t j = 0; j < costs.size(); ++j) table(0, static_cast<int>(j) + 1) = costs[j];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        for (std::size_t j = 0; j < rows[i].coefficients.size(); ++j)
            table(r, static_cast<int>(j) + 1) = rows[i].coefficients[j];
        table.setSign(r, rows[i].sign);
        table(r, table.rhsColumn()) = rows[i].rhs;
    }
    return table;
}

// 64-bit linear congruential generator; draw(k) is (state >> 33) mod k. The optima written
// into the tests come from the same sequence rebuilt outside them.
class SeededDraws {
  public:
    explicit SeededDraws(std::uint64_t seed) : state_(seed) {}
    int draw(int k) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(k));
    }

  private:
    std::uint64_t state_;
};

enum class DenseFamily {
    MixedSigns, // row i has sign (i - 1) mod 3 + 1: a third each of "≤", "=" and "≥"
    AllAtLeast, // every row "≥"
};

// A dense m x n minimisation: whole coefficients 1-99, a whole point x0 with entries 0-19,
// b = A x0, plus a draw of 0-499 on "≤" rows and minus it on "≥" rows (never below 0), whole
// costs 1-99. Draw order: the coefficients row by row, x0, the right-hand-side draws, the costs.
inline LpProblemTable DenseProblem(DenseFamily family, int m, int n, std::uint64_t seed) {
    SeededDraws draws(seed);
    LpProblemTable table(static_cast<i16>(m), static_cast<i16>(n));
    table.setSense(ObjectiveSense::Minimize);
    table.setOptions(IterationDisplay::FinalAnswerOnly, EnteringChoice::Computer);
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j) table(i, j) = static_cast<float>(1 + draws.draw(99));
    std::vector<int> x0(static_cast<std::size_t>(n + 1), 0);
    for (int j = 1; j <= n; ++j) x0[static_cast<std::size_t>(j)] = draws.draw(20);
    for (int i = 1; i <= m; ++i) {
        const auto sign = family == DenseFamily::AllAtLeast
                              ? ConstraintSign::GreaterOrEqual
                              : static_cast<ConstraintSign>((i - 1) % 3 + 1);
        long long b = 0;
        for (int j = 1; j <= n; ++j)
            b += static_cast<long long>(table(i, j)) * x0[static_cast<std::size_t>(j)];
        const int shift = draws.draw(500);
        if (sign == ConstraintSign::LessOrEqual) b += shift;
        if (sign == ConstraintSign::GreaterOrEqual) b = b > shift ? b - shift : 0;
        table.setSign(i, sign);
        table(i, table.rhsColumn()) = static_cast<float>(b);
    }
    for (int j = 1; j <= n; ++j) table(0, j) = static_cast<float>(1 + draws.draw(99));
    return table;
}

// A k x k assignment as a linear program: x_(r,c) is variable (r - 1) k + c, the k rows
// "each worker once" (= 1) and then the k columns "each job once" (= 1); costs 1-99 drawn
// row by row.
inline LpProblemTable AssignmentProblem(int k, std::uint64_t seed) {
    SeededDraws draws(seed);
    LpProblemTable table(static_cast<i16>(2 * k), static_cast<i16>(k * k));
    table.setSense(ObjectiveSense::Minimize);
    table.setOptions(IterationDisplay::FinalAnswerOnly, EnteringChoice::Computer);
    for (int v = 1; v <= k * k; ++v) table(0, v) = static_cast<float>(1 + draws.draw(99));
    for (int r = 1; r <= k; ++r) {
        for (int c = 1; c <= k; ++c) {
            const int v = (r - 1) * k + c;
            table(r, v) = 1.0f;
            table(k + c, v) = 1.0f;
        }
    }
    for (int i = 1; i <= 2 * k; ++i) {
        table.setSign(i, ConstraintSign::Equal);
        table(i, table.rhsColumn()) = 1.0f;
    }
    return table;
}

} // namespace linear_programming::testing
