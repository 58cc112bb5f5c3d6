/*
 * Holds the wording of the help page, one array element per line in display order;
 * ShowLotSizingHelp copies the elements into a TextArray for the pager. The size comes from the
 * header: a line too many does not compile, while a line too few leaves a null pointer at the end,
 * so the count and the lines must change together.
 */
#include "lotsizing/lotsizing_help_text.h"

namespace lot_sizing {

// The header's extern declaration gives this const array external linkage.
const std::array<const char*, kLotSizingHelpLineCount> kLotSizingHelpLines = {
    "    This is the LOT-SIZING MODULE. Given a set of demands in future",
    "periods, it decides in which periods to order (or produce) and how much,",
    "so that every demand is met and the holding costs plus the setup costs",
    "are as small as possible.",
    "    First enter the number of time periods in the problem.",
    "",
    "    There are five methods. Wagner - Whitin always finds the optimal",
    "solution. The other four are heuristics:",
    "          Lot for lot orders exactly what is needed each period.",
    "          Economic Order Quantity orders the EOQ when stock runs out.",
    "          EOQ is computed based on the average demand over the time",
    "          horizon.",
    "          Part Period Balancing adds periods to an order until the",
    "          part periods reach the setup cost over the holding cost.",
    "          User defined: you say when and how much to order, in the",
    "          PRODUCE column.",
    "    For every method the display shows the inventory at the end of each",
    "period, the orders, the holding and setup cost of each period and the",
    "total costs.",
    "    Holding cost is charged on the inventory left at the end of a period.",
};

} // namespace lot_sizing
