// The plan against an independent one: items planned by low-level code (each item's level is
// its deepest place in any bill), worked out in this file from the item graph alone, on many
// random bills with shared items, lot sizes, stock split over occurrences and receipts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bom_builder.h"
#include "mrp/mrp_plan.h"

namespace mrp {
namespace {

using test::Row;

// An item of a generated bill: its components are items of higher index (so the graph has no
// cycle), numbers per 1..5.
struct Item {
    std::string name;
    int leadTime = 1;
    int lotSize = 0;
    std::vector<std::pair<int, int>> components; // (item, number per)
    bool hasParent = false;
};

struct GeneratedBill {
    std::vector<Item> items;
    BomProblem problem;
    std::vector<int> itemOfLine; // [line] -> item
};

class Random {
  public:
    explicit Random(unsigned seed) : engine_(seed) {}
    int upTo(int high) { return static_cast<int>(engine_() % static_cast<unsigned>(high + 1)); }
    bool chance(int percent) { return upTo(99) < percent; }

  private:
    std::mt19937 engine_;
};

// Writes item `index` and, when it is listed here, its components below it.
void writeLines(GeneratedBill& bill, Random& random, std::vector<bool>& listed, int index,
                int level, int numberPer) {
    BomProblem& p = bill.problem;
    const int line = ++p.lines;
    if (line > kMaxLines) return;
    const Item& item = bill.items[index];
    bill.itemOfLine.resize(line + 1);
    bill.itemOfLine[line] = index;
    p.names[line] = item.name;
    p.table(line, bom_column::Level) = static_cast<float>(level);
    p.table(line, bom_column::LeadTime) = static_cast<float>(item.leadTime);
    p.table(line, bom_column::NumberPer) = static_cast<float>(numberPer);
    p.table(line, bom_column::OnHand) = static_cast<float>(random.chance(40) ? random.upTo(30) : 0);
    // Only an item's first line's lot size counts (set after the bill is written); the
    // others hold anything.
    p.table(line, bom_column::LotSize) = static_cast<float>(random.upTo(60));
    for (int t = 1; t <= p.periods; ++t) {
        const bool entry = level == 0 ? random.chance(60) : random.chance(15);
        if (entry) p.table(line, bom_column::period(t)) = static_cast<float>(random.upTo(40));
    }
    const bool list = !listed[index] || random.chance(30);
    listed[index] = true;
    if (!list) return;
    for (const auto& [component, per] : item.components)
        writeLines(bill, random, listed, component, level + 1, per);
}

bool generate(unsigned seed, GeneratedBill& bill) {
    Random random(seed);
    const int count = 3 + random.upTo(9);
    bill.items.assign(count, Item{});
    for (int i = 0; i < count; ++i) {
        Item& item = bill.items[i];
        item.name = "I" + std::to_string(i);
        item.leadTime = 1 + random.upTo(3);
        item.lotSize = random.chance(40) ? random.upTo(50) : 0;
        const int components = random.upTo(3);
        for (int k = 0; k < components && i + 1 < count; ++k) {
            const int child = i + 1 + random.upTo(count - i - 2);
            bool already = false;
            for (const auto& c : item.components) already = already || c.first == child;
            if (already) continue;
            item.components.emplace_back(child, 1 + random.upTo(4));
            bill.items[child].hasParent = true;
        }
    }
    bill.problem = BomProblem{};
    bill.problem.periods = static_cast<i16>(3 + random.upTo(9));
    bill.itemOfLine.assign(1, 0);
    std::vector<bool> listed(count, false);
    for (int i = 0; i < count; ++i)
        if (!bill.items[i].hasParent) writeLines(bill, random, listed, i, 0, 1);
    if (bill.problem.lines > kMaxLines) return false;
    // The first line of each item carries the item's lot size.
    std::vector<bool> seen(count, false);
    for (int line = 1; line <= bill.problem.lines; ++line) {
        const int item = bill.itemOfLine[line];
        if (!seen[item])
            bill.problem.table(line, bom_column::LotSize) =
                static_cast<float>(bill.items[item].lotSize);
        seen[item] = true;
    }
    return true;
}

// Low-level codes: 0 for an item without parents, else one more than its deepest parent.
std::vector<int> lowLevelCodes(const std::vector<Item>& items) {
    std::vector<int> code(items.size(), 0);
    for (std::size_t round = 0; round < items.size(); ++round)
        for (std::size_t p = 0; p < items.size(); ++p)
            for (const auto& [c, per] : items[p].components)
                code[c] = std::max(code[c], code[p] + 1);
    return code;
}

struct ReferenceRecord {
    Row total, onHand, receipts, net, releases;
};

// The plan item by item in low-level-code order, from the item graph and the lines' cells.
std::vector<ReferenceRecord> referencePlan(const GeneratedBill& bill) {
    const BomProblem& p = bill.problem;
    const int P = p.periods;
    const std::size_t count = bill.items.size();
    std::vector<ReferenceRecord> records(count);
    std::vector<long long> stock(count, 0);
    for (auto& r : records) {
        r.total.assign(P + 1, 0);
        r.onHand.assign(P + 1, 0);
        r.receipts.assign(P + 1, 0);
        r.net.assign(P + 1, 0);
        r.releases.assign(P + 1, 0);
    }
    for (int line = 1; line <= p.lines; ++line) {
        const int item = bill.itemOfLine[line];
        stock[item] += static_cast<long long>(p.table(line, bom_column::OnHand));
        for (int t = 1; t <= P; ++t) {
            const auto entry = static_cast<long long>(p.table(line, bom_column::period(t)));
            if (p.table(line, bom_column::Level) == 0.0f)
                records[item].total[t] += entry;
            else
                records[item].receipts[t] += entry;
        }
    }
    const std::vector<int> code = lowLevelCodes(bill.items);
    std::vector<int> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return code[a] < code[b]; });
    for (const int item : order) {
        ReferenceRecord& r = records[item];
        const Item& it = bill.items[item];
        long long s = stock[item];
        for (int t = 0; t <= P; ++t) {
            r.onHand[t] = s;
            s += r.receipts[t];
            const long long net = std::max(0LL, r.total[t] - s);
            s = std::max(0LL, s - r.total[t]);
            r.net[t] = net;
            long long ordered = net;
            if (it.lotSize > 1) ordered = (net + it.lotSize - 1) / it.lotSize * it.lotSize;
            s += ordered - net;
            const int release = std::max(0, t - it.leadTime);
            r.releases[release] += ordered;
            for (const auto& [c, per] : it.components) records[c].total[release] += per * ordered;
        }
    }
    return records;
}

