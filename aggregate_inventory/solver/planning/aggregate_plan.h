#pragma once
// The aggregate plan: each period's regular-time, overtime and subcontracted production by one
// of four methods, the stock and shortage that follow under lost sales or backorders, the
// changes of regular-time production, and the units and costs of the plan.
#include <array>
#include <string_view>
#include <vector>

#include "planning/aggregate_table.h"

namespace aggregate {

// Message boxes with which a run is abandoned (0: the plan was computed).
namespace plan_message {
inline constexpr i16 None = 0;
inline constexpr i16 NoRegularTimeCapacity = -10;
} // namespace plan_message

// The two lines of a message box; empty for None.
std::array<std::string_view, 2> PlanMessageLines(i16 messageCode);

// Columns of the plan table.
namespace plan_column {
inline constexpr int RegularTime = 5;
inline constexpr int Overtime = 6;
inline constexpr int Subcontract = 7;
inline constexpr int Inventory = 8;
inline constexpr int Shortage = 9;
inline constexpr int Increase = 10;
inline constexpr int Decrease = 11;
inline constexpr int First = RegularTime;
inline constexpr int Last = Decrease;
} // namespace plan_column

// PlanTable: single-precision cells, rows 0..n + 2 and columns 0..11, all zero when made.
// Row p (1..n) the plan of period p in columns 5..11; row 0 the initial inventory in column
// 8; row n + 1 the unit totals and row n + 2 the costs of columns 5..11.
class PlanTable {
  public:
    explicit PlanTable(i16 periods = 0);
    i16 periods() const { return periods_; }
    int rowBound() const { return periods_ + 2; }
    int columnBound() const { return column::Last; }
    float& operator()(int row, int col);
    float operator()(int row, int col) const;

  private:
    int index(int row, int col) const;
    i16 periods_;
    std::vector<float> cells_;
};

// The extra source used first when regular time is short.
enum class ExtraSource : i16 { Overtime = column::Overtime, Subcontract = column::Subcontract };

struct AggregatePlanResult {
    i16 messageCode = plan_message::None;
    ExtraSource firstExtraSource = ExtraSource::Overtime;
    PlanTable plan;
    // Row n + 1 of the problem table: column 1 the total demand less the initial inventory,
    // columns 2..4 the total capacities (user-defined method: the planned amounts).
    std::array<float, 5> workingTotals{}; // [1]..[4]
    float totalCost = 0.0f;               // the sum of the costs of columns 5..11
};

// The required production X(p) of methods 1 to 3 is spread over regular time, then the first
// and second extra source, each up to its capacity; the user-defined method takes the amounts
// typed in columns 2..4 as they stand. Stock and shortage follow from
//   I = inventory(p - 1) - shortage(p - 1) - D(p) + production  (lost sales: + shortage(p - 1))
// and each period is costed with its own unit costs.
// Reads rows 0..n of the problem table (top values in row 0, the scalar cells in column 0).
// Writes the working totals into row n + 1, columns 1..4, even for an abandoned run.
// Methods 1 to 3 without any regular-time capacity (total of column 2 not above 0) are
// abandoned with NoRegularTimeCapacity and an all-zero plan.
// Requires 1 <= n <= 99 and a method and treatment in range (std::invalid_argument).
// The stock balance is carried in double precision, so that it stays exact over many periods
// of large amounts; the plan holds it in single precision.
AggregatePlanResult ComputeAggregatePlan(AggregateProblemTable& table, i16 periods,
                                         PlanMethod method, ShortageTreatment treatment);

} // namespace aggregate
