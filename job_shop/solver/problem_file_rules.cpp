#include "problem_file_rules.h"

#include <cmath>

#include "job_shop_run.h"

namespace job_shop {

i16 FileColumnCount(i16 machines) {
    return static_cast<i16>(machines + kFileColumnsOverMachines);
}

void PrepareSave(JobTable& table, i16 jobCount, i16 machines, Method method) {
    table(0, kFileMethodColumn) = static_cast<float>(machines == 2 ? Method::Johnson : method);
    table(0, kFileDayColumn) = CurrentDayOf(table, jobCount, machines);
}

namespace {
// A value the data screen could have taken: digits and "." only, at most 9999999.
bool typeable(float value) {
    return value >= 0.0f && value <= kMaxCellValue; // false for NaN too
}

// The jobs' times (and, for one machine, due dates and operations) and the current day.
bool cellsTypeable(const JobTable& table, int jobs, int machines) {
    const int lastInput = machines == 1 ? one_machine::kOperations : two_machines::kTime2;
    for (int r = 1; r <= jobs; ++r)
        for (int c = 1; c <= lastInput; ++c)
            if (!typeable(table(r, c))) return false;
    // A negative day counts as 0 in the measures; a day past the limit or no number is not
    // one the screen could hold.
    const float day = table(0, kFileDayColumn);
    return machines == 2 || (std::isfinite(day) && day <= kMaxCellValue);
}
} // namespace

LoadedFileCheck CheckLoadedFile(int fileRows, int fileColumns, const JobTable& table, i16 edition) {
    LoadedFileCheck check;
    if (fileRows > kMaxJobs) {
        check.status = LoadedFileStatus::TooManyJobs;
        return check;
    }
    const int machines = fileColumns - kFileColumnsOverMachines;
    if (fileRows < kMinJobs || machines < kMinMachines || machines > kMaxMachines) return check;
    if (!cellsTypeable(table, fileRows, machines)) return check;
    check.jobCount = static_cast<i16>(fileRows);
    check.machines = static_cast<i16>(machines);
    if (machines == 2) {
        check.method = Method::Johnson;
    } else {
        const float value = table(0, kFileMethodColumn);
        const auto first = static_cast<float>(kFirstOneMachineMethod);
        const auto last = static_cast<float>(kLastOneMachineMethod);
        if (!(value >= first && value <= last) || std::floor(value) != value) return check;
        check.method = static_cast<Method>(static_cast<i16>(value));
        if (!IsOfferedInEdition(check.method, edition)) return check;
    }
    check.status = LoadedFileStatus::Accepted;
    return check;
}

void TakeLoadedFile(JobTable& table, const LoadedFileCheck& check) {
    const i16 n = check.jobCount;
    const float day = table(0, kFileDayColumn);
    const i16 firstResult = check.machines == 1 ? one_machine::kSlack : two_machines::kPosition;
    for (int r = 1; r <= n + kSpareRows; ++r)
        for (int c = firstResult; c <= JobTable::kColumnBound; ++c) table(r, c) = 0.0f;
    for (int r = n + 1; r <= n + kSpareRows; ++r)
        for (int c = 1; c < firstResult; ++c) table(r, c) = 0.0f;
    if (check.machines == 1) table(n + 1, kCurrentDayColumn) = day;
    for (int c = 0; c <= JobTable::kColumnBound; ++c) table(0, c) = 0.0f;
}

} // namespace job_shop
