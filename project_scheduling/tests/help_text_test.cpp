// The help pages' texts: their lengths, the lines quoted as they stand, and blank lines where a
// page has nothing to say (never a line of another page).
#include <gtest/gtest.h>

#include <string>

#include "project_scheduling_help_text.h"

namespace project_scheduling {
namespace {

// An expected help line: a zero-based index into its page and the complete text that must stand
// there, since the comparison is for equality and leading blanks count.
struct Quoted {
    int line;
    std::string_view text;
};

// Does not check the index itself, so callers stay below the page's length: 16 is the last index
// of a 17-line page. The returned view owns no characters; the help texts must outlive the call.
std::string_view line(std::int16_t page, int index) {
    return ProjectHelpPage(page)[index];
}

TEST(HelpText, PageLengthsAndBlankLines) {
    // Indexed by page number; the line indices used in the tests below depend on these lengths.
    const std::size_t lengths[] = {14, 17, 17, 17, 18};
    for (std::int16_t page = 0; page <= 4; ++page)
        EXPECT_EQ(ProjectHelpPage(page).size(), lengths[page]) << "page " << page;
    // Page numbers just outside 0 to 4 must give an empty page, not a neighbour's text.
    EXPECT_TRUE(ProjectHelpPage(5).empty());
    EXPECT_TRUE(ProjectHelpPage(-1).empty());

    // Lines the pages do not fill.
    EXPECT_EQ(line(0, 13), "");
    for (int k = 8; k <= 16; ++k) EXPECT_EQ(line(1, k), "") << k;
    // Page 4 has text at indices 9 and 16, so its lines showing up on page 3 would fail here.
    for (int k : {6, 9, 16}) EXPECT_EQ(line(3, k), "") << k;
    EXPECT_EQ(line(4, 6), "");
}

// The limit counts bytes, which match screen columns only while the texts use single-byte
// characters.
TEST(HelpText, EveryLineFitsTheHelpBox) {
    // The pager's box ends at column 79 and starts 3 columns left of the longest line.
    for (std::int16_t page = 0; page <= 4; ++page)
        for (std::string_view text : ProjectHelpPage(page))
            EXPECT_LE(text.size(), 76u) << "page " << page << ": " << text;
}

TEST(HelpText, QuotedLinesStandWhereTheyBelong) {
    struct Page {
        std::int16_t page;
        std::vector<Quoted> lines;
    };
    const Page pages[] = {
        {1,
         {{0, "    This is the single time estimate PERT model. The initial input is the"},
          {3, "(in addition to the official name given by starting and ending nodes)."}}},
        {2,
         {{0, "    This is the triple time estimate PERT model. The initial input is the"},
          {3, "(in addition to the official name given by starting and ending nodes)."},
          {8, "99999 may be entered for each of the 3 times - optimistic, pessimistic"},
          {9, "and most likely."}}},
        {3,
         {{0, "    This is the single time estimate CPM model. The initial input is the"},
          {1, "number of activities/tasks which are in the project. The limit is 99."},
          {8, "99999 may be entered."}}},
        {4,
         {{0, "    This is the triple time estimate CPM model. The initial input is the"},
          {1, "number of activities/tasks which are in the project. The limit is 99."},
          {8, "99999 may be entered for each of the 3 times - optimistic, pessimistic"},
          {9, "and most likely."},
          {15, "are presented. In addition, the times for each task, the standard"},
          {16, "deviation for each task and the project variance are computed."}}},
    };
    for (const Page& p : pages)
        for (const Quoted& q : p.lines)
            EXPECT_EQ(line(p.page, q.line), q.text) << "page " << p.page << " line " << q.line;

    for (std::int16_t page : {3, 4}) {
        // Looks within one line at a time, case-sensitively: the phrase may move to another line,
        // but wrapping it over two makes the search fail.
        const auto has = [&](std::string_view text) {
            for (std::string_view l : ProjectHelpPage(page))
                if (l.find(text) != std::string_view::npos) return true;
            return false;
        };
        EXPECT_TRUE(has("THE CASE OF THE LETTER DOES NOT MATTER")) << page;
        EXPECT_TRUE(has("START,start,STarT and sTaRt")) << page;
        EXPECT_TRUE(has("YOU ONLY NEED TO LIST THE IMMEDIATE PREDECESSORS")) << page;
        EXPECT_TRUE(has("Any nonnegative numerical value up to")) << page;
    }
    // The triple pages say whose deviation the project's is.
    EXPECT_NE(line(2, 11).find("critical path of largest"), std::string_view::npos);
    // Index 17 exists only on page 4, the one page with 18 lines.
    EXPECT_NE(line(4, 17).find("critical path of largest variance"), std::string_view::npos);
}

} // namespace
} // namespace project_scheduling
