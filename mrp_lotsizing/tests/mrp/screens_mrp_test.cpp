// The materials-planning screens through the headless console, as a user's sessions: the
// defaults of a new problem, typing the help page's example, the record screens item by
// item, the boxes of the checks, sideways scrolling, column deletion, the listing of all
// items to the print file, the input listing and the help page.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "mrp_test_support.h"
#include "xrframe/runtime_binding.h"

namespace mrp {
namespace {

using testing::runMaterialsPlanning;
using testing::Screens;
using xr::testing::has;

// Title, n lines, P periods.
std::string size(int lines, int periods) {
    return "{Enter}" + std::to_string(lines) + "{Enter}" + std::to_string(periods) + "{Enter}";
}

// One line typed from the name on: level, lead time, number per, stock, lot size and the
// period entries; Enter at the last period moves to the next line's level, so the next
// line starts with Left.
std::string line(const std::string& name, int level, int lead, int per, int stock, int lot,
                 const std::vector<int>& entries, bool first = false) {
    std::string keys = (first ? "" : "{Left}") + name + "{Enter}" + std::to_string(level) +
                       "{Enter}" + std::to_string(lead) + "{Enter}" +
                       (first ? "" : std::to_string(per)) + "{Enter}" + std::to_string(stock) +
                       "{Enter}" + std::to_string(lot) + "{Enter}";
    for (int e : entries) keys += std::to_string(e) + "{Enter}";
    return keys;
}

// The help page's example over three periods.
std::string helpExample() {
    return size(7, 3) + line("A", 0, 1, 1, 0, 0, {0, 0, 100}, true) +
           line("B", 1, 1, 2, 0, 0, {0, 0, 0}) + line("D", 2, 1, 3, 0, 0, {0, 0, 0}) +
           line("E", 2, 1, 2, 0, 0, {0, 0, 0}) + line("C", 1, 1, 3, 0, 0, {0, 0, 0}) +
           line("D", 2, 1, 1, 0, 0, {0, 0, 0}) + line("F", 2, 1, 2, 0, 0, {0, 0, 0});
}

TEST(MrpScreens, NewProblemDefaultsAndHeadings) {
    const Screens shots = runMaterialsPlanning(size(3, 4) + "{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(has(s, "           Lead    Onhand Lot"));
    EXPECT_TRUE(has(s, "Item Level time #per inv  size  pd1  pd2  pd3  pd4"));
    EXPECT_TRUE(has(s, "Endi     0    1    1    0    0    0    0    0    0"));
    EXPECT_TRUE(has(s, "?nam     1    1    1    0    0    0    0    0    0"));
    EXPECT_TRUE(has(s, "Enter the label/name/id number for this component"));
}

TEST(MrpScreens, HelpExampleRecordsItemByItem) {
    // A, then T for B, D, E, C, F (the second D line is not a record of its own).
    const Screens shots = runMaterialsPlanning(
        helpExample() + "{F10}{Snap}T{Snap}T{Snap}T{Snap}T{Snap}T{Snap}T{Snap}");
    ASSERT_GE(shots.size(), 7u);
    EXPECT_TRUE(has(shots[0], "Item A"));
    EXPECT_TRUE(has(shots[0], "Week 1 Week 2 Week 3"));
    EXPECT_TRUE(has(shots[0], "TOT.REQ.      0      0    100"));
    EXPECT_TRUE(has(shots[0], "ORD REL.      0    100      0"));
    EXPECT_FALSE(has(shots[0], "released prior to period 1"));
    EXPECT_TRUE(has(shots[1], "Item B"));
    EXPECT_TRUE(has(shots[1], "TOT.REQ.      0    200      0"));
    EXPECT_TRUE(has(shots[1], "ORD REL.    200      0      0"));
    // D: 600 for B and 300 for C in week 1, to be released a week before it.
    EXPECT_TRUE(has(shots[2], "Item D"));
    EXPECT_TRUE(has(shots[2], "TOT.REQ.    900      0      0"));
    EXPECT_TRUE(has(shots[2], "NET REQ     900      0      0"));
    EXPECT_TRUE(has(shots[2], "ORD REL.      0      0      0"));
    EXPECT_TRUE(has(shots[2], "This item has orders which must be released prior to period 1"));
    EXPECT_TRUE(has(shots[3], "Item E"));
    EXPECT_TRUE(has(shots[3], "TOT.REQ.    400      0      0"));
    EXPECT_TRUE(has(shots[4], "Item C"));
    EXPECT_TRUE(has(shots[4], "TOT.REQ.      0    300      0"));
    EXPECT_TRUE(has(shots[5], "Item F"));
    EXPECT_TRUE(has(shots[5], "TOT.REQ.    600      0      0"));
    // After the last item, line 1 again.
    EXPECT_TRUE(has(shots[6], "Item A"));
}

TEST(MrpScreens, RecordOnA43LineScreen) {
    const Screens shots =
        runMaterialsPlanning(helpExample() + "{F10}TT{Snap}", xr::action::New, 43);
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    ASSERT_EQ(s.size(), 43u);
    EXPECT_TRUE(has(s, "Item D"));
    // The block stands lower by half the extra rows; the note is on the third row from the
    // bottom.
    EXPECT_NE(s[14].find("Week 1 Week 2 Week 3"), std::string::npos) << s[14];
    EXPECT_EQ(s[40].find("This item has orders which must be released prior to period 1"), 0u)
        << s[40];
}

TEST(MrpScreens, TwoBlocksPastNinePeriods) {
    const Screens shots =
        runMaterialsPlanning(size(1, 12) + "X{Enter}{Enter}{Enter}{Enter}0{Enter}"
                                           "0{Enter}0{Enter}0{Enter}0{Enter}0{Enter}0{Enter}0{"
                                           "Enter}0{Enter}0{Enter}0{Enter}0{Enter}0{Enter}7{"
                                           "Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(has(s, "Week 1 Week 2 Week 3 Week 4 Week 5 Week 6 Week 7 Week 8 Week 9"));
    EXPECT_TRUE(has(s, " Week10 Week11 Week12"));
    EXPECT_TRUE(has(s, "TOT.REQ.      0      0      7"));
    EXPECT_TRUE(has(s, "ORD REL.      0      0      0      0      0      0      0      0      0"));
    EXPECT_TRUE(has(s, "ORD REL.      0      7      0"));
}

TEST(MrpScreens, ChecksShowTheirBoxes) {
    struct Case {
        const char* what;
        std::string keys;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"first line below level 0", size(1, 1) + "A{Enter}1{Enter}",
         "Problem with bill of materials at item A", "It is more than one level below its parent"},
        {"lead time of zero",
         size(2, 1) + line("A", 0, 1, 1, 0, 0, {5}, true) + line("B", 1, 0, 1, 0, 0, {0}),
         "There is a problem with the bill of materials at item B", "It has a lead time of zero"},
        {"usage factor of zero",
         size(2, 1) + line("A", 0, 1, 1, 0, 0, {5}, true) + line("B", 1, 1, 0, 0, 0, {0}),
         "Problem with bill of materials at item B", "It has a usage factor of zero"},
        {"different lead times",
         size(3, 1) + line("A", 0, 1, 1, 0, 0, {5}, true) + line("B", 1, 1, 1, 0, 0, {0}) +
             line("B", 1, 2, 1, 0, 0, {0}),
         "Problem with bill of materials at item B",
         "Same item appears twice with DIFFERENT lead times"},
        {"an item among its own components",
         size(2, 1) + line("A", 0, 1, 1, 0, 0, {5}, true) + line("A", 1, 1, 1, 0, 0, {0}),
         "Problem with bill of materials at item A", "It is one of its own components"},
    };
    for (const Case& c : cases) {
        const Screens shots = runMaterialsPlanning(c.keys + "{F10}{Snap}");
        ASSERT_GE(shots.size(), 1u) << c.what;
        EXPECT_TRUE(has(shots[0], c.first)) << c.what;
        EXPECT_TRUE(has(shots[0], c.second)) << c.what;
    }
}

TEST(MrpScreens, AfterACheckTheCursorIsOnTheOffendingCell) {
    // Lead time 0 on line 2: after the box, 3 typed goes into that cell and Run plans.
    const std::string keys = size(2, 2) + line("A", 0, 1, 1, 0, 0, {0, 4}, true) +
                             line("B", 1, 0, 1, 0, 0, {0, 0}) + "{F10}{Enter}3{Enter}{F10}T{Snap}";
    const Screens shots = runMaterialsPlanning(keys);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Item B"));
    // B with lead time 3: needed in week 1, released before period 1.
    EXPECT_TRUE(has(shots[0], "TOT.REQ.      4      0"));
    EXPECT_TRUE(has(shots[0], "This item has orders which must be released prior to period 1"));
}

TEST(MrpScreens, EighteenPeriodsScrollSideways) {
    const Screens shots = runMaterialsPlanning(size(2, 18) + "{Snap}{End}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(
        has(shots[0], "Item Level time #per inv  size  pd1  pd2  pd3  pd4  pd5  pd6  pd7  pd8"));
    EXPECT_TRUE(has(shots[1],
                    "Item   pd5  pd6  pd7  pd8  pd9 pd10 pd11 pd12 pd13 pd14 pd15 pd16 pd17 pd18"));
}

TEST(MrpScreens, ColumnDeletionOnlyForPeriodsAndNeverTheLast) {
    // Del on the lot-size column does nothing; on pd1 of a two-period problem it leaves one
    // period (the cursor moves left onto the lot sizes); Del on the last period is refused
    // at the lower limit.
    const std::string toLotSize = size(1, 2) + "{Right}{Right}{Right}{Right}{Right}";
    const Screens lot = runMaterialsPlanning(toLotSize + "{Esc}{Del}c{Snap}");
    ASSERT_GE(lot.size(), 1u);
    EXPECT_TRUE(has(lot.back(), "Item Level time #per inv  size  pd1  pd2"));
    const Screens period =
        runMaterialsPlanning(toLotSize + "{Right}{Esc}{Del}c{Snap}{Right}{Esc}{Del}c{Snap}");
    ASSERT_GE(period.size(), 2u);
    EXPECT_TRUE(has(period[0], "Item Level time #per inv  size  pd1"));
    EXPECT_FALSE(has(period[0], "pd2"));
    EXPECT_TRUE(
        has(period[1], "You are at the lower limit for the number of columns for this module"));
}

TEST(MrpScreens, AllItemsGoToThePrintFile) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("xrvud7-all-items-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(file);
    const Screens shots =
        runMaterialsPlanning(helpExample() + "{F10}A{Snap}", xr::action::New, 25,
                             [&] { xr::frame::S().printFileName = file.string(); });
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Item A"));
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string printed = text.str();
    for (const char* item :
         {"Item A\r\n", "Item B\r\n", "Item D\r\n", "Item E\r\n", "Item C\r\n", "Item F\r\n"})
        EXPECT_NE(printed.find(item), std::string::npos) << item;
    EXPECT_NE(printed.find("TOT.REQ.    900      0      0\r\n"), std::string::npos) << printed;
    // D is printed once, though it stands on two lines.
    EXPECT_EQ(printed.find("Item D\r\n"), printed.rfind("Item D\r\n"));
    std::filesystem::remove(file);
}

TEST(MrpScreens, APrintErrorOffersTheStepAgainAndEscAbandonsTheListing) {
    const Screens shots = runMaterialsPlanning(
        helpExample() + "{F10}A{Snap}{Enter}{Snap}{Esc}{Snap}", xr::action::New, 25,
        [] { xr::frame::S().printFileName = "/nonexistent-folder/records.txt"; });
    ASSERT_GE(shots.size(), 3u);
    EXPECT_TRUE(has(shots[0], "Problem printing"));
    EXPECT_TRUE(has(shots[0], "check printer, disk drives)"));
    // Any other key tries again (and fails again); Esc gives up: the record screen returns.
    EXPECT_TRUE(has(shots[1], "Problem printing"));
    EXPECT_FALSE(has(shots[2], "Problem printing"));
    EXPECT_TRUE(has(shots[2], "Item A"));
    EXPECT_TRUE(has(shots[2], "F1=Toggle item to display         F8=All items print"));
}

TEST(MrpScreens, InputListingToThePrintFile) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("xrvud7-listing-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(file);
    runMaterialsPlanning(helpExample() + "{F9}{Snap}", xr::action::New, 25,
                         [&] { xr::frame::S().printFileName = file.string(); });
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string printed = text.str();
    EXPECT_NE(printed.find("Indented Bill of Materials"), std::string::npos) << printed;
    // The listing alone: no copy of the screen before it.
    EXPECT_EQ(printed.find("Data Screen"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Item                         Number per   On hand      Lot Size"),
              std::string::npos);
    EXPECT_NE(printed.find("   D               "), std::string::npos) << printed;
    EXPECT_NE(printed.find("Demands for level 0 items"), std::string::npos);
    EXPECT_NE(printed.find("Item Id = A"), std::string::npos);
    EXPECT_NE(printed.find("Period    Demand"), std::string::npos);
    EXPECT_NE(printed.find("Scheduled receipts for all items which are not end (level 0) items"),
              std::string::npos);
    std::filesystem::remove(file);
}

TEST(MrpScreens, HelpPageShowsTheTreeAndTheDataScreenForm) {
    const Screens shots = runMaterialsPlanning("{Snap}", xr::action::Help);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "demand of 100 in week 3."));
    EXPECT_TRUE(
        has(shots[0], "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\xb4")); // ┌───┴
    EXPECT_TRUE(has(shots[0], "Item Level time #per  inv size  pd1  pd2  pd3"));
    EXPECT_TRUE(
        has(shots[0], "LOT: Lot sizes can be specified. A 0 or 1 means lot for lot ordering"));
    EXPECT_TRUE(has(shots[0], "ONHAND: An initial inventory can be specified."));
}

} // namespace
} // namespace mrp
