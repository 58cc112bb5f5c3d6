/*
 * Checks the inputs, finds the order quantity with the lowest yearly cost and writes the answers
 * to the form. A run ends either in refused, which gives a message and the cell to return to, or
 * in finish, the one place that writes cells, so a refused run leaves the form as it was. Four
 * models share one formula whose production and backorder factors apply when those inputs are
 * positive. The quantity discount instead works out a candidate for each usable price range and
 * keeps the cheapest.
 */
#include "inventory/inventory_models.h"

#include <cmath>

namespace inventory {

namespace m = inventory_message;

namespace {

// The views point at string literals, so results can be copied and kept freely. upperLimit matters
// for RangesOutOfOrder alone, where one code covers two different causes.
std::array<std::string_view, 2> linesOf(i16 code, bool upperLimit) {
    switch (code) {
    case m::DemandNotPositive: return {"The demand must be positive", ""};
    case m::SetupNotPositive: return {"The setup cost must be positive", ""};
    case m::HoldingNotPositive: return {"The holding cost must be positive", ""};
    case m::PercentOfZeroPrice: return {"Holding cost is percent of price", "but price is 0"};
    case m::ProductionNotAboveDemand:
        return {"The daily production rate (p) must be ", "larger than the daily demand rate(d)"};
    case m::NoDailyDemand:
        return {"The daily demand rate must be strictly positive",
                "Enter a value for days per year or for daily rate"};
    case m::OrderQuantityZero: return {"Something is wrong - Q* is zero!!", ""};
    case m::AllPricesZero: return {"All prices are $0 - fix them", ""};
    case m::RangesInconsistent: return {"Something is inconsistent with your price ranges", ""};
    case m::RangesOutOfOrder:
        return {"Something is inconsistent with your price ranges",
                upperLimit ? "Upper limit on last price range is less than Q*"
                           : "Your prices are INCREASING!!!"};
    default: return {};
    }
}

// The result is taken as filled so far, so notes and unused-range marks set before the refusal
// survive, while the answers are still 0.
InventoryResult refused(InventoryResult result, i16 code, int row, int col,
                        bool upperLimit = false) {
    result.messageCode = code;
    result.messageLines = linesOf(code, upperLimit);
    result.cursorRow = row;
    result.cursorColumn = col;
    return result;
}

// One discount row widened to double. Both bounds belong to the range.
struct Range {
    double from = 0.0;
    double to = 0.0;
    double price = 0.0;
};

// The answers that are the same for every model once Q* and the shortage are known.
void finish(InventoryResult& r, InventoryFormTable& form, double q, double demand,
            double productionRate, double dailyDemand, double shortage, double inventoryCost,
            double unitCosts) {
    // While a batch is being produced, stock grows only by production less demand, so it peaks
    // below q: with q 100, production 50 and daily demand 20 the peak is 60. The shortage is taken
    // off that peak below.
    double top = productionRate > 0.0 ? q * (productionRate - dailyDemand) / productionRate : q;
    r.orderQuantity = static_cast<float>(q);
    r.maximumInventory = static_cast<float>(top - shortage);
    r.maximumShortage = static_cast<float>(shortage);
    r.ordersPerYear = static_cast<float>(demand / q);
    r.inventoryCost = static_cast<float>(inventoryCost);
    r.unitCosts = static_cast<float>(unitCosts);
    // Summed in double and narrowed once, so it may differ in the last digit from the sum of the
    // two rounded parts.
    r.totalCost = static_cast<float>(inventoryCost + unitCosts);
    constexpr int a = form_column::Answer;
    form(answer_row::OrderQuantity, a) = r.orderQuantity;
    form(answer_row::MaximumInventory, a) = r.maximumInventory;
    form(answer_row::MaximumShortage, a) = r.maximumShortage;
    form(answer_row::OrdersPerYear, a) = r.ordersPerYear;
    form(answer_row::InventoryCost, a) = r.inventoryCost;
    form(answer_row::UnitCosts, a) = r.unitCosts;
    form(answer_row::TotalCost, a) = r.totalCost;
}

} // namespace

// q must be positive, and a positive production rate must exceed the daily demand, or the
// divisions fail. Demand 1000, setup 10, holding 2 and q 100 give 100 for ordering plus 100 for
// holding. Without a positive backorder cost the shortage passed in is ignored.
double InventoryCostOf(double q, double demand, double setup, double holding, double backorder,
                       double productionRate, double dailyDemand, double maximumShortage) {
    const double b = maximumShortage;
    const double ordering = demand * setup / q;
    if (productionRate > 0.0) {
        const double fraction = (productionRate - dailyDemand) / productionRate;
        if (!(backorder > 0.0)) return ordering + holding * q * fraction / 2.0;
        const double m = q * fraction;
        // Stock is on hand for the share (m - b) / m of a cycle and averages (m - b) / 2 in that
        // time, hence the square over 2m. The shortage term is built the same way from b.
        return holding * (m - b) * (m - b) / (2.0 * m) + backorder * b * b / (2.0 * m) + ordering;
    }
    if (!(backorder > 0.0)) return ordering + holding * q / 2.0;
    return ordering + holding * (q - b) * (q - b) / (2.0 * q) + backorder * b * b / (2.0 * q);
}

// The holding cost comes from the argument; the form's own holding cell is not read. The input
// checks run in a fixed order, so with several bad fields the first one tested decides the
// message.
InventoryResult SolveInventoryModel(InventoryFormTable& form, InventoryModel model,
                                    const HoldingCost& holding) {
    const auto number = static_cast<i16>(model);
    if (number < 1 || number > kModelCount)
        throw std::invalid_argument("inventory: model out of range");
    const FormRows rows = RowsOf(model);
    constexpr int v = form_column::Value;
    const bool discount = model == InventoryModel::QuantityDiscount;
    // Row 0 means the model lacks the field. Returning 0 switches off that field's part of the
    // formulas; reading the form would fetch an unrelated cell of row 0.
    const auto cell = [&form](int row, int col) -> double {
        return row == 0 ? 0.0 : static_cast<double>(form(row, col));
    };

    const double demand = cell(rows.demand, v);
    const double setup = cell(rows.setup, v);
    const int priceRow = discount ? rows.firstRange : rows.unitCost;
    const int priceColumn = discount ? form_column::RangePrice : v;
    const double price = cell(priceRow, priceColumn);
    const double backorder = cell(rows.backorderCost, v);
    double productionRate = cell(rows.productionRate, v);
    const double daysPerYear = cell(rows.daysPerYear, v);
    // The daily demand the form shows, whether the days per year gave it or it was typed.
    const double dailyDemand = cell(rows.dailyDemand, v);

    InventoryResult r;
    // "Positive": a loaded file may hold what the keys cannot type.
    if (!(demand > 0.0)) return refused(r, m::DemandNotPositive, rows.demand, v);
    if (!(setup > 0.0)) return refused(r, m::SetupNotPositive, rows.setup, v);
    if (!(holding.amount > 0.0f)) return refused(r, m::HoldingNotPositive, rows.holding, v);
    double h = holding.amount;
    // 20 percent of a price of 15 makes h 3. In the discount model this uses the first range's
    // price, and the loop below works out h again for each range.
    if (holding.percent) {
        h = holding.amount * price / 100.0;
        if (!(h > 0.0)) return refused(r, m::PercentOfZeroPrice, priceRow, priceColumn);
    }

    if (rows.productionRate != 0) {
        if (productionRate > 0.0) {
            if (daysPerYear == 0.0 && dailyDemand == 0.0)
                return refused(r, m::NoDailyDemand, rows.daysPerYear, v);
            // Equality is refused too, because the order quantity divides by the difference of the
            // two rates.
            if (!(productionRate > dailyDemand))
                return refused(r, m::ProductionNotAboveDemand, rows.productionRate, v);
        } else {
            // No production rate: the plain order quantity (with backorders when given).
            productionRate = 0.0;
            // With the rate set to 0, a negative one also takes the branches without production,
            // and d becomes 0.
            r.productionRateZeroNote = true;
        }
    }
    const double d = productionRate > 0.0 ? dailyDemand : 0.0;
    r.shortageShown = backorder > 0.0;

    if (!discount) {
        // Demand 1000, setup 10 and h 2 give 100. A production rate of 100 with a daily demand of
        // 75 doubles that to 200, since sqrt(100 / 25) is 2.
        double q = std::sqrt(2.0 * demand * setup / h);
        if (productionRate > 0.0) q *= std::sqrt(productionRate / (productionRate - d));
        if (backorder > 0.0) q *= std::sqrt((h + backorder) / backorder);
        // InventoryCostOf and finish both divide by q, so a zero or NaN has to stop here.
        if (!(q > 0.0)) return refused(r, m::OrderQuantityZero, rows.demand, v);
        double shortage = 0.0;
        // This needs the q already enlarged by both factors. For q 100, h 2 and a backorder cost
        // of 8 the shortage is 20; the next step shrinks it in the same proportion as the peak
        // stock.
        if (backorder > 0.0) shortage = q * h / (h + backorder);
        if (productionRate > 0.0) shortage = shortage * (productionRate - d) / productionRate;
        const double cost =
            InventoryCostOf(q, demand, setup, h, backorder, productionRate, d, shortage);
        r.holdingCost = static_cast<float>(h);
        finish(r, form, q, demand, productionRate, d, shortage, cost, price * demand);
        return r;
    }

    // Quantity discount over the four ranges.
    std::array<Range, kRangeCount> ranges;
    bool anyPrice = false;
    // All rows are read before any is judged, because each range is checked against the one after
    // it.
    for (int k = 0; k < kRangeCount; ++k) {
        const int row = rows.firstRange + k;
        ranges[static_cast<std::size_t>(k)] = {cell(row, form_column::RangeFrom),
                                               cell(row, form_column::RangeTo),
                                               cell(row, form_column::RangePrice)};
        anyPrice = anyPrice || ranges[static_cast<std::size_t>(k)].price > 0.0;
    }
    if (!anyPrice) return refused(r, m::AllPricesZero, rows.firstRange, form_column::RangePrice);

    // The first range evaluated is always taken, whatever its total: no sentinel can be
    // exceeded by totals that the fields allow.
    bool found = false;
    double bestTotal = 0.0;
    double bestQ = 0.0;
    double bestCost = 0.0;
    double bestUnitCosts = 0.0;
    double bestH = 0.0;
    // The checks run inside this loop, so a fault in a later row refuses the run even when an
    // earlier range has already given a candidate.
    for (int k = 0; k < kRangeCount; ++k) {
        const Range& range = ranges[static_cast<std::size_t>(k)];
        const int row = rows.firstRange + k;
        // A used range that ends before it starts can hold no order quantity.
        if (range.price > 0.0 && range.from > range.to)
            return refused(r, m::RangesInconsistent, row, form_column::RangeTo);
        if (k < kRangeCount - 1) {
            const Range& next = ranges[static_cast<std::size_t>(k + 1)];
            // A range ending at 99 must be followed by one starting at 100. An unpriced next range
            // is exempt, so unused rows need no matching bounds. Whole quantities within the field
            // maximum are exact in float, which makes the exact comparison sound.
            if (next.from - 1.0 != range.to && next.price > 0.0)
                return refused(r, m::RangesInconsistent, row + 1, form_column::RangeFrom);
            // Equal prices pass; a price above that of a priced range before it is refused.
            if (next.price > range.price && (range.price > 0.0 || k < 2))
                return refused(r, m::RangesOutOfOrder, row + 1, form_column::RangePrice);
        }
        if (!(range.price > 0.0)) {
            r.rangeUnused[static_cast<std::size_t>(k)] = true;
            continue;
        }
        // A percentage makes holding cheaper as the price falls, so each range has its own q: 20
        // percent of 10 is 2, of 8 is 1.6.
        double rangeH = holding.amount;
        if (holding.percent) {
            rangeH = holding.amount * range.price / 100.0;
            if (!(rangeH > 0.0))
                return refused(r, m::PercentOfZeroPrice, row, form_column::RangePrice);
        }
        double q = std::sqrt(2.0 * demand * setup / rangeH);
        if (!(q > 0.0)) return refused(r, m::OrderQuantityZero, rows.demand, v);
        // The next priced range starts right after this one and costs no more per unit, so this
        // range can be passed over. If no priced range follows, no range allows the quantity and
        // the run is refused.
        if (q > range.to) {
            const bool lastUsed =
                k == kRangeCount - 1 || !(ranges[static_cast<std::size_t>(k + 1)].price > 0.0);
            if (lastUsed) return refused(r, m::RangesOutOfOrder, row, form_column::RangeTo, true);
            continue;
        }
        // Cost rises steadily away from the optimum, so the nearest permitted quantity is the
        // cheapest. An optimum of 100 in a range from 200 to 399 becomes 200.
        if (q < range.from) q = range.from;
        const double cost = InventoryCostOf(q, demand, setup, rangeH, 0.0, 0.0, 0.0, 0.0);
        const double total = cost + range.price * demand;
        // The comparison includes the unit costs, since a lower price can outweigh a higher
        // inventory cost. On a tie the earlier range stays.
        if (!found || total < bestTotal) {
            found = true;
            bestTotal = total;
            bestQ = q;
            bestCost = cost;
            bestUnitCosts = range.price * demand;
            bestH = rangeH;
            r.chosenRange = k + 1;
        }
    }
    // Every range was skipped: cannot happen (the last priced range is either taken or
    // refused above), but an answer of zeros must not be shown as one.
    if (!found) return refused(r, m::RangesOutOfOrder, rows.firstRange, form_column::RangeTo, true);
    r.holdingCost = static_cast<float>(bestH);
    finish(r, form, bestQ, demand, 0.0, 0.0, 0.0, bestCost, bestUnitCosts);
    return r;
}

} // namespace inventory
