// The lot-sizing screens through the headless console, as a user's sessions: the method box
// at once, typing a problem, Run's answers with the footer or the scrolled view, the boxes
// of the checks, the notes, and the help page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "lot_sizing_test_support.h"
#include "xrframe/runtime_binding.h"

namespace lot_sizing {
namespace {

using testing::runLotSizing;
using testing::Screens;
using xr::testing::has;
using xr::testing::rowWith;

// Title, n periods, then the method box (opened at once) with the method picked by moving
// down `method - 1` times; then holding and setup cost, initial inventory, and the demands
// from period 1 on (the heading row between them is passed with Down).
std::string problem(int periods, int method, const std::string& holding, const std::string& setup,
                    const std::string& stock, const std::vector<std::string>& demands) {
    // The first Enter passes the title unchanged. For four periods and method 1 the keys begin
    // {Enter}4{Enter}{Enter}, the last one accepting the method the box opens on. Holding cost
    // comes before setup cost here, the reverse of makeProblem in the solver tests, so swapped
    // arguments would still compile there and here but describe another problem.
    std::string keys = "{Enter}" + std::to_string(periods) + "{Enter}";
    for (int k = 1; k < method; ++k) keys += "{Down}";
    keys += "{Enter}" + holding + "{Enter}" + setup + "{Enter}" + stock + "{Enter}{Down}";
    // Fewer demands than periods are allowed: the rows not typed keep their 0, which the 20 and 27
    // period tests rely on.
    for (const std::string& d : demands) keys += d + "{Enter}";
    return keys;
}

// The script stops before a method is picked, so the snapshot shows the box still open over the
// fresh table with its zeros.
TEST(LotSizingScreens, NewProblemOpensTheMethodBoxAtOnce) {
    const Screens shots = runLotSizing("{Enter}3{Enter}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Toggle Menu"));
    EXPECT_TRUE(has(shots[0], "Part Period Balancing"));
    // The whole row is compared, borders included: E2 95 91 is the UTF-8 form of the double
    // vertical line, and 24 characters of text plus 54 blanks between two of them fill 80 columns.
    EXPECT_EQ(rowWith(shots[0], "METHOD->"),
              "\xe2\x95\x91METHOD-> Wagner - Whitin" + std::string(54, ' ') + "\xe2\x95\x91");
    EXPECT_TRUE(has(shots[0], "Initial inventory           0"));
    EXPECT_TRUE(has(shots[0], "Period 3       0"));
}

TEST(LotSizingScreens, WagnerWhitinAnswersOfTheFourPeriodExample) {
    const Screens shots =
        runLotSizing(problem(4, 1, "1", "100", "0", {"50", "60", "70", "180"}) + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots.back();
    EXPECT_TRUE(has(s, "PERIOD   DEMAND      PRODUCE     Inventory   Holding $   Setup $"));
    EXPECT_TRUE(has(s, "Period 1      50         110          60         60.00      100.00"));
    // The trailing blanks matter: a period without an order shows an empty setup column, not 0.00.
    EXPECT_TRUE(has(s, "Period 2      60           0           0          0.00             "));
    EXPECT_TRUE(has(s, "Period 3      70          70           0          0.00      100.00"));
    EXPECT_TRUE(has(s, "Period 4     180         180           0          0.00      100.00"));
    EXPECT_TRUE(has(s, "--------    --------    --------    --------    --------"));
    // The columns add up separately: 110 + 70 + 180 = 360 produced, three orders at 100 and 60
    // units held at 1. That the cost is 360 as well is chance.
    EXPECT_TRUE(has(s, "Totals       360         360          60         60.00      300.00"));
    EXPECT_TRUE(has(s, "Total cost =    360.00"));
    // Every result row fits: the solution footer.
    EXPECT_TRUE(has(s, "Press <Esc> key to edit data"));
    EXPECT_FALSE(has(s, "WARNING"));
}

// Lots of 89 against demands of 40 leave 49 and 9; 9 cannot cover period 3, so a second lot brings
// the stock to 58 and then 18. The 134 units held at 0.50 cost 67, and two orders cost 100.
TEST(LotSizingScreens, EoqLineAndPlan) {
    const Screens shots =
        runLotSizing(problem(4, 3, "0.5", "50", "0", {"40", "40", "40", "40"}) + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots.back();
    EXPECT_TRUE(has(s, "Holding cost             0.50         EOQ =  89"));
    EXPECT_TRUE(has(s, "Period 1      40          89          49         24.50       50.00"));
    EXPECT_TRUE(has(s, "Period 3      40          89          58         29.00       50.00"));
    EXPECT_TRUE(has(s, "Totals       160         178         134         67.00      100.00"));
    EXPECT_TRUE(has(s, "Total cost =    167.00"));
}

// The same keys give different plans. Holding period 2's demand makes 40 part periods, adding
// period 3's makes 120, against a balance point of 100 / 1. Edition 2 stops short of passing 100
// and orders 80; edition 1 takes the nearer figure, 120, and orders all three demands at once.
TEST(LotSizingScreens, PartPeriodBalancingFollowsTheEdition) {
    const std::string keys = problem(3, 4, "1", "100", "0", {"40", "40", "40"}) + "{F10}{Snap}";
    const Screens two = runLotSizing(keys, xr::action::New, 2);
    ASSERT_GE(two.size(), 1u);
    EXPECT_TRUE(has(two.back(), "Period 1      40          80          40"));
    EXPECT_TRUE(has(two.back(), "Period 3      40          40           0"));
    const Screens one = runLotSizing(keys, xr::action::New, 1);
    ASSERT_GE(one.size(), 1u);
    EXPECT_TRUE(has(one.back(), "Period 1      40         120          80"));
}

TEST(LotSizingScreens, BoxesOfTheChecks) {
    struct Case {
        const char* what;
        std::string keys;
        const char* text;
    };
    const Case cases[] = {
        {"no holding cost", problem(2, 1, "0", "10", "0", {"5", "5"}),
         "Holding cost must be positive"},
        {"EOQ without setup cost", problem(2, 3, "1", "0", "0", {"5", "5"}),
         "Set-up cost must be positive to use EOQ"},
        {"stock covers the demand", problem(2, 1, "1", "10", "20", {"5", "5"}),
         "There are no demands (greater than initial inventory)"},
    };
    for (const Case& c : cases) {
        // Each case starts a new session, so no box or typed value carries over to the next one.
        // The last snapshot is the one taken after F10.
        const Screens shots = runLotSizing(c.keys + "{F10}{Snap}");
        ASSERT_GE(shots.size(), 1u) << c.what;
        EXPECT_TRUE(has(shots.back(), c.text)) << c.what;
    }
    // After the holding-cost box the cursor is on the holding cost: 2 typed there runs.
    const Screens fixed =
        runLotSizing(problem(2, 2, "0", "10", "0", {"5", "5"}) + "{F10}{Enter}2{Enter}{F10}{Snap}");
    ASSERT_GE(fixed.size(), 1u);
    EXPECT_TRUE(has(fixed.back(), "Holding cost             2.00"));
    // Lot for lot holds nothing here, so the corrected holding cost adds nothing and the total is
    // two orders at 10.
    EXPECT_TRUE(has(fixed.back(), "Total cost =     20.00"));
}

// Unlike Wagner - Whitin, which answers covering stock with a box, lot for lot shows a plan. The
// 20 on hand fall to 15 and then 10, nothing is produced, and period 2 pays only 10 x 1 for
// holding.
TEST(LotSizingScreens, LotForLotWithCoveringStockHasNoShortage) {
    const Screens shots = runLotSizing(problem(2, 2, "1", "10", "20", {"5", "5"}) + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots.back(), "Period 2       5           0          10         10.00"));
    EXPECT_FALSE(has(shots.back(), "WARNING: There is a shortage"));
}

TEST(LotSizingScreens, UserDefinedShortageIsWarned) {
    // Production 15 against demands 10 and 20: period 2 ends 15 short.
    const std::string keys = "{Enter}2{Enter}{Down}{Down}{Down}{Down}{Enter}2{Enter}5{Enter}"
                             "0{Enter}{Down}10{Enter}15{Enter}20{Enter}{F10}{Snap}";
    const Screens shots = runLotSizing(keys);
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots.back();
    EXPECT_TRUE(has(s, "Period 1      10          15           5         10.00        5.00"));
    // Stock goes 5 - 20 = -15. The negative figure is shown as it is, but holding is charged on
    // positive stock only, hence 0.00.
    EXPECT_TRUE(has(s, "Period 2      20           0         -15          0.00"));
    EXPECT_TRUE(has(s, "WARNING: There is a shortage"));
}

TEST(LotSizingScreens, TwelvePeriodsAreMonths) {
    // The Enter after 12{Enter} accepts the method box, so the snapshot shows the data table. The
    // other period counts used in these tests are labelled Period 1, Period 2 and so on.
    const Screens shots = runLotSizing("{Enter}12{Enter}{Enter}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "January        0"));
    EXPECT_TRUE(has(shots[0], "December       0"));
}

TEST(LotSizingScreens, ManyPeriodsScrollTheAnswers) {
    // Twenty result rows do not fit on 25 lines, so the answers open in the scrolled view. The
    // first snapshot shows its top, the second its end after two pages down, where the total is
    // the one order at 5.
    const Screens shots =
        runLotSizing(problem(20, 2, "1", "5", "0", {"3"}) + "{F10}{Snap}{PgDn}{PgDn}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(
        has(shots[0],
            "Use direction keys to scroll through the answers; F9 or P to print; Esc to end"));
    EXPECT_TRUE(
        has(shots[0], "Period 1       3           3           0          0.00        5.00"));
    EXPECT_TRUE(has(shots[1], "Total cost =      5.00"));
}

TEST(LotSizingScreens, ScrolledAnswersPrintTheListing) {
    // The process number keeps test processes running side by side from writing to the same file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("xrvud7-lots-" + std::to_string(::getpid()) + ".txt");
    // A file left by an earlier run could satisfy the checks below even if nothing were printed
    // now.
    std::filesystem::remove(file);
    // P prints from the scrolled view, so the problem must be long enough to open it. The screens
    // are ignored because only the file is checked. The lambda holds file by reference, which is
    // fine as file outlives the call.
    runLotSizing(problem(20, 2, "1", "5", "0", {"3"}) + "{F10}P{Snap}", xr::action::New, 1, 25,
                 [&] { xr::frame::S().printFileName = file.string(); });
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string printed = text.str();
    EXPECT_NE(printed.find("METHOD-> Lot for lot"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Period 1       3           3           0          0.00        5.00"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("Period 20      0           0           0          0.00"),
              std::string::npos);
    // The listing has its own wording, TOTALS and a total cost without the equals sign, so the
    // strings of the screen tests do not fit here.
    EXPECT_NE(printed.find("TOTALS         3           3           0          0.00        5.00"),
              std::string::npos);
    EXPECT_NE(printed.find("Total cost     5.00"), std::string::npos);
    // The checks above are EXPECT, not ASSERT, so this line is reached and the file removed even
    // when one of them fails.
    std::filesystem::remove(file);
}

TEST(LotSizingScreens, InsertedPeriodRowMovesTheDemandsBelowIt) {
    // Three periods 1, 2, 3; a row inserted after period 1 is empty and takes its place.
    const Screens shots =
        runLotSizing(problem(3, 2, "1", "5", "0", {"1", "2", "3"}) + "{Up}{Up}{Esc}{Ins}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots.back();
    EXPECT_TRUE(has(s, "Period 1       1")) << rowWith(s, "Period 1");
    // The new row gets its own label and a 0, while the rows below keep both label and demand:
    // Period 2 still reads 2 after moving down.
    EXPECT_TRUE(has(s, "NURO 2         0"));
    EXPECT_TRUE(has(s, "Period 2       2"));
    EXPECT_TRUE(has(s, "Period 3       3"));
}

TEST(LotSizingScreens, TwentySevenPeriodsFitA43LineScreenWithTheFooter) {
    // 27 periods and the three rows below them fit above the warning line of 43 rows.
    const Screens shots =
        runLotSizing(problem(27, 2, "1", "5", "0", {"3"}) + "{F10}{Snap}", xr::action::New, 1, 43);
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots.back();
    // A snapshot has one row per screen line, so 43 shows that the requested height was really
    // used. On 25 lines the same answers would not fit.
    ASSERT_EQ(s.size(), 43u);
    EXPECT_TRUE(has(s, "Period 27      0           0           0          0.00"));
    EXPECT_TRUE(has(s, "Total cost =      5.00"));
    EXPECT_TRUE(has(s, "Press <Esc> key to edit data"));
}

TEST(LotSizingScreens, HelpPage) {
    // The help action shows its page without any keys, so the script is a snapshot alone.
    const Screens shots = runLotSizing("{Snap}", xr::action::Help);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(
        has(shots[0], "    This is the LOT-SIZING MODULE. Given a set of demands in future"));
    EXPECT_TRUE(has(shots[0], "Wagner - Whitin always finds the optimal"));
    EXPECT_TRUE(
        has(shots[0], "          EOQ is computed based on the average demand over the time"));
}

} // namespace
} // namespace lot_sizing
