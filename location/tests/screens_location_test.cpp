// The location screens in the test program, through the headless console: the model menu by
// edition, the data screen, the answers of the three models with their notes and boxes, the
// tables of distances, row and column editing, and help.
#include <gtest/gtest.h>

#include <string>

#include "location_screens_support.h"

namespace {

using location::testing::framed;
using location::testing::lineWith;
using location::testing::runLocation;
using location::testing::Screens;
using location::testing::sitingRows;
using xr::i16;
using xr::testing::has;
using xr::testing::rowWith;
using xr::testing::Screen;

// A new problem: the model's letter on the menu, the title left as it is, the size.
std::string weighting(int factors, int locations) {
    // The letter picks the menu item at once, the first Enter keeps the title, and the two sizes
    // follow, factors first. weighting(3, 2) gives "w{Enter}3{Enter}2{Enter}". The cursor then
    // stands on the name of factor 1, so the keys a test appends count their moves from there.
    return "w{Enter}" + std::to_string(factors) + "{Enter}" + std::to_string(locations) + "{Enter}";
}
// Siting asks for one size only. The letter must be on the menu of the edition being run: 'o' or
// 't' in edition 2, 'c' in edition 1. siting('t', 3) gives "t{Enter}3{Enter}" and ends on the name
// of site 1.
std::string siting(char letter, int sites) {
    return std::string(1, letter) + "{Enter}" + std::to_string(sites) + "{Enter}";
}

// Lines of a picture are indexed from 0 and screen rows from 1, so index 8 is row 9. The same
// shift by one holds for every fixed row in these tests.
TEST(LocationMenu, ItemsAndBoxByEdition) {
    const Screens two = runLocation("{Snap}", xr::action::New, 2);
    // The number of pictures is asserted before any is indexed; a script that stops early then
    // fails the test instead of reading past the end of the vector.
    ASSERT_GE(two.size(), 1u);
    // Top row 9: the box title stands on screen row 9.
    EXPECT_NE(two[0][8].find(" Location Models "), std::string::npos) << two[0][8];
    EXPECT_TRUE(has(two[0], "Weighting Method"));
    EXPECT_TRUE(has(two[0], "One dimensional siting"));
    EXPECT_TRUE(has(two[0], "Two dimensional siting"));
    EXPECT_FALSE(has(two[0], "Center of Gravity Method"));

    // In edition 1 the title of the box stands two rows lower, on row 11.
    const Screens one = runLocation("{Snap}", xr::action::New, 1);
    ASSERT_GE(one.size(), 1u);
    EXPECT_NE(one[0][10].find(" Location Models "), std::string::npos) << one[0][10];
    EXPECT_TRUE(has(one[0], "Center of Gravity Method"));
    EXPECT_FALSE(has(one[0], "One dimensional siting"));
}

TEST(LocationMenu, TheReturnItemAndEscLeaveForTheSetupScreen) {
    // The scripts leave at four depths: by the menu's own item, by Esc on the menu, by Esc at the
    // title after a model was chosen, and by Esc at the first size.
    for (const char* keys : {"r", "{Esc}", "w{Esc}", "w{Enter}{Esc}"}) {
        xr::ModuleSessionState after;
        xr::testing::ModelRun run;
        run.stateAfter = &after;
        xr::testing::runModel(location::testing::locationModule(), keys,
                              location::RunLocationModels, run);
        EXPECT_EQ(after.actionCode, xr::action::SetupScreen) << keys;
        // The last two scripts had already picked the weighting model. Variant 0 shows that an
        // abandoned choice is not handed on to the setup screen.
        EXPECT_EQ(after.modelVariant, 0) << keys;
    }
}

TEST(LocationMenu, CenterOfGravityIsTheTwoDimensionalModelInEditionOne) {
    // The letter 'c' must lead to the same grid as 't' does in edition 2, which the y coordinate
    // column proves: the one-dimensional model has none.
    const Screens shots = runLocation(siting('c', 2) + "{Snap}", xr::action::New, 1);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Number of sites (1-99) 2"));
    EXPECT_EQ(rowWith(shots[0], "SITES"),
              lineWith({{2, "SITES"}, {17, "Weight/trips"}, {35, "x coord"}, {47, "y coord"}}));
}

TEST(LocationDataScreen, WeightingGridHeadingsLabelsAndPrompts) {
    // The pictures are taken on the name, the weight and the first score of factor 1. The last Up
    // leaves the top row for the headings, where the location's name is edited, so the fourth
    // prompt differs from the third.
    const Screens shots =
        runLocation(weighting(3, 2) + "{Snap}{Right}{Snap}{Right}{Snap}{Up}{Snap}");
    ASSERT_GE(shots.size(), 4u);
    const Screen& s = shots[0];
    EXPECT_TRUE(has(s, "Number of factors (1-99) 3"));
    EXPECT_TRUE(has(s, "Number of locations (1-6)  2"));
    // Headings on row 6 (two below the data box's top), rows two apart from row 8.
    EXPECT_EQ(s[5],
              lineWith({{2, "FACTORS"}, {22, "  Weight"}, {30, "  city 1"}, {38, "  city 2"}}));
    // Names are set flush right in 20 columns, so the 8 letters of "factor 1" follow 12 blanks.
    // They fill columns 2 to 21, and the 8-wide weight starts at 22.
    EXPECT_EQ(
        s[7],
        lineWith(
            {{2, "            factor 1"}, {22, "    0.00"}, {30, "    0.00"}, {38, "    0.00"}}));
    EXPECT_TRUE(has(s, "            factor 3"));
    EXPECT_EQ(s.back(), "Enter the name for this factor");
    EXPECT_EQ(shots[1].back(), "Enter the weight for this factor");
    EXPECT_EQ(shots[2].back(), "Enter the score for this location on this factor");
    EXPECT_EQ(shots[3].back(), "Enter the name for this location");
}

TEST(LocationDataScreen, SitingPromptsAndTheMinusOnlyInCoordinates) {
    // A "-" typed into the weight is refused; in the x coordinate it is taken.
    const Screens shots =
        runLocation(siting('t', 2) + "{Right}{Snap}-5{Right}{Snap}-5{Down}{Snap}");
    // The typed text is "-5" in both cells, so only the kind of column can explain 5.00 against
    // -5.00. The Down ends the edit of the x cell before the third picture, which therefore shows
    // the stored number in its final format.
    ASSERT_GE(shots.size(), 3u);
    EXPECT_EQ(shots[0].back(), "Enter the number or weight of shipments");
    EXPECT_EQ(shots[1].back(),
              "Enter the coordinate (x or y) of the location - use minus for west or south");
    EXPECT_EQ(
        rowWith(shots[2], "site 1"),
        lineWith(
            {{2, "              site 1"}, {22, "    5.00"}, {34, "   -5.00"}, {46, "    0.00"}}));
}

TEST(WeightingAnswers, ScoresBestLocationAndTie) {
    // weights 1 and 2; city 1: 3, 4 -> 11; city 2: 5, 3 -> 11; city 3: 1, 2 -> 5
    const std::string keys = weighting(2, 3) + "{Right}1{Right}3{Right}5{Right}1{Down}{Left}{Left}{"
                                               "Left}2{Right}4{Right}3{Right}2{F10}{Snap}";
    // The script fills factor 1 from left to right. Down then keeps the column, so the cursor
    // lands under city 3 and three Lefts are needed to reach the weight of factor 2. F10 asks for
    // the answers.
    const Screens shots = runLocation(keys);
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    EXPECT_EQ(
        rowWith(s, "Weighted score"),
        lineWith({{2, "Weighted score"}, {30, "   11.00"}, {38, "   11.00"}, {46, "    5.00"}}));
    // City 1 and city 2 both score 11. The first of the equal scores is the one named, and the
    // number of locations sharing it goes to the line of its own below.
    EXPECT_EQ(rowWith(s, "The location with"),
              framed("The location with the best (highest) score is city 1"));
    // Row screenLines - 3.
    EXPECT_EQ(s[21], framed("There is a tie -  2  locations have the same score"));
    EXPECT_NE(s[23].find("F9=Print"), std::string::npos);
}

TEST(WeightingAnswers, NoTieLineForASingleBest) {
    // With one factor of weight 1 the scores are the typed numbers, 3 and 4. The best one stands
    // in the last column, so naming the first location regardless of score would fail here.
    const Screens shots = runLocation(weighting(1, 2) + "{Right}1{Right}3{Right}4{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_EQ(rowWith(shots[0], "The location with"),
              framed("The location with the best (highest) score is city 2"));
    EXPECT_FALSE(has(shots[0], "There is a tie"));
}

TEST(OneDimensionalAnswers, EvenTotalMedianMeanAndWarning) {
    // weights 1 at 5, 1, 3, 7: total 4, half 2, median at site 3 (3), mean 4
    const std::string keys = siting('o', 4) +
                             sitingRows({{"1", "5"}, {"1", "1"}, {"1", "3"}, {"1", "7"}}) +
                             "{F10}{Snap}";
    // The sites are typed out of order to show that the median goes by coordinate, not by row.
    // Ordered by coordinate, the weights add up to 1 at 1 (site 2) and 2 at 3 (site 3), which
    // reaches the half of 2. The mean is 16 / 4 = 4.
    const Screens shots = runLocation(keys);
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    // Only the weights are summed on this screen; the total row has nothing under the coordinates.
    EXPECT_EQ(rowWith(s, "TOTAL"), lineWith({{2, "TOTAL"}, {22, "    4.00"}}));
    EXPECT_EQ(rowWith(s, "The median trip"),
              framed("The median trip is trip/weight  2  and occurs at site 3"));
    EXPECT_EQ(rowWith(s, "The mean location"),
              framed("The mean location (minimize the sum of the distances squared) is  4"));
    // Index 21 is row 22, three above the last of 25 lines. The tie note of the weighting model
    // uses the same line.
    EXPECT_EQ(s[21], framed("The total # of trips is even. There may be other median locations."));
}

// An odd whole total has its half rounded up, 3 giving 2, while a total with a fraction is halved
// as it is, 3.5 giving 1.75. Neither counts as even, so the warning must stay away.
TEST(OneDimensionalAnswers, OddTotalAndHalfWeightsShowNoWarning) {
    struct Case {
        std::vector<std::vector<std::string>> rows;
        const char* median;
    };
    const Case cases[] = {
        // total 3 odd: half 2, the site at 10
        {{{"1", "0"}, {"2", "10"}}, "The median trip is trip/weight  2  and occurs at site 2"},
        // total 3.5: half 1.75
        {{{"1.5", "4"}, {"1", "2"}, {"1", "9"}},
         "The median trip is trip/weight  1.75  and occurs at site 1"},
    };
    for (const Case& c : cases) {
        // The size typed comes from the case itself, so the grid has exactly as many rows as the
        // script fills. In the second case the coordinates 2 and 4 carry 1 and 1.5, together 2.5,
        // and the median falls on site 1.
        const Screens shots = runLocation(siting('o', static_cast<int>(c.rows.size())) +
                                          sitingRows(c.rows) + "{F10}{Snap}");
        ASSERT_GE(shots.size(), 1u);
        EXPECT_EQ(rowWith(shots[0], "The median trip"), framed(c.median));
        EXPECT_FALSE(has(shots[0], "The total # of trips is even")) << c.median;
    }
}

TEST(SitingAnswers, AllWeightsZeroGiveTheBoxAndNoAnswer) {
    for (char model : {'o', 't'}) {
        // The coordinates differ from zero, so the weights alone cause the error. The first
        // picture catches the box, and the one after Esc shows where the user lands.
        const Screens shots = runLocation(siting(model, 2) + sitingRows({{"0", "3"}, {"0", "4"}}) +
                                          "{F10}{Snap}{Esc}{Snap}");
        ASSERT_GE(shots.size(), 2u);
        EXPECT_TRUE(has(shots[0], "ERROR CODE")) << model;
        EXPECT_TRUE(has(shots[0], "Sum of weights is 0")) << model;
        EXPECT_TRUE(has(shots[0], "For 'unweighted' use 1 for each weight")) << model;
        // Neither the total row nor the median may appear behind the box: the check on the sum
        // comes before the answers are drawn.
        EXPECT_FALSE(has(shots[0], "The median trip")) << model;
        EXPECT_FALSE(has(shots[0], "TOTAL")) << model;
        // Esc closes the box back to the data screen, where the weights can be corrected, and not
        // to the menu.
        EXPECT_TRUE(has(shots[1], "Data Screen")) << model;
    }
}

// The three sites (0, 0), (3, 4), (6, 8) with weights 1.
const std::string kThreeSites =
    siting('t', 3) + sitingRows({{"1", "0", "0"}, {"1", "3", "4"}, {"1", "6", "8"}});

TEST(TwoDimensionalAnswers, CentresMedianAndWeightedCoordinates) {
    // With all weights 1, each weighted coordinate equals the plain one and both centres fall on
    // (3, 4). A difference between the two halves of the table would therefore be an error of
    // layout or of column.
    const Screens shots = runLocation(kThreeSites + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    // The group heading stands on row 5, alone above the ordinary headings on row 6. It is the
    // line that changes when F1 switches the last two columns to distances.
    EXPECT_EQ(s[4], lineWith({{58, "Weighted Coordinates"}}));
    EXPECT_EQ(s[5], lineWith({{2, "SITES"},
                              {17, "Weight/trips"},
                              {35, "x coord"},
                              {47, "y coord"},
                              {58, "X-coord"},
                              {70, "Y-coord"}}));
    EXPECT_EQ(rowWith(s, "site 2"), lineWith({{2, "              site 2"},
                                              {22, "    1.00"},
                                              {34, "    3.00"},
                                              {46, "    4.00"},
                                              {58, "    3.00"},
                                              {70, "    4.00"}}));
    // The sums are 0 + 3 + 6 = 9 and 0 + 4 + 8 = 12.
    EXPECT_EQ(rowWith(s, "TOTAL"), lineWith({{2, "TOTAL"},
                                             {22, "    3.00"},
                                             {34, "    9.00"},
                                             {46, "   12.00"},
                                             {58, "    9.00"},
                                             {70, "   12.00"}}));
    // The weight column stays blank in this row. The averages are 9 / 3 = 3 and 12 / 3 = 4.
    EXPECT_EQ(rowWith(s, "AVERAGE"), lineWith({{2, "AVERAGE"},
                                               {34, "    3.00"},
                                               {46, "    4.00"},
                                               {58, "    3.00"},
                                               {70, "    4.00"}}));
    EXPECT_EQ(rowWith(s, "The unweighted"), framed("The unweighted mean is x =  3  y =  4"));
    // Three blanks after "The" line this row up with "The unweighted" above it. They also let the
    // search text tell the two rows apart.
    EXPECT_EQ(rowWith(s, "The   weighted"), framed("The   weighted mean is x =  3  y =  4"));
    // The total 3 is odd, so the half is 2. The weights reach 1 at the first site and 2 at the
    // second, on both axes, which gives (3, 4).
    EXPECT_EQ(rowWith(s, "The median trip"),
              framed("The median trip is trip/weight  2  and occurs at x =  3  y =  4"));
    // The label names the table that F1 will bring next, not the one on the screen.
    EXPECT_EQ(s[23].substr(0, 26), "F1=Table of distances(air)");
}

TEST(TwoDimensionalAnswers, AMedianLineOfSevenDigitNumbersStaysInsideTheFrame) {
    // Weights 9999999 at (9999999, 9999999) and 9999998 at (-999999, -999999): total
    // 19999997, odd, half 9999999; the -999999 site reaches only 9999998, so the median is
    // 9999999 in x and y (brute force: 9999998 x 10999998 below 9999999 x 10999998).
    const Screens shots = runLocation(
        siting('t', 2) +
        sitingRows({{"9999999", "9999999", "9999999"}, {"9999998", "-999999", "-999999"}}) +
        "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    // Small numbers are set off by two blanks, as in "weight  2  and". With these numbers that
    // would make a text of 81 characters; single blanks bring it to 76.
    const std::string line = rowWith(shots[0], "The median trip");
    EXPECT_EQ(line, framed("The median trip is trip/weight 9999999 and occurs at x = 9999999 y = "
                           "9999999"));
}

TEST(TwoDimensionalAnswers, F1AlternatesAirAndCityBlockTables) {
    // The third table is asked for with the letter t instead of F1. It must do the same as the key
    // and return from the city block table to the air table.
    const Screens shots = runLocation(kThreeSites + "{F10}{F1}{Snap}{F1}{Snap}t{Snap}");
    ASSERT_GE(shots.size(), 3u);
    const struct {
        const char* heading;
        int column;
        const char* first;
        const char* second;
        const char* key;
    } tables[] = {
        {"   AIR DISTANCE     ", 58, "   15.00", "   10.00", "F1=Table of distances(city)"},
        {"CITY BLOCK DISTANCE", 58, "   21.00", "   14.00", "F1=Table of distances(air) "},
        {"   AIR DISTANCE     ", 58, "   15.00", "   10.00", "F1=Table of distances(city)"}};
    // Site 1 is 5 and 10 from the others by air, together 15, and 7 + 14 = 21 by city block. Site
    // 2 lies in the middle with 5 + 5 = 10 and 7 + 7 = 14.
    for (int i = 0; i < 3; ++i) {
        const Screen& s = shots[static_cast<std::size_t>(i)];
        const auto& t = tables[i];
        EXPECT_EQ(s[4], lineWith({{t.column, t.heading}})) << i;
        EXPECT_EQ(s[5], lineWith({{2, "SITES"},
                                  {17, "Weight/trips"},
                                  {35, "x coord"},
                                  {47, "y coord"},
                                  {58, "Distance"},
                                  {70, "Weighted"}}))
            << i;
        // Both distance columns hold the same number because the weights are 1; the tests of the
        // solver cover weights that differ.
        EXPECT_EQ(rowWith(s, "site 1"), lineWith({{2, "              site 1"},
                                                  {22, "    1.00"},
                                                  {34, "    0.00"},
                                                  {46, "    0.00"},
                                                  {58, t.first},
                                                  {70, t.first}}))
            << i;
        EXPECT_EQ(rowWith(s, "site 2").substr(0, 0), "");
        EXPECT_NE(rowWith(s, "site 2").find(t.second), std::string::npos) << i;
        // The sums of the distance columns are not shown; the centres stay.
        EXPECT_EQ(rowWith(s, "TOTAL"),
                  lineWith({{2, "TOTAL"}, {22, "    3.00"}, {34, "    9.00"}, {46, "   12.00"}}))
            << i;
        EXPECT_TRUE(has(s, "The   weighted mean is x =  3  y =  4")) << i;
        // The two legend lines below replace the median's part of the answers while a table is
        // shown.
        EXPECT_FALSE(has(s, "The median trip")) << i;
        EXPECT_EQ(s[20], framed("Distances are from row site to all other sites")) << i;
        EXPECT_EQ(s[21], framed("First column is distance, second is weighted by trips")) << i;
        // "(air) " is one letter shorter than "(city)" and is padded with a blank to 27
        // characters, so the end of the longer label does not stay on the line after a switch.
        EXPECT_EQ(s[23].substr(0, 27), t.key) << i;
    }
}

TEST(TwoDimensionalAnswers, EditionOneHasNoTablesAndSpeaksOfTheCenterOfGravity) {
    const std::string keys = siting('c', 3) +
                             sitingRows({{"1", "0", "0"}, {"1", "3", "4"}, {"1", "6", "8"}}) +
                             "{F10}{Snap}{F1}{Snap}";
    // The sites are those of kThreeSites, but typed through the menu letter of edition 1. The
    // numbers must come out the same; the wording, the median and the tables are what the edition
    // changes.
    const Screens shots = runLocation(keys, xr::action::New, 1);
    ASSERT_GE(shots.size(), 2u);
    const Screen& s = shots[0];
    EXPECT_EQ(rowWith(s, "The unweighted"),
              framed("The unweighted center of gravity is x =  3  y =  4"));
    EXPECT_EQ(rowWith(s, "The   weighted"),
              framed("The   weighted center of gravity is x =  3  y =  4"));
    EXPECT_FALSE(has(s, "The median trip"));
    EXPECT_FALSE(has(s, "Table of distances"));
    // The place where edition 2 offers the tables is blank here, so the user is not shown a key
    // that does nothing.
    EXPECT_EQ(s[23].substr(0, 64), std::string(64, ' '));
    // F1 is no key here: the footer beeps and stays.
    EXPECT_FALSE(has(shots[1], "AIR DISTANCE"));
}

TEST(TwoDimensionalAnswers, EvenTotalWarningUntilTheFirstTable) {
    // Weights 1, 1, 2: total 4 even. The rows stand one line apart so that the warning
    // covers no answer.
    const std::string keys = siting('t', 3) +
                             sitingRows({{"1", "0", "0"}, {"1", "3", "4"}, {"2", "6", "8"}}) +
                             "{F10}{Snap}{F1}{Snap}";
    // The weights reach 1 at the first site and 2 at the second, which meets the half of 2
    // exactly. The median is therefore (3, 4), although half of all the weight lies at (6, 8).
    const Screens shots = runLocation(keys);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_EQ(shots[0][21],
              framed("The total # of trips is even. There may be other median locations."));
    EXPECT_TRUE(has(shots[0], "The median trip is trip/weight  2  and occurs at x =  3  y =  4"));
    // The table's legend takes over row 22, the line the warning stood on.
    EXPECT_FALSE(has(shots[1], "The total # of trips is even"));
}

TEST(TwoDimensionalAnswers, LongerThanTheScreenScrolls) {
    // Six sites: 11 answer rows, more than the 10 the window holds.
    const std::string keys =
        siting('t', 6) + "{Right}{Right}-5{F10}{Snap}{PgDn}{PgDn}{Snap}{F1}{Snap}{Esc}{Snap}";
    // Only the x of site 1 is typed. The weights of a new siting problem start at 1, which is why
    // the six untouched weights give a total of 6 and a half of 3.
    const Screens shots = runLocation(keys);
    ASSERT_GE(shots.size(), 4u);
    EXPECT_EQ(shots[0].back(),
              "Use direction keys to scroll through the answers; F9 or P to print; Esc to end");
    // The key line is the last but one of the 25 lines; the last holds the prompt.
    const std::string& keyLine = shots[0][23];
    EXPECT_EQ(keyLine.substr(0, 26), "F1=Table of distances(air)");
    EXPECT_EQ(keyLine.substr(39, 8), "F9=Print");
    EXPECT_NE(rowWith(shots[0], "site 1").find("   -5.00"), std::string::npos);
    // The eleven rows are six sites, the total, the average, two centres and the median. The
    // median comes last and is the row that does not fit at first.
    EXPECT_FALSE(has(shots[0], "The median trip"));
    // By x, site 1 at -5 brings the weight to 1, and the sites at 0 carry it to the half of 3, so
    // the one outlying site does not move the median.
    EXPECT_TRUE(has(shots[1], "The median trip is trip/weight  3  and occurs at x =  0  y =  0"));
    // F1 is pressed with the window scrolled down. Site 1 is visible again afterwards, so a new
    // table starts from its top.
    EXPECT_TRUE(has(shots[2], "   AIR DISTANCE     "));
    // site 1 at -5: five sites at 0, each 5 away
    EXPECT_NE(rowWith(shots[2], "site 1").find("   25.00       25.00"), std::string::npos);
    EXPECT_TRUE(has(shots[3], "Data Screen"));
}

TEST(LocationRowsAndColumns, RowsAndLocationColumnsAreInsertedAndDeleted) {
    // Insert a row after factor 1, then a location after city 1 (from the weight column it
    // would go before city 1, which is allowed too).
    const Screens shots =
        runLocation(weighting(2, 1) + "{Esc}{Ins}{Snap}{Right}{Right}{Esc}{Ins}c{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Number of factors (1-99) 3"));
    // The new row carries its own number, 2, and not the name of a neighbour. The count in the
    // heading has to follow the insertion as well.
    EXPECT_TRUE(has(shots[0], "NURO 2"));
    EXPECT_TRUE(has(shots[1], "Number of locations (1-6)  2"));
    // Counting the weights as column 1, city 1 is column 2 and the new one is column 3, from which
    // it takes its name.
    EXPECT_EQ(rowWith(shots[1], "FACTORS"),
              lineWith({{2, "FACTORS"}, {22, "  Weight"}, {30, "  city 1"}, {38, "   col 3"}}));
}

TEST(LocationRowsAndColumns, TheWeightColumnAndTheLastLocationStay) {
    // Del on the weight column: refused (beep), nothing moves; Del of the only location:
    // the lower limit.
    const Screens shots =
        runLocation(weighting(1, 1) + "{Right}5{Esc}{Del}c{Snap}{Right}{Esc}{Del}c{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_EQ(rowWith(shots[0], "FACTORS"),
              lineWith({{2, "FACTORS"}, {22, "  Weight"}, {30, "  city 1"}}));
    EXPECT_NE(rowWith(shots[0], "factor 1").find("    5.00"), std::string::npos);
    // Unlike the beep on the weight column, this refusal has a message, since a location could be
    // deleted if there were a second one.
    EXPECT_TRUE(
        has(shots[1], "You are at the lower limit for the number of columns for this module"));
}

TEST(LocationRowsAndColumns, SixLocationsAreReachedByInsertion) {
    // The first insertion goes from 5 to 6 and must succeed, the second would make 7 and must not.
    // The pair fixes the limit at exactly 6, the same as in the prompt for the size.
    const Screens shots =
        runLocation(weighting(1, 5) + "{Right}{Esc}{Ins}c{Snap}{Esc}{Ins}c{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Number of locations (1-6)  6"));
    EXPECT_TRUE(has(shots[1], "You are at the limit for the number of columns for this module"));
}

TEST(LocationHelp, PagesByVariantAndEdition) {
    // The general page comes from starting the module with the help action, before any model is
    // chosen. The other two come from F1 inside the data grid, where the page follows the model.
    // On the answers of the two-dimensional model the same key switches tables instead.
    const Screens general = runLocation("{Snap}", xr::action::Help, 1);
    ASSERT_GE(general.size(), 1u);
    EXPECT_TRUE(has(general[0], "This is the LOCATION module. It contains two different models."));
    const Screens plane = runLocation(siting('t', 2) + "{F1}{Snap}", xr::action::New, 3);
    ASSERT_GE(plane.size(), 1u);
    EXPECT_TRUE(has(plane[0], "This is the 2 DIMENSIONAL LOCATION METHOD."));
    EXPECT_TRUE(has(plane[0], "e,g. -2 = 2S while 2=2N"));
    const Screens factors = runLocation(weighting(1, 1) + "{F1}{Snap}");
    ASSERT_GE(factors.size(), 1u);
    EXPECT_TRUE(has(factors[0], "This is the WEIGHTING METHOD."));
}

TEST(TwoDimensionalAnswers, FortyThreeLinesHoldSixSitesWithoutScrolling) {
    // The last argument sets 43 screen lines. No cell is typed, so the weights stay at 1 each:
    // total 6, even, half 3.
    const Screens shots = runLocation(siting('t', 6) + "{F10}{Snap}", xr::action::New, 2, 43);
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    // The fixed rows are counted from the bottom of the screen, so they move with its height: the
    // warning goes from row 22 to row 40 and the key line from row 24 to row 42.
    ASSERT_EQ(s.size(), 43u);
    // Rows two apart from row 8: site 6 on row 18, the median line (window row 11) on row 28.
    EXPECT_NE(s[17].find("site 6"), std::string::npos) << s[17];
    // Answer row n stands on screen row 6 + 2n while the rows are two apart: 6 + 12 = 18 for site
    // 6 and 6 + 22 = 28 for the median.
    EXPECT_NE(s[27].find("The median trip is trip/weight  3"), std::string::npos) << s[27];
    EXPECT_EQ(s[39], framed("The total # of trips is even. There may be other median locations."));
    EXPECT_EQ(s[41].substr(0, 26), "F1=Table of distances(air)");
    EXPECT_NE(s[41].find("F9=Print"), std::string::npos);
}

} // namespace
