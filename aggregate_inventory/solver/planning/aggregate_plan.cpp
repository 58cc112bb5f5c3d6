/*
 * Builds a production plan period by period, carrying stock, shortage and the last regular
 * production from one period to the next. ComputeAggregatePlan first totals the problem table,
 * then lets the chosen method set each period's production, mostly through allocate, which fills
 * the sources up to their capacities. The stock balance, the workforce change and the costs follow
 * in the same way for every method. Totals are kept in double and narrowed to float only when
 * stored.
 */
#include "planning/aggregate_plan.h"

#include <cmath>
#include <stdexcept>

namespace aggregate {

std::array<std::string_view, 2> PlanMessageLines(i16 messageCode) {
    if (messageCode == plan_message::NoRegularTimeCapacity)
        return {"You have no regular time capacity",
                "Enter number at top of column or enter individual numbers in column 1"};
    return {};
}

// The three extra rows are row 0 for the opening stock and two after the periods for units and
// costs. cells_ is sized from periods_, so periods_ must be declared before it in the class.
PlanTable::PlanTable(i16 periods)
    : periods_(periods < 0 ? i16{0} : periods),
      cells_(static_cast<std::size_t>(periods_ + 3) * (column::Last + 1), 0.0f) {}

// Cells lie row by row in one vector; without the column test, a column that is too large would
// silently reach into the next row.
int PlanTable::index(int row, int col) const {
    if (row < 0 || row > rowBound() || col < 0 || col > column::Last)
        throw std::out_of_range("plan table cell out of range");
    return row * (column::Last + 1) + col;
}

float& PlanTable::operator()(int row, int col) {
    return cells_[static_cast<std::size_t>(index(row, col))];
}
float PlanTable::operator()(int row, int col) const {
    return cells_[static_cast<std::size_t>(index(row, col))];
}

namespace {

struct Production {
    double regular = 0.0;
    double overtime = 0.0;
    double subcontract = 0.0;
};

// Spreads the requirement over regular time, then the first and the second extra source,
// each up to its capacity; what no source covers is left to the stock balance.
Production allocate(double required, const AggregateProblemTable& table, int p, ExtraSource first) {
    // The enumerator's number serves directly as a column index, so the ExtraSource values must
    // match the overtime and subcontract columns.
    const int firstColumn = static_cast<int>(first);
    const int secondColumn =
        first == ExtraSource::Overtime ? column::Subcontract : column::Overtime;
    // Indexed by column number, which lets the sources be filled in either order and still be
    // returned by name. A requirement of 120 with capacities 100, 15 and 50, overtime first, gives
    // 100, 15 and 5.
    double amounts[column::Subcontract + 1] = {};
    double rest = required;
    for (int c : {column::RegularTime, firstColumn, secondColumn}) {
        const double capacity = table(p, c);
        const double amount = rest > capacity ? capacity : rest;
        // A negative capacity counts as 0; otherwise it would increase the rest.
        amounts[c] = amount > 0.0 ? amount : 0.0;
        rest -= amounts[c];
        if (!(rest > 0.0)) break;
    }
    return {amounts[column::RegularTime], amounts[column::Overtime], amounts[column::Subcontract]};
}

// Method 1: the net demand in equal whole amounts, the remainder one unit each in the first
// periods.
struct SmoothShare {
    double base = 0.0;
    double remainder = 0.0;
};
SmoothShare smoothShare(double netDemand, i16 periods) {
    SmoothShare share;
    // 1003 units over 4 periods give a base of 250 and a remainder of 3, so the first three
    // periods make 251 and the last 250.
    share.base = std::floor(netDemand / periods);
    share.remainder = std::nearbyint(netDemand - periods * share.base);
    // Opening stock above the total demand makes the net demand negative, and then nothing is
    // produced.
    if (share.base < 0.0) share = {};
    return share;
}

} // namespace

// The problem table is changed too: its totals are written to the row after the last period.
// Invalid arguments throw before anything is written.
AggregatePlanResult ComputeAggregatePlan(AggregateProblemTable& table, i16 periods,
                                         PlanMethod method, ShortageTreatment treatment) {
    if (periods < kMinPeriods || periods > kMaxPeriods)
        throw std::invalid_argument("aggregate plan: periods out of range");
    const auto methodNumber = static_cast<i16>(method);
    if (methodNumber < 1 || methodNumber > kMethodCount)
        throw std::invalid_argument("aggregate plan: method out of range");
    const auto treatmentNumber = static_cast<i16>(treatment);
    if (treatmentNumber < 1 || treatmentNumber > kShortageTreatmentCount)
        throw std::invalid_argument("aggregate plan: shortage treatment out of range");

    AggregatePlanResult result;
    // Sized before the capacity check, so a refused run still returns a plan of the right shape,
    // filled with zeros.
    result.plan = PlanTable(periods);
    PlanTable& plan = result.plan;
    const int n = periods;
    const int totalsRow = n + 1;

    // Working totals (sums of whole amounts; double keeps them exact).
    double totals[column::Subcontract + 1] = {};
    for (int p = 1; p <= n; ++p)
        for (int c = column::Demand; c <= column::Subcontract; ++c) totals[c] += table(p, c);
    // Must come before the totals are stored and the smooth share is computed, as both use the net
    // demand: 1050 demanded with 50 in stock leaves 1000.
    totals[column::Demand] -= table(scalar_row::InitialInventory, 0);
    for (int c = column::Demand; c <= column::Subcontract; ++c) {
        table(totalsRow, c) = static_cast<float>(totals[c]);
        result.workingTotals[static_cast<std::size_t>(c)] = static_cast<float>(totals[c]);
    }

    // The user-defined method takes its amounts as they stand, so only the three planning
    // methods need regular-time capacity to plan with.
    if (method != PlanMethod::UserDefined && !(totals[column::RegularTime] > 0.0)) {
        result.messageCode = plan_message::NoRegularTimeCapacity;
        return result;
    }

    // One order of the extra sources for the whole plan, from the top-row costs.
    result.firstExtraSource = table(0, column::OvertimeCost) > table(0, column::SubcontractCost)
                                  ? ExtraSource::Subcontract
                                  : ExtraSource::Overtime;

    const SmoothShare share = smoothShare(totals[column::Demand], periods);
    const double topRegularTime = table(0, column::RegularTime);

    double inventory = table(scalar_row::InitialInventory, 0);
    double shortage = 0.0;
    double previousRegular = table(scalar_row::LastRegularTime, 0);
    // A last regular time of 0 is taken as not given. It is noted before the loop because
    // previousRegular is overwritten in each period.
    const bool noPreviousRegular = previousRegular == 0.0;
    plan(0, plan_column::Inventory) = static_cast<float>(inventory);

    double units[column::Last + 1] = {};
    double costs[column::Last + 1] = {};
    for (int p = 1; p <= n; ++p) {
        const double demand = table(p, column::Demand);
        Production made;
        switch (method) {
        case PlanMethod::SmoothProduction: {
            const double required = p <= share.remainder ? share.base + 1.0 : share.base;
            made = allocate(required, table, p, result.firstExtraSource);
            break;
        }
        case PlanMethod::ProduceToDemand: {
            // A backlog is carried in the stock balance only, never made up here.
            const double required = demand - inventory;
            // With 80 in stock and a demand of 60 the need is -20, so nothing is made.
            made = allocate(required > 0.0 ? required : 0.0, table, p, result.firstExtraSource);
            break;
        }
        case PlanMethod::ConstantRegularTime: {
            const double required = demand - inventory;
            // At least the top-row regular time is asked for, and any surplus goes into stock.
            // With 100 at the top, demand 130 and stock 10, the requirement is 120. allocate still
            // limits regular time to the period's own capacity and passes the rest to the extra
            // sources.
            made = allocate(required > topRegularTime ? required : topRegularTime, table, p,
                            result.firstExtraSource);
            break;
        }
        case PlanMethod::UserDefined:
            made = {table(p, column::RegularTime), table(p, column::Overtime),
                    table(p, column::Subcontract)};
            break;
        }

        // A shortage of 20, demand 100 and production 110 leave -10, a backlog of 10.
        double balance =
            inventory - shortage - demand + made.regular + made.overtime + made.subcontract;
        // Lost sales are not made up later, so the old shortage is cancelled: the same figures
        // then leave 10 in stock.
        if (treatment == ShortageTreatment::LostSales) balance += shortage;
        // Stock and shortage are never both above 0, which lets a single balance carry both.
        if (balance > 0.0) {
            inventory = balance;
            shortage = 0.0;
        } else {
            inventory = 0.0;
            shortage = -balance;
        }

        double change = made.regular - previousRegular;
        // Without a known earlier level, the first period would otherwise be charged an increase
        // for its whole production.
        if (p == 1 && noPreviousRegular) change = 0.0;
        previousRegular = made.regular;

        double row[column::Last + 1] = {};
        row[plan_column::RegularTime] = made.regular;
        row[plan_column::Overtime] = made.overtime;
        row[plan_column::Subcontract] = made.subcontract;
        row[plan_column::Inventory] = inventory;
        row[plan_column::Shortage] = shortage;
        // The decrease is stored as a positive amount, so its cost adds to the total.
        if (change > 0.0)
            row[plan_column::Increase] = change;
        else
            row[plan_column::Decrease] = -change;
        for (int k = plan_column::First; k <= plan_column::Last; ++k) {
            plan(p, k) = static_cast<float>(row[k]);
            units[k] += row[k];
            // The unit cost of plan column k stands in the same-numbered column of the problem
            // table, in the period's own row, so the two column layouts must stay aligned.
            costs[k] += row[k] * static_cast<double>(table(p, k));
        }
    }

    double totalCost = 0.0;
    for (int k = plan_column::First; k <= plan_column::Last; ++k) {
        // Stock and shortage are summed over the periods as well, so these totals count units held
        // or short per period, not closing levels.
        plan(n + 1, k) = static_cast<float>(units[k]);
        plan(n + 2, k) = static_cast<float>(costs[k]);
        totalCost += costs[k];
    }
    result.totalCost = static_cast<float>(totalCost);
    return result;
}

} // namespace aggregate
