// The help pages: their lengths, the lines the models bind to, and a width the pager's box
// holds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "quality/quality_help_text.h"
#include "reliability/reliability_help_text.h"

namespace {

// The pager's box ends at column 79 and starts at 79 - width - 3.
constexpr std::size_t kWidestLine = 74;

// Pins the text of the quality and reliability help pages, so that a change to a line that other
// code looks for fails here. A page comes back as a span of C strings, and the tests check its
// length, chosen lines and the widest line; at 74 characters the box starts in column 79 - 74 - 3
// = 2. This helper compares whole lines, so leading blanks and the full stop count and a part of a
// longer line is no match.
bool holds(std::span<const char* const> page, const char* line) {
    for (const char* l : page)
        if (std::strcmp(l, line) == 0) return true;
    return false;
}

TEST(QualityControlHelpPage, EachVariantHasItsPage) {
    struct Case {
        int variant;
        std::size_t lines;
        const char* opening;
        std::vector<int> blank; // 1-based
    };
    const Case cases[] = {
        {0, 13, "   This is the STATISTICAL QUALITY CONTROL module. The module", {6, 10, 13}},
        {1, 15, "   This is the model for DETERMINING ATTRIBUTES SAMPLING PLANS.", {}},
        {2, 13, "   This is the model for DETERMINING VARIABLES SAMPLING PLANS.", {}},
        {3, 18, "   This is the model for DETERMINING THE ERRORS WHEN GIVEN A", {8, 18}},
        {4, 13, "   This is the model for creating p-bar charts. The model can", {13}},
        {5, 12, "   This is the model for creating MEAN and RANGE charts. The model", {12}},
    };
    for (const Case& c : cases) {
        const auto page = quality::QualityControlHelpPage(c.variant);
        // The loop must stop here on a wrong length, because page[b - 1] below could lie past the
        // end of a shorter page.
        ASSERT_EQ(page.size(), c.lines) << "variant " << c.variant;
        EXPECT_STREQ(page[0], c.opening) << "variant " << c.variant;
        // Blank lines are counted from 1, so 13 in variant 0 is page[12], its last line.
        for (int b : c.blank) EXPECT_STREQ(page[b - 1], "") << "variant " << c.variant << " " << b;
        for (const char* line : page)
            EXPECT_LE(std::strlen(line), kWidestLine) << "variant " << c.variant << ": " << line;
    }
    // Anything else is the overview.
    EXPECT_EQ(quality::QualityControlHelpPage(6).data(), quality::QualityControlHelpPage(0).data());
}

TEST(QualityControlHelpPage, LinesTheModelsBindTo) {
    EXPECT_TRUE(
        holds(quality::QualityControlHelpPage(0), "either case there can be up to 36 samples."));
    const auto variables = quality::QualityControlHelpPage(2);
    int maximumLine = -1;
    for (std::size_t i = 0; i < variables.size(); ++i)
        if (std::string(variables[i]).find("maximum or minimum allowable sample average") !=
            std::string::npos)
            maximumLine = static_cast<int>(i);
    ASSERT_GE(maximumLine, 0);
    EXPECT_STREQ(variables[static_cast<std::size_t>(maximumLine) + 1],
                 "All tests in this model are one-tailed.");
    // mu, sigma, alpha and beta as the PC character set has them.
    EXPECT_TRUE(holds(variables, "      \xE6"
                                 "0 - the expected mean"));
    // The escape ends at the blank here. Above, the literal is split because the digit 0 would
    // otherwise be read as part of the hex number.
    EXPECT_TRUE(holds(variables, "      \xE0  - the producer's risk (.05 or .01)"));
}

TEST(ReliabilityHelpPage, TwentyLinesWithTheDiagram) {
    const auto page = reliability::ReliabilityHelpPage();
    ASSERT_EQ(page.size(), 20u);
    EXPECT_STREQ(page[0],
                 "   This is the RELIABILITY module. It is used to compute the reliability");
    EXPECT_TRUE(holds(page, "Probabilities which are listed as .000 are ignored."));
    // Seven boxes marked x: 1, 3, 2 and 1 in parallel.
    int boxes = 0;
    for (const char* line : page) {
        EXPECT_LE(std::strlen(line), kWidestLine) << line;
        // Stepping by 3 passes the whole match, both bars and the x, so a box is counted once and
        // a line with three boxes adds 3.
        for (const char* p = line; (p = std::strstr(p, "\xB3x\xB3")) != nullptr; p += 3) ++boxes;
    }
    EXPECT_EQ(boxes, 7);
}

} // namespace
