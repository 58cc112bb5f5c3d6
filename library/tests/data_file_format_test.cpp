// The problem data file's lines: written exactly as the file layout lays them down,
// read back to the same problem, and damaged files refused with a reason.
#include <gtest/gtest.h>

#include "data_file_format.h"

namespace {

using namespace xr;
using datafile::ReadRules;

// The end text goes after every line, the last one included, so the joined text always closes with
// a line end.
std::string joined(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string out;
    for (const auto& l : lines) out += l + end;
    return out;
}

// The bounds given to the tables are the highest indexes, not counts: {2, 3} holds rows 0 to 2 and
// columns 0 to 3, twelve cells. The label arrays match with three and four entries, entry 0
// belonging to row or column 0.
struct ForecastProblem {
    RealTable table{2, 3};
    TextArray rowLabels{"", "Jan", "Feb"};
    TextArray columnLabels{"Period", "Demand", "x", "y"};
    TextTable cellTexts{2, 3};
    ForecastProblem() {
        // The values are picked for how they look as text: .5 is written without a leading zero,
        // 15000000 turns into 1.5E+07, and -1 and 3.25 cover sign and fraction. All of them are
        // exact in a float, so the round trip can compare with plain equality.
        const float values[3][4] = {{1, 0, 0, 0}, {1, 12, -1, .5f}, {2, 15000000, 3.25f, 0}};
        for (int i = 0; i <= 2; ++i)
            for (int j = 0; j <= 3; ++j) table(i, j) = values[i][j];
    }
};

// The list of accepted module ids is left at its default, under which any id in these tests
// passes, for example id 1 for every module code in the sizing test. A test that wants the id
// checked sets moduleIds itself.
ReadRules rulesFor(const std::string& code, bool withCellTexts) {
    ReadRules rules;
    rules.moduleCode = code;
    rules.withCellTexts = withCellTexts;
    return rules;
}

// The version, the module id and the variant become the first three items of the file's first
// line. The module code is not written there; it decides which labels and columns are stored, so
// the reader has to be told the same code through its rules.
datafile::SaveHeader forecastHeader() {
    return {3.31f, 4, 1, "FOR"};
}

TEST(ProblemFileLines, ForecastProblemLinesAsLaidDown) {
    ForecastProblem p;
    const auto lines = datafile::problemFileLines(forecastHeader(), "Untitled", p.table,
                                                  p.rowLabels, p.columnLabels, nullptr, 2, 3);
    // The order is header, size, column labels 0 to 3, row labels 0 to 2, the last stored column,
    // then the table row by row and the two closing lines: 1 + 1 + 4 + 3 + 1 + 12 + 2 = 24 lines.
    // The label of row 0 is empty but still takes its line, because the reader counts lines.
    const std::vector<std::string> expected = {"3.31,4,1,0,\"Untitled\"",
                                               "2,3",
                                               "\"Period\"",
                                               "\"Demand\"",
                                               "\"x\"",
                                               "\"y\"",
                                               "\"\"",
                                               "\"Jan\"",
                                               "\"Feb\"",
                                               "3",
                                               "1",
                                               "0",
                                               "0",
                                               "0",
                                               "1",
                                               "12",
                                               "-1",
                                               ".5",
                                               "2",
                                               "1.5E+07",
                                               "3.25",
                                               "0",
                                               "-1,-1",
                                               "\"done\""};
    EXPECT_EQ(lines, expected);
}

TEST(ProblemFileLines, CellTextsOfDashesOrBlanksAreNotStored) {
    ForecastProblem p;
    p.cellTexts(0, 1) = "  -----  ";
    p.cellTexts(1, 1) = "";
    p.cellTexts(1, 2) = "---------"; // nine dashes are a text
    p.cellTexts(2, 3) = " A, b ";
    const auto lines = datafile::problemFileLines(forecastHeader(), "T", p.table, p.rowLabels,
                                                  p.columnLabels, &p.cellTexts, 2, 3);
    // Each stored text takes two lines, its row and column and then the quoted text, so two texts
    // and the two closing lines make six. Blanks around a stored text are kept, as in " A, b ".
    const std::vector<std::string> tail(lines.end() - 6, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"1,2", "\"---------\"", "2,3", "\" A, b \"", "-1,-1",
                                              "\"done\""}));
}

