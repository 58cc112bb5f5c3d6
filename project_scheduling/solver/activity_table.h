#pragma once
// The project scheduling problem as the data screens keep it: the single-precision activity
// table, the predecessor texts of the activity-on-node models, the four model variants and the
// columns each of them uses.
#include "platform/dim_table.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace project_scheduling {

using i16 = std::int16_t;

// Limits of a problem: 1 to 99 activities; activity-on-arrow events are numbered 0 to 99.
inline constexpr i16 kMaxActivities = 99;
inline constexpr i16 kMinActivities = 1;
inline constexpr i16 kMaxNodeNumber = 99;

// ModelVariant: the model in use, as it is stored in every data file.
enum class ModelVariant : i16 {
    ArrowSingle = 1, // activity-on-arrow ("PERT (AOA) network"), one time per activity
    ArrowTriple = 2, // activity-on-arrow, optimistic, most likely and pessimistic times
    NodeSingle = 3,  // activity-on-node ("CPM (AON) network"), one time per task
    NodeTriple = 4,  // activity-on-node, three times per task
};

bool IsValidVariant(i16 value);
bool IsArrowModel(ModelVariant variant);
bool HasTripleTimes(ModelVariant variant);

// The columns of the activity table, per variant:
//   arrow: 1 start node, 2 end node, then the time (3) or the three times (3, 4, 5) and the
//          computed mean (6);
//   node:  the time (1) or the three times (1, 2, 3) and the computed mean (4).
// The results follow the time column T (the time, or the mean of triple estimates).
enum class ResultField : i16 {
    EarlyStart = 1,
    EarlyFinish = 2,
    LateStart = 3,
    LateFinish = 4,
    Slack = 5,
    StandardDeviation = 6,
};
inline constexpr i16 kStartNodeColumn = 1;
inline constexpr i16 kEndNodeColumn = 2;
i16 FirstTimeColumn(ModelVariant variant);    // 3 (arrow) or 1 (node)
i16 TimeColumnCount(ModelVariant variant);    // 1 or 3
i16 ActivityTimeColumn(ModelVariant variant); // T: 3, 6, 1, 4
i16 ResultColumn(ModelVariant variant, ResultField field);
// The predecessor columns of the node models: 2..8 (seven) for single, 4..8 (five) for triple.
i16 FirstPredecessorColumn(ModelVariant variant);
inline constexpr i16 kLastPredecessorColumn = 8;

// ActivityTable: single-precision cells, rows 0..105 and columns 0..15, indexed (row, column)
// from 0; row r (1..n) is activity r. It covers both layouts (the node layout uses rows up to
// 102 and columns up to 14). The screens keep the problem in the library's table type;
// assignFrom and copyTo move the cells across for a run (any table with operator()(row,
// column), rowBound(), columnBound()). A cell outside the bounds throws std::out_of_range.
using ActivityTable = plat::DimTable<105, 15>;

// PredecessorCells: the texts typed in the predecessor columns of the node models, rows
// 0..102 and columns 0..8 (row = task, columns 2..8 as FirstPredecessorColumn says). A cell
// outside the bounds throws std::out_of_range.
class PredecessorCells {
  public:
    static constexpr int kRowBound = 102;
    static constexpr int kColumnBound = 8;

    PredecessorCells() : cells_((kRowBound + 1) * kColumns) {}

    std::string& operator()(int row, int column) { return cells_[index(row, column)]; }
    const std::string& operator()(int row, int column) const { return cells_[index(row, column)]; }

  private:
    static constexpr int kColumns = kColumnBound + 1;
    static int index(int row, int column) {
        if (row < 0 || row > kRowBound || column < 0 || column > kColumnBound)
            throw std::out_of_range("predecessor cell out of range");
        return row * kColumns + column;
    }
    std::vector<std::string> cells_;
};

// Names as the precedence check compares them: without leading and trailing blanks, the
// letters A..Z in lower case.
std::string ComparableName(std::string_view text);

// Whether a predecessor cell stands for "none": empty (after trimming) or a run of 1 to 8
// dashes ("    --" is how an empty cell is shown and stored).
bool IsEmptyPredecessor(std::string_view text);

} // namespace project_scheduling
