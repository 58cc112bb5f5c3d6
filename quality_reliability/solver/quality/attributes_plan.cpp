/*
 * Turns the two quality levels and the risk choices into a sample size and acceptance number by
 * searching one ratio column of the Poisson table. Each failure sets a status and returns before n
 * and c are written.
 */
#include "attributes_plan.h"

#include <cstdint>

#include "rounding.h"

namespace quality {

AttributesPlan FindAttributesPlan(const PoissonPlanTable& table, float aql, float ltpd,
                                  int producerRiskChoice, int consumerRiskChoice) {
    AttributesPlan plan;
    if (!(aql > 0.0f)) {
        plan.status = qc_message::AqlNotPositive;
        return plan;
    }
    plan.ratioColumn = RatioColumn(producerRiskChoice, consumerRiskChoice);
    if (plan.ratioColumn == 0) {
        plan.status = qc_message::OutsideFieldLimits;
        return plan;
    }
    plan.ratio = static_cast<double>(ltpd) / static_cast<double>(aql);
    const double reach = plan.ratio * (1.0 + kRoundUpTolerance);
    const int last = PoissonPlanTable::kLastAcceptanceNumber;
    // Testing the last row first guarantees that the search below ends inside the table; the
    // negated form also refuses a ratio that is not a number.
    if (!(table.ratio(last, plan.ratioColumn) <= reach)) {
        plan.status = qc_message::PlanBeyondTable;
        return plan;
    }
    int c = 1;
    while (table.ratio(c, plan.ratioColumn) > reach) ++c;
    const double n = roundUpWhole(static_cast<double>(table.np(c, producerRiskChoice)) /
                                  static_cast<double>(aql));
    // Checked while n is still a double, since casting a larger value to i32 is undefined.
    if (n > INT32_MAX) {
        plan.status = qc_message::OutsideFieldLimits;
        return plan;
    }
    plan.c = static_cast<i16>(c);
    plan.n = static_cast<i32>(n);
    return plan;
}

} // namespace quality
