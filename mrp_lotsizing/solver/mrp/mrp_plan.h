#pragma once
// The material requirements plan: end-item demands exploded through the bill level by level,
// netted against stock and scheduled receipts, rounded up to lot multiples and offset by the
// lead times, one record per item. Quantities are exact 64-bit whole numbers.
#include <cstdint>
#include <string>
#include <vector>

#include "mrp/bom_checks.h"
#include "mrp/bom_table.h"

namespace mrp {

// The record of one item over periods 0..P. Period 0 is past due: it collects what orders
// released before period 1 need of their components, and the orders that should have been
// released before period 1.
struct ItemRecord {
    i16 masterLine = 0;
    std::string name;
    i16 leadTime = 0;
    std::int64_t lotSize = 0;                    // the master line's; 0 or 1 order lot for lot
    std::int64_t initialStock = 0;               // the on-hand values of all the item's lines
    std::vector<std::int64_t> totalRequirements; // "TOT.REQ."
    std::vector<std::int64_t> onHand;            // "ON HAND ": stock at the start of a period
    std::vector<std::int64_t> scheduledReceipts; // "SchdREC."
    std::vector<std::int64_t> netRequirements;   // "NET REQ"
    std::vector<std::int64_t> plannedReleases;   // "ORD REL."; [0] past-due releases

    // "This item has orders which must be released prior to period 1".
    bool releasesBeforePeriodOne() const { return plannedReleases.at(0) > 0; }
};

struct MrpPlan {
    // The checks' outcome, or BeyondWholeNumbers naming the item whose requirements or order
    // passed the 64-bit range (its master line, column 0). Nothing below is meaningful unless
    // the check passed.
    BomCheck check;
    BomStructure structure;
    // The items' master lines in the order they were planned.
    std::vector<i16> processingOrder;
    // Indexed by line; only master lines hold a record.
    std::vector<ItemRecord> records;

    const ItemRecord& recordOfLine(int line) const {
        return records.at(structure.masterOf.at(line));
    }
};

// Builds the plan of lines 1..n over periods 1..P (1 <= n <= kMaxLines, 1 <= P <= kMaxPeriods;
// std::invalid_argument otherwise).
//   Set-up: an item's stock is the sum of the on-hand values of all its lines; the period
//   entries of its level-0 lines are demands (added together), those of its other lines
//   scheduled receipts (added together).
//   Processing order: a line is reached when it is a level-0 line or the line it is listed
//   under belongs to a planned item; an item is ready when all its lines are reached. Of the
//   ready items the one whose lead time is longest is planned next, the first in line order
//   among equal lead times. So an item is planned after all its parents.
//   Record of an item with lead time L, for t = 0..P: ON HAND(t) := stock; the receipts of t
//   join the stock; a total requirement is netted against the stock; a net requirement is
//   ordered, as the smallest multiple of the lot size not below it when the lot size exceeds
//   1 (the surplus joins the stock); the order is released in t - L, or past due (period 0)
//   when that is before period 1; the components listed on the item's listing line need
//   number per x order in the release period.
MrpPlan BuildMrpPlan(const BomProblem& problem);

// The line whose record "T" shows after `line`: the next master line with a name that is not
// blank, after line n line 1 again.
i16 NextRecordLine(const BomProblem& problem, const MrpPlan& plan, i16 line);

} // namespace mrp
