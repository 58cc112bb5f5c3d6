#pragma once
// The problem data file: its lines written from a problem, and a problem read back
// from its lines. Pure: no files, no screen, so it is tested and fuzzed alone.
//
// Lines: version, module id, model variant, 0, title / rowCount, columnCount / the
// column labels / the row labels / n, the last table column / the table row by row,
// one number a line / cell texts as row,column and text / -1,-1 / "done".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "delimited_items.h"
#include "xrrunlib/entries.h"

namespace xr::datafile {

// Larger counts than any model can hold mark a damaged file; they are refused before
// any array is sized by them.
inline constexpr int MaxCount = 999;
// No problem file comes near this size; a larger file is not one.
inline constexpr std::size_t MaxFileBytes = 4u << 20;

// Which blocks a module's files hold.
bool storesColumnLabels(std::string_view moduleCode);
bool storesRowLabels(std::string_view moduleCode, int modelVariant, float version);
// n: the last table column stored.
int lastStoredColumn(std::string_view moduleCode, int columnCount, int modelVariant);

// The upper bounds of the arrays after a load. A kept array is left as the caller
// passed it.
struct LoadBounds {
    int rowLabels = 0;
    int columnLabels = 0;
    int tableRows = 0;
    int tableColumns = 0;
    bool keepRowLabels = false;
    bool keepColumnLabels = false;
    int cellTextColumns = 0; // cellTexts is (99, this)
};
LoadBounds loadBounds(std::string_view moduleCode, int rowCount, int columnCount);
inline constexpr int CellTextRows = 99;
// The title editor's field.
inline constexpr std::size_t MaxTitleLength = 69;

// Whether a cell text is worth storing: not empty and not a run of one to eight "-"
// (the grid's mark of an empty cell), blanks around it aside.
bool isStoredCellText(std::string_view text);

struct SaveHeader {
    float version = 3.31f;
    i16 moduleId = 0;
    i16 modelVariant = 0;
    std::string moduleCode;
};

// The lines of the file (without line ends). cellTexts null: no cell-text block.
// A count beyond the arrays raises error 9, so a file is never written half.
std::vector<std::string> problemFileLines(const SaveHeader& header, const std::string& title,
                                          const RealTable& table, const TextArray& rowLabels,
                                          const TextArray& columnLabels, const TextTable* cellTexts,
                                          int rowCount, int columnCount);

// A problem read from a file, sized as the load sizes the caller's arrays.
struct LoadedProblem {
    float version = 0;
    i16 moduleId = 0;
    i16 modelVariant = 0;
    std::string title;
    i16 rowCount = 0;
    i16 columnCount = 0;
    RealTable table;
    std::optional<TextArray> rowLabels;    // nullopt: keep the caller's array
    std::optional<TextArray> columnLabels; // nullopt: keep the caller's array
    std::optional<TextTable> cellTexts;    // only when read with cell texts
};

struct ReadResult {
    std::optional<LoadedProblem> problem;
    delimited::Damage damage; // why not, when problem is empty
};

struct ReadRules {
    std::string moduleCode;
    bool withCellTexts = false;
    float runningVersion = 3.31f; // a file of a later version is refused
    // The module ids whose files these are (the ids of the module code); empty: any.
    std::vector<int> moduleIds;
};

ReadResult readProblemFile(const std::vector<std::string>& lines, const ReadRules& rules);
// The same from the file's bytes (the fuzzing entry).
ReadResult readProblemBytes(std::string_view bytes, const ReadRules& rules);

} // namespace xr::datafile
