#pragma once
// The production plans of the lot-sizing methods. Each returns the production of periods
// 1..n ([0] unused, 0) and shows nothing; the checks of the costs they need are made before
// (see lot_sizing_run.h).
#include <vector>

#include "lotsizing/lot_sizing_table.h"

namespace lot_sizing {

// Lot for lot: the initial inventory covers the first demands as far as it goes; after that
// each period produces exactly its demand.
std::vector<double> LotForLotPlan(const LotSizingInput& input);

// Economic order quantity from the average demand over the n periods:
// sqrt(2 x average x S / H), rounded to the nearest whole number (halves up) and at least 1.
// Whenever the stock would go below 0 in a period, that period produces as many lots of the
// EOQ as bring it back to 0 or above. Requires S > 0 and H > 0.
struct EoqPlan {
    double unroundedEoq = 0.0;
    double eoq = 0.0; // the lot actually produced ("EOQ = ")
    std::vector<double> production;
};
EoqPlan EconomicOrderQuantityPlan(const LotSizingInput& input);

// Part period balancing with the economic part period EPP = S / H: an order covers further
// periods while the cumulative part periods stay below EPP. With edition index 2 the period
// that reaches EPP starts the next order; with the other edition indexes it joins the order
// when that leaves the part periods at least as close to EPP as leaving it out would.
// Requires H > 0.
std::vector<double> PartPeriodBalancingPlan(const LotSizingInput& input, i16 editionIndex);

// Wagner-Whitin with the planning-horizon rule (an order earlier than the last order of the
// best plan through t - 1 is never considered for t; on equal costs the later order wins).
// The initial inventory first covers the earliest demands. noDemands: no net demand is left
// (production all 0, leastCost 0). leastCost is the setup and holding cost of the net demands
// (the initial inventory's holding not included).
struct WagnerWhitinPlan {
    bool noDemands = false;
    double leastCost = 0.0;
    std::vector<double> netDemand;
    std::vector<double> production;
};
WagnerWhitinPlan WagnerWhitinOptimalPlan(const LotSizingInput& input);

// The user's production column as it stands.
std::vector<double> UserDefinedPlan(const LotSizingInput& input);

} // namespace lot_sizing
