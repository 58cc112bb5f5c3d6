/*
 * Keeps the occupied cells as neighbour lists and derives from them the values u and v and the
 * stepping-stone cycles. solveDuals walks breadth first from node 0, setting parent_ and depth_
 * along with u and v, and joins 0 cells until every line is reached. cycle then only climbs those
 * parents, so it needs a solveDuals after the latest add or remove.
 */
#include "basis_tree.h"

#include <algorithm>

namespace transportation {

BasisTree::BasisTree(const Allocation& x)
    : rows_(x.rows()), columns_(x.columns()), neighbours_(x.rows() + x.columns()),
      parent_(x.rows() + x.columns(), -1), depth_(x.rows() + x.columns(), 0) {
    // Cells holding 0 count as occupied and become edges too; without them a degenerate basis
    // would fall apart.
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < columns_; ++j)
            if (x.occupied(i, j)) add({i, j});
}

// The edge goes into both lists without a search for an existing one, so the cell must not be in
// the tree yet.
void BasisTree::add(Cell cell) {
    neighbours_[cell.row].push_back(rows_ + cell.column);
    neighbours_[rows_ + cell.column].push_back(cell.row);
}

void BasisTree::remove(Cell cell) {
    auto drop = [](std::vector<int>& list, int node) {
        auto it = std::find(list.begin(), list.end(), node);
        // The last entry fills the gap, which changes the list's order; a cell that is not in the
        // list is ignored.
        if (it != list.end()) {
            *it = list.back();
            list.pop_back();
        }
    };
    drop(neighbours_[cell.row], rows_ + cell.column);
    drop(neighbours_[rows_ + cell.column], cell.row);
}

// Takes the two nodes in either order, but one must be a row and the other a column: with 3 rows,
// nodes 4 and 1 give row 1, column 1, counted from 0.
Cell BasisTree::cellOf(int a, int b) const {
    return a < rows_ ? Cell{a, b - rows_} : Cell{b, a - rows_};
}

// The start node must already have its u or v, its depth and its reached flag, since everything
// else follows from them.
void BasisTree::walkFrom(int start, const BalancedProblem& problem, std::vector<double>& u,
                         std::vector<double>& v, std::vector<char>& reached) {
    queue_.clear();
    queue_.push_back(start);
    // The queue grows during the loop, so it is walked by index; an iterator could be invalidated
    // by push_back.
    for (std::size_t head = 0; head < queue_.size(); ++head) {
        const int node = queue_[head];
        for (int next : neighbours_[node]) {
            if (reached[next]) continue;
            reached[next] = 1;
            parent_[next] = node;
            depth_[next] = depth_[node] + 1;
            const Cell c = cellOf(node, next);
            // With u = 0, a cell of cost 5 gives its column v = 5, and a cell of cost 7 in that
            // column gives its row u = 2.
            if (next < rows_)
                u[next] = problem.g(c.row, c.column) - v[c.column];
            else
                v[c.column] = problem.g(c.row, c.column) - u[c.row];
            queue_.push_back(next);
        }
    }
}

int BasisTree::solveDuals(const BalancedProblem& problem, Allocation& x, std::vector<double>& u,
                          std::vector<double>& v) {
    const int nodes = rows_ + columns_;
    u.assign(rows_, 0.0);
    v.assign(columns_, 0.0);
    std::vector<char> reached(nodes, 0);
    reached[0] = 1;
    parent_[0] = -1;
    depth_[0] = 0;
    walkFrom(0, problem, u, v, reached);
    int joined = 0;
    // Each round reaches at least one more line, so the loop ends.
    for (;;) {
        int reachedCount = 0;
        bool anyColumnReached = false;
        for (int k = 0; k < nodes; ++k) {
            reachedCount += reached[k];
            if (k >= rows_ && reached[k]) anyColumnReached = true;
        }
        if (reachedCount == nodes) break;
        // The first row not reached joins a reached column; with no column reached yet, the
        // first column not reached joins a reached row (row 1 always is).
        int line = -1;
        if (anyColumnReached)
            for (int i = 0; i < rows_ && line < 0; ++i)
                if (!reached[i]) line = i;
        // Comes into play when no column is reached yet or when every row already is.
        if (line < 0)
            for (int j = 0; j < columns_ && line < 0; ++j)
                if (!reached[rows_ + j]) line = rows_ + j;
        int partner = -1;
        double value = 0.0;
        if (line < rows_) {
            for (int j = 0; j < columns_; ++j) {
                if (!reached[rows_ + j]) continue;
                const double candidate = problem.g(line, j) - v[j];
                // Taking the least candidate leaves g - u - v at 0 or more in this line's cells
                // across all reached lines; candidates 4, 2, 2 pick the second.
                if (partner < 0 || candidate < value) {
                    partner = rows_ + j;
                    value = candidate;
                }
            }
            u[line] = value;
        } else {
            const int j = line - rows_;
            for (int i = 0; i < rows_; ++i) {
                if (!reached[i]) continue;
                const double candidate = problem.g(i, j) - u[i];
                if (partner < 0 || candidate < value) {
                    partner = i;
                    value = candidate;
                }
            }
            v[j] = value;
        }
        const Cell cell = cellOf(line, partner);
        // Turns the cell from empty to occupied, so the allocation and the tree keep the same
        // cells.
        x(cell.row, cell.column) = 0.0;
        add(cell);
        ++joined;
        reached[line] = 1;
        parent_[line] = partner;
        depth_[line] = depth_[partner] + 1;
        // The joined line may bring a whole separate piece of the tree with it, which gets its
        // values here.
        walkFrom(line, problem, u, v, reached);
    }
    return joined;
}

std::vector<PathCell> BasisTree::cycle(Cell entering) const {
    // Nodes from the entering column up and from the entering row up, to where they meet.
    std::vector<int> fromColumn;
    std::vector<int> fromRow;
    int a = rows_ + entering.column;
    int b = entering.row;
    // The deeper end climbs first; once both are at the same depth they can climb in step and meet
    // at their common ancestor.
    while (depth_[a] > depth_[b]) {
        fromColumn.push_back(a);
        a = parent_[a];
    }
    while (depth_[b] > depth_[a]) {
        fromRow.push_back(b);
        b = parent_[b];
    }
    while (a != b) {
        fromColumn.push_back(a);
        a = parent_[a];
        fromRow.push_back(b);
        b = parent_[b];
    }
    // The meeting node goes in once, followed by the row's branch reversed, so the list runs from
    // the entering column to the entering row.
    fromColumn.push_back(a);
    fromColumn.insert(fromColumn.end(), fromRow.rbegin(), fromRow.rend());

    std::vector<PathCell> path;
    path.reserve(fromColumn.size());
    path.push_back({entering, +1});
    // Neighbouring nodes make one cell each. A path of column, row, column, row gives the signs -,
    // +, -, and with the entering cell a cycle of four.
    for (std::size_t k = 0; k + 1 < fromColumn.size(); ++k)
        path.push_back({cellOf(fromColumn[k], fromColumn[k + 1]), k % 2 == 0 ? -1 : +1});
    return path;
}

} // namespace transportation
