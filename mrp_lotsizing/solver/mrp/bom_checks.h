#pragma once
// What Run checks in a bill of materials before it plans anything, and the structure of the
// bill that the plan is built on: which lines are one item, which lines are the components of
// a line, and which occurrence of an item lists its components.
#include <string>
#include <vector>

#include "mrp/bom_table.h"

namespace mrp {

// Message boxes of the checks, in the order they are made (0: the bill is sound).
namespace bom_message {
inline constexpr i16 None = 0;
inline constexpr i16 LeadTimeZero = -20;       // "There is a problem ... at item " / lead time
inline constexpr i16 UsageFactorZero = -30;    // "It has a usage factor of zero"
inline constexpr i16 LevelSkipped = -10;       // "It is more than one level below its parent"
inline constexpr i16 LeadTimesDiffer = -40;    // "Same item appears twice with DIFFERENT ..."
inline constexpr i16 OwnComponent = -50;       // "It is one of its own components"
inline constexpr i16 ComponentsDiffer = -60;   // "Its occurrences list different components"
inline constexpr i16 BeyondWholeNumbers = -70; // "Its requirements are too large to plan"
} // namespace bom_message

// The two lines of a check's message box. The first is the prefix followed by the item name.
struct BomMessageText {
    std::string first;
    std::string second;
};
// Empty texts for a code that is not one of bom_message's boxes.
BomMessageText BomMessage(i16 code, const std::string& itemName);

// The outcome of the checks: the box, the line and column the cursor goes to, the item named.
struct BomCheck {
    i16 code = bom_message::None;
    i16 line = 0;
    i16 column = 0;
    std::string itemName;

    bool passed() const { return code == bom_message::None; }
};

// The structure of lines 1..n as typed (indices 0 unused):
//   masterOf[i]     the first line with the name of line i (matched on every line);
//   parentOf[i]     the nearest line above i whose level is one less, 0 for a level-0 line
//                   (a line more than one level below the line above has none: 0);
//   childrenOf[i]   the lines whose parent is i, in order;
//   listingLineOf[m] for a master line m: the first line of the item with components, 0 when
//                   no line of it has any; its components are the item's bill.
struct BomStructure {
    std::vector<i16> masterOf;
    std::vector<i16> parentOf;
    std::vector<std::vector<i16>> childrenOf;
    std::vector<i16> listingLineOf;

    bool isMaster(int line) const { return masterOf.at(line) == line; }
};
BomStructure DescribeBom(const BomProblem& problem);

// The checks, in this order, each over the lines in order:
//   1. lead time below 1 (-20, column 2); else number per below 1 on a line of level above 0
//      (-30, column 3);
//   2. a level more than one below the line above (-10, column 1; the first line is level 0);
//   3. a name that appeared above with a different lead time (-40, column 2);
//   4. an item that is one of its own components, through any chain of its occurrences: the
//      first such item in line order, the cursor on its first line that stands below itself
//      (-50, column 0);
//   5. an item whose occurrences list different components (names and numbers per, in any
//      order); an occurrence that lists none is a reference to the bill listed elsewhere
//      (-60, column 0, on the first occurrence that differs from the listing one).
// Requires 1 <= n <= kMaxLines (std::invalid_argument otherwise).
BomCheck CheckBillOfMaterials(const BomProblem& problem);

} // namespace mrp
