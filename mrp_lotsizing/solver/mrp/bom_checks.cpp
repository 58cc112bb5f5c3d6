/*
 * Turns the indented line list into links between lines and items, and rejects a bill the plan
 * could not be built on. CheckBillOfMaterials tests the raw cells and the level steps first, then
 * calls DescribeBom and runs the remaining tests on the structure it returns. The first failing
 * test ends the check with a BomCheck naming the line, and BomMessage turns its code into text.
 */
#include "mrp/bom_checks.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace mrp {

namespace {

const char* const kPrefix = "Problem with bill of materials at item ";

// For each master line, the master lines of the components listed on any of its lines.
std::vector<std::vector<int>> componentItems(const BomStructure& bom, int lines) {
    std::vector<std::vector<int>> components(lines + 1);
    for (int line = 1; line <= lines; ++line)
        for (const i16 child : bom.childrenOf[line])
            components[bom.masterOf[line]].push_back(bom.masterOf[child]);
    return components;
}

// The items reachable from `from` through component lines (one step or more).
std::vector<bool> componentsReachableFrom(const std::vector<std::vector<int>>& components,
                                          int from) {
    // The start is not marked, so its own flag becomes true only when a chain of components leads
    // back to it. If 1 lists 2 and 2 lists 1, the search from 1 marks 2 and then 1.
    std::vector<bool> reached(components.size(), false);
    std::vector<int> stack{from};
    while (!stack.empty()) {
        const int item = stack.back();
        stack.pop_back();
        for (const int component : components[item]) {
            // Marking before the push keeps a component from being pushed again, which ends the
            // search on a cyclic bill.
            if (!reached[component]) {
                reached[component] = true;
                stack.push_back(component);
            }
        }
    }
    return reached;
}

// A line's components as (name without blanks on the right, number per), sorted.
std::vector<std::pair<std::string, std::int64_t>> componentList(const BomProblem& problem,
                                                                const BomStructure& bom, int line) {
    std::vector<std::pair<std::string, std::int64_t>> list;
    for (const i16 child : bom.childrenOf[line]) {
        std::string name = problem.name(child);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        list.emplace_back(std::move(name), problem.whole(child, bom_column::NumberPer));
    }
    // Sorting makes the typed order irrelevant. Repeated components are not merged: two entries of
    // 1 differ from one entry of 2.
    std::sort(list.begin(), list.end());
    return list;
}

BomCheck failure(const BomProblem& problem, i16 code, int line, int column) {
    return BomCheck{code, static_cast<i16>(line), static_cast<i16>(column), problem.name(line)};
}

} // namespace

BomMessageText BomMessage(i16 code, const std::string& itemName) {
    switch (code) {
    case bom_message::LeadTimeZero:
        return {"There is a problem with the bill of materials at item " + itemName,
                "It has a lead time of zero"};
    case bom_message::UsageFactorZero: return {kPrefix + itemName, "It has a usage factor of zero"};
    case bom_message::LevelSkipped:
        return {kPrefix + itemName, "It is more than one level below its parent"};
    case bom_message::LeadTimesDiffer:
        return {kPrefix + itemName, "Same item appears twice with DIFFERENT lead times"};
    case bom_message::OwnComponent: return {kPrefix + itemName, "It is one of its own components"};
    case bom_message::ComponentsDiffer:
        return {kPrefix + itemName, "Its occurrences list different components"};
    case bom_message::BeyondWholeNumbers:
        return {kPrefix + itemName, "Its requirements are too large to plan"};
    default: return {};
    }
}

BomStructure DescribeBom(const BomProblem& problem) {
    const int n = problem.lines;
    if (n < 1 || n > kMaxLines) throw std::invalid_argument("bill of materials line count");
    BomStructure bom;
    bom.masterOf.assign(n + 1, 0);
    bom.parentOf.assign(n + 1, 0);
    bom.childrenOf.assign(n + 1, {});
    bom.listingLineOf.assign(n + 1, 0);

    // The first match from the top is itself a master, so every later occurrence points straight
    // at the first line. Blank names match one another and form one item.
    for (int i = 1; i <= n; ++i) {
        bom.masterOf[i] = static_cast<i16>(i);
        for (int above = 1; above < i; ++above) {
            if (SameItemName(problem.name(above), problem.name(i))) {
                bom.masterOf[i] = bom.masterOf[above];
                break;
            }
        }
    }
    for (int i = 1; i <= n; ++i) {
        const i16 level = problem.level(i);
        if (level <= 0) continue;
        for (int above = i - 1; above >= 1; --above) {
            const i16 aboveLevel = problem.level(above);
            if (aboveLevel < level) {
                if (aboveLevel == level - 1) {
                    bom.parentOf[i] = static_cast<i16>(above);
                    bom.childrenOf[above].push_back(static_cast<i16>(i));
                }
                break;
            }
        }
    }
    for (int i = 1; i <= n; ++i) {
        const int master = bom.masterOf[i];
        if (bom.listingLineOf[master] == 0 && !bom.childrenOf[i].empty())
            bom.listingLineOf[master] = static_cast<i16>(i);
    }
    return bom;
}

BomCheck CheckBillOfMaterials(const BomProblem& problem) {
    const int n = problem.lines;
    if (n < 1 || n > kMaxLines) throw std::invalid_argument("bill of materials line count");

    for (int i = 1; i <= n; ++i) {
        if (problem.whole(i, bom_column::LeadTime) < 1)
            return failure(problem, bom_message::LeadTimeZero, i, bom_column::LeadTime);
        if (problem.level(i) > 0 && problem.whole(i, bom_column::NumberPer) < 1)
            return failure(problem, bom_message::UsageFactorZero, i, bom_column::NumberPer);
    }
    int previousLevel = -1;
    for (int i = 1; i <= n; ++i) {
        const int level = problem.level(i);
        if (level > previousLevel + 1)
            return failure(problem, bom_message::LevelSkipped, i, bom_column::Level);
        previousLevel = level;
    }

    const BomStructure bom = DescribeBom(problem);
    for (int i = 1; i <= n; ++i) {
        const int master = bom.masterOf[i];
        // The plan reads the lead time from the master line alone, so a different one further down
        // would be ignored.
        if (master != i && problem.leadTime(i) != problem.leadTime(master))
            return failure(problem, bom_message::LeadTimesDiffer, i, bom_column::LeadTime);
    }

    const std::vector<std::vector<int>> components = componentItems(bom, n);
    for (int item = 1; item <= n; ++item) {
        if (!bom.isMaster(item)) continue;
        // Items on a cycle would wait for each other in BuildMrpPlan and never be planned.
        const std::vector<bool> below = componentsReachableFrom(components, item);
        if (!below[item]) continue;
        // The occurrence that stands below the item itself: its parent is the item or one of
        // the item's components.
        for (int line = 1; line <= n; ++line) {
            if (bom.masterOf[line] != item || bom.parentOf[line] == 0) continue;
            const int parentItem = bom.masterOf[bom.parentOf[line]];
            if (parentItem == item || below[parentItem])
                return failure(problem, bom_message::OwnComponent, line, bom_column::Item);
        }
    }

    for (int line = 1; line <= n; ++line) {
        const int listing = bom.listingLineOf[bom.masterOf[line]];
        // Lines before the listing one have no components by definition, and a later line without
        // any passes as a reference. With a listing of 0, no line of the item has components.
        if (line <= listing || bom.childrenOf[line].empty()) continue;
        if (componentList(problem, bom, line) != componentList(problem, bom, listing))
            return failure(problem, bom_message::ComponentsDiffer, line, bom_column::Item);
    }
    return BomCheck{};
}

} // namespace mrp
