#pragma once
// The sibling product's linear programming, transportation, assignment and
// forecasting files, read into a problem of this system. Read only; pure: no files,
// no screen, so it is tested and fuzzed alone.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "delimited_items.h"
#include "xrrunlib/entries.h"

namespace xr::sibling {

// The module codes that import, and the extension of the sibling's files for each.
// "" for a module that does not import.
std::string extensionFor(std::string_view moduleCode);

struct ImportedProblem {
    std::string title;
    i16 rowCount = 0;
    i16 columnCount = 0;
    RealTable table;
    TextArray rowLabels;
    TextArray columnLabels;
    std::optional<i16> modelVariant; // set by the forecasting import
};

struct ImportResult {
    std::optional<ImportedProblem> problem;
    delimited::Damage damage;
};

// Larger counts than any model holds mark a damaged file.
inline constexpr int MaxCount = 999;

ImportResult importSiblingFile(const std::vector<std::string>& lines, std::string_view moduleCode);
// The same from the file's bytes (the fuzzing entry).
ImportResult importSiblingBytes(std::string_view bytes, std::string_view moduleCode);

} // namespace xr::sibling
