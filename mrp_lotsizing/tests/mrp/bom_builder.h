#pragma once
// Bills of materials for the tests, written line by line as the data screen holds them.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "mrp/bom_table.h"

namespace mrp::test {

struct Line {
    std::string name;
    int level = 0;
    int leadTime = 1;
    int numberPer = 1;
    int onHand = 0;
    int lotSize = 0;
    // Period entries from period 1 on (demands of a level-0 line, receipts of the others).
    std::vector<int> entries = {};
};

inline BomProblem makeBom(int periods, std::initializer_list<Line> lines) {
    BomProblem problem;
    problem.periods = static_cast<i16>(periods);
    int i = 0;
    for (const Line& line : lines) {
        ++i;
        problem.names[i] = line.name;
        problem.table(i, bom_column::Level) = static_cast<float>(line.level);
        problem.table(i, bom_column::LeadTime) = static_cast<float>(line.leadTime);
        problem.table(i, bom_column::NumberPer) = static_cast<float>(line.numberPer);
        problem.table(i, bom_column::OnHand) = static_cast<float>(line.onHand);
        problem.table(i, bom_column::LotSize) = static_cast<float>(line.lotSize);
        for (std::size_t w = 0; w < line.entries.size(); ++w)
            problem.table(i, bom_column::period(static_cast<int>(w) + 1)) =
                static_cast<float>(line.entries[w]);
    }
    problem.lines = static_cast<i16>(i);
    return problem;
}

// A record row as periods 0..P.
using Row = std::vector<long long>;
template <typename Vector> Row row(const Vector& values) {
    return Row(values.begin(), values.end());
}

} // namespace mrp::test
