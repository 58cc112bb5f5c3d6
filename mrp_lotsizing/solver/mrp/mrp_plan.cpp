/*
 * Builds one record per item and fills the records in parent-before-component order. BuildMrpPlan
 * runs the checks, pools the stock, demands and receipts of an item's lines in its master record,
 * then repeatedly picks a ready item and hands it to planItem. That call finishes the item's
 * record and adds what its orders need to the totalRequirements of its components, so a component
 * must not be planned until all its parents are. A requirement or order that passes 64 bits stops
 * the plan and replaces its check.
 */
#include "mrp/mrp_plan.h"

#include <stdexcept>

namespace mrp {

namespace {

using i64 = std::int64_t;

// False on overflow, when total already holds a wrapped value; the caller must then give up the
// plan.
bool addInto(i64& total, i64 amount) {
    return !__builtin_add_overflow(total, amount, &total);
}

bool times(i64 a, i64 b, i64& product) {
    return !__builtin_mul_overflow(a, b, &product);
}

// The smallest multiple of lot not below need (lot > 1); false past the 64-bit range.
bool roundUpToLot(i64 need, i64 lot, i64& order) {
    // Rounds by quotient and remainder, because need + lot - 1 could itself overflow. A need of 25
    // with lot 10 gives 2 + 1 lots, so 30; a need of 0 gives 0.
    const i64 lots = need / lot + (need % lot != 0 ? 1 : 0);
    return times(lots, lot, order);
}

ItemRecord emptyRecord(const BomProblem& problem, int master) {
    ItemRecord record;
    record.masterLine = static_cast<i16>(master);
    record.name = problem.name(master);
    record.leadTime = problem.leadTime(master);
    record.lotSize = problem.whole(master, bom_column::LotSize);
    const std::size_t periods = static_cast<std::size_t>(problem.periods) + 1;
    record.totalRequirements.assign(periods, 0);
    record.onHand.assign(periods, 0);
    record.scheduledReceipts.assign(periods, 0);
    record.netRequirements.assign(periods, 0);
    record.plannedReleases.assign(periods, 0);
    return record;
}

BomCheck tooLarge(const BomProblem& problem, int master) {
    return BomCheck{bom_message::BeyondWholeNumbers, static_cast<i16>(master), bom_column::Item,
                    problem.name(master)};
}

// Plans one item whose total requirements are complete; adds what its orders need to its
// components' records. Returns the failing item's master line, 0 when all fits.
int planItem(const BomProblem& problem, const BomStructure& bom, std::vector<ItemRecord>& records,
             int master) {
    ItemRecord& record = records[master];
    const int P = problem.periods;
    i64 stock = record.initialStock;
    const int listing = bom.listingLineOf[master];
    for (int t = 0; t <= P; ++t) {
        record.onHand[t] = stock;
        if (t >= 1) {
            stock += record.scheduledReceipts[t]; // at most 99 lines of 9999 on 9999 on hand
        }
        const i64 required = record.totalRequirements[t];
        if (required == 0) continue;
        i64 net = 0;
        if (required <= stock) {
            stock -= required;
        } else {
            // With stock 15, required 40 and lot 20, net is 25, the order is 40, and 15 go back
            // into stock for later periods.
            net = required - stock;
            stock = 0;
        }
        record.netRequirements[t] = net;
        i64 order = net;
        if (record.lotSize > 1) {
            if (!roundUpToLot(net, record.lotSize, order)) return master;
            stock += order - net;
        }
        // With lead time 2, period 5 releases in 3, while periods 0 to 2 all fall into 0, which is
        // why releases are added up.
        const int release = t - record.leadTime < 1 ? 0 : t - record.leadTime;
        if (!addInto(record.plannedReleases[release], order)) return master;
        if (listing == 0 || order == 0) continue;
        // Only the listing line's components count; other occurrences are references or repeats,
        // and exploding them too would multiply the need.
        for (const i16 child : bom.childrenOf[listing]) {
            const int component = bom.masterOf[child];
            i64 need = 0;
            if (!times(problem.whole(child, bom_column::NumberPer), order, need) ||
                !addInto(records[component].totalRequirements[release], need))
                return component;
        }
    }
    return 0;
}

} // namespace

MrpPlan BuildMrpPlan(const BomProblem& problem) {
    const int n = problem.lines;
    const int P = problem.periods;
    if (n < 1 || n > kMaxLines || P < 1 || P > kMaxPeriods)
        throw std::invalid_argument("material requirements problem size");
    MrpPlan plan;
    plan.check = CheckBillOfMaterials(problem);
    // A failed check returns with structure and records empty, so recordOfLine would throw.
    if (!plan.check.passed()) return plan;
    plan.structure = DescribeBom(problem);
    const BomStructure& bom = plan.structure;

    plan.records.assign(n + 1, ItemRecord{});
    for (int line = 1; line <= n; ++line)
        if (bom.isMaster(line)) plan.records[line] = emptyRecord(problem, line);
    for (int line = 1; line <= n; ++line) {
        ItemRecord& record = plan.records[bom.masterOf[line]];
        record.initialStock += problem.whole(line, bom_column::OnHand);
        const bool endItemLine = problem.level(line) == 0;
        for (int t = 1; t <= P; ++t) {
            const i64 entry = problem.whole(line, bom_column::period(t));
            (endItemLine ? record.totalRequirements : record.scheduledReceipts)[t] += entry;
        }
    }

    // An item is ready when none of its lines waits to be reached; a line is reached once,
    // when its parent's item is planned (level-0 lines from the start).
    std::vector<int> linesWaiting(n + 1, 0);
    std::vector<bool> planned(n + 1, false);
    for (int line = 1; line <= n; ++line)
        if (problem.level(line) != 0) ++linesWaiting[bom.masterOf[line]];
    for (;;) {
        int next = 0;
        for (int item = 1; item <= n; ++item) {
            if (!bom.isMaster(item) || planned[item] || linesWaiting[item] != 0) continue;
            if (next == 0 || problem.leadTime(item) > problem.leadTime(next)) next = item;
        }
        // With no cycle in the bill, nothing ready means that every item is planned.
        if (next == 0) break;
        planned[next] = true;
        plan.processingOrder.push_back(static_cast<i16>(next));
        // Counts down over all the item's lines, not just the listing one, because linesWaiting
        // counted each component line wherever it stands. The master is the item's first line, so
        // the scan can begin there.
        for (int line = next; line <= n; ++line)
            if (bom.masterOf[line] == next)
                for (const i16 child : bom.childrenOf[line]) --linesWaiting[bom.masterOf[child]];
        if (const int failing = planItem(problem, bom, plan.records, next); failing != 0) {
            plan.check = tooLarge(problem, failing);
            return plan;
        }
    }
    return plan;
}

i16 NextRecordLine(const BomProblem& problem, const MrpPlan& plan, i16 line) {
    for (int next = line + 1; next <= problem.lines; ++next) {
        if (!plan.structure.isMaster(next)) continue;
        const std::string& name = problem.name(next);
        if (name.find_first_not_of(' ') != std::string::npos) return static_cast<i16>(next);
    }
    return 1;
}

} // namespace mrp
