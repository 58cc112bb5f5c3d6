// The plan against records worked out by hand: netting, lot multiples, offsetting, explosion,
// the processing order, the past-due period and the 64-bit range.
#include <gtest/gtest.h>

#include <cstdint>

#include "bom_builder.h"
#include "mrp/mrp_plan.h"

namespace mrp {
namespace {

using test::Line;
using test::makeBom;
using test::Row;
using test::row;

// The help page's example: A (lead 1) with B (2 per A) and C (3 per A); B with D (3) and E
// (2); C with D (1) and F (2); no stock; a demand of 100 in week 3.
BomProblem helpExample(int periods) {
    return makeBom(periods, {{"A", 0, 1, 1, 0, 0, {0, 0, 100}},
                             {"B", 1, 1, 2},
                             {"D", 2, 1, 3},
                             {"E", 2, 1, 2},
                             {"C", 1, 1, 3},
                             {"D", 2, 1, 1},
                             {"F", 2, 1, 2}});
}

TEST(MrpPlan, HelpExampleByHand) {
    const MrpPlan plan = BuildMrpPlan(helpExample(4));
    ASSERT_TRUE(plan.check.passed());
    // A planned first; B and C are ready after A, B first in line order; then E (ready after
    // B, line 4) before C (line 5); D only after both B and C; F last.
    EXPECT_EQ(plan.processingOrder, (std::vector<i16>{1, 2, 4, 5, 3, 7}));

    const ItemRecord& a = plan.recordOfLine(1);
    EXPECT_EQ(row(a.totalRequirements), (Row{0, 0, 0, 100, 0}));
    EXPECT_EQ(row(a.netRequirements), (Row{0, 0, 0, 100, 0}));
    EXPECT_EQ(row(a.plannedReleases), (Row{0, 0, 100, 0, 0}));
    EXPECT_FALSE(a.releasesBeforePeriodOne());

    const ItemRecord& b = plan.recordOfLine(2);
    EXPECT_EQ(row(b.totalRequirements), (Row{0, 0, 200, 0, 0}));
    EXPECT_EQ(row(b.plannedReleases), (Row{0, 200, 0, 0, 0}));
    const ItemRecord& c = plan.recordOfLine(5);
    EXPECT_EQ(row(c.totalRequirements), (Row{0, 0, 300, 0, 0}));
    EXPECT_EQ(row(c.plannedReleases), (Row{0, 300, 0, 0, 0}));

    // D: 3 x 200 for B and 1 x 300 for C in week 1, released a week earlier: past due.
    const ItemRecord& d = plan.recordOfLine(6);
    EXPECT_EQ(d.masterLine, 3);
    EXPECT_EQ(row(d.totalRequirements), (Row{0, 900, 0, 0, 0}));
    EXPECT_EQ(row(d.netRequirements), (Row{0, 900, 0, 0, 0}));
    EXPECT_EQ(row(d.plannedReleases), (Row{900, 0, 0, 0, 0}));
    EXPECT_TRUE(d.releasesBeforePeriodOne());
    EXPECT_EQ(row(plan.recordOfLine(4).plannedReleases), (Row{400, 0, 0, 0, 0}));
    EXPECT_EQ(row(plan.recordOfLine(7).plannedReleases), (Row{600, 0, 0, 0, 0}));
}

TEST(MrpPlan, NettingReceiptsAndLotMultiplesByHand) {
    // B: 2 per A, lead 2, 30 on hand, lots of 50, 25 due in period 2.
    const BomProblem bom =
        makeBom(6, {{"A", 0, 1, 1, 0, 0, {0, 10, 0, 20, 15, 5}}, {"B", 1, 2, 2, 30, 50, {0, 25}}});
    const MrpPlan plan = BuildMrpPlan(bom);
    ASSERT_TRUE(plan.check.passed());
    const ItemRecord& a = plan.recordOfLine(1);
    EXPECT_EQ(row(a.plannedReleases), (Row{0, 10, 0, 20, 15, 5, 0}));
    EXPECT_EQ(row(a.onHand), (Row{0, 0, 0, 0, 0, 0, 0}));

    const ItemRecord& b = plan.recordOfLine(2);
    EXPECT_EQ(row(b.totalRequirements), (Row{0, 20, 0, 40, 30, 10, 0}));
    EXPECT_EQ(row(b.onHand), (Row{30, 30, 10, 35, 45, 15, 5}));
    EXPECT_EQ(row(b.scheduledReceipts), (Row{0, 0, 25, 0, 0, 0, 0}));
    // Net 5 in period 3 orders one lot of 50 in period 1; the 45 left over carry on.
    EXPECT_EQ(row(b.netRequirements), (Row{0, 0, 0, 5, 0, 0, 0}));
    EXPECT_EQ(row(b.plannedReleases), (Row{0, 50, 0, 0, 0, 0, 0}));
}

TEST(MrpPlan, LotSizes) {
    struct Case {
        int lot;
        long long order;
        long long carried;
    };
    // Net requirement 120 in period 3.
    for (const Case c : {Case{0, 120, 0}, Case{1, 120, 0}, Case{50, 150, 30}, Case{120, 120, 0},
                         Case{7, 126, 6}, Case{9999, 9999, 9879}}) {
        const BomProblem bom = makeBom(4, {{"A", 0, 1, 1, 0, c.lot, {0, 0, 120}}});
        const MrpPlan plan = BuildMrpPlan(bom);
        ASSERT_TRUE(plan.check.passed());
        const ItemRecord& a = plan.recordOfLine(1);
        EXPECT_EQ(a.netRequirements[3], 120) << "lot " << c.lot;
        EXPECT_EQ(a.plannedReleases[2], c.order) << "lot " << c.lot;
        EXPECT_EQ(a.onHand[4], c.carried) << "lot " << c.lot;
    }
}

TEST(MrpPlan, PeriodsWithoutRequirementKeepTheirStockRowOnly) {
    const BomProblem bom =
        makeBom(4, {{"A", 0, 1, 1, 0, 0, {5, 0, 0, 5}}, {"B", 1, 1, 1, 7, 0, {0, 0, 0, 4}}});
    const MrpPlan plan = BuildMrpPlan(bom);
    ASSERT_TRUE(plan.check.passed());
    const ItemRecord& b = plan.recordOfLine(2);
    EXPECT_EQ(row(b.totalRequirements), (Row{5, 0, 0, 5, 0}));
    // 5 past due from the stock of 7; periods 1 and 2 have nothing to do; 3 short in
    // period 3; 4 arrive in period 4, when nothing is required.
    EXPECT_EQ(row(b.onHand), (Row{7, 2, 2, 2, 0}));
    EXPECT_EQ(row(b.scheduledReceipts), (Row{0, 0, 0, 0, 4}));
    EXPECT_EQ(row(b.netRequirements), (Row{0, 0, 0, 3, 0}));
    EXPECT_EQ(row(b.plannedReleases), (Row{0, 0, 3, 0, 0}));
}

TEST(MrpPlan, PastDueReleasesAreNotedAndTheirComponentsPlanned) {
    // X (lead 1) needs 10 in period 2; Y (lead 2) must then be released in period -1; Z
    // (3 per Y, 12 on hand, lots of 5) needs 30 past due: 18 net, ordered as 20.
    const BomProblem bom =
        makeBom(3, {{"X", 0, 1, 1, 0, 0, {0, 10}}, {"Y", 1, 2, 1}, {"Z", 2, 1, 3, 12, 5}});
    const MrpPlan plan = BuildMrpPlan(bom);
    ASSERT_TRUE(plan.check.passed());
    const ItemRecord& x = plan.recordOfLine(1);
    EXPECT_EQ(row(x.plannedReleases), (Row{0, 10, 0, 0}));
    EXPECT_FALSE(x.releasesBeforePeriodOne());
    const ItemRecord& y = plan.recordOfLine(2);
    EXPECT_EQ(row(y.netRequirements), (Row{0, 10, 0, 0}));
    EXPECT_EQ(row(y.plannedReleases), (Row{10, 0, 0, 0}));
    EXPECT_TRUE(y.releasesBeforePeriodOne());
    const ItemRecord& z = plan.recordOfLine(3);
    EXPECT_EQ(row(z.totalRequirements), (Row{30, 0, 0, 0}));
    EXPECT_EQ(row(z.onHand), (Row{12, 2, 2, 2}));
    EXPECT_EQ(row(z.netRequirements), (Row{18, 0, 0, 0}));
    EXPECT_EQ(row(z.plannedReleases), (Row{20, 0, 0, 0}));
    EXPECT_TRUE(z.releasesBeforePeriodOne());

    // Stock that covers the past-due need leaves nothing past due.
    const MrpPlan covered = BuildMrpPlan(
        makeBom(3, {{"X", 0, 1, 1, 0, 0, {0, 10}}, {"Y", 1, 2, 1}, {"Z", 2, 1, 3, 30}}));
    EXPECT_EQ(row(covered.recordOfLine(3).netRequirements), (Row{0, 0, 0, 0}));
    EXPECT_FALSE(covered.recordOfLine(3).releasesBeforePeriodOne());
    EXPECT_EQ(row(covered.recordOfLine(3).onHand), (Row{30, 0, 0, 0}));
}

TEST(MrpPlan, ReleaseNoteAlsoWithoutNetRequirementInPeriodOne) {
    // Lead 3 and a need in period 2 only: NET REQ(1) is 0, yet the order is past due.
    const MrpPlan plan = BuildMrpPlan(makeBom(3, {{"A", 0, 3, 1, 0, 0, {0, 8}}}));
    const ItemRecord& a = plan.recordOfLine(1);
    EXPECT_EQ(a.netRequirements[1], 0);
    EXPECT_EQ(a.plannedReleases[0], 8);
    EXPECT_TRUE(a.releasesBeforePeriodOne());
}

TEST(MrpPlan, OneItemUnderTwoParents) {
    // B under A (listing D) and under C (a reference): planned once with both parents'
    // requirements, its stock from both lines, its receipts from either.
    const BomProblem bom = makeBom(5, {{"A", 0, 1, 1, 0, 0, {0, 0, 0, 0, 10}},
                                       {"B", 1, 1, 2, 3},
                                       {"D", 2, 1, 1},
                                       {"C", 0, 1, 1, 0, 0, {0, 0, 0, 0, 4}},
                                       {"B", 1, 1, 1, 2, 0, {0, 0, 0, 1}}});
    const MrpPlan plan = BuildMrpPlan(bom);
    ASSERT_TRUE(plan.check.passed());
    const ItemRecord& b = plan.recordOfLine(5);
    EXPECT_EQ(b.masterLine, 2);
    EXPECT_EQ(b.initialStock, 5);
    EXPECT_EQ(row(b.totalRequirements), (Row{0, 0, 0, 0, 24, 0}));
    EXPECT_EQ(row(b.scheduledReceipts), (Row{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(row(b.netRequirements), (Row{0, 0, 0, 0, 18, 0}));
    EXPECT_EQ(row(b.plannedReleases), (Row{0, 0, 0, 18, 0, 0}));
    // D exploded once, from B's listing: 18, not twice.
    EXPECT_EQ(row(plan.recordOfLine(3).totalRequirements), (Row{0, 0, 0, 18, 0, 0}));
    // The listing may come second: D still gets B's orders.
    const BomProblem later = makeBom(5, {{"A", 0, 1, 1, 0, 0, {0, 0, 0, 0, 10}},
                                         {"B", 1, 1, 2},
                                         {"C", 0, 1, 1, 0, 0, {0, 0, 0, 0, 4}},
                                         {"B", 1, 1, 1},
                                         {"D", 2, 1, 5}});
    const MrpPlan laterPlan = BuildMrpPlan(later);
    ASSERT_TRUE(laterPlan.check.passed());
    EXPECT_EQ(row(laterPlan.recordOfLine(5).totalRequirements), (Row{0, 0, 0, 120, 0, 0}));
}

TEST(MrpPlan, RepeatedIdenticalListingExplodesOnce) {
    const BomProblem bom = makeBom(3, {{"A", 0, 1, 1, 0, 0, {0, 0, 1}},
                                       {"B", 1, 1, 1},
                                       {"D", 2, 1, 2},
                                       {"C", 1, 1, 1},
                                       {"B", 2, 1, 1},
                                       {"D", 3, 1, 2}});
    const MrpPlan plan = BuildMrpPlan(bom);
    ASSERT_TRUE(plan.check.passed());
    // B: 1 for A in period 2, 1 for C in period 1; D: 2 per B order, once each.
    EXPECT_EQ(row(plan.recordOfLine(2).plannedReleases), (Row{1, 1, 0, 0}));
    EXPECT_EQ(row(plan.recordOfLine(3).totalRequirements), (Row{2, 2, 0, 0}));
}

TEST(MrpPlan, EndItemOnTwoLevelZeroLinesAddsTheDemands) {
    const BomProblem bom = makeBom(2, {{"A", 0, 1, 1, 0, 0, {0, 3}}, {"A", 0, 1, 1, 1, 0, {0, 4}}});
    const MrpPlan plan = BuildMrpPlan(bom);
    ASSERT_TRUE(plan.check.passed());
    EXPECT_EQ(row(plan.recordOfLine(2).totalRequirements), (Row{0, 0, 7}));
    EXPECT_EQ(row(plan.recordOfLine(1).plannedReleases), (Row{0, 6, 0}));
    EXPECT_EQ(plan.processingOrder, (std::vector<i16>{1}));
}

TEST(MrpPlan, LongestLeadTimeFirstAmongReadyItems) {
    const BomProblem bom = makeBom(
        6, {{"A", 0, 1, 1, 0, 0, {0, 0, 0, 0, 0, 1}}, {"B", 1, 1}, {"C", 1, 3}, {"D", 1, 3}});
    EXPECT_EQ(BuildMrpPlan(bom).processingOrder, (std::vector<i16>{1, 3, 4, 2}));
}

TEST(MrpPlan, StockBeyondSixteenBitsIsExact) {
    // 9999 on hand and three receipts of 9999: 39996 would have wrapped a 16-bit stock.
    const BomProblem bom = makeBom(
        5, {{"A", 0, 1, 1, 0, 0, {0, 0, 0, 0, 9999}}, {"B", 1, 1, 4, 9999, 0, {9999, 9999, 9999}}});
    const MrpPlan plan = BuildMrpPlan(bom);
    const ItemRecord& b = plan.recordOfLine(2);
    EXPECT_EQ(row(b.onHand), (Row{9999, 9999, 19998, 29997, 39996, 0}));
    EXPECT_EQ(b.totalRequirements[4], 39996);
    EXPECT_EQ(b.netRequirements[4], 0);
}

TEST(MrpPlan, RequirementsBeyondSinglePrecisionAreExact) {
    // 9999 x 9999 x 9999 = 999700029999 is far above 2^24 and has no float of its own.
    const BomProblem bom = makeBom(
        4, {{"A", 0, 1, 1, 0, 0, {0, 0, 0, 9999}}, {"B", 1, 1, 9999}, {"C", 2, 1, 9999, 1}});
    const MrpPlan plan = BuildMrpPlan(bom);
    ASSERT_TRUE(plan.check.passed());
    EXPECT_EQ(plan.recordOfLine(3).totalRequirements[2], 999700029999LL);
    EXPECT_EQ(plan.recordOfLine(3).netRequirements[2], 999700029998LL);
}

TEST(MrpPlan, PlanBeyondSixtyFourBitsIsRefusedNamingTheItem) {
    // 9999^5 = 9.995e19 passes 2^63 = 9.22e18 at E; 9999^4 at D still fits.
    const BomProblem bom = makeBom(6, {{"A", 0, 1, 1, 0, 0, {0, 0, 0, 0, 0, 9999}},
                                       {"B", 1, 1, 9999},
                                       {"C", 2, 1, 9999},
                                       {"D", 3, 1, 9999},
                                       {"E", 4, 1, 9999}});
    const MrpPlan plan = BuildMrpPlan(bom);
    EXPECT_EQ(plan.check.code, bom_message::BeyondWholeNumbers);
    EXPECT_EQ(plan.check.itemName, "E");
    EXPECT_EQ(plan.check.line, 5);
    EXPECT_EQ(BomMessage(plan.check.code, "E").second, "Its requirements are too large to plan");
    // One level less is planned exactly: 9999^4 = 9996000599960001.
    const BomProblem fits = makeBom(6, {{"A", 0, 1, 1, 0, 0, {0, 0, 0, 0, 0, 9999}},
                                        {"B", 1, 1, 9999},
                                        {"C", 2, 1, 9999},
                                        {"D", 3, 1, 9999}});
    const MrpPlan fitsPlan = BuildMrpPlan(fits);
    ASSERT_TRUE(fitsPlan.check.passed());
    EXPECT_EQ(fitsPlan.recordOfLine(4).totalRequirements[3], 9996000599960001LL);
}

TEST(MrpPlan, ZeroDemandPlansNothing) {
    BomProblem bom = helpExample(3);
    bom.table(1, bom_column::period(3)) = 0.0f;
    const MrpPlan plan = BuildMrpPlan(bom);
    ASSERT_TRUE(plan.check.passed());
    for (const i16 line : plan.processingOrder) {
        const ItemRecord& r = plan.records[line];
        for (std::size_t t = 0; t < r.plannedReleases.size(); ++t) {
            EXPECT_EQ(r.totalRequirements[t], 0) << r.name << " period " << t;
            EXPECT_EQ(r.plannedReleases[t], 0) << r.name << " period " << t;
        }
        EXPECT_FALSE(r.releasesBeforePeriodOne());
    }
    EXPECT_EQ(plan.processingOrder.size(), 6u);
}

TEST(MrpPlan, RefusedBillsPlanNothing) {
    const MrpPlan plan = BuildMrpPlan(makeBom(2, {{"A", 0, 1, 1, 0, 0, {1}}, {"A", 1}}));
    EXPECT_EQ(plan.check.code, bom_message::OwnComponent);
    EXPECT_TRUE(plan.records.empty());
    EXPECT_TRUE(plan.processingOrder.empty());
}

TEST(MrpPlan, NextRecordLineSkipsRepeatsAndBlankNamesAndWraps) {
    const BomProblem bom = makeBom(1, {{"A", 0}, {"B", 1}, {"  ", 1}, {"B", 1}, {"C", 1}});
    const MrpPlan plan = BuildMrpPlan(bom);
    ASSERT_TRUE(plan.check.passed());
    EXPECT_EQ(NextRecordLine(bom, plan, 1), 2);
    EXPECT_EQ(NextRecordLine(bom, plan, 2), 5);
    EXPECT_EQ(NextRecordLine(bom, plan, 5), 1);
}

TEST(MrpPlan, SizeOutsideTheTableIsAnError) {
    BomProblem bom = makeBom(1, {{"A", 0}});
    bom.periods = kMaxPeriods + 1;
    EXPECT_THROW(BuildMrpPlan(bom), std::invalid_argument);
    bom.periods = 1;
    bom.lines = 0;
    EXPECT_THROW(BuildMrpPlan(bom), std::invalid_argument);
}

} // namespace
} // namespace mrp
