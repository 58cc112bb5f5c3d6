#include "moore_method.h"

#include <utility>

namespace job_shop {

namespace {

// The due-date order of the method: an exchange sort that swaps positions i and j whenever
// the due date at j is smaller. It is not stable (equal due dates may change order), which
// is the order the method has always produced, so it is kept.
Sequence exchangeSortByDueDate(const std::vector<float>& dueDates) {
    Sequence sequence = RowOrder(static_cast<i16>(dueDates.size()));
    const auto due = [&](std::size_t p) {
        return dueDates[static_cast<std::size_t>(sequence[p] - 1)];
    };
    for (std::size_t i = 0; i + 1 < sequence.size(); ++i)
        for (std::size_t j = i + 1; j < sequence.size(); ++j)
            if (due(j) < due(i)) std::swap(sequence[i], sequence[j]);
    return sequence;
}

} // namespace

MooreSequence MooreMethod(const std::vector<float>& times, const std::vector<float>& dueDates) {
    MooreSequence result;
    result.sequence = exchangeSortByDueDate(dueDates);
    Sequence& sequence = result.sequence;
    std::size_t onTime = sequence.size();
    const auto time = [&](std::size_t p) {
        return times[static_cast<std::size_t>(sequence[p] - 1)];
    };
    const auto due = [&](std::size_t p) {
        return dueDates[static_cast<std::size_t>(sequence[p] - 1)];
    };

    bool lateFound = true;
    while (lateFound) {
        lateFound = false;
        double elapsed = 0.0;
        // The longest time so far is kept as it is: rounding it would let a shorter job
        // (2.3 after 2.4, rounded to 2) pass for the longer and be removed in its place.
        float longest = 0.0f;
        std::size_t longestPosition = 0;
        bool longestNoted = false;
        for (std::size_t p = 0; p < onTime; ++p) {
            elapsed += time(p);
            if (time(p) > longest) {
                longest = time(p);
                longestPosition = p;
                longestNoted = true;
            }
            if (elapsed > due(p)) {
                // With no positive time so far (a negative due date from a file) the late
                // job itself is the one to leave.
                const std::size_t removed = longestNoted ? longestPosition : p;
                const i16 job = sequence[removed];
                sequence.erase(sequence.begin() + static_cast<std::ptrdiff_t>(removed));
                sequence.push_back(job);
                --onTime;
                lateFound = true;
                break;
            }
        }
    }
    result.onTimeCount = static_cast<i16>(onTime);
    return result;
}

} // namespace job_shop
