#include <cmath>

#include "start_state.h"
#include "starting_methods.h"

namespace transportation {

namespace {

// The two best working costs of one line over the open cells across it. Both start at the
// method's bound (1E30 for costs; 0 for the largest profits, whose working costs are -profit);
// a value equal to the best goes to the second place, so two equal best values give a penalty
// of 0. `first` is the first open cell holding the least value, wherever the bound lies.
struct LineBest {
    double best = 0.0;
    double second = 0.0;
    int first = -1;
    float penalty = 0.0f;
};

class VogelLines {
  public:
    VogelLines(const BalancedProblem& problem, const detail::StartState& state)
        : p_(problem), s_(state), bound_(problem.startsOnLargestProfit ? 0.0 : double(1E30f)),
          rows_(problem.rows), columns_(problem.columns) {}

    void computeRows() {
        for (int i = 0; i < p_.rows; ++i)
            if (s_.rowOpen[i]) rows_[i] = scan(i, true);
    }
    void computeColumns() {
        for (int j = 0; j < p_.columns; ++j)
            if (s_.columnOpen[j]) columns_[j] = scan(j, false);
    }
    // After row r is crossed out: a column's two values (and the first cell of its least)
    // change only when row r held one of them; the others would come out the same.
    void afterRowCrossed(int r) {
        for (int j = 0; j < p_.columns; ++j)
            if (s_.columnOpen[j] && (p_.g(r, j) <= columns_[j].second || columns_[j].first == r))
                columns_[j] = scan(j, false);
    }
    void afterColumnCrossed(int c) {
        for (int i = 0; i < p_.rows; ++i)
            if (s_.rowOpen[i] && (p_.g(i, c) <= rows_[i].second || rows_[i].first == c))
                rows_[i] = scan(i, true);
    }

    // The line of the largest penalty: rows in order, then columns; a later line wins only
    // with a strictly greater penalty. Returns the cell its best value stands in.
    Cell choose() const {
        bool found = false;
        bool isRow = true;
        int line = -1;
        float best = 0.0f;
        for (int i = 0; i < p_.rows; ++i)
            if (s_.rowOpen[i] && (!found || rows_[i].penalty > best)) {
                found = true;
                best = rows_[i].penalty;
                line = i;
            }
        for (int j = 0; j < p_.columns; ++j)
            if (s_.columnOpen[j] && (!found || columns_[j].penalty > best)) {
                found = true;
                best = columns_[j].penalty;
                line = j;
                isRow = false;
            }
        if (isRow) return {line, rows_[line].first};
        return {columns_[line].first, line};
    }

  private:
    LineBest scan(int line, bool isRow) const {
        LineBest b;
        b.best = bound_;
        b.second = bound_;
        double least = 0.0;
        const int across = isRow ? p_.columns : p_.rows;
        for (int k = 0; k < across; ++k) {
            if (!(isRow ? s_.columnOpen[k] : s_.rowOpen[k])) continue;
            const double g = isRow ? p_.g(line, k) : p_.g(k, line);
            if (b.first < 0 || g < least) {
                least = g;
                b.first = k;
            }
            if (g < b.best) {
                b.second = b.best;
                b.best = g;
            } else if (g == b.best || g < b.second) {
                b.second = g;
            }
        }
        // The difference of two single-precision costs, rounded as single precision rounds it:
        // a line with one open cell has the bound as its second value, and all such lines tie.
        b.penalty = static_cast<float>(std::fabs(b.second - b.best));
        return b;
    }

    const BalancedProblem& p_;
    const detail::StartState& s_;
    double bound_;
    std::vector<LineBest> rows_;
    std::vector<LineBest> columns_;
};

} // namespace

Allocation Vogel(const BalancedProblem& problem) {
    detail::StartState state(problem);
    VogelLines lines(problem, state);
    lines.computeRows();
    lines.computeColumns();
    while (state.openRows + state.openColumns > 1 && state.openRows > 0 && state.openColumns > 0) {
        const Cell cell = lines.choose();
        // Crossing a row changes what the columns see, and a column what the rows see.
        if (state.allocate(cell.row, cell.column) == detail::StartState::Crossed::Row)
            lines.afterRowCrossed(cell.row);
        else
            lines.afterColumnCrossed(cell.column);
    }
    return std::move(state.x);
}

} // namespace transportation
