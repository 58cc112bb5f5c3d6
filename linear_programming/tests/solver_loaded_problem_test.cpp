// Checks of a problem read from a file, and the table's codes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "linear_programming_help_text.h"
#include "loaded_problem_check.h"
#include "lp_test_support.h"

namespace linear_programming {
namespace {

using testing::MakeProblem;
constexpr auto LE = ConstraintSign::LessOrEqual;
constexpr auto EQ = ConstraintSign::Equal;
constexpr auto GE = ConstraintSign::GreaterOrEqual;

// A valid problem with one row of each sign, so that a single changed cell is the only thing
// CheckLoadedProblem can object to. With two variables, column 3 holds the sign and column 4 the
// right-hand side; in row 0 the same two columns hold the display and entering options.
LpProblemTable ThreeRows() {
    return MakeProblem(ObjectiveSense::Maximize, {3, 5},
                       {{{1, 0}, LE, 4}, {{0, 2}, EQ, 12}, {{3, 2}, GE, 18}});
}

TEST(NewProblem, SignsFollowTheSenseAndOptionsStartAtOne) {
    const LpProblemTable mx = NewLpProblem(3, 2, ObjectiveSense::Maximize);
    const LpProblemTable mn = NewLpProblem(3, 2, ObjectiveSense::Minimize);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(mx.sign(i), LE) << i;
        EXPECT_EQ(mn.sign(i), GE) << i;
    }
    EXPECT_EQ(mn.sense(), ObjectiveSense::Minimize);
    EXPECT_EQ(mx.display(), IterationDisplay::FinalAnswerOnly);
    EXPECT_EQ(mx.entering(), EnteringChoice::Computer);
    EXPECT_EQ(mx(2, 1), 0.0f);
    // Two variables plus the sign and right-hand side columns: 2 + 2 = 4.
    EXPECT_EQ(mx.columnBound(), 4);
    // Row 4 and column 5 are each one past the last valid index, which is where an off-by-one in
    // the bounds test would show.
    EXPECT_THROW(mx(4, 0), std::out_of_range);
    EXPECT_THROW(mx(0, 5), std::out_of_range);
}

TEST(LoadedProblemCheck, RefusesWhatNoDataScreenWrites) {
    // Row and column name the one cell to overwrite with value. The row expected in the report is
    // 0 for a fault in the sense, since that is stored in the objective row.
    struct Case {
        const char* name;
        int row;
        int column;
        float value;
        LoadedProblemFault fault;
        int faultRow;
    };
    // The fractions 1.5 and 2.5 lie between valid codes, so a check that first cut the value to an
    // integer would let them through. The last two cases put the bad value in a coefficient and in
    // a right-hand side.
    const Case cases[] = {
        {"sense 0", 0, 0, 0.0f, LoadedProblemFault::SenseOutOfRange, 0},
        {"sense 3", 0, 0, 3.0f, LoadedProblemFault::SenseOutOfRange, 0},
        {"sense 1.5", 0, 0, 1.5f, LoadedProblemFault::SenseOutOfRange, 0},
        {"sign 0", 2, 3, 0.0f, LoadedProblemFault::SignOutOfRange, 2},
        {"sign 4", 3, 3, 4.0f, LoadedProblemFault::SignOutOfRange, 3},
        {"sign 2.5", 1, 3, 2.5f, LoadedProblemFault::SignOutOfRange, 1},
        {"not a number", 2, 1, NAN, LoadedProblemFault::NotANumber, 2},
        {"infinite", 1, 4, INFINITY, LoadedProblemFault::NotANumber, 1},
    };
    for (const Case& c : cases) {
        // A new table for each case, because CheckLoadedProblem may change the table it is given
        // and the previous case has left a bad cell behind.
        LpProblemTable table = ThreeRows();
        table(c.row, c.column) = c.value;
        const LoadedProblemCheck check = CheckLoadedProblem(table);
        EXPECT_EQ(check.fault, c.fault) << c.name;
        EXPECT_EQ(check.row, c.faultRow) << c.name;
    }
    // Each pair breaks one limit by one and keeps the other dimension at 2, so both ends of 2 to
    // 99 are tested for rows and for columns separately.
    for (const auto& size :
         {std::pair{1, 2}, std::pair{2, 1}, std::pair{100, 2}, std::pair{2, 100}}) {
        LpProblemTable table(static_cast<i16>(size.first), static_cast<i16>(size.second));
        EXPECT_EQ(CheckLoadedProblem(table).fault, LoadedProblemFault::SizeOutOfRange)
            << size.first << " x " << size.second;
    }
    EXPECT_TRUE(ProblemSizeAllowed(2, 2));
    EXPECT_TRUE(ProblemSizeAllowed(99, 99));
}

TEST(LoadedProblemCheck, OptionsOutOfRangeBecomeOne) {
    LpProblemTable table = ThreeRows();
    table(0, 3) = 7.0f;
    // 2 is a valid code and has to survive, which is why only one reset is counted and entering()
    // still gives Student.
    table(0, 4) = 2.0f;
    const LoadedProblemCheck check = CheckLoadedProblem(table);
    EXPECT_EQ(check.fault, LoadedProblemFault::None);
    EXPECT_EQ(check.optionsReset, 1);
    EXPECT_EQ(table.display(), IterationDisplay::FinalAnswerOnly);
    EXPECT_EQ(table.entering(), EnteringChoice::Student);
}

TEST(LoadedProblemCheck, NegativeRightHandSidesAreTurnedRound) {
    LpProblemTable table =
        MakeProblem(ObjectiveSense::Minimize, {1, 1},
                    {{{1, -2}, LE, -4}, {{-1, 1}, EQ, -1}, {{2, 1}, GE, -3}, {{1, 1}, GE, 5}});
    // Corrects the table in place, so the expectations below read the same table again. Row 1, x1
    // - 2 x2 <= -4, becomes -x1 + 2 x2 >= 4.
    const LoadedProblemCheck check = CheckLoadedProblem(table);
    EXPECT_EQ(check.fault, LoadedProblemFault::None);
    EXPECT_EQ(check.rowsTurnedRound, 3);
    EXPECT_EQ(table.sign(1), GE);
    EXPECT_EQ(table(1, 1), -1.0f);
    EXPECT_EQ(table(1, 2), 2.0f);
    EXPECT_EQ(table(1, 4), 4.0f);
    // Multiplying by -1 does not change an equality's sign, only its numbers, yet the row still
    // counts among the three turned round.
    EXPECT_EQ(table.sign(2), EQ);
    EXPECT_EQ(table(2, 4), 1.0f);
    EXPECT_EQ(table.sign(3), LE);
    EXPECT_EQ(table(3, 1), -2.0f);
    EXPECT_EQ(table.sign(4), GE); // untouched
    EXPECT_EQ(table(4, 4), 5.0f);
}

TEST(HelpPage, TwentyLinesWithSixAndEighteenEmpty) {
    const auto& lines = LinearProgrammingHelpLines();
    for (int k = 1; k <= kHelpPageLines; ++k) {
        const std::string line = lines[static_cast<std::size_t>(k - 1)];
        if (k == 6 || k == 18)
            EXPECT_TRUE(line.empty()) << k;
        else
            EXPECT_FALSE(line.empty()) << k;
        EXPECT_LE(line.size(), 78u) << k;
    }
    // Compares the characters, leading blanks included; EXPECT_EQ on C strings would compare the
    // pointers.
    EXPECT_STREQ(lines[0], "   This is the LINEAR PROGRAMMING module. The initial input is given");
    EXPECT_STREQ(lines[2], "NOTE: Do not include the nonnegativity restrictions as constraints!");
    EXPECT_NE(std::string(lines[4]).find("This can be changed later."), std::string::npos);
    // The escapes fix one byte for each symbol, so help text stored in a multi-byte encoding would
    // not match.
    EXPECT_NE(std::string(lines[8]).find("\xF3 to = to \xF2"), std::string::npos);
    EXPECT_NE(std::string(lines[16]).find("You may step backwards or forwards!"),
              std::string::npos);
    EXPECT_STREQ(lines[18],
                 "NOTE:Rows and columns can be added or deleted by pressing ESC followed");
    EXPECT_STREQ(lines[19], "by the (INS key or the DEL key) followed by ('r' or 'c').");
}

} // namespace
} // namespace linear_programming
