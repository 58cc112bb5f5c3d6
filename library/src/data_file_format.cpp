/*
 * Converts a problem to the text lines of its data file and back, using one table of per-module
 * rules for both directions. The writer and the reader ask the same label questions of that table,
 * so their blocks line up; the last stored column is decided when writing and stored in the file,
 * where the reader picks it up. Reading is strictly sequential: header, counts, labels, table,
 * ending, with the counts checked before arrays are sized by them. A result carries a problem only
 * when the read reached its end without damage; otherwise it carries the reason.
 */
#include "data_file_format.h"

#include <algorithm>
#include <cctype>

#include "platform/numbers.h"
#include "platform/runtime_error.h"

namespace xr::datafile {

namespace {

// A string item as the delimited write puts it. A double quote inside would end the
// item early and shift every later one, so it is stored as a single quote.
std::string quoted(std::string text) {
    std::replace(text.begin(), text.end(), '"', '\'');
    return "\"" + text + "\"";
}

// The value is narrowed to float before it becomes text, so the file carries single precision at
// most, whatever the caller passes.
std::string number(double value) {
    return plat::numberTextTrimmed(static_cast<float>(value));
}

const std::string& labelAt(const TextArray& labels, int index) {
    // The negative test must come first, because the cast would turn -1 into a huge index. Callers
    // loop from 0 to the count inclusive, so a count of 5 needs six labels.
    if (index < 0 || static_cast<std::size_t>(index) >= labels.size())
        plat::raise(plat::err::SubscriptOutOfRange, "label " + std::to_string(index));
    return labels[static_cast<std::size_t>(index)];
}

} // namespace

namespace {

// Which labels a module's files hold, which table columns, and what a load sizes; one
// row per module code. The codes come from the modules' titles of every edition.
enum class RowLabelRule { Never, Always, ProjectVariant };
// How the array bounds grow from the counts of a file; loadBounds turns each case into numbers.
enum class Bounds { PlusTen, FixedRowsPlusTen, Balancing, Project, Inventory, FixedRowsPlusFive };

// One row drives saving and loading alike. Changing columnLabels or rowLabels for a code changes
// the expected item order, so files already saved under the old rule would no longer line up.
struct ModuleFileRules {
    std::string_view code;
    bool columnLabels;
    RowLabelRule rowLabels;
    bool oneColumn; // only column 1 of the table (BAL; CPM variant 3 by its own rule)
    Bounds bounds;
    bool keepRowLabels;    // a load leaves the caller's row labels as they are
    bool keepColumnLabels; // and the column labels
    int cellTextColumns;   // the cell-text block's columns; -1: the problem's
};

using R = RowLabelRule;
using B = Bounds;
constexpr ModuleFileRules moduleRules[] = {
    {"DEC", true, R::Always, false, B::FixedRowsPlusFive, false, false, -1},
    {"FOR", true, R::Always, false, B::FixedRowsPlusTen, false, false, -1},
    {"PLA", true, R::Always, false, B::FixedRowsPlusFive, false, false, -1},
    {"TRA", true, R::Always, false, B::PlusTen, false, false, -1},
    {"LAY", true, R::Always, false, B::FixedRowsPlusFive, false, false, -1},
    {"JOB", true, R::Always, false, B::FixedRowsPlusTen, false, false, -1},
    {"LIN", true, R::Always, false, B::PlusTen, false, false, -1},
    {"ASS", true, R::Always, false, B::PlusTen, false, false, -1},
    {"OPE", true, R::Always, false, B::FixedRowsPlusFive, false, false, -1},
    {"BAL", false, R::Always, true, B::Balancing, false, false, 7},
    {"AGG", false, R::Always, false, B::FixedRowsPlusFive, false, true, -1},
    {"MAT", false, R::Always, false, B::FixedRowsPlusFive, false, false, -1},
    {"LOT", false, R::Always, false, B::FixedRowsPlusFive, false, true, -1},
    {"SIZ", false, R::Always, false, B::FixedRowsPlusFive, false, true, -1},
    {"PRO", false, R::ProjectVariant, false, B::FixedRowsPlusFive, false, false, -1},
    {"CPM", false, R::ProjectVariant, false, B::Project, false, false, 8},
    {"INV", false, R::Never, false, B::Inventory, false, false, -1},
    {"EXP", false, R::Never, false, B::FixedRowsPlusFive, true, false, -1},
    {"LEA", false, R::Never, false, B::FixedRowsPlusFive, true, false, -1},
    {"CUR", false, R::Never, false, B::FixedRowsPlusFive, true, false, -1},
    {"QUE", false, R::Never, false, B::FixedRowsPlusFive, false, true, -1},
    {"WAI", false, R::Never, false, B::FixedRowsPlusFive, false, true, -1},
};
// Any other module: no labels, every column, room for five more.
constexpr ModuleFileRules otherModule{"",    false, R::Never, false, B::FixedRowsPlusFive,
                                      false, false, -1};

const ModuleFileRules& rulesOf(std::string_view code) {
    // The match is exact and case-sensitive, and an unlisted code gets otherModule instead of an
    // error. The returned reference stays valid because both the table and the fallback have
    // static storage.
    for (const ModuleFileRules& r : moduleRules)
        if (r.code == code) return r;
    return otherModule;
}

bool isProjectCode(std::string_view code) {
    return rulesOf(code).rowLabels == R::ProjectVariant;
}

} // namespace

bool storesColumnLabels(std::string_view code) {
    return rulesOf(code).columnLabels;
}

bool storesRowLabels(std::string_view code, int modelVariant, float version) {
    switch (rulesOf(code).rowLabels) {
    case R::Always: return true;
    // The writer passes the version it is about to store and the reader the version found in the
    // file, so an older file is read by its own layout. Variant 1 at version 3.2 has no row
    // labels; the same variant at 3.31 has them, and variant 3 has them at either version.
    case R::ProjectVariant: return modelVariant >= 3 || version >= 3.25f;
    case R::Never: return false;
    }
    return false;
}

int lastStoredColumn(std::string_view code, int columnCount, int modelVariant) {
    // The problem's own column count is ignored here: a BAL problem of 9 columns stores columns 0
    // and 1 only. The full count still goes into the second line of the file.
    if (rulesOf(code).oneColumn) return 1;
    if (isProjectCode(code) && modelVariant == 3) return 1;
    return columnCount;
}

LoadBounds loadBounds(std::string_view code, int R, int C) {
    // Inside this function R is the row count and hides the alias for RowLabelRule.
    const ModuleFileRules& rules = rulesOf(code);
    LoadBounds b;
    // The values are upper bounds in the order row labels, column labels, table rows, table
    // columns. With R = 20 and C = 5, PlusTen gives 30 and 15, while FixedRowsPlusTen gives 110
    // and 15. Balancing can go below zero, C = 1 giving -1, which readProblemFile refuses before
    // sizing anything.
    switch (rules.bounds) {
    case B::PlusTen: b = {R + 10, C + 10, R + 10, C + 10}; break;
    case B::FixedRowsPlusTen: b = {110, C + 10, 110, C + 10}; break;
    case B::Balancing: b = {110, C - 2, 110, C - 2}; break;
    case B::Project: b = {110, 17, 110, 17}; break;
    case B::Inventory: b = {110, 10, 110, 10}; break;
    case B::FixedRowsPlusFive: b = {110, C + 5, 110, C + 5}; break;
    }
    // These three must follow the switch, since each braced assignment there resets the whole
    // struct, these members included, to its defaults.
    b.keepRowLabels = rules.keepRowLabels;
    b.keepColumnLabels = rules.keepColumnLabels;
    b.cellTextColumns = rules.cellTextColumns < 0 ? C : rules.cellTextColumns;
    return b;
}

bool isStoredCellText(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const auto last = text.find_last_not_of(' ');
    const std::string_view core = text.substr(first, last - first + 1);
    // The length limit applies after the blanks are stripped: "  --  " and eight dashes count as
    // empty, nine dashes are stored, and so is "-5" because of its digit.
    const bool dashes = core.size() <= 8 && core.find_first_not_of('-') == std::string_view::npos;
    return !dashes;
}

std::vector<std::string> problemFileLines(const SaveHeader& h, const std::string& title,
                                          const RealTable& table, const TextArray& rowLabels,
                                          const TextArray& columnLabels, const TextTable* cellTexts,
                                          int rowCount, int columnCount) {
    // Zero is accepted, as row 0 and column 0 are still written. A negative count would otherwise
    // skip the loops and give a file without a table.
    if (rowCount < 0 || columnCount < 0)
        plat::raise(plat::err::SubscriptOutOfRange, "negative problem size");
    std::vector<std::string> lines;
    lines.push_back(number(h.version) + "," + number(h.moduleId) + "," + number(h.modelVariant) +
                    ",0," + quoted(title));
    lines.push_back(number(rowCount) + "," + number(columnCount));
    if (storesColumnLabels(h.moduleCode))
        for (int j = 0; j <= columnCount; ++j) lines.push_back(quoted(labelAt(columnLabels, j)));
    if (storesRowLabels(h.moduleCode, h.modelVariant, h.version))
        for (int i = 0; i <= rowCount; ++i) lines.push_back(quoted(labelAt(rowLabels, i)));
    // The stored n tells the reader how many values each row has, so it needs no rule of its own.
    // A FOR problem with 1 row and 2 columns makes 16 lines without cell texts: 2 of header, 3
    // column labels, 2 row labels, n, 6 table values and 2 of ending.
    const int n = lastStoredColumn(h.moduleCode, columnCount, h.modelVariant);
    lines.push_back(number(n));
    for (int i = 0; i <= rowCount; ++i)
        for (int j = 0; j <= n; ++j) lines.push_back(number(table(i, j)));
    if (cellTexts) {
        // Cells beyond the caller's text array hold no text.
        const int rows = std::min(rowCount, cellTexts->rowBound());
        const int columns = std::min(columnCount, cellTexts->columnBound());
        for (int i = 0; i <= rows; ++i)
            for (int j = 0; j <= columns; ++j) {
                const std::string& text = (*cellTexts)(i, j);
                if (!isStoredCellText(text)) continue;
                // Only cells with text are listed, each with its position, so the block has no
                // count of its own and needs the -1,-1 below to end it. That pair is written even
                // without cell texts, which the reader's marker check relies on.
                lines.push_back(number(i) + "," + number(j));
                lines.push_back(quoted(text));
            }
    }
    lines.push_back("-1,-1");
    lines.push_back("\"done\"");
    return lines;
}

ReadResult readProblemFile(const std::vector<std::string>& lines, const ReadRules& rules) {
    ReadResult result;
    if (lines.empty()) {
        result.damage.reason = "The file is empty";
        return result;
    }
    // The reader works on items, not lines, and each call takes the next one, so the order of the
    // calls below is the file format.
    delimited::ItemReader in(delimited::itemsOf(lines));
    LoadedProblem p;
    const std::string& code = rules.moduleCode;

    const double version = in.number();
    // The tolerance is needed because the running version is a float: 3.31f is slightly below the
    // 3.31 read as a double, and a plain comparison would refuse the program's own files.
    if (!in.failed() && (version <= 0 || version > rules.runningVersion + 0.0001))
        in.fail(version > 0 ? "It was written by a later version of the program"
                            : "It is not a data file of this program");
    p.version = static_cast<float>(version);
    p.moduleId = static_cast<i16>(in.whole(0, 32767, "the module number is not valid"));
    // An empty id list accepts every module. The failed() test in front keeps a reason already
    // recorded from being replaced by this one.
    if (!in.failed() && !rules.moduleIds.empty() &&
        std::find(rules.moduleIds.begin(), rules.moduleIds.end(), p.moduleId) ==
            rules.moduleIds.end())
        in.fail("It holds the data of another module");
    p.modelVariant = static_cast<i16>(in.whole(-32768, 32767, "the model number is not valid"));
    in.skip(1);
    // The title field holds 69 characters; a longer one is cut.
    p.title = in.text().substr(0, MaxTitleLength);
    const int R = in.whole(0, 32767, "the number of rows is not valid");
    const int C = in.whole(0, 32767, "the number of columns is not valid");
    // The two limits give different messages: 1200 rows is a valid number but too large, while
    // 40000 already fails the range above.
    if (!in.failed() && (R > MaxCount || C > MaxCount))
        in.fail("The problem in it is larger than this program can hold");
    if (in.failed()) {
        result.damage = in.damage();
        return result;
    }

    const LoadBounds b = loadBounds(code, R, C);
    const bool columnLabels = storesColumnLabels(code);
    const bool rowLabels = storesRowLabels(code, p.modelVariant, p.version);
    // Every count is checked against the arrays it will fill, and against what the
    // file holds, before an array is sized by it.
    const bool fits = b.tableRows >= R && b.tableColumns >= 0 && b.rowLabels >= 0 &&
                      b.columnLabels >= 0 && (!columnLabels || b.columnLabels >= C) &&
                      (!rowLabels || b.rowLabels >= R);
    // With the fixed bound of 110 a FOR file of 111 rows stops here, while a TRA file gets R + 10
    // and passes. C is compared only when column labels are stored; the width of the table itself
    // is tested once n is known.
    if (!fits) {
        result.damage.reason = "The problem in it does not fit this module";
        return result;
    }
    // The extra item in the test below is n. For TRA with R = 3 and C = 4 that is 5 + 4 labels, so
    // at least 10 items must remain.
    const std::size_t labelItems = (columnLabels ? C + 1u : 0u) + (rowLabels ? R + 1u : 0u);
    if (in.left() < labelItems + 1) {
        result.damage.reason = "The file ends before its data is complete";
        return result;
    }

    TextArray readColumnLabels, readRowLabels;
    if (columnLabels)
        for (int j = 0; j <= C; ++j) readColumnLabels.push_back(in.text());
    if (rowLabels)
        for (int i = 0; i <= R; ++i) readRowLabels.push_back(in.text());
    const int n = in.whole(0, 32767, "the number of table columns is not valid");
    // Without this limit the loop that fills the table would index past tableColumns, which comes
    // from the module's rule and not from n.
    if (!in.failed() && n > b.tableColumns) in.failAtLine("the table is wider than the problem");
    if (!in.failed() &&
        in.left() < static_cast<std::size_t>(R + 1) * static_cast<std::size_t>(n + 1))
        in.fail("The file ends before its data is complete");
    if (in.failed()) {
        result.damage = in.damage();
        return result;
    }

    p.rowCount = static_cast<i16>(R);
    p.columnCount = static_cast<i16>(C);
    // The table takes the bounds of the rule, not the counts: a FOR problem of 5 rows and 3
    // columns gets 110 and 13. A bad number in the loop stops both levels, and the damage is
    // reported after the ending checks, which are skipped in that case.
    p.table.redim(b.tableRows, b.tableColumns);
    for (int i = 0; i <= R && !in.failed(); ++i)
        for (int j = 0; j <= n && !in.failed(); ++j)
            p.table(i, j) = static_cast<float>(in.number());

    // A kept array stays nullopt, which the caller takes as leaving its own labels alone. Without
    // that flag a module that stores no row labels still gets a new array here, so labels of the
    // previous problem do not survive the load.
    if (!b.keepRowLabels) {
        p.rowLabels = TextArray(static_cast<std::size_t>(b.rowLabels) + 1);
        for (std::size_t i = 0; i < readRowLabels.size(); ++i) (*p.rowLabels)[i] = readRowLabels[i];
    }
    if (!b.keepColumnLabels) {
        p.columnLabels = TextArray(static_cast<std::size_t>(b.columnLabels) + 1);
        for (std::size_t j = 0; j < readColumnLabels.size(); ++j)
            (*p.columnLabels)[j] = readColumnLabels[j];
    }

    // A file of this version ends with its marker right after the table (or the cell
    // texts): a count changed by one shifts every later item, which the marker then shows.
    // Older files may end after the table.
    const bool currentVersion = version >= rules.runningVersion - 0.0001;
    if (!rules.withCellTexts && currentVersion && !in.failed()) {
        // The order of these tests matters, since every read consumes an item: -1, -1, then
        // "done". A file holding cell texts but read without them fails here, because its next
        // item is a row number.
        const bool marker = in.left() >= 3 && in.number() == -1 && in.number() == -1 &&
                            !in.failed() && in.text() == "done" && !in.failed();
        if (!marker) {
            result.damage.reason = "The file does not end where its data ends";
            return result;
        }
    }
    if (rules.withCellTexts && !in.failed()) {
        p.cellTexts.emplace(CellTextRows, std::max(b.cellTextColumns, 0));
        for (;;) {
            if (in.left() == 0) {
                in.fail("The list of cell texts has no end (-1,-1)");
                break;
            }
            const int row = in.whole(-1, CellTextRows, "a cell text is outside the table");
            // The column is read with a wide range because its limits depend on the row: -1 is
            // right only beside row -1, and any other row needs 0 to the column bound.
            const int column = in.whole(-32768, 32767, "a cell text is outside the table");
            if (in.failed()) break;
            if (row == -1) {
                if (column != -1) in.failAtLine("the end of the cell texts is not -1,-1");
                // An older file may stop right after -1,-1; only one of the running version must
                // go on with "done".
                if (!in.failed() && currentVersion && (in.left() == 0 || in.text() != "done"))
                    in.fail("The file does not end where its data ends");
                break;
            }
            if (column < 0 || column > p.cellTexts->columnBound()) {
                in.failAtLine("a cell text is outside the table");
                break;
            }
            // The text is stored only after the read is known to have worked. If a position
            // appears twice, the later text replaces the earlier one.
            const std::string text = in.text();
            if (in.failed()) break;
            (*p.cellTexts)(row, column) = text;
        }
    }
    if (in.failed()) {
        result.damage = in.damage();
        return result;
    }
    // The only place where the result gets a problem, so every earlier return leaves it empty and
    // the caller can test just that.
    result.problem = std::move(p);
    return result;
}

ReadResult readProblemBytes(std::string_view bytes, const ReadRules& rules) {
    // The size is tested before splitting, so an oversized input is never copied into lines.
    // Exactly 4194304 bytes still passes.
    if (bytes.size() > MaxFileBytes) {
        ReadResult result;
        result.damage.reason = "The file is too large to be a data file";
        return result;
    }
    return readProblemFile(delimited::splitLines(bytes), rules);
}

} // namespace xr::datafile
