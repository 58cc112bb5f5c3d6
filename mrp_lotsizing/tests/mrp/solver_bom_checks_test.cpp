// The checks Run makes on a bill of materials before planning: their order, the cell each one
// names, and the structures that are refused rather than left half planned.
#include <gtest/gtest.h>

#include <limits>

#include "bom_builder.h"
#include "mrp/bom_checks.h"

namespace mrp {
namespace {

using test::Line;
using test::makeBom;

// One row of a check table: a bill and the result expected for it. Lines count from 1. The
// expected column is 1 for a skipped level, 2 for a lead time and 3 for a usage factor; faults
// that concern the item's place in the structure expect column 0.
struct CheckCase {
    const char* what;
    BomProblem problem;
    i16 code;
    i16 line;
    i16 column;
    const char* item;
};

TEST(BomChecks, EachFaultIsFoundInTheOrderRunChecksThem) {
    // Each inner brace gives name, level, lead time and number per. Values left out default to a
    // lead time and a number per of 1, so a short entry such as {"C", 2} brings in no zero fault
    // of its own.
    const CheckCase cases[] = {
        {"a sound bill", makeBom(2, {{"A", 0}, {"B", 1, 2, 3}, {"C", 2}}), bom_message::None, 0, 0,
         ""},
        {"first line below level 0", makeBom(1, {{"A", 1}}), bom_message::LevelSkipped, 1, 1, "A"},
        {"two levels below the parent", makeBom(1, {{"A", 0}, {"B", 1}, {"C", 3}}),
         bom_message::LevelSkipped, 3, 1, "C"},
        {"lead time of zero", makeBom(1, {{"A", 0}, {"B", 1, 0}}), bom_message::LeadTimeZero, 2, 2,
         "B"},
        {"usage factor of zero", makeBom(1, {{"A", 0}, {"B", 1, 1, 0}}),
         bom_message::UsageFactorZero, 2, 3, "B"},
        {"an end item may have number per 0", makeBom(1, {{"A", 0}, {"Z", 0, 1, 0}}),
         bom_message::None, 0, 0, ""},
        // Lead times and usage factors are checked over all lines before the levels.
        {"lead time on a later line before a level skip",
         makeBom(1, {{"A", 0}, {"B", 2}, {"C", 1, 0}}), bom_message::LeadTimeZero, 3, 2, "C"},
        // On one line the lead time comes before the usage factor.
        {"lead time before usage factor on one line", makeBom(1, {{"A", 0}, {"B", 1, 0, 0}}),
         bom_message::LeadTimeZero, 2, 2, "B"},
        {"usage factor before a level skip above it",
         makeBom(1, {{"A", 0}, {"B", 2}, {"C", 1, 1, 0}}), bom_message::UsageFactorZero, 3, 3, "C"},
        {"same item, different lead times",
         makeBom(1, {{"A", 0}, {"B", 1, 1}, {"C", 1}, {"B", 2, 2}}), bom_message::LeadTimesDiffer,
         4, 2, "B"},
        {"line 2 is matched with line 1 too", makeBom(1, {{"A", 0, 1}, {"A", 0, 2}}),
         bom_message::LeadTimesDiffer, 2, 2, "A"},
        {"level skip before different lead times",
         makeBom(1, {{"A", 0}, {"B", 1, 1}, {"B", 1, 2}, {"C", 3}}), bom_message::LevelSkipped, 4,
         1, "C"},
        {"names differing only by trailing blanks are one item",
         makeBom(1, {{"A", 0}, {"B", 1, 1}, {"B  ", 1, 2}}), bom_message::LeadTimesDiffer, 3, 2,
         "B  "},
    };
    for (const CheckCase& c : cases) {
        const BomCheck check = CheckBillOfMaterials(c.problem);
        EXPECT_EQ(check.code, c.code) << c.what;
        // The zeros and the empty name in a passing row are fillers: what a passed check holds in
        // those members is not pinned here.
        if (c.code == bom_message::None) continue;
        EXPECT_EQ(check.line, c.line) << c.what;
        EXPECT_EQ(check.column, c.column) << c.what;
        EXPECT_EQ(check.itemName, c.item) << c.what;
    }
}

// Items on a cycle of the item graph, first in line order, as networkx finds them
// (simple_cycles over parent -> component edges of each bill):
//   A(0) A(1): A;  A(0) B(1) A(2): A, B;  X(0) A(1) B(2) C(3) A(4): A, B, C;
//   X(0) A(1) B(2) Y(0) B(1) C(2) B(3): B, C;  A(0) B(1) C(2) B(1): none.
TEST(BomChecks, AnItemAmongItsOwnComponentsIsRefusedNamingTheFirstOnTheCycle) {
    const CheckCase cases[] = {
        {"an item directly under itself on line 2", makeBom(1, {{"A", 0}, {"A", 1}}),
         bom_message::OwnComponent, 2, 0, "A"},
        {"two items under each other", makeBom(1, {{"A", 0}, {"B", 1}, {"A", 2}}),
         bom_message::OwnComponent, 3, 0, "A"},
        {"a cycle three deep", makeBom(1, {{"X", 0}, {"A", 1}, {"B", 2}, {"C", 3}, {"A", 4}}),
         bom_message::OwnComponent, 5, 0, "A"},
        {"a cycle through another occurrence",
         makeBom(1, {{"X", 0}, {"A", 1}, {"B", 2}, {"Y", 0}, {"B", 1}, {"C", 2}, {"B", 3}}),
         bom_message::OwnComponent, 7, 0, "B"},
        {"an item twice under one parent is no cycle",
         makeBom(1, {{"A", 0}, {"B", 1}, {"C", 2}, {"B", 1}}), bom_message::None, 0, 0, ""},
    };
    for (const CheckCase& c : cases) {
        const BomCheck check = CheckBillOfMaterials(c.problem);
        EXPECT_EQ(check.code, c.code) << c.what;
        if (c.code == bom_message::None) continue;
        EXPECT_EQ(check.line, c.line) << c.what;
        EXPECT_EQ(check.column, c.column) << c.what;
        EXPECT_EQ(check.itemName, c.item) << c.what;
    }
}

TEST(BomChecks, OccurrencesMustNotListDifferentComponents) {
    const CheckCase cases[] = {
        {"second occurrence lists fewer",
         makeBom(1, {{"A", 0}, {"B", 1}, {"D", 2}, {"E", 2}, {"C", 1}, {"B", 2}, {"D", 3}}),
         bom_message::ComponentsDiffer, 6, 0, "B"},
        {"second occurrence with another number per",
         makeBom(1, {{"A", 0}, {"B", 1}, {"D", 2, 1, 2}, {"C", 1}, {"B", 2}, {"D", 3, 1, 3}}),
         bom_message::ComponentsDiffer, 5, 0, "B"},
        {"the same components in another order",
         makeBom(1, {{"A", 0},
                     {"B", 1},
                     {"D", 2},
                     {"E", 2, 1, 2},
                     {"C", 1},
                     {"B", 2},
                     {"E", 3, 1, 2},
                     {"D", 3}}),
         bom_message::None, 0, 0, ""},
        {"an occurrence listing nothing refers to the bill listed elsewhere",
         makeBom(1, {{"A", 0}, {"B", 1}, {"C", 1}, {"B", 2}, {"D", 3}}), bom_message::None, 0, 0,
         ""},
    };
    for (const CheckCase& c : cases) {
        const BomCheck check = CheckBillOfMaterials(c.problem);
        EXPECT_EQ(check.code, c.code) << c.what;
        if (c.code == bom_message::None) continue;
        EXPECT_EQ(check.line, c.line) << c.what;
        EXPECT_EQ(check.column, c.column) << c.what;
        EXPECT_EQ(check.itemName, c.item) << c.what;
    }
}

TEST(BomChecks, MessagesNameTheItem) {
    struct Text {
        i16 code;
        const char* first;
        const char* second;
    };
    // Whole strings are compared because the first lines are not uniform: the lead time message
    // opens with "There is a problem with the bill", the others here with "Problem with bill".
    const Text texts[] = {
        {bom_message::LeadTimeZero, "There is a problem with the bill of materials at item Gear",
         "It has a lead time of zero"},
        {bom_message::UsageFactorZero, "Problem with bill of materials at item Gear",
         "It has a usage factor of zero"},
        {bom_message::LevelSkipped, "Problem with bill of materials at item Gear",
         "It is more than one level below its parent"},
        {bom_message::LeadTimesDiffer, "Problem with bill of materials at item Gear",
         "Same item appears twice with DIFFERENT lead times"},
        {bom_message::OwnComponent, "Problem with bill of materials at item Gear",
         "It is one of its own components"},
    };
    for (const Text& t : texts) {
        const BomMessageText text = BomMessage(t.code, "Gear");
        EXPECT_EQ(text.first, t.first) << t.code;
        EXPECT_EQ(text.second, t.second) << t.code;
    }
    // The code of a passed check gives an empty first line even when an item name is supplied.
    EXPECT_TRUE(BomMessage(bom_message::None, "Gear").first.empty());
}

TEST(BomStructure, MastersParentsAndTheListingOccurrence) {
    // The help page's example bill.
    const BomProblem bom =
        makeBom(3, {{"A", 0}, {"B", 1}, {"D", 2}, {"E", 2}, {"C", 1}, {"D", 2}, {"F", 2}});
    const BomStructure s = DescribeBom(bom);
    const std::vector<i16> masters = {0, 1, 2, 3, 4, 5, 3, 7};
    const std::vector<i16> parents = {0, 0, 1, 2, 2, 1, 5, 5};
    EXPECT_EQ(s.masterOf, masters);
    EXPECT_EQ(s.parentOf, parents);
    // Direct components only: D, E and F are missing from the list for A because they belong to B
    // and C.
    EXPECT_EQ(s.childrenOf[1], (std::vector<i16>{2, 5}));
    EXPECT_EQ(s.childrenOf[5], (std::vector<i16>{6, 7}));
    EXPECT_EQ(s.listingLineOf[1], 1);
    EXPECT_EQ(s.listingLineOf[3], 0); // D lists nothing
    // A reference first and the listing second: the listing is the later line.
    const BomStructure later =
        DescribeBom(makeBom(1, {{"A", 0}, {"B", 1}, {"C", 1}, {"B", 2}, {"D", 3}}));
    EXPECT_EQ(later.listingLineOf[2], 4);
}

// Cells are floats, and converting a NaN or an out-of-range float straight to an integer is
// undefined in C++, so whole() has to deal with both before the conversion.
TEST(BomTable, DamagedCellsAreReadAsBoundedWholeNumbers) {
    BomProblem bom = makeBom(1, {{"A", 0}});
    bom.table(1, bom_column::OnHand) = std::numeric_limits<float>::quiet_NaN();
    bom.table(1, bom_column::LotSize) = 1e30f;
    // 2.5 is exact in binary and therefore a true tie; rounding halves away from zero would give
    // 3.
    bom.table(1, bom_column::Level) = 2.5f; // halves to even
    EXPECT_EQ(bom.whole(1, bom_column::OnHand), 0);
    EXPECT_EQ(bom.whole(1, bom_column::LotSize), 1000000000);
    EXPECT_EQ(bom.whole(1, bom_column::Level), 2);
}

// A new problem has to pass the checks before anything is typed, hence a first line at level 0,
// the last line one level below it, and lead times and numbers per of 1 rather than 0.
TEST(BomDefaults, NewProblemLines) {
    const BomProblem bom = DefaultBomProblem(3, 4);
    EXPECT_EQ(bom.name(1), "Endi");
    EXPECT_EQ(bom.level(1), 0);
    EXPECT_EQ(bom.name(3), "?nam");
    EXPECT_EQ(bom.level(3), 1);
    EXPECT_EQ(bom.leadTime(3), 1);
    EXPECT_EQ(bom.whole(1, bom_column::NumberPer), 1);
    EXPECT_EQ(bom.whole(3, bom_column::NumberPer), 1);
    // The repeated name passes because both lines have the same lead time and neither lists any
    // components.
    EXPECT_EQ(bom.whole(3, bom_column::OnHand), 0);
    // The defaults pass the checks: "?nam" twice under "Endi" is one item listed twice.
    EXPECT_TRUE(CheckBillOfMaterials(bom).passed());
}

} // namespace
} // namespace mrp
