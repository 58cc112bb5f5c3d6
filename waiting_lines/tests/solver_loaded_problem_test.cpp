// Which problem files may replace the problem on the form.
#include <gtest/gtest.h>

#include "loaded_problem.h"
#include "queueing_test_support.h"

namespace waiting_lines {
namespace {

using testing::formTable;

// The four are 1, 2, 5 and 9; their versions with costs are the same numbers plus 9: 10, 11, 14
// and 18.
TEST(LoadedProblem, EditionOneOffersFourModelsWithAndWithoutCosts) {
    // Runs one number past each end of 1 to 18, so that 0 and 19 are seen refused under all three
    // editions.
    for (i16 number = 0; number <= 19; ++number) {
        const bool offered = number == 1 || number == 5 || number == 2 || number == 9 ||
                             number == 10 || number == 14 || number == 11 || number == 18;
        EXPECT_EQ(EditionOffersModel(number, 1), offered) << number;
        const bool any = number >= 1 && number <= 18;
        EXPECT_EQ(EditionOffersModel(number, 2), any) << number;
        EXPECT_EQ(EditionOffersModel(number, 3), any) << number;
    }
}

// A file that loads as it stands, so a test can spoil one cell and know that this cell caused the
// refusal. The cost rows go through the row helpers because they shift with the model: the toggle
// is in row 7 for model 14 and row 8 for model 18.
QueueingProblemTable validFile(i16 number) {
    auto table = formTable(number, 2, 3, 2, 4);
    if (HasCosts(number)) {
        table(LaborCostRow(number), kProblemColumn) = 10;
        table(WaitingCostRow(number), kProblemColumn) = 20;
        table(ChargeRow(number), kProblemColumn) = 2;
    }
    return table;
}

// Edition 2 stands for the later ones in the loop; edition 3 is used for the rounding case.
TEST(LoadedProblem, EveryModelLoadsUnderTheLaterEditions) {
    for (i16 number = 1; number <= 18; ++number) {
        const LoadedProblemCheck check = CheckLoadedProblem(validFile(number), 2);
        EXPECT_TRUE(check.accepted) << number;
        EXPECT_EQ(check.modelNumber, number);
    }
    // Row 1 is rounded: 4.6 is model 5.
    auto table = validFile(5);
    table(form_row::Model, kProblemColumn) = 4.6f;
    EXPECT_EQ(CheckLoadedProblem(table, 3).modelNumber, 5);
}

TEST(LoadedProblem, RefusesWhatTheFormCouldNotHold) {
    // number picks the valid file and row is the single cell overwritten. For row 1 the value
    // replaces the model number itself. The two edition 1 cases write back the number already
    // there, so the edition alone makes them fail.
    const struct {
        const char* name;
        i16 number;
        i16 row;
        float value;
        i16 edition;
    } cases[] = {
        {"model 3 under edition 1", 3, 1, 3, 1},
        {"model 15 under edition 1", 15, 1, 15, 1},
        {"model 0", 5, 1, 0, 2},
        {"model 19", 5, 1, 19, 2},
        {"model -1", 5, 1, -1, 2},
        {"model huge", 5, 1, 1e30f, 2},
        {"charge toggle 0", 14, 7, 0, 2},
        {"charge toggle 3", 14, 7, 3, 2},
        {"charge toggle of a base-5 model", 18, 8, 5, 2},
        {"servers 16", 5, 4, 16, 2},
        {"servers 16 with a finite queue", 7, 4, 16, 2},
        {"M 16", 6, 5, 16, 2},
        {"N 31 (past the factorial table)", 9, 5, 31, 2},
        {"N 16", 8, 5, 16, 2},
        {"k 21", 4, 5, 21, 2},
        {"negative lambda", 1, 2, -1, 2},
        {"negative mu", 1, 3, -3, 2},
        {"negative servers of a single-server model", 1, 4, -1, 2},
        {"negative sigma", 3, 5, -0.5f, 2},
        {"negative labour cost", 10, 5, -1, 2},
        {"negative waiting cost", 12, 7, -1, 2},
        {"lambda above the form's limit", 5, 2, 1e8f, 2},
        {"sigma above the form's limit", 3, 5, 1e30f, 2},
        {"waiting cost above the form's limit", 14, 6, 1e12f, 2},
    };
    // Each case starts from a fresh table, so no spoiled cell carries over to the next.
    for (const auto& c : cases) {
        auto table = validFile(c.number);
        table(c.row, kProblemColumn) = c.value;
        const LoadedProblemCheck check = CheckLoadedProblem(table, c.edition);
        EXPECT_FALSE(check.accepted) << c.name;
        // A refused file reports model 0, which is no model's number, so a caller cannot mistake
        // it for a usable one.
        EXPECT_EQ(check.modelNumber, 0) << c.name;
    }
}

// The accepting side of the bounds refused above: 15 servers and M = 15 load where 16 does not.
// 9999999 is below 2^24, so a float holds it exactly.
TEST(LoadedProblem, ValuesAtTheFormsLimitsLoad) {
    auto table = formTable(16, 9999999, 0.000000001f, 15, 15);
    // Model 16 has its fifth input in row 5, which puts labour cost, waiting cost and the toggle
    // in rows 6, 7 and 8.
    table(6, kProblemColumn) = 9999999;
    table(7, kProblemColumn) = 9999999;
    table(8, kProblemColumn) = 1;
    EXPECT_TRUE(CheckLoadedProblem(table, 2).accepted);
    // k has a wider range than servers, M or N: 20 loads here and 21 is refused above.
    auto erlang = formTable(4, 1, 2, 1, 20);
    EXPECT_TRUE(CheckLoadedProblem(erlang, 3).accepted);
    // A single-server model's row 4 is shown and used as 1, so any non-negative value loads.
    auto single = formTable(1, 1, 2, 40);
    EXPECT_TRUE(CheckLoadedProblem(single, 2).accepted);
}

} // namespace
} // namespace waiting_lines
