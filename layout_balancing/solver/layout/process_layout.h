#pragma once
// Process layout: n departments in n rooms, one department per room, placed so that the total
// movement (trips between departments times the distance between their rooms) is as small as
// a first-improvement pairwise-exchange search finds. Departments may be fixed in a named
// room. The exchange sums and the total are in double, and an exchange is taken only when it
// lowers the total by more than rounding, so equal layouts tie and no exchange raises the
// total; the search ends because every exchange lowers it.
#include <functional>
#include <string>
#include <vector>

#include "layout/layout_grid.h"

namespace layout_balancing::layout {

struct LayoutProblem {
    int departments = 0; // n, 3..8
    // flow[d][e]: trips from department d to department e; distance[r][s]: from room r to
    // room s. Both 1-based (index 0 unused), n + 1 by n + 1.
    std::vector<std::vector<float>> flow;
    std::vector<std::vector<float>> distance;
    std::vector<std::string> departmentNames; // 1-based
    std::vector<std::string> roomNames;       // 1-based
    std::vector<std::string> fixedRooms;      // 1-based FIXROOM entries as typed

    // An empty problem of n departments with the default names and FIXROOM entries.
    static LayoutProblem WithDefaults(int departments);
};

// "Dept 1", "Room 1" and " --": the default names and FIXROOM entry.
std::string DefaultDepartmentName(int department);
std::string DefaultRoomName(int room);
inline constexpr const char* kNotFixedEntry = " --";

enum class FixRoomFault : i16 {
    None,
    SameRoom,     // "The room for " d1 " and " d2 " are the same" / "Change one of them"
    RoomNotFound, // "The room for " d " was not found" / "Use a blank if process is not fixed in a
                  // specific room"
};

// The message-box code of both FIXROOM faults in module m: -100 m + 7 (-793 in module 8).
i16 FixRoomMessageCode(i16 moduleId);

struct FixRoomCheck {
    FixRoomFault fault = FixRoomFault::None;
    i16 messageCode = 0;
    // The department whose FIXROOM cell gets the cursor, and with SameRoom the second one.
    int department = 0;
    int otherDepartment = 0;
    // fixedRoom[d]: the room department d is fixed in, 0 when free (1-based).
    std::vector<int> fixedRoom;
};

// The FIXROOM entries: an entry without its surrounding blanks that is empty or "--" leaves
// the department free; any other is looked up among the room names, both sides trimmed and
// in lower case, the first room of that name counting. Two departments whose entries are the
// same in that comparison are refused first (pairs in department order), then the first entry
// that names no room.
FixRoomCheck CheckFixedRooms(const LayoutProblem& problem, i16 moduleId);

// The two lines of a FIXROOM fault's message box (empty for no fault).
std::vector<std::string> FixRoomMessageLines(const FixRoomCheck& check,
                                             const LayoutProblem& problem);

// Sum over all department pairs d, e of flow(d, e) x distance(room of d, room of e).
double TotalMovement(const LayoutProblem& problem, const std::vector<int>& roomOf);

struct LayoutSearchObserver {
    // A pass begins: its number and the room of each department (1-based).
    std::function<void(int iteration, const std::vector<int>& roomOf)> onPass;
    // A department d1 is being exchanged with the later ones.
    std::function<void(int department)> onDepartment;
};

struct LayoutResult {
    FixRoomCheck fixedRooms;
    i16 messageCode = 0;           // 0, or the FIXROOM fault's code: no search was made
    std::vector<int> roomOf;       // A(d), 1-based
    std::vector<int> departmentIn; // B(r), 1-based
    int iterations = 0;            // passes, the last one without an exchange
    int exchanges = 0;
    // The last pass met an exchange that leaves the total unchanged:
    // "NOTE:Alternative solutions exist".
    bool alternativeSolutions = false;
    double totalMovement = 0.0;
};

// The start layout: fixed departments in their rooms, then every free department, in order,
// in the lowest-numbered free room.
std::vector<int> StartLayout(int departments, const std::vector<int>& fixedRoom);

// The whole Run: the FIXROOM checks, the start layout and the exchange search.
LayoutResult SolveProcessLayout(const LayoutProblem& problem, i16 moduleId,
                                const LayoutSearchObserver& observer = {});

} // namespace layout_balancing::layout