TEST(ProblemFileLines, LabelRulesByModule) {
    // The expected n is the last table column that goes into the file, which can be lower than the
    // column count of the problem.
    struct Case {
        const char* code;
        int variant;
        bool columnLabels, rowLabels;
        int n; // for columnCount 4
    };
    // With 4 columns, BAL and variant 3 of CPM store only columns 0 and 1, so n is 1; the others
    // store up to column 4. The rules for labels are separate from this: AGG has no column labels,
    // yet it stores its whole table.
    const Case cases[] = {{"LIN", 0, true, true, 4},   {"OPE", 0, true, true, 4},
                          {"BAL", 0, false, true, 1},  {"AGG", 0, false, true, 4},
                          {"SIZ", 0, false, true, 4},  {"CPM", 3, false, true, 1},
                          {"PRO", 1, false, true, 4},  {"WAI", 0, false, false, 4},
                          {"INV", 0, false, false, 4}, {"QUA", 0, false, false, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(datafile::storesColumnLabels(c.code), c.columnLabels) << c.code;
        EXPECT_EQ(datafile::storesRowLabels(c.code, c.variant, 3.31f), c.rowLabels) << c.code;
        EXPECT_EQ(datafile::lastStoredColumn(c.code, 4, c.variant), c.n) << c.code;
    }
    // Older project files carry row labels only from version 3.25 on.
    EXPECT_FALSE(datafile::storesRowLabels("CPM", 1, 3.2f));
    EXPECT_TRUE(datafile::storesRowLabels("CPM", 1, 3.25f));
}

// Texts are delimited by double quotes in the file, so one inside a text would end the item early
// and move everything after it. The writer turns it into a single quote, which means such a text
// does not come back exactly as it was typed.
TEST(ProblemFileLines, QuoteInATextCannotShiftTheItems) {
    ForecastProblem p;
    p.rowLabels[1] = "say \"hi\"";
    const auto lines = datafile::problemFileLines(forecastHeader(), "a \"b\"", p.table, p.rowLabels,
                                                  p.columnLabels, nullptr, 2, 3);
    EXPECT_EQ(lines[0], "3.31,4,1,0,\"a 'b'\"");
    // Index 7 is row label 1: header 0, size 1, column labels 2 to 5, row label 0 at 6.
    EXPECT_EQ(lines[7], "\"say 'hi'\"");
}

// The table has rows 0 to 2, so a row count of 5 would read past it, and -1 is no count at all.
// Both must end in the exception, with no list of lines returned that a caller could write to
// disk.
TEST(ProblemFileLines, CountsBeyondTheArraysRaiseBeforeAnythingIsWritten) {
    ForecastProblem p;
    EXPECT_THROW(datafile::problemFileLines(forecastHeader(), "T", p.table, p.rowLabels,
                                            p.columnLabels, nullptr, 5, 3),
                 plat::RuntimeError);
    EXPECT_THROW(datafile::problemFileLines(forecastHeader(), "T", p.table, p.rowLabels,
                                            p.columnLabels, nullptr, -1, 3),
                 plat::RuntimeError);
}

TEST(ReadProblemFile, RoundTripGivesTheSameProblem) {
    ForecastProblem p;
    p.cellTexts(1, 3) = "note, with comma";
    p.cellTexts(0, 0) = " padded ";
    const auto lines = datafile::problemFileLines(forecastHeader(), "My problem", p.table,
                                                  p.rowLabels, p.columnLabels, &p.cellTexts, 2, 3);
    // Written with CR LF, read back from LF line ends as well.
    for (const char* end : {"\r\n", "\n"}) {
        const auto r = datafile::readProblemBytes(joined(lines, end), rulesFor("FOR", true));
        // The assertion has to stop the test here, because the next line dereferences the optional
        // problem; the reason is printed to show why the reader refused.
        ASSERT_TRUE(r.problem) << r.damage.reason;
        const auto& q = *r.problem;
        EXPECT_EQ(q.title, "My problem");
        EXPECT_EQ(q.moduleId, 4);
        EXPECT_EQ(q.modelVariant, 1);
        EXPECT_EQ(q.rowCount, 2);
        EXPECT_EQ(q.columnCount, 3);
        for (int i = 0; i <= 2; ++i)
            for (int j = 0; j <= 3; ++j) EXPECT_EQ(q.table(i, j), p.table(i, j)) << i << "," << j;
        ASSERT_TRUE(q.rowLabels && q.columnLabels && q.cellTexts);
        // The reader makes its arrays larger than the problem, for FOR up to row 110, so only the
        // first three row labels and first four column labels can be compared with the originals.
        EXPECT_EQ(TextArray(q.rowLabels->begin(), q.rowLabels->begin() + 3), p.rowLabels);
        EXPECT_EQ(TextArray(q.columnLabels->begin(), q.columnLabels->begin() + 4), p.columnLabels);
        EXPECT_EQ((*q.cellTexts)(1, 3), "note, with comma");
        EXPECT_EQ((*q.cellTexts)(0, 0), " padded ");
        // This cell was never given a text, so nothing was stored for it and it must come back
        // empty.
        EXPECT_EQ((*q.cellTexts)(2, 2), "");
    }
}

TEST(ReadProblemFile, ArraysAreSizedByTheModule) {
    // The reader leaves spare room according to the module. For 4 rows and 6 columns, LIN gets
    // upper bounds 14 and 16, ten more each way, while BAL gets only 4 columns, two fewer than the
    // problem has.
    struct Case {
        const char* code;
        int rowCount, columnCount;
        int tableRows, tableColumns;
        int rowLabels, columnLabels; // upper bounds, -1: the caller's array is kept
    };
    const Case cases[] = {{"LIN", 4, 6, 14, 16, 14, 16},   {"TRA", 4, 6, 14, 16, 14, 16},
                          {"FOR", 4, 6, 110, 16, 110, 16}, {"JOB", 4, 6, 110, 16, 110, 16},
                          {"BAL", 4, 6, 110, 4, 110, 4},   {"CPM", 4, 6, 110, 17, 110, 17},
                          {"INV", 4, 6, 110, 10, 110, 10}, {"WAI", 4, 6, 110, 11, 110, -1},
                          {"AGG", 4, 6, 110, 11, 110, -1}, {"EXP", 4, 6, 110, 11, -1, 11},
                          {"REL", 4, 6, 110, 11, 110, 11}};
    for (const Case& c : cases) {
        RealTable table(c.rowCount, c.columnCount);
        // One entry more than the count, because index 0 is used as well.
        TextArray rows(static_cast<std::size_t>(c.rowCount) + 1), columns(c.columnCount + 1u);
        // The header carries id 1 whatever the code, which the reader accepts since the rules name
        // no ids.
        const auto lines = datafile::problemFileLines({3.31f, 1, 1, c.code}, "T", table, rows,
                                                      columns, nullptr, c.rowCount, c.columnCount);
        const auto r = datafile::readProblemFile(lines, rulesFor(c.code, false));
        ASSERT_TRUE(r.problem) << c.code << ": " << r.damage.reason;
        EXPECT_EQ(r.problem->table.rowBound(), c.tableRows) << c.code;
        EXPECT_EQ(r.problem->table.columnBound(), c.tableColumns) << c.code;
        // An array that is not there gives -1, which cannot be mixed up with a real upper bound;
        // otherwise the bound is the size less one.
        EXPECT_EQ(r.problem->rowLabels ? static_cast<int>(r.problem->rowLabels->size()) - 1 : -1,
                  c.rowLabels)
            << c.code;
        EXPECT_EQ(r.problem->columnLabels ? static_cast<int>(r.problem->columnLabels->size()) - 1
                                          : -1,
                  c.columnLabels)
            << c.code;
    }
}

// The problem has 5 columns, but variant 3 of CPM stores only columns 0 and 1 and no column
// labels. The value 7 at row 2, column 1 therefore stands at index 7 + 2 * 2 + 1 = 12 of the
// lines, and reader and writer must agree on that narrower table to find it again.
TEST(ReadProblemFile, ProjectFileOfVariantThreeHoldsOneTableColumn) {
    RealTable table(3, 5);
    table(2, 1) = 7;
    TextArray rows{"", "a", "b", "c"}, columns(6);
    const auto lines =
        datafile::problemFileLines({3.31f, 17, 3, "CPM"}, "T", table, rows, columns, nullptr, 3, 5);
    // header, size, 4 row labels, n, 4 x 2 table lines, -1,-1, done
    ASSERT_EQ(lines.size(), 2u + 4u + 1u + 8u + 2u);
    EXPECT_EQ(lines[6], "1");
    const auto r = datafile::readProblemFile(lines, rulesFor("CPM", false));
    ASSERT_TRUE(r.problem);
    EXPECT_EQ(r.problem->table(2, 1), 7);
    EXPECT_EQ((*r.problem->rowLabels)[3], "c");
}

TEST(ReadProblemFile, DamagedFilesAreRefusedWithTheirReason) {
    // The smallest whole file: 0 rows and 1 column still mean one table row with columns 0 and 1.
    // By line it holds header, size, labels a and b, row label r, last column 1, the values 5 and
    // 6, and the two closing lines.
    const std::string good =
        "3.31,4,1,0,\"T\"\n0,1\n\"a\"\n\"b\"\n\"r\"\n1\n5\n6\n-1,-1\n\"done\"\n";
    // The undamaged file has to pass first; otherwise the refusals below could come from the base
    // text and not from the damage done to it.
    ASSERT_TRUE(datafile::readProblemBytes(good, rulesFor("FOR", true)).problem);
    // The bytes are a std::string, not a character pointer, because one case begins with a null
    // byte and another is over the size limit.
    struct Case {
        std::string bytes;
        bool withCellTexts;
        const char* reason;
    };
    const Case cases[] = {
        {"", false, "The file is empty"},
        {std::string("\x00\x01\xff\xfe", 4), false, "Line 1: a number was expected"},
        {"3.31,4,1,0,\"T\"\n2", false, "The file ends before its data is complete"},
        {"3.31,4,1,0,\"T\"\n30000,30000\n", false,
         "The problem in it is larger than this program can hold"},
        {"3.31,4,1,0,\"T\"\n-1,3\n", false, "Line 2: the number of rows is not valid"},
        {"3.31,4,1,0,\"T\"\n1.5,3\n", false, "Line 2: the number of rows is not valid"},
        {"3.31,4,1,0,\"T\"\n0,1\n\"a\"\n\"b\"\n\"r\"\n1\n5\nsix\n", false,
         "Line 8: a number was expected"},
        {"3.31,4,1,0,\"T\"\n0,1\n\"a\"\n\"b\"\n\"r\"\n1\n5\n1E+39\n", false,
         "Line 8: a number was expected"},
        {"3.31,4,1,0,\"T\"\n0,1\n\"a\"\n\"b\"\n\"r\"\n1\n5\n", false,
         "The file ends before its data is complete"},
        {"3.31,4,1,0,\"T\"\n0,1\n\"a\"\n\"b\"\n\"r\"\n1\n5\n6\n", true,
         "The list of cell texts has no end (-1,-1)"},
        {"3.31,4,1,0,\"T\"\n0,1\n\"a\"\n\"b\"\n\"r\"\n1\n5\n6\n100,0\n\"x\"\n-1,-1\n", true,
         "Line 9: a cell text is outside the table"},
        {"3.31,4,1,0,\"T\"\n0,1\n\"a\"\n\"b\"\n\"r\"\n1\n5\n6\n0,2\n\"x\"\n-1,-1\n", true,
         "Line 9: a cell text is outside the table"},
        {"3.31,4,1,0,\"T\"\n0,1\n\"a\"\n\"b\"\n\"r\"\n99\n", false,
         "Line 6: the table is wider than the problem"},
        {"4.5,4,1,0,\"T\"\n0,1\n", false, "It was written by a later version of the program"},
        {"0,4,1,0,\"T\"\n0,1\n", false, "It is not a data file of this program"},
        {"3.31,3,1,0,\"T\"\n0,1\n", false, "It holds the data of another module"},
        {std::string(datafile::MaxFileBytes + 1, '1'), false,
         "The file is too large to be a data file"},
        // The column count after the row labels one too small: the items shift, and the
        // end marker is not where the data ends.
        {"3.31,4,1,0,\"T\"\n0,2\n\"a\"\n\"b\"\n\"c\"\n\"r\"\n1\n5\n6\n7\n-1,-1\n\"done\"\n", false,
         "The file does not end where its data ends"},
        {"3.31,4,1,0,\"T\"\n0,1\n\"a\"\n\"b\"\n\"r\"\n1\n5\n6\n-1,-1\n", false,
         "The file does not end where its data ends"},
        {"3.31,4,1,0,\"T\"\n0,1\n\"a\"\n\"b\"\n\"r\"\n1\n5\n6\n-1,-1\n", true,
         "The file does not end where its data ends"},
    };
    for (const Case& c : cases) {
        ReadRules rules = rulesFor("FOR", c.withCellTexts);
        // Only with this list can the file of module 3 be refused as belonging to another module.
        rules.moduleIds = {4};
        const auto r = datafile::readProblemBytes(c.bytes, rules);
        EXPECT_FALSE(r.problem) << c.reason;
        // The text shown on failure is cut to 60 characters, since the oversized case would
        // otherwise print its whole content.
        EXPECT_EQ(r.damage.reason, c.reason) << c.bytes.substr(0, 60);
    }
}

// Files of earlier versions may end after their table; a title longer than its field is cut.
TEST(ReadProblemFile, OlderFilesMayEndAfterTheTableAndLongTitlesAreCut) {
    // The same small file as version 3.2, stopping right after the value 6 with neither -1,-1 nor
    // "done". Version 3.31 files without "done" are refused in the test above.
    const std::string older = "3.2,4,1,0,\"T\"\n0,1\n\"a\"\n\"b\"\n\"r\"\n1\n5\n6\n";
    ReadRules rules = rulesFor("FOR", false);
    EXPECT_TRUE(datafile::readProblemBytes(older, rules).problem);
    const std::string title(80, 'x');
    const std::string longTitle =
        "3.31,4,1,0,\"" + title + "\"\n0,1\n\"a\"\n\"b\"\n\"r\"\n1\n5\n6\n-1,-1\n\"done\"\n";
    const auto r = datafile::readProblemBytes(longTitle, rules);
    ASSERT_TRUE(r.problem) << r.damage.reason;
    // Of the 80 characters, 69 are kept; the long title does not make the file a damaged one.
    EXPECT_EQ(r.problem->title, std::string(69, 'x'));
}

TEST(ReadProblemFile, BalanceFileTooNarrowForItsTableIsRefused) {
    // Line balancing keeps columns 0 and 1 in a table of C - 2 columns.
    const std::string bytes = "3.31,9,1,0,\"T\"\n0,2\n\"r\"\n1\n5\n6\n-1,-1\n";
    const auto r = datafile::readProblemBytes(bytes, rulesFor("BAL", false));
    EXPECT_FALSE(r.problem);
    EXPECT_EQ(r.damage.reason, "Line 4: the table is wider than the problem");
}

} // namespace