TEST(MrpReference, RandomBillsMatchTheLowLevelCodePlan) {
    int compared = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        GeneratedBill bill;
        if (!generate(seed, bill)) continue;
        const MrpPlan plan = BuildMrpPlan(bill.problem);
        ASSERT_TRUE(plan.check.passed()) << "seed " << seed << " code " << plan.check.code;
        const std::vector<ReferenceRecord> reference = referencePlan(bill);
        for (int line = 1; line <= bill.problem.lines; ++line) {
            const ItemRecord& got = plan.recordOfLine(line);
            const ReferenceRecord& want = reference[bill.itemOfLine[line]];
            ASSERT_EQ(test::row(got.totalRequirements), want.total)
                << "seed " << seed << " line " << line;
            ASSERT_EQ(test::row(got.onHand), want.onHand) << "seed " << seed << " line " << line;
            ASSERT_EQ(test::row(got.scheduledReceipts), want.receipts) << "seed " << seed;
            ASSERT_EQ(test::row(got.netRequirements), want.net)
                << "seed " << seed << " line " << line;
            ASSERT_EQ(test::row(got.plannedReleases), want.releases)
                << "seed " << seed << " line " << line;
        }
        // Every item planned, each after all its parents.
        std::map<int, std::size_t> position;
        for (std::size_t k = 0; k < plan.processingOrder.size(); ++k)
            position[bill.itemOfLine[plan.processingOrder[k]]] = k;
        ASSERT_EQ(position.size(), bill.items.size()) << "seed " << seed;
        for (std::size_t p = 0; p < bill.items.size(); ++p)
            for (const auto& [c, per] : bill.items[p].components)
                EXPECT_LT(position[static_cast<int>(p)], position[c]) << "seed " << seed;
        ++compared;
    }
    EXPECT_GT(compared, 300);
}

// A bill with shared items at different depths. Low-level codes by networkx (longest path
// from the end items over parent -> component edges): A 0, B 1, C 1, D 2, E 2, F 2, G 3, H 0.
TEST(MrpReference, LowLevelCodesOfAFixedBillAgreeWithNetworkx) {
    std::vector<Item> items(8);
    const char* names = "ABCDEFGH";
    for (int i = 0; i < 8; ++i) items[i].name = std::string(1, names[i]);
    items[0].components = {{1, 2}, {2, 1}}; // A: B, C
    items[1].components = {{3, 1}, {4, 3}}; // B: D, E
    items[2].components = {{4, 1}, {5, 2}}; // C: E, F
    items[4].components = {{6, 2}};         // E: G
    items[5].components = {{6, 1}};         // F: G
    items[7].components = {{2, 1}, {6, 4}}; // H: C, G
    EXPECT_EQ(lowLevelCodes(items), (std::vector<int>{0, 1, 1, 2, 2, 2, 3, 0}));

    // The same bill typed in indented form, demands on A and H: planned as the reference.
    using test::Line;
    GeneratedBill bill;
    bill.items = items;
    bill.problem = test::makeBom(6, {{"A", 0, 1, 1, 0, 0, {0, 0, 0, 5, 0, 7}},
                                     {"B", 1, 1, 2, 4},
                                     {"D", 2, 1, 1},
                                     {"E", 2, 1, 3},
                                     {"G", 3, 1, 2, 10},
                                     {"C", 1, 1, 1},
                                     {"E", 2, 1, 1, 3},
                                     {"F", 2, 1, 2},
                                     {"G", 3, 1, 1},
                                     {"H", 0, 1, 1, 0, 0, {0, 0, 0, 0, 6, 2}},
                                     {"C", 1, 1, 1},
                                     {"G", 1, 1, 4}});
    bill.itemOfLine = {0, 0, 1, 3, 4, 6, 2, 4, 5, 6, 7, 2, 6};
    const MrpPlan plan = BuildMrpPlan(bill.problem);
    ASSERT_TRUE(plan.check.passed());
    const std::vector<ReferenceRecord> reference = referencePlan(bill);
    for (int line = 1; line <= bill.problem.lines; ++line) {
        EXPECT_EQ(test::row(plan.recordOfLine(line).plannedReleases),
                  reference[bill.itemOfLine[line]].releases)
            << "line " << line;
        EXPECT_EQ(test::row(plan.recordOfLine(line).totalRequirements),
                  reference[bill.itemOfLine[line]].total)
            << "line " << line;
    }
}

} // namespace
} // namespace mrp
