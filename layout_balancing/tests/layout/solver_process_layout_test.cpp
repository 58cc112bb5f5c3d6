// Process layout: the FIXROOM checks, the start layout, the exchange search against hand
// figures, and against brute force over every assignment of departments to rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "layout/process_layout.h"

namespace layout_balancing::layout {
namespace {

// The module number goes into the message code: for module 8 a fault in the fixed rooms is
// reported as -793, which the tests below expect.
constexpr i16 kLayoutModule = 8;

// Rooms 1, 2, 3 in a row one unit apart, distances symmetric.
LayoutProblem threeRoomsInARow() {
    // Departments and rooms count from 1. Row and column 0 of the matrices are left alone, and the
    // leading zeros in d only make its indices agree with those of p.distance.
    auto p = LayoutProblem::WithDefaults(3);
    const float d[4][4] = {{0, 0, 0, 0}, {0, 0, 1, 2}, {0, 1, 0, 1}, {0, 2, 1, 0}};
    for (int r = 1; r <= 3; ++r)
        for (int s = 1; s <= 3; ++s) p.distance[r][s] = d[r][s];
    return p;
}

// With no flow, any layout totals 0. No swap is lower, so the first pass ends the search with no
// exchange, but the swaps equal the start total, and that is what sets the note on alternative
// solutions.
TEST(ProcessLayout, AllFlowsZeroKeepTheStartLayoutAndNoteAlternatives) {
    const auto p = threeRoomsInARow();
    const auto result = SolveProcessLayout(p, kLayoutModule);
    EXPECT_EQ(result.messageCode, 0);
    // Both vectors carry a 0 in front so that they can be indexed by department and by room
    // number. They are inverse to each other, which the start layout hides because department d
    // sits in room d.
    EXPECT_EQ(result.roomOf, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(result.departmentIn, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(result.iterations, 1);
    EXPECT_EQ(result.exchanges, 0);
    EXPECT_DOUBLE_EQ(result.totalMovement, 0.0);
    EXPECT_TRUE(result.alternativeSolutions);
}

TEST(ProcessLayout, HandWorkedExchangeOfThreeDepartments) {
    // Departments 1 and 3 trade 10 trips; 1 -> 2 and 2 -> 3 one each. Start total
    // 10 x 2 + 1 + 1 = 22; swapping 1 and 2 gives 10 x 1 + 1 + 2 = 13; in the next pass both
    // remaining swaps also give 13 (ties) and swapping back 22.
    auto p = threeRoomsInARow();
    // The trips run one way only: flow[1][3] is set and flow[3][1] stays 0. The total counts
    // ordered pairs, so this adds 10 x 2 at the start and not twice that.
    p.flow[1][3] = 10;
    p.flow[1][2] = 1;
    p.flow[2][3] = 1;
    std::vector<std::vector<int>> passes;
    std::vector<int> departments;
    LayoutSearchObserver observer;
    // The pass number is ignored. The room vector is copied at the time of the call, so later
    // exchanges can't alter what was recorded.
    observer.onPass = [&](int, const std::vector<int>& roomOf) { passes.push_back(roomOf); };
    observer.onDepartment = [&](int d) { departments.push_back(d); };
    const auto result = SolveProcessLayout(p, kLayoutModule, observer);
    EXPECT_EQ(result.roomOf, (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(result.iterations, 2);
    EXPECT_EQ(result.exchanges, 1);
    EXPECT_DOUBLE_EQ(result.totalMovement, 13.0);
    // After the exchange the layout is 2, 1, 3. Swapping departments 1 and 3 gives 10 x 1 + 2 + 1
    // and swapping 2 and 3 gives 10 x 1 + 1 + 2, both 13 again, hence the note.
    EXPECT_TRUE(result.alternativeSolutions);
    // The observer sees the layout with which a pass begins: first the start layout, then the one
    // after the exchange.
    EXPECT_EQ(passes, (std::vector<std::vector<int>>{{0, 1, 2, 3}, {0, 2, 1, 3}}));
    // The first pass reports only department 1, since the exchange with 2 ends it and a new pass
    // begins at department 1. The second pass finds nothing lower and runs through 1, 2 and 3.
    EXPECT_EQ(departments, (std::vector<int>{1, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(TotalMovement(p, {0, 1, 2, 3}), 22.0);
}

// Start total is 1 x 3 = 3. After swapping 1 and 2 it would be 10 x 5 + 1 x 1 = 51, so a search
// that left out the flow of a department to itself would see 1 against 3 and take the wrong step.
TEST(ProcessLayout, AnExchangeThatRaisesTheTotalThroughTripsWithinADepartmentIsNotTaken) {
    // Department 1 makes 10 trips within itself; room 1 has no inner distance, room 2 has 5.
    // Swapping departments 1 and 2 saves 2 on the trip 1 -> 2 but costs 50 inside.
    auto p = LayoutProblem::WithDefaults(3);
    p.flow[1][1] = 10;
    p.flow[1][2] = 1;
    p.distance[1][2] = 3;
    p.distance[2][1] = 1;
    p.distance[2][2] = 5;
    // Distance 4 to and from room 3 makes the remaining swaps cost 4, also above 3, so the start
    // layout is the only right answer.
    p.distance[1][3] = p.distance[3][1] = p.distance[2][3] = p.distance[3][2] = 4;
    const auto result = SolveProcessLayout(p, kLayoutModule);
    EXPECT_EQ(result.roomOf, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(result.totalMovement, 3.0);
}

TEST(FixedRooms, LookupIgnoresCaseAndBlanksAndPlacesTheOthersInTheLowestFreeRooms) {
    auto p = threeRoomsInARow();
    // An entry is matched against the room names after trimming and without regard to case, so
    // this one means Room 1. The dashes and the empty string below both mean that the department
    // is free.
    p.fixedRooms[3] = "  room 1 ";
    p.fixedRooms[2] = "--";
    p.fixedRooms[1] = "";
    const auto check = CheckFixedRooms(p, kLayoutModule);
    EXPECT_EQ(check.fault, FixRoomFault::None);
    // 0 marks a department that is not fixed; index 0 is unused as elsewhere.
    EXPECT_EQ(check.fixedRoom, (std::vector<int>{0, 0, 0, 1}));
    // Department 3 takes room 1 first. Departments 1 and 2 then fill what is left in ascending
    // order, rooms 2 and 3.
    EXPECT_EQ(StartLayout(3, check.fixedRoom), (std::vector<int>{0, 2, 3, 1}));
    // A fixed department is never exchanged.
    p.flow[1][2] = 50;
    // These flows give the free departments a reason to move: the start layout costs 50 x 1 + 1 x
    // 2 = 52, and swapping 1 and 2 brings it to 50 + 1 = 51. Department 3 must stay in room 1
    // throughout.
    p.flow[3][2] = 1;
    const auto result = SolveProcessLayout(p, kLayoutModule);
    EXPECT_EQ(result.roomOf[3], 1);
}

TEST(FixedRooms, FaultsAndTheirTexts) {
    struct Case {
        const char* what;
        std::vector<std::string> entries; // departments 1..3
        FixRoomFault fault;
        // The department the fault is reported for. With two equal entries it is the
        // lower-numbered of the pair, and it is 0 when there is no fault.
        int department;
        std::vector<std::string> lines;
    };
    // The third case fixes the order of the checks: Attic at department 1 names no room, yet the
    // equal entries of departments 2 and 3 are reported, so duplicates are looked for over all
    // departments before names are.
    const std::vector<Case> cases = {
        {"same entry in another case",
         {"Room 2", " --", "room 2"},
         FixRoomFault::SameRoom,
         1,
         {"The room for Dept 1 and Dept 3 are the same", "Change one of them"}},
        {"no room of that name",
         {"", "Room 9", ""},
         FixRoomFault::RoomNotFound,
         2,
         {"The room for Dept 2 was not found",
          "Use a blank if process is not fixed in a specific room"}},
        {"the duplicate is found before the unknown name",
         {"Attic", "Room 1", " room 1"},
         FixRoomFault::SameRoom,
         2,
         {"The room for Dept 2 and Dept 3 are the same", "Change one of them"}},
        {"empty and dashes are no duplicates", {"", "--", " -- "}, FixRoomFault::None, 0, {}},
    };
    for (const auto& c : cases) {
        auto p = threeRoomsInARow();
        // The entries are listed from 0, the problem counts departments from 1.
        for (int d = 1; d <= 3; ++d) p.fixedRooms[d] = c.entries[static_cast<std::size_t>(d - 1)];
        const auto result = SolveProcessLayout(p, kLayoutModule);
        EXPECT_EQ(result.fixedRooms.fault, c.fault) << c.what;
        EXPECT_EQ(result.messageCode, c.fault == FixRoomFault::None ? 0 : -793) << c.what;
        EXPECT_EQ(result.fixedRooms.department, c.department) << c.what;
        EXPECT_EQ(FixRoomMessageLines(result.fixedRooms, p), c.lines) << c.what;
        // A fault stops the solve before a layout exists. Callers have to look at the message code
        // before they index roomOf, because it is empty then.
        if (c.fault != FixRoomFault::None) {
            EXPECT_TRUE(result.roomOf.empty()) << c.what;
        }
    }
    EXPECT_EQ(FixRoomMessageCode(8), -793);
}

// A small generator written out here so that a seed gives the same problem on any platform, which
// the standard library's distributions do not promise. The state is unsigned, so the product wraps
// modulo 2^32 by definition.
struct Lcg {
    std::uint32_t state;
    std::uint32_t next() { return state = state * 1664525u + 1013904223u; }
    // Returns 0 to n - 1; n must be positive. The shift drops the low 8 bits, which repeat after
    // short periods in a generator modulo a power of two.
    int below(int n) { return static_cast<int>((next() >> 8) % static_cast<std::uint32_t>(n)); }
};

// Movement of an assignment computed here, term by term.
double movement(const LayoutProblem& p, const std::vector<int>& roomOf) {
    // Kept independent of TotalMovement so that an error there can't confirm itself. Pairs with d
    // equal to e are included, as trips within a department count too.
    double total = 0;
    for (int d = 1; d <= p.departments; ++d)
        for (int e = 1; e <= p.departments; ++e)
            total += static_cast<double>(p.flow[d][e]) *
                     p.distance[static_cast<std::size_t>(roomOf[static_cast<std::size_t>(d)])]
                               [static_cast<std::size_t>(roomOf[static_cast<std::size_t>(e)])];
    return total;
}

// Random dense problems of 3 to 8 departments, some with one or two departments fixed:
// the answer is a layout that respects the fixed rooms, its total is right, no exchange of
// two free departments lowers it, the tie note says whether one leaves it unchanged, and it
// is no better than the best of all n! assignments.
TEST(ProcessLayout, AgainstBruteForceOverEveryAssignment) {
    // n runs over 3 to 8, six seeds for each size; seed 6 gives 3 and seed 5 gives 8. As 6 is
    // even, the symmetric problems are those with 3, 5 or 7 departments and the others have 4, 6
    // or 8.
    for (std::uint32_t seed = 1; seed <= 36; ++seed) {
        Lcg rng{seed};
        const int n = 3 + static_cast<int>(seed % 6);
        auto p = LayoutProblem::WithDefaults(n);
        const bool symmetric = seed % 2 == 0;
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b) {
                // Seeds divisible by 3 draw flows from 0 to 2 only, which makes equal totals
                // likely and exercises the tie note. The others draw from 0 to 59.
                if (a != b) p.flow[a][b] = static_cast<float>(rng.below(seed % 3 == 0 ? 3 : 60));
                // Distances are 1 to 40. For a symmetric problem only the upper triangle is drawn,
                // and the loop after this one mirrors it downwards; otherwise both directions are
                // drawn on their own.
                if (a < b || (!symmetric && a != b))
                    p.distance[a][b] = static_cast<float>(1 + rng.below(40));
            }
        if (symmetric)
            for (int a = 1; a <= n; ++a)
                for (int b = 1; b < a; ++b) p.distance[a][b] = p.distance[b][a];
        std::vector<int> fixedRoom(static_cast<std::size_t>(n) + 1, 0);
        // The expected rooms are kept twice: as numbers in fixedRoom for the checks here, and as
        // names in the problem, which is the form the solver reads.
        if (seed % 4 == 1) {
            fixedRoom[2] = n;
            p.fixedRooms[2] = p.roomNames[static_cast<std::size_t>(n)];
        }
        // These seeds also satisfy the condition above, so they have two fixed departments. They
        // are odd, so n is at least 4, and neither department 2 and department n nor room n and
        // room 1 can coincide. The capitals rely on the lookup ignoring case.
        if (seed % 8 == 1) {
            fixedRoom[static_cast<std::size_t>(n)] = 1;
            p.fixedRooms[static_cast<std::size_t>(n)] = "ROOM 1";
        }

        const auto result = SolveProcessLayout(p, kLayoutModule);
        const std::string what = "seed " + std::to_string(seed) + " n " + std::to_string(n);
        // Must hold before going on, since roomOf is empty after a fault and the checks below
        // index it.
        ASSERT_EQ(result.messageCode, 0) << what;
        for (int d = 1; d <= n; ++d)
            if (fixedRoom[static_cast<std::size_t>(d)] != 0) {
                EXPECT_EQ(result.roomOf[static_cast<std::size_t>(d)],
                          fixedRoom[static_cast<std::size_t>(d)])
                    << what;
            }
        // Leaves out the unused entry 0. Sorted, the rooms must read 1 to n, which shows that no
        // room is given twice and none is left out.
        std::vector<int> rooms(result.roomOf.begin() + 1, result.roomOf.end());
        std::sort(rooms.begin(), rooms.end());
        std::vector<int> all(static_cast<std::size_t>(n));
        std::iota(all.begin(), all.end(), 1);
        ASSERT_EQ(rooms, all) << what;
        const double total = movement(p, result.roomOf);
        EXPECT_DOUBLE_EQ(result.totalMovement, total) << what;

        bool tie = false;
        for (int d1 = 1; d1 <= n; ++d1)
            for (int d2 = d1 + 1; d2 <= n; ++d2) {
                if (fixedRoom[static_cast<std::size_t>(d1)] ||
                    fixedRoom[static_cast<std::size_t>(d2)])
                    continue;
                // Works on a copy, so each pair is tried from the solver's final layout and not
                // from the previous swap.
                auto swapped = result.roomOf;
                std::swap(swapped[static_cast<std::size_t>(d1)],
                          swapped[static_cast<std::size_t>(d2)]);
                const double other = movement(p, swapped);
                EXPECT_GE(other, total) << what << " swap " << d1 << " " << d2;
                // Exact comparison is sound here: flows and distances are whole numbers, and the
                // 56 ordered pairs at n = 8 add up to at most 56 x 59 x 40 = 132160, which even
                // single precision holds without rounding.
                if (other == total) tie = true;
            }
        EXPECT_EQ(result.alternativeSolutions, tie) << what;

        // Starts from the sorted order, which next_permutation needs to reach all n! orders before
        // it returns false; for n = 8 that is 40320.
        std::vector<int> perm = all;
        double best = total;
        do {
            std::vector<int> roomOf(static_cast<std::size_t>(n) + 1, 0);
            bool keepsFixed = true;
            for (int d = 1; d <= n; ++d) {
                roomOf[static_cast<std::size_t>(d)] = perm[static_cast<std::size_t>(d - 1)];
                const int f = fixedRoom[static_cast<std::size_t>(d)];
                // An assignment that moves a fixed department is not open to the solver and so
                // does not enter the minimum.
                if (f != 0 && f != roomOf[static_cast<std::size_t>(d)]) keepsFixed = false;
            }
            if (keepsFixed) best = std::min(best, movement(p, roomOf));
        } while (std::next_permutation(perm.begin(), perm.end()));
        EXPECT_LE(best, total) << what;
        EXPECT_GE(result.iterations, 1) << what;
        // An exchange ends its pass and starts another, and the last pass is the one that finds
        // nothing. One exchange therefore means two passes, as in the example worked by hand
        // above.
        EXPECT_EQ(result.iterations, result.exchanges + 1) << what;
    }
}

TEST(ProcessLayout, EqualLayoutsTieWithFractionalValues) {
    // Mirror-image rooms: department 1 in room 1 or room 3 gives the same total, though the
    // sums meet in another order. Fractions make single-precision sums differ in the last bit.
    auto p = threeRoomsInARow();
    for (int r = 1; r <= 3; ++r)
        for (int s = 1; s <= 3; ++s) p.distance[r][s] *= 0.1f;
    // Between neighbours 1 and 2, and 2 and 3, the flows add up to 1 each, so with department 2 in
    // the middle the total is about 0.2. Moving 2 to an end makes it about 0.3, which is why no
    // exchange is expected.
    p.flow[1][2] = 0.3f;
    p.flow[2][1] = 0.7f;
    p.flow[2][3] = 0.3f;
    p.flow[3][2] = 0.7f;
    const auto result = SolveProcessLayout(p, kLayoutModule);
    EXPECT_EQ(result.exchanges, 0);
    EXPECT_TRUE(result.alternativeSolutions); // 1 <-> 3 mirrors the layout
}

TEST(LayoutProblem, Defaults) {
    const auto p = LayoutProblem::WithDefaults(8);
    EXPECT_EQ(p.departmentNames[1], "Dept 1");
    EXPECT_EQ(p.roomNames[8], "Room 8");
    EXPECT_EQ(p.fixedRooms[4], " --");
    EXPECT_THROW(SolveProcessLayout(LayoutProblem::WithDefaults(2), kLayoutModule),
                 std::invalid_argument);
    EXPECT_THROW(SolveProcessLayout(LayoutProblem::WithDefaults(9), kLayoutModule),
                 std::invalid_argument);
}

// The flow matrix fills rows 1 to n, then comes the heading gap, then the distance matrix. The
// first distance row is n + gap + 1 and the last row 2n + gap: for n = 7 with gap 1 these are 9
// and 15.
TEST(LayoutGrid, MatricesHeadingRowsAndSavedRows) {
    struct Case {
        int n, gap, firstDistanceRow, lastRow;
    };
    // The gap drops from 2 to 1 between six and seven departments; the cases stand on both sides
    // of that step.
    for (const Case c : {Case{3, 2, 6, 8}, Case{4, 2, 7, 10}, Case{6, 2, 9, 14}, Case{7, 1, 9, 15},
                         Case{8, 1, 10, 17}}) {
        EXPECT_EQ(HeadingGap(c.n), c.gap) << c.n;
        EXPECT_EQ(DistanceRow(c.n, 1), c.firstDistanceRow) << c.n;
        EXPECT_EQ(LastGridRow(c.n), c.lastRow) << c.n;
        EXPECT_EQ(SavedRowCount(c.n), c.lastRow) << c.n;
        EXPECT_EQ(DepartmentsForSavedRows(c.lastRow), c.n) << c.n;
        // The first flow row reaches one column further than the last distance row, so the column
        // limit depends on the row and has to be asked for again after a move between the
        // matrices.
        EXPECT_EQ(LastGridColumn(c.n, 1), c.n + 1) << c.n;
        EXPECT_EQ(LastGridColumn(c.n, c.lastRow), c.n) << c.n;
        EXPECT_TRUE(IsFlowRow(c.n, c.n)) << c.n;
        EXPECT_FALSE(IsFlowRow(c.n, c.n + 1)) << c.n;
        EXPECT_FALSE(IsDistanceRow(c.n, c.firstDistanceRow - 1)) << c.n;
        EXPECT_TRUE(IsDistanceRow(c.n, c.lastRow)) << c.n;
        // Moves skip the heading rows between the matrices.
        EXPECT_EQ(RowAfterMove(c.n, c.n, 1), c.firstDistanceRow) << c.n;
        EXPECT_EQ(RowAfterMove(c.n, c.firstDistanceRow, -1), c.n) << c.n;
        EXPECT_EQ(RowAfterMove(c.n, 1, 1), 2) << c.n;
        EXPECT_EQ(RowAfterMove(c.n, c.lastRow, -1), c.lastRow - 1) << c.n;
    }
    // Saved row counts that fit no n. From 3 to 8 departments the counts are 8, 10, 12, 14, 15 and
    // 17, all different, which is what lets the number of departments be found from the rows
    // alone.
    for (int rows : {0, 7, 9, 11, 13, 16, 18}) EXPECT_EQ(DepartmentsForSavedRows(rows), 0) << rows;
}

} // namespace
} // namespace layout_balancing::layout
