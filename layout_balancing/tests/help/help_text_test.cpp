// The three help pages: their length, the lines the pager relies on and the texts quoted
// from the models, and that every line fits the pager's box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balancing/balancing_help_text.h"
#include "layout/layout_help_text.h"
#include "learning/learning_help_text.h"

namespace layout_balancing {
namespace {

// One expected page. The test walks a table of these, so a further help page needs just a new
// entry there, not new checks.
struct Page {
    const char* name;
    std::vector<std::string_view> lines;
    std::size_t count;
    std::string_view opening;
    std::vector<int> blankLines; // 1-based
    // Texts that must each equal a whole line of the page, blanks and punctuation included; a
    // match inside a longer line does not count.
    std::vector<std::string_view> quoted;
};

// N is deduced from the array, so pages of different lengths end up in one vector type. The vector
// holds views, and the characters stay where the help arrays keep them.
template <std::size_t N>
std::vector<std::string_view> linesOf(const std::array<std::string_view, N>& a) {
    return {a.begin(), a.end()};
}

TEST(HelpText, PagesHaveTheirLengthOpeningBlankLinesAndQuotedTexts) {
    const std::vector<Page> pages = {
        {"learning curves",
         linesOf(learning::kLearningCurveHelpText),
         13,
         "   This is the LEARNING CURVE or EXPERIENCE CURVE Module. ",
         {12, 13},
         {}},
        {"line balancing",
         linesOf(balancing::kLineBalancingHelpText),
         20,
         "   This is the ASSEMBLY LINE BALANCING Module. The initial information is",
         {7, 20},
         {"Longest operation time, shortest operation time, Most following tasks",
          "fewest number of following tasks, Ranked positional weight"}},
        {"layout",
         linesOf(layout::kLayoutHelpText),
         17,
         "   This is the LAYOUT module. It is used to place departments in rooms",
         {12, 17},
         {"NOTE: All distances and flows must be given even for SYMMETRICAL Data."}},
    };
    for (const auto& page : pages) {
        // An assertion rather than an expectation, because front() and the index i - 1 below are
        // only valid once the length is known to match.
        ASSERT_EQ(page.lines.size(), page.count) << page.name;
        EXPECT_EQ(page.lines.front(), page.opening) << page.name;
        for (std::size_t i = 1; i <= page.count; ++i) {
            const bool blank = std::find(page.blankLines.begin(), page.blankLines.end(),
                                         static_cast<int>(i)) != page.blankLines.end();
            EXPECT_EQ(page.lines[i - 1].empty(), blank) << page.name << " line " << i;
            // The pager's box ends at column 79 and starts at 79 - width - 3.
            EXPECT_LE(page.lines[i - 1].size(), 76u) << page.name << " line " << i;
        }
        for (std::string_view text : page.quoted)
            EXPECT_NE(std::find(page.lines.begin(), page.lines.end(), text), page.lines.end())
                << page.name << ": " << text;
    }
}

} // namespace
} // namespace layout_balancing
