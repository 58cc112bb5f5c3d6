// The waiting-line screens in the test program, through the headless console: the model and
// cost menus, the form of each model, the checks at Run, the results with their keys, the
// charge toggle and help.
#include <gtest/gtest.h>

#include <string>

#include "waiting_lines_test_support.h"
#include "xrrunlib/screen_text.h"

namespace {

using waiting_lines::testing::actionLeft;
using waiting_lines::testing::runWaitingLines;
using waiting_lines::testing::Screens;
using xr::i16;
using xr::testing::has;
using xr::testing::rowWith;
using xr::testing::Screen;

// A new problem from the "Model" menu: item `item` (1..), with or without costs, the title
// left empty.
std::string newProblem(int item, bool costs = false) {
    // The model menu opens on its first item, so item 3 takes two Downs before Enter. The second
    // Enter answers the cost menu, which opens on the choice without costs, and the last one
    // accepts the empty title. The keys end with the cursor on the arrival rate, form row 2.
    std::string keys;
    for (int i = 1; i < item; ++i) keys += "{Down}";
    keys += "{Enter}";
    keys += costs ? "{Down}{Enter}" : "{Enter}";
    return keys + "{Enter}";
}

// The form row that holds `text`, from the frame's left border to its right one.
std::string row(const Screen& screen, const std::string& text) {
    return rowWith(screen, text);
}

// A form line: the frame, the text from column 2, blanks up to column 79, the frame.
std::string framed(const std::string& text) {
    // The text must be at most 78 bytes, one byte to a column, since the padding is 78 -
    // text.size() in unsigned arithmetic. Text with a multi-byte character would be padded too
    // little.
    return "\xE2\x95\x91" + text + std::string(78 - text.size(), ' ') + "\xE2\x95\x91";
}

// A form line with texts placed at screen columns (the frame stands in columns 1 and 80).
std::string lineWith(std::initializer_list<std::pair<int, std::string>> texts) {
    // Column 1 is the frame, so column 2 is offset 0 and column 35 offset 33. Each text replaces
    // as many blanks as it is long, which keeps the line at 78 columns as long as the text ends by
    // column 79.
    std::string inner(78, ' ');
    for (const auto& [column, text] : texts) inner.replace(column - 2, text.size(), text);
    return framed(inner);
}

const std::string& promptRow(const Screen& screen) {
    return screen.back();
}

TEST(WaitingLinesMenus, EditionOneOffersFourModelsInItsBox) {
    const Screens shots = runWaitingLines("{Snap}", xr::action::New, 1);
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    // Box rows 6 to 21: the title on row 6.
    EXPECT_NE(s[5].find(" Model "), std::string::npos) << s[5];
    EXPECT_NE(s[20].find("\xE2\x95\x9A"), std::string::npos) << s[20];
    EXPECT_TRUE(has(s, "Single Channel"));
    EXPECT_TRUE(has(s, "Multiple Channel"));
    EXPECT_TRUE(has(s, "Constant Service Time"));
    EXPECT_TRUE(has(s, "Limited Population"));
    EXPECT_FALSE(has(s, "M/M/1"));
}

TEST(WaitingLinesMenus, LaterEditionsOfferNineModels) {
    const Screens shots = runWaitingLines("{Snap}{Enter}{Snap}", xr::action::New, 3);
    ASSERT_GE(shots.size(), 2u);
    const Screen& s = shots[0];
    EXPECT_NE(s[4].find(" Model "), std::string::npos) << s[4]; // rows 5 to 18
    EXPECT_NE(s[17].find("\xE2\x95\x9A"), std::string::npos) << s[17];
    for (const char* item :
         {"M/M/1  - single server, exponential service", "M/D/1  - single server, constant service",
          "M/G/1  - single server, general service", "M/Ek/1 - single server, Erlang-k service",
          "M/M/s  - multiple server, exponential service", "M/M/1 with a finite queue",
          "M/M/s with a finite queue", "M/M/1 with a finite population",
          "M/M/s with a finite population"})
        EXPECT_TRUE(has(s, item)) << item;
    EXPECT_TRUE(has(shots[1], " Costs "));
    EXPECT_TRUE(has(shots[1], "without costs"));
    EXPECT_TRUE(has(shots[1], "include costs"));
}

// Edition 1 has its own short list, so an item's position need not be the model number. The title
// and the starting servers value tell which model was set up: 1 for a single-server model, 0 for
// one that still needs a number, as with Limited Population.
TEST(WaitingLinesMenus, EditionOneItemsMapToTheirModels) {
    const struct {
        int item;
        bool costs;
        const char* title;
        const char* servers; // the servers row as shown
    } cases[] = {
        {1, false, "Single Channel", "number of servers          1"},
        {2, false, "Multiple Channel", "number of servers          0"},
        {3, true, "Constant Service Time with costs", "number of servers          1"},
        {4, true, "Limited Population with costs", "number of servers          0"},
    };
    for (const auto& c : cases) {
        const Screens shots =
            runWaitingLines(newProblem(c.item, c.costs) + "{Snap}", xr::action::New, 1);
        ASSERT_GE(shots.size(), 1u) << c.title;
        // Index 1 is screen row 2; with the title left empty it shows the model's name.
        EXPECT_EQ(shots[0][1], framed(c.title));
        EXPECT_TRUE(has(shots[0], c.servers)) << c.title << "\n" << row(shots[0], "servers");
    }
}

// The expected texts include the starting values, so the label and its padding are both checked:
// amounts start at 0.00, sizes at 0, the servers of a single-server model at 1 and the charge at
// system time.
TEST(WaitingLinesForm, LabelsOfEveryModelWithCosts) {
    const struct {
        int item;
        std::vector<std::string> lines;
    } cases[] = {
        {1,
         {"arrival rate(lambda)    0.00", "service rate(mu)        0.00",
          "number of servers          1", "Labor cost $/time       0.00",
          "Waiting cost $/time     0.00", "Charge against      system time"}},
        {3, {"standard deviation      0.00", "Labor cost $/time       0.00"}},
        {4, {"k for Erlang-k             0"}},
        {6, {"maximum system size        0"}},
        {8,
         {"Arvl rt PER CUSTOMER    0.00", "number of servers          1",
          "population size            0", "Charge against      system time"}},
    };
    for (const auto& c : cases) {
        const Screens shots = runWaitingLines(newProblem(c.item, true) + "{Snap}");
        ASSERT_GE(shots.size(), 1u);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(has(shots[0], line)) << "item " << c.item << ": " << line;
    }
}

TEST(WaitingLinesForm, FormRowsStandTwoLinesApartFromRowSeven) {
    // Item 7 with costs uses form rows 2 to 8. Form row r stands on screen row 2r + 3, index 2r +
    // 2, so row 2 is at index 6 and the charge row 8 at index 18.
    const Screens shots = runWaitingLines(newProblem(7, true) + "{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    EXPECT_EQ(s[6], framed("arrival rate(lambda)    0.00"));
    EXPECT_EQ(s[8], framed("service rate(mu)        0.00"));
    EXPECT_EQ(s[10], framed("number of servers          0"));
    EXPECT_EQ(s[12], framed("maximum system size        0"));
    EXPECT_EQ(s[14], framed("Labor cost $/time       0.00"));
    EXPECT_EQ(s[16], framed("Waiting cost $/time     0.00"));
    EXPECT_EQ(s[18], framed("Charge against      system time"));
    EXPECT_EQ(s[1], framed("M/M/s with a finite queue with costs"));
}

TEST(WaitingLinesForm, CellPromptsNameWhatEachRowTakes) {
    // Finite queue with costs: rows 2 to 8, each prompt as the cursor reaches it.
    const Screens shots = runWaitingLines(newProblem(7, true) +
                                          "{Snap}{Down}{Snap}{Down}{Snap}{Down}{Snap}{Down}{Snap}"
                                          "{Down}{Snap}{Down}{Snap}");
    ASSERT_GE(shots.size(), 7u);
    const char* prompts[] = {
        "Enter the arrival rate - time unit must match service rate",
        "Enter the service RATE (not a time) - time unit must match arrival rate",
        "Enter the number of servers",
        "Enter the maximum system size (waiting + being served)",
        "Enter the labor cost - time unit must match rates",
        "Enter the waiting cost - time unit must match rates",
        "Press space bar to toggle wait cost charge or ENTER for menu",
    };
    for (int i = 0; i < 7; ++i) EXPECT_EQ(xr::trimmed(promptRow(shots[i])), prompts[i]) << i;
}

TEST(WaitingLinesForm, CursorStopsAboveTheServersRowOfMAndDWithoutCosts) {
    // M/M/1 and M/D/1 have a fixed server count as their last row, so the cursor has only two rows
    // to move between and the second Down comes back to the first.
    for (int item : {1, 2}) {
        // Down from the service rate wraps to the arrival rate.
        const Screens shots = runWaitingLines(newProblem(item) + "{Down}{Down}{Snap}");
        ASSERT_GE(shots.size(), 1u);
        EXPECT_EQ(xr::trimmed(promptRow(shots[0])),
                  "Enter the arrival rate - time unit must match service rate")
            << item;
    }
    // M/G/1 reaches the servers row, which refuses typing.
    const Screens general = runWaitingLines(newProblem(3) + "{Down}{Down}5{Snap}");
    ASSERT_GE(general.size(), 1u);
    EXPECT_TRUE(has(general[0], "This entry may not be changed")) << general[0].back();
    EXPECT_TRUE(has(general[0], "number of servers          1"));
}

TEST(WaitingLinesForm, FormLimitsHoldServersAndSizes) {
    // 16 servers and a population of 16 are refused by the field (at most 15).
    const Screens shots = runWaitingLines(newProblem(9) + "{Down}{Down}16{Down}16{Down}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    // Values are right-aligned, so these texts have one blank less than those for a single digit;
    // a form that took 16 would show exactly this.
    EXPECT_FALSE(has(shots[0], "number of servers         16"));
    EXPECT_FALSE(has(shots[0], "population size           16"));
}

// Five Downs take the cursor from row 2 to row 7. A pick has to close the menu and leave a whole
// form behind, which the second snapshot checks through the charge row and the title.
TEST(WaitingLinesForm, ChargeToggleMenuRedrawsTheForm) {
    // M/M/s with costs: the charge row is row 7; Enter opens its menu, "w" picks waiting time.
    const Screens shots = runWaitingLines(
        newProblem(5, true) + "{Down}{Down}{Down}{Down}{Down}{Enter}{Snap}w{Snap}{Space}{Snap}");
    ASSERT_GE(shots.size(), 3u);
    EXPECT_TRUE(has(shots[0], "Toggle Menu"));
    EXPECT_FALSE(has(shots[1], "Toggle Menu"));
    EXPECT_TRUE(has(shots[1], "Charge against      waiting time"));
    EXPECT_TRUE(has(shots[1], "M/M/s  - multiple server, exponential service with costs"));
}

// One failing Run: the data to type, the error box it must bring up, and the prompt that shows
// where the cursor ends after the box is closed.
struct CheckCase {
    const char* name;
    int item;
    const char* keys; // typed from row 2 on
    const char* boxNumber;
    const char* firstLine;
    const char* secondLine;
    // Stands for the cursor's row, since each row has its own prompt.
    const char* promptAfter;
};

// The inputs also fix which check wins when several would fail. With lambda 2 and mu 0 the rate
// comparison fails as well, yet box 5.2 is expected; with no servers s x mu is 0, below lambda,
// yet 5.4 comes before 5.3. The equal cases, 3 against 3 and 6 against 2 x 3, show that the
// service rate has to be strictly greater.
TEST(WaitingLinesRun, EachCheckShowsItsBoxAndPutsTheCursorOnItsRow) {
    const char* arrival = "Enter the arrival rate - time unit must match service rate";
    const char* service = "Enter the service RATE (not a time) - time unit must match arrival rate";
    const char* servers = "Enter the number of servers";
    const CheckCase cases[] = {
        {"lambda 0", 1, "{Down}3", "ERROR CODE 5.1", "arrival rate must be greater than 0", "",
         arrival},
        {"mu 0", 1, "2", "ERROR CODE 5.2", "service rate must be greater than 0", "", service},
        {"s 0", 5, "2{Down}3", "ERROR CODE 5.4", "The number of servers must be greater than 0", "",
         servers},
        {"M/M/1 lambda = mu", 1, "3{Down}3", "ERROR CODE 5.3",
         "service rate must be greater than arrival rate", "", service},
        {"M/M/s lambda = s mu", 5, "6{Down}3{Down}2", "ERROR CODE 5.3",
         "system service rate must be greater than arrival rate",
         "where system service rate = service rate * # servers", service},
        {"k 0", 4, "2{Down}3", "ERROR CODE 5.5", "k for Erlang must be greater than 0", "",
         "Enter the k for Erlang-k for the service time"},
        {"M 0", 6, "2{Down}3", "ERROR CODE 5.6", "Maximum system size must be greater than 0", "",
         "Enter the maximum system size (waiting + being served)"},
        {"s > M", 7, "2{Down}3{Down}3{Down}2", "ERROR CODE 5.7",
         "We require that # servers <= system size", "", servers},
        {"N 0", 8, "2{Down}3", "ERROR CODE 5.8", "Population size must be greater than 0", "",
         "Enter the population size"},
        {"s > N", 9, "2{Down}3{Down}3{Down}2", "ERROR CODE 5.9",
         "We require that # servers < population size", "", servers},
    };
    for (const CheckCase& c : cases) {
        const Screens shots =
            runWaitingLines(newProblem(c.item) + c.keys + "{F10}{Snap}{Enter}{Snap}");
        ASSERT_GE(shots.size(), 2u) << c.name;
        EXPECT_TRUE(has(shots[0], c.boxNumber)) << c.name;
        EXPECT_TRUE(has(shots[0], c.firstLine)) << c.name;
        if (*c.secondLine) {
            EXPECT_TRUE(has(shots[0], c.secondLine)) << c.name;
        }
        // The cursor moves to the row at fault even when Run was pressed elsewhere: in the mu 0
        // case it was on the arrival rate and must end on the service rate.
        EXPECT_EQ(xr::trimmed(promptRow(shots[1])), c.promptAfter) << c.name;
        EXPECT_TRUE(has(shots[1], "Data Screen")) << c.name;
    }
}

// M/M/1, lambda 2, mu 3: U = 2/3, Lq = 4/3, L = 2, Wq = 2/3, W = 1.
const std::string kSingleChannel = newProblem(1) + "2{Down}3";

// Results share the screen rows with the form, so whole lines are compared: form text at column 2,
// label at 35, value ending at column 76. With rho = 2/3, Lq = rho^2 / (1 - rho) = (4/9) / (1/3) =
// 4/3, Wq = Lq / lambda = 2/3, W = Wq + 1/mu = 1 and L = lambda x W = 2.
TEST(WaitingLinesResults, SingleChannelResultsBesideTheForm) {
    const Screens shots = runWaitingLines(kSingleChannel + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    EXPECT_TRUE(has(s, "   Solution    "));
    // Labels from column 35, values through "###.####" from column 68.
    EXPECT_EQ(s[6], lineWith({{2, "arrival rate(lambda)    2.00"},
                              {35, "Average server utilization"},
                              {69, ".6666667"}}));
    EXPECT_EQ(s[8], lineWith({{2, "service rate(mu)        3.00"},
                              {35, "Average number in the queue(Lq)"},
                              {69, "1.333333"}}));
    EXPECT_EQ(s[10], lineWith({{2, "number of servers          1"},
                               {35, "Average number in the system(L)"},
                               {71, "2.0000"}}));
    EXPECT_EQ(s[12], lineWith({{35, "Average time in the queue(Wq)"}, {69, ".6666667"}}));
    EXPECT_EQ(s[14], lineWith({{35, "Average time in the system(W)"}, {71, "1.0000"}}));
    // No costs were chosen and M/M/1 without a limit admits all arrivals, so neither the cost nor
    // the effective-rate row may appear.
    EXPECT_FALSE(has(s, "Average cost"));
    EXPECT_FALSE(has(s, "Effective arrival rate"));
    EXPECT_TRUE(has(s, "F1=Multiply wait and sys times by 60  F2=Display Probabilities"));
}

TEST(WaitingLinesResults, EditionOneNamesTheSystemMeasuresLsAndWs) {
    const Screens shots = runWaitingLines(kSingleChannel + "{F10}{Snap}", xr::action::New, 1);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Average number in the system(Ls)"));
    EXPECT_TRUE(has(shots[0], "Average time in the system(Ws)"));
}

// The models with constant, general or Erlang service offer no table; the M/M ones in the list do.
// In items 3, 4 and 6 the double Down steps over the fixed servers row to reach sigma, k or the
// system size.
TEST(WaitingLinesResults, OnlyModelsWithProbabilitiesOfferTheTable) {
    const struct {
        int item;
        const char* keys;
        bool offered;
    } cases[] = {{2, "2{Down}3", false},
                 {3, "2{Down}3{Down}{Down}.5", false},
                 {4, "2{Down}3{Down}{Down}2", false},
                 {5, "2{Down}3{Down}2", true},
                 {6, "2{Down}3{Down}{Down}4", true},
                 {9, "2{Down}3{Down}2{Down}4", true}};
    for (const auto& c : cases) {
        const Screens shots = runWaitingLines(newProblem(c.item) + c.keys + "{F10}{Snap}");
        ASSERT_GE(shots.size(), 1u);
        EXPECT_TRUE(has(shots[0], "F1=Multiply wait and sys times by 60")) << c.item;
        EXPECT_EQ(has(shots[0], "F2=Display Probabilities"), c.offered) << c.item;
    }
}

// Space switches the charge from system to waiting time, so the cost uses Lq: 40 x .2034740 =
// 8.14, plus 12. The effective rate agrees with L = .2034740 + .2180239 / .5 = .6395218: the 5 - L
// = 4.3604782 printers still running each call at rate .05, giving .2180239.
TEST(WaitingLinesResults, CostAndFiniteModelRows) {
    // Five printers, one repairer, labour 12 and waiting 40 charged against waiting time:
    // Lq = .2034740, cost = 12 + 40 x .2034740 = 20.14; lambda-e = .2180239, P(wait) = .3533368.
    const Screens shots = runWaitingLines(
        newProblem(8, true) + ".05{Down}.5{Down}{Down}5{Down}12{Down}40{Down}{Space}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    // The cost through "$$######.##" as it stands, from column 65: it ends where the others do.
    EXPECT_EQ(
        s[16],
        lineWith({{2, "Waiting cost $/time    40.00"}, {35, "Average cost"}, {71, "$20.14"}}));
    EXPECT_EQ(s[18], lineWith({{2, "Charge against      waiting time"},
                               {35, "Effective arrival rate"},
                               {69, "0.218024"}}));
    // The waiting probability's label stands three columns further left.
    EXPECT_EQ(s[20], lineWith({{32, "Probability arriving customer waits"}, {69, ".3533368"}}));
}

// With rho = 1/2 the weights of 0 to 4 customers are 16, 8, 4, 2 and 1 out of 31. A customer who
// finds 4 in the system is lost, so the effective rate is 1 x (1 - 1/31) = 30/31 = .967742.
TEST(WaitingLinesResults, FiniteQueueShowsTheChanceTheSystemIsFull) {
    // M/M/1, at most 4: P(4) = 1/31, lambda-e = 30/31.
    const Screens shots = runWaitingLines(newProblem(6) + "1{Down}2{Down}{Down}4{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_EQ(shots[0][20], lineWith({{35, "Probability that system is full"}, {69, "0.032258"}}));
    EXPECT_EQ(shots[0][18], lineWith({{35, "Effective arrival rate"}, {69, "0.967742"}}));
}

TEST(WaitingLinesResults, FOneAlternatesSixtyAndThirtySixHundred) {
    // The factor turns from 60 to 3600 and back, and the same two lines are rewritten each time:
    // 2/3 becomes 40 and 2400, 1 becomes 60 and 3600.
    const Screens shots = runWaitingLines(kSingleChannel + "{F10}{F1}{Snap}{F1}{Snap}{F1}{Snap}");
    ASSERT_GE(shots.size(), 3u);
    // Wq = 2/3 and W = 1, on the lines below them: "Answer * " from column 40.
    EXPECT_EQ(shots[0][13], lineWith({{40, "Answer *  60"}, {72, "40.00"}}));
    EXPECT_EQ(shots[0][15], lineWith({{40, "Answer *  60"}, {72, "60.00"}}));
    EXPECT_EQ(shots[1][13], lineWith({{40, "Answer *  3600"}, {70, "2400.00"}}));
    EXPECT_EQ(shots[1][15], lineWith({{40, "Answer *  3600"}, {70, "3600.00"}}));
    // The third press must give the first picture again, with no digit of the wider 3600 answers
    // left over, as the whole line is compared.
    EXPECT_EQ(shots[2][13], shots[0][13]);
    EXPECT_EQ(shots[2][15], shots[0][15]);
}

// That label is 35 characters long: from column 35 it would reach column 69, where its value
// begins, while from column 32 it ends at 66.
TEST(WaitingLinesResults, ProbabilityTableOfAFinitePopulationLeavesNoResultLabel) {
    // The waiting-chance label of models 8 and 9 starts three columns left of the table:
    // the table's screen holds none of it, for both models, with and without costs.
    for (int model : {8, 9, 17, 18}) {
        // 17 and 18 are 8 and 9 with costs, and the menu counts only the nine models. Item 8 steps
        // over the servers row, item 9 types 2 there.
        const int item = model > 9 ? model - 9 : model;
        const std::string keys = item == 8 ? "1{Down}2{Down}{Down}5" : "1{Down}2{Down}2{Down}5";
        const Screens shots =
            runWaitingLines(newProblem(item, model > 9) + keys + "{F10}{Snap}{F2}{Snap}");
        ASSERT_GE(shots.size(), 2u) << model;
        EXPECT_TRUE(has(shots[0], "Probability arriving customer waits")) << model;
        const Screen& s = shots[1];
        EXPECT_TRUE(has(s, "Decum")) << model;
        // Clearing the results from column 35 on would leave columns 32 to 34 of that label, its
        // letters Pro. The scan starts below the table's heading, where Probability is a rightful
        // match, and stops before the last three lines of the screen.
        for (std::size_t row = 11; row + 3 < s.size(); ++row)
            EXPECT_EQ(s[row].find("Pro"), std::string::npos) << model << " row " << row;
    }
}

TEST(WaitingLinesResults, ProbabilityTableOfAFiniteQueueStopsAtM) {
    // M = 4, lambda 1, mu 2: P(n) = 2^(4 - n) / 31.
    const Screens shots = runWaitingLines(newProblem(6) + "1{Down}2{Down}{Down}4{F10}{F2}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const Screen& s = shots[0];
    EXPECT_EQ(
        s[4],
        lineWith({{35, "Number in"}, {46, "Probability"}, {60, "Cumulative"}, {72, "Decum"}}));
    // "P(n<=k)" with the less-or-equal sign (0xF3 of the PC character set).
    EXPECT_EQ(s[5], "\xE2\x95\x91" + std::string(33, ' ') +
                        "system, k  P(n=k)        P(n\xE2\x89\xA4k)      P(n>k)  \xE2\x95\x91");
    // Row k of the table is at index 6 + k, beside whatever form line stands there. For k = 0:
    // 16/31 = .5161, the cumulative value is the same and the remainder is 15/31 = .48387.
    EXPECT_EQ(s[6], lineWith({{2, "arrival rate(lambda)    1.00"},
                              {39, "0"},
                              {48, ".5161"},
                              {62, ".51613"},
                              {72, ".48387"}}));
    EXPECT_EQ(s[10], lineWith({{2, "number of servers          1"},
                               {39, "4"},
                               {48, ".0323"},
                               {62, "1.0000"},
                               {72, "0.0000"}}));
    // k = 5 to 15 are cleared.
    EXPECT_EQ(s[11], framed(""));
    EXPECT_EQ(s[21], framed(""));
    EXPECT_FALSE(has(s, "F1=Multiply"));
}

TEST(WaitingLinesResults, EscReturnsToTheFormWithTheCursorWhereItWas) {
    // The cursor on the service rate at Run.
    const Screens fromResults = runWaitingLines(kSingleChannel + "{F10}{Esc}{Snap}");
    const Screens fromTable = runWaitingLines(kSingleChannel + "{F10}{F2}{Esc}{Snap}");
    // One Esc is enough from either screen: from the table it goes to the form and not back to the
    // results. The missing utilization label shows that the results were cleared.
    for (const Screens* shots : {&fromResults, &fromTable}) {
        ASSERT_GE(shots->size(), 1u);
        const Screen& s = shots->front();
        EXPECT_TRUE(has(s, "Data Screen"));
        EXPECT_FALSE(has(s, "Average server utilization"));
        EXPECT_EQ(xr::trimmed(promptRow(s)),
                  "Enter the service RATE (not a time) - time unit must match arrival rate");
    }
}

TEST(WaitingLinesHelp, FormHelpShowsTheModelsPageWithCosts) {
    const Screens shots = runWaitingLines(newProblem(5, true) + "{F1}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Multiple channel model"));
    EXPECT_TRUE(has(shots[0], "The cost models require three additional inputs."));
}

// No model has been chosen, so help falls back on the general page; the edition must reach it too,
// which the counts four and nine show.
TEST(WaitingLinesHelp, HelpFromTheSetupScreenShowsTheGeneralPage) {
    const Screens one = runWaitingLines("{Snap}", xr::action::Help, 1);
    ASSERT_GE(one.size(), 1u);
    EXPECT_TRUE(has(one[0], "This is the queueing module. There are four models which can"));
    EXPECT_FALSE(has(one[0], "finite queue, single or multiple servers"));
    const Screens two = runWaitingLines("{Snap}", xr::action::Help, 2);
    ASSERT_GE(two.size(), 1u);
    EXPECT_TRUE(has(two[0], "This is the queueing module. There are nine models which can"));
    EXPECT_TRUE(has(two[0], "finite queue, single or multiple servers"));
}

TEST(WaitingLinesProcedure, MainAndQuitReturnAtOnce) {
    // Neither action needs a key, so the script is empty and the action must come back unchanged.
    for (i16 action : {xr::action::MainMenu, xr::action::Quit})
        EXPECT_EQ(actionLeft("", action), action);
    // F4 and F6 on the form leave with 4 and 6.
    EXPECT_EQ(actionLeft(newProblem(1) + "{F4}"), xr::action::MainMenu);
    EXPECT_EQ(actionLeft(newProblem(5) + "{F6}"), xr::action::Quit);
}

// Like newProblem without costs, except that Esc replaces the Enter that would accept the title.
TEST(WaitingLinesProcedure, EscAtTheTitleLeavesForTheSetupScreen) {
    EXPECT_EQ(actionLeft("{Enter}{Enter}{Esc}"), xr::action::SetupScreen);
}

} // namespace
