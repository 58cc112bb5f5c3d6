// The help pages: which page a variant shows, its length and its quoted lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "location_help_text.h"

namespace location {
namespace {

using Page = std::vector<std::string>;

TEST(HelpPages, LineCountOfEveryPageAndEdition) {
    struct Case {
        std::int16_t variant, edition;
        std::size_t lines;
    };
    const Case cases[] = {{0, 1, 13}, {0, 2, 13}, {0, 3, 13}, {1, 1, 7},  {1, 3, 7}, {2, 2, 10},
                          {2, 3, 10}, {3, 1, 9},  {3, 2, 18}, {3, 3, 18}, {4, 2, 0}, {-1, 2, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(LocationHelpPage(c.variant, c.edition).size(), c.lines)
            << "variant " << c.variant << " edition " << c.edition;
    for (std::int16_t v = 0; v <= 3; ++v)
        for (const std::string& line : LocationHelpPage(v, 2)) EXPECT_LE(line.size(), 76u) << line;
}

TEST(HelpPages, GeneralPageByEdition) {
    const Page two = LocationHelpPage(0, 1);
    EXPECT_EQ(two[0], "This is the LOCATION module. It contains two different models.");
    EXPECT_EQ(two[5], "2. The Center of Gravity method is used to find the 'center' of a set");
    const Page three = LocationHelpPage(0, 3);
    EXPECT_EQ(three[0], "This is the LOCATION module. It contains three different models.");
    EXPECT_EQ(three[5], "2. One and Two dimensional location which are used to find the 'center'");
    EXPECT_EQ(three[11], "More help can be found by choosing one of the methods and");
    EXPECT_EQ(three[12], "then requesting help.");
}

TEST(HelpPages, SitingPagesCarryTheSignNote) {
    const Page line = LocationHelpPage(2, 2);
    EXPECT_EQ(line[5], "For the unweighted center set all weights equal to 1.");
    EXPECT_EQ(line[7], "NOTE: To distinguish North from South (or East from West) use negative");
    EXPECT_EQ(line[9], "e,g. -2 = 2S while 2=2N");
    const Page gravity = LocationHelpPage(3, 1);
    EXPECT_EQ(gravity[0], "   This is the CENTER OF GRAVITY METHOD. The initial input is the");
    EXPECT_EQ(gravity[8], "e,g. -2 = 2S while 2=2N");
    const Page plane = LocationHelpPage(3, 2);
    EXPECT_EQ(plane[0], "   This is the 2 DIMENSIONAL LOCATION METHOD. The initial input is the");
    EXPECT_EQ(plane[10].substr(0, 40), "After the first answers are displayed, F");
}

} // namespace
} // namespace location
