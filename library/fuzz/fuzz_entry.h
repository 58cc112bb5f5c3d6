#pragma once
// The one entry the fuzz targets and the corpus test share: an input's first byte
// chooses the module and the reading mode, the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data_file_format.h"
#include "import_sibling_file.h"

namespace xr::fuzz {

inline constexpr std::string_view DataFileCodes[] = {"FOR", "LIN", "TRA", "ASS", "BAL", "CPM",
                                                     "PRO", "INV", "WAI", "AGG", "EXP", "JOB",
                                                     "REL", "QUA", "SIZ", "MAT"};
inline constexpr std::string_view ImportCodes[] = {"LIN", "TRA", "ASS", "FOR"};

// Reads the bytes as a problem data file; true when it was read.
inline bool readDataFile(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return false;
    const std::uint8_t choice = data[0];
    datafile::ReadRules rules;
    rules.moduleCode = DataFileCodes[choice % std::size(DataFileCodes)];
    rules.withCellTexts = (choice & 0x10) != 0;
    if (choice & 0x20) rules.moduleIds = {4};
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto result = datafile::readProblemBytes(bytes, rules);
    if (!result.problem) return false;
    // What was read must hold what its counts claim.
    const auto& p = *result.problem;
    if (p.table.rowBound() < p.rowCount) __builtin_trap();
    return true;
}

// Reads the bytes as one of the sibling product's files; true when it was read.
inline bool readSiblingFile(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return false;
    const std::string_view code = ImportCodes[data[0] % std::size(ImportCodes)];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto result = sibling::importSiblingBytes(bytes, code);
    if (!result.problem) return false;
    const auto& p = *result.problem;
    if (p.table.rowBound() < p.rowCount || p.table.columnBound() < p.columnCount) __builtin_trap();
    if (static_cast<int>(p.rowLabels.size()) <= p.rowCount) __builtin_trap();
    return true;
}

} // namespace xr::fuzz
