/*
 * Decides which headings, columns and words a result display uses, from the machine count, method,
 * edition and current day passed in, and returns them as text or column numbers. Headings and
 * position words come from fixed arrays, and a lookup outside them gives empty text. The sequence
 * line is built first, and its length is tested separately by SequenceLineShown.
 */
#include "result_layout.h"

#include <array>

namespace job_shop {

namespace {

constexpr std::array<std::string_view, 10> kPositionWords = {
    "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth"};

// The headings after the machine columns, from column 2 (one machine) or 3 (two).
constexpr std::array<std::string_view, 8> kOneMachineHeadings = {
    "Due Dat", "#OPNS ", "  slack", "slack/op", "   Order", " Flow tm", " Finish", "   Tardy"};
constexpr std::array<std::string_view, 3> kTwoMachineHeadings = {"   Order", "  Done 1",
                                                                 "  Done 2(flow time)"};

std::string trimmedRight(const std::string& text) {
    // Leading blanks stay; a text of blanks alone becomes empty.
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string{} : text.substr(0, end + 1);
}

} // namespace

std::string JobName(i16 job) {
    return "job " + std::to_string(job);
}

std::string ColumnHeading(i16 column, i16 machines, Method method, i16 edition) {
    if (column >= 1 && column <= machines) return "mach. " + std::to_string(column);
    if (machines == 2) {
        // The two machine columns are handled above, so column 3 is element 0 and column 4 gives k
        // = 1, "  Done 1".
        const int k = column - 3;
        if (k < 0 || k >= static_cast<int>(kTwoMachineHeadings.size())) return {};
        return std::string(kTwoMachineHeadings[static_cast<std::size_t>(k)]);
    }
    // Both exceptions must come before the array lookup, which would return "#OPNS " and "  slack"
    // for these columns.
    if (column == one_machine::kOperations && edition <= 1) return " Todays#";
    if (column == one_machine::kSlack && method == Method::CriticalRatio) return " critrat";
    const int k = column - 2;
    if (k < 0 || k >= static_cast<int>(kOneMachineHeadings.size())) return {};
    return std::string(kOneMachineHeadings[static_cast<std::size_t>(k)]);
}

std::vector<i16> ShownResultColumns(i16 machines, Method method, float currentDay) {
    if (machines == 2) return {two_machines::kPosition, two_machines::kDone1, two_machines::kDone2};
    using namespace one_machine;
    std::vector<i16> columns;
    if (ShowsSlackColumn(method)) columns.push_back(kSlack);
    if (ShowsSlackPerOperation(method)) columns.push_back(kSlackPerOperation);
    columns.push_back(kPosition);
    columns.push_back(kFlow);
    if (currentDay > 0.0f) columns.push_back(kFinish);
    columns.push_back(kTardiness);
    return columns;
}

std::string_view PositionWord(i16 position) {
    if (position < 1 || position > static_cast<i16>(kPositionWords.size())) return {};
    return kPositionWords[static_cast<std::size_t>(position - 1)];
}

std::string SequenceLine(const Sequence& sequence, const std::vector<std::string>& names) {
    std::string line;
    for (std::size_t p = 0; p < sequence.size(); ++p) {
        if (p > 0) line += ",";
        const auto j = static_cast<std::size_t>(sequence[p] - 1);
        // A job without an entry in names gets its default name. Job number 0 would wrap to a huge
        // index and so takes the same path.
        line += j < names.size() ? trimmedRight(names[j]) : JobName(sequence[p]);
    }
    return line;
}

bool SequenceLineShown(const std::string& line) {
    // A line of 77 characters is shown, one of 78 is not.
    return line.size() < kSequenceLineLimit;
}

} // namespace job_shop
