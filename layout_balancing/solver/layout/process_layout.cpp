/*
 * Searches for a layout with little movement by swapping the rooms of two free departments while a
 * swap helps. SolveProcessLayout drives the steps in a fixed order: CheckFixedRooms turns the
 * typed entries into room numbers, StartLayout completes them to one room per department, and
 * swapSums prices each candidate exchange. A FIXROOM fault ends the run before a layout exists.
 * Room and department numbers run from 1, which leaves 0 free to mean not fixed or not yet placed.
 */
#include "layout/process_layout.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace layout_balancing::layout {

namespace {

// Trims blanks only, not tabs, and lowers only A to Z. Entries and room names must both pass
// through here, or a typed "room 2" would miss "Room 2".
std::string comparable(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    std::string s = text.substr(first, last - first + 1);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Expects text from comparable: the default entry " --" matches only after its blank is trimmed.
// Three dashes would be looked up as a room name.
bool leavesFree(const std::string& entry) {
    return entry.empty() || entry == "--";
}

using Matrix = std::vector<std::vector<float>>;

// Widens the stored float, so the callers multiply and add in double.
double at(const Matrix& m, int a, int b) {
    return m[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
}

} // namespace

std::string DefaultDepartmentName(int department) {
    return "Dept " + std::to_string(department);
}
std::string DefaultRoomName(int room) {
    return "Room " + std::to_string(room);
}

LayoutProblem LayoutProblem::WithDefaults(int departments) {
    LayoutProblem problem;
    problem.departments = departments;
    const auto size = static_cast<std::size_t>(departments) + 1;
    problem.flow.assign(size, std::vector<float>(size, 0.0f));
    problem.distance.assign(size, std::vector<float>(size, 0.0f));
    problem.departmentNames.assign(size, {});
    problem.roomNames.assign(size, {});
    problem.fixedRooms.assign(size, {});
    for (int d = 1; d <= departments; ++d) {
        problem.departmentNames[static_cast<std::size_t>(d)] = DefaultDepartmentName(d);
        problem.roomNames[static_cast<std::size_t>(d)] = DefaultRoomName(d);
        problem.fixedRooms[static_cast<std::size_t>(d)] = kNotFixedEntry;
    }
    return problem;
}

i16 FixRoomMessageCode(i16 moduleId) {
    return static_cast<i16>(-100 * moduleId + 7);
}

// On SameRoom fixedRoom is still all 0, and on RoomNotFound it holds only the departments before
// the failing one, so it is complete only when fault is None.
FixRoomCheck CheckFixedRooms(const LayoutProblem& problem, i16 moduleId) {
    const int n = problem.departments;
    FixRoomCheck check;
    check.fixedRoom.assign(static_cast<std::size_t>(n) + 1, 0);
    std::vector<std::string> entry(static_cast<std::size_t>(n) + 1);
    for (int d = 1; d <= n; ++d)
        entry[static_cast<std::size_t>(d)] =
            comparable(problem.fixedRooms[static_cast<std::size_t>(d)]);

    // Compared as the lookup compares, or "Room 2" and "room 2" would put two departments in
    // room 2 and leave another room empty.
    for (int d1 = 1; d1 <= n; ++d1) {
        const auto& e1 = entry[static_cast<std::size_t>(d1)];
        if (leavesFree(e1)) continue;
        for (int d2 = d1 + 1; d2 <= n; ++d2) {
            if (entry[static_cast<std::size_t>(d2)] != e1) continue;
            check.fault = FixRoomFault::SameRoom;
            check.messageCode = FixRoomMessageCode(moduleId);
            check.department = d1;
            check.otherDepartment = d2;
            return check;
        }
    }
    // The fixing entries now all differ and each takes the first room of its text, so no two
    // departments get the same room, which StartLayout relies on. Of two rooms with one name, the
    // later can never be chosen here.
    for (int d = 1; d <= n; ++d) {
        const auto& e = entry[static_cast<std::size_t>(d)];
        if (leavesFree(e)) continue;
        int room = 0;
        for (int r = 1; r <= n && room == 0; ++r)
            if (comparable(problem.roomNames[static_cast<std::size_t>(r)]) == e) room = r;
        if (room == 0) {
            check.fault = FixRoomFault::RoomNotFound;
            check.messageCode = FixRoomMessageCode(moduleId);
            check.department = d;
            return check;
        }
        check.fixedRoom[static_cast<std::size_t>(d)] = room;
    }
    return check;
}

std::vector<std::string> FixRoomMessageLines(const FixRoomCheck& check,
                                             const LayoutProblem& problem) {
    const auto name = [&](int d) { return problem.departmentNames[static_cast<std::size_t>(d)]; };
    switch (check.fault) {
    case FixRoomFault::None: return {};
    case FixRoomFault::SameRoom:
        return {"The room for " + name(check.department) + " and " + name(check.otherDepartment) +
                    " are the same",
                "Change one of them"};
    case FixRoomFault::RoomNotFound:
        return {"The room for " + name(check.department) + " was not found",
                "Use a blank if process is not fixed in a specific room"};
    }
    return {};
}

// Each direction is its own term: 10 trips from d to e over distance 3 add 30, and 4 trips back
// over distance 3 add 12. roomOf must hold a room in 1..n for every department.
double TotalMovement(const LayoutProblem& problem, const std::vector<int>& roomOf) {
    const int n = problem.departments;
    double total = 0.0;
    for (int d = 1; d <= n; ++d)
        for (int e = 1; e <= n; ++e)
            total +=
                at(problem.flow, d, e) * at(problem.distance, roomOf[static_cast<std::size_t>(d)],
                                            roomOf[static_cast<std::size_t>(e)]);
    return total;
}

// The fixed rooms must be distinct and within 1..n; then as many rooms as departments are left
// over and nextFree cannot run past n. With n = 4 and department 2 fixed in room 1, departments 1,
// 3 and 4 get rooms 2, 3 and 4.
std::vector<int> StartLayout(int departments, const std::vector<int>& fixedRoom) {
    const auto size = static_cast<std::size_t>(departments) + 1;
    std::vector<int> roomOf(size, 0);
    std::vector<bool> taken(size, false);
    for (int d = 1; d <= departments; ++d) {
        const int room = fixedRoom[static_cast<std::size_t>(d)];
        if (room == 0) continue;
        roomOf[static_cast<std::size_t>(d)] = room;
        taken[static_cast<std::size_t>(room)] = true;
    }
    int nextFree = 1;
    for (int d = 1; d <= departments; ++d) {
        if (roomOf[static_cast<std::size_t>(d)] != 0) continue;
        while (taken[static_cast<std::size_t>(nextFree)]) ++nextFree;
        roomOf[static_cast<std::size_t>(d)] = nextFree;
        taken[static_cast<std::size_t>(nextFree)] = true;
    }
    return roomOf;
}

namespace {

// The movement that involves d1 or d2 before and after they swap rooms. The terms of a
// department's trips to itself are included: with a non-zero distance from a room to itself
// they change with the swap, and leaving them out could take an exchange that raises the
// total.
struct SwapSums {
    double before = 0.0;
    double after = 0.0;
    double size = 0.0; // sum of the magnitudes of all terms, for the rounding bound
    int terms = 0;
};

// Sums only the terms that a swap can change, so one candidate costs a single loop over the
// departments instead of a full TotalMovement. roomOf is left as it is; the caller makes the swap.
SwapSums swapSums(const LayoutProblem& p, const std::vector<int>& roomOf, int d1, int d2) {
    const auto& F = p.flow;
    const auto& D = p.distance;
    const int r1 = roomOf[static_cast<std::size_t>(d1)];
    const int r2 = roomOf[static_cast<std::size_t>(d2)];
    SwapSums s;
    const auto add = [&s](double before, double after) {
        s.before += before;
        s.after += after;
        // Magnitudes are summed because before and after may nearly cancel in the comparison,
        // while their rounding errors grow with the size of the terms.
        s.size += std::fabs(before) + std::fabs(after);
        s.terms += 2;
    };
    // The trips between d1 and d2 change direction with the swap, so this part differs only when
    // the distance from r1 to r2 is not the distance back.
    add(at(D, r1, r2) * at(F, d1, d2) + at(D, r2, r1) * at(F, d2, d1),
        at(D, r2, r1) * at(F, d1, d2) + at(D, r1, r2) * at(F, d2, d1));
    add(at(D, r1, r1) * at(F, d1, d1) + at(D, r2, r2) * at(F, d2, d2),
        at(D, r2, r2) * at(F, d1, d1) + at(D, r1, r1) * at(F, d2, d2));
    // Example with one other department in room 3: 10 trips from d1 and 1 from d2 to it, at
    // distances 4 from r1 and 2 from r2, give 10 x 4 + 1 x 2 = 42 before and 10 x 2 + 1 x 4 = 24
    // after.
    for (int k = 1; k <= p.departments; ++k) {
        if (k == d1 || k == d2) continue;
        const int rk = roomOf[static_cast<std::size_t>(k)];
        add(at(D, rk, r1) * at(F, k, d1) + at(D, rk, r2) * at(F, k, d2) +
                at(D, r1, rk) * at(F, d1, k) + at(D, r2, rk) * at(F, d2, k),
            at(D, rk, r2) * at(F, k, d1) + at(D, rk, r1) * at(F, k, d2) +
                at(D, r2, rk) * at(F, d1, k) + at(D, r1, rk) * at(F, d2, k));
    }
    return s;
}

} // namespace

LayoutResult SolveProcessLayout(const LayoutProblem& problem, i16 moduleId,
                                const LayoutSearchObserver& observer) {
    const int n = problem.departments;
    if (n < kMinDepartments || n > kMaxDepartments)
        throw std::invalid_argument("department count outside 3..8");
    LayoutResult result;
    result.fixedRooms = CheckFixedRooms(problem, moduleId);
    if (result.fixedRooms.fault != FixRoomFault::None) {
        result.messageCode = result.fixedRooms.messageCode;
        return result;
    }
    // Both names refer to members of result, so the search updates the returned layout in place.
    const auto& fixed = result.fixedRooms.fixedRoom;
    auto& roomOf = result.roomOf;
    roomOf = StartLayout(n, fixed);

    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        // Cleared on every pass, because a tie seen before an exchange says nothing about the
        // layout that follows it. What remains comes from the last pass, which tries every free
        // pair.
        result.alternativeSolutions = false;
        ++result.iterations;
        if (observer.onPass) observer.onPass(result.iterations, roomOf);
        // The break below leaves only the inner loop; this condition ends the pass, so the search
        // starts again at department 1 after each exchange. Iterations therefore end up as
        // exchanges + 1.
        for (int d1 = 1; d1 <= n && !exchanged; ++d1) {
            // Called before the test for a fixed room, so fixed departments are reported too.
            if (observer.onDepartment) observer.onDepartment(d1);
            if (fixed[static_cast<std::size_t>(d1)] != 0) continue;
            for (int d2 = d1 + 1; d2 <= n; ++d2) {
                if (fixed[static_cast<std::size_t>(d2)] != 0) continue;
                const SwapSums s = swapSums(problem, roomOf, d1, d2);
                // The bound scales with the number and size of the terms: with n = 3 swapSums
                // makes three add calls, so terms is 6 and the factor is 8. A plain comparison
                // could take rounding noise for a gain and swap equal layouts back and forth.
                const double rounding = static_cast<double>(s.terms + 2) * DBL_EPSILON * s.size;
                if (std::fabs(s.after - s.before) <= rounding) {
                    result.alternativeSolutions = true;
                } else if (s.after < s.before) {
                    std::swap(roomOf[static_cast<std::size_t>(d1)],
                              roomOf[static_cast<std::size_t>(d2)]);
                    ++result.exchanges;
                    exchanged = true;
                    break;
                }
            }
        }
    }
    // The inverse of roomOf; each room gets exactly one department because swaps keep the
    // one-to-one placement of the start layout.
    result.departmentIn.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int d = 1; d <= n; ++d)
        result.departmentIn[static_cast<std::size_t>(roomOf[static_cast<std::size_t>(d)])] = d;
    // Summed afresh from the final layout, so no rounding from the separate exchanges builds up in
    // it.
    result.totalMovement = TotalMovement(problem, roomOf);
    return result;
}

} // namespace layout_balancing::layout
