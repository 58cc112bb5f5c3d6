#pragma once
// The tasks of an assembly line as the balancing data screen holds them, and the small facts
// about them that the arithmetic and the screens share.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace layout_balancing::balancing {

using i16 = std::int16_t;

// Largest number of tasks of a line.
inline constexpr int kMaxTasks = 99;
// Predecessor cells of a task row (grid columns 2 to 7).
inline constexpr int kPredecessorCells = 6;
// Task names longer than the screen shows are kept; the screen shows this many characters.
inline constexpr int kTaskNameColumns = 8;

struct Task {
    std::string name;
    float time = 0.0f;
    // Names as typed; empty cells or "--" (as the data screen fills them) name nothing.
    std::array<std::string, kPredecessorCells> predecessors;
};

// The name a new problem gives task i (1-based) of n: "a", "b", ... while n is at most 26,
// " 1", " 2", ... (the number as the standard number print writes it) from 27 tasks on.
std::string DefaultTaskName(int task, int taskCount);

// A name or predecessor text as the precedence lookup compares it: without leading and
// trailing blanks, in lower case.
std::string NormalizedName(std::string_view text);

// Whether a normalized predecessor text names no task: empty, or 1 to 8 "-" characters.
bool NamesNoTask(std::string_view normalized);

} // namespace layout_balancing::balancing
