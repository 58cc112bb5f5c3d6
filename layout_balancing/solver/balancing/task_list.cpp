/*
 * Supplies default task names and the normal form in which names are compared; NamesNoTask expects
 * text that NormalizedName has already trimmed.
 */
#include "balancing/task_list.h"

#include <algorithm>

namespace layout_balancing::balancing {

std::string DefaultTaskName(int task, int taskCount) {
    // Character 97 is 'a', so task 1 gives "a" and task 26 gives "z".
    if (taskCount <= 26) return std::string(1, static_cast<char>(96 + task));
    return " " + std::to_string(task);
}

std::string NormalizedName(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    std::string name(text.substr(first, last - first + 1));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

bool NamesNoTask(std::string_view normalized) {
    if (normalized.empty()) return true;
    // Nine or more dashes count as a name.
    if (normalized.size() > 8) return false;
    return std::all_of(normalized.begin(), normalized.end(), [](char c) { return c == '-'; });
}

} // namespace layout_balancing::balancing
