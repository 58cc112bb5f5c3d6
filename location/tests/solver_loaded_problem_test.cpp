// What a loaded file must hold before it replaces the problem on the screen.
#include <gtest/gtest.h>

#include "loaded_problem.h"

namespace location {
namespace {

TEST(LoadedProblem, VariantEditionAndColumnsMustFit) {
    struct Case {
        const char* name;
        i16 variant, edition;
        int lastRow, lastColumn;
        LoadVerdict verdict;
        int rows, locations;
    };
    // The first row of the file is not data, so rows are lastRow - 1: 100 gives 99, the most
    // allowed. Weighting takes lastColumn - 2 as its locations, 1 to 6. The siting models need an
    // exact width, 3 for one dimension and 4 for two, and report 0 locations.
    const Case cases[] = {
        {"weighting 2 locations", 1, 2, 4, 4, LoadVerdict::Accepted, 3, 2},
        {"weighting 1 location", 1, 1, 2, 3, LoadVerdict::Accepted, 1, 1},
        {"weighting 6 locations", 1, 3, 100, 8, LoadVerdict::Accepted, 99, 6},
        {"weighting 7 locations", 1, 2, 4, 9, LoadVerdict::Refused, 0, 0},
        {"weighting no location", 1, 2, 4, 2, LoadVerdict::Refused, 0, 0},
        {"one-dimensional", 2, 2, 5, 3, LoadVerdict::Accepted, 4, 0},
        {"one-dimensional in edition 1", 2, 1, 5, 3, LoadVerdict::Refused, 0, 0},
        {"one-dimensional with y", 2, 3, 5, 4, LoadVerdict::Refused, 0, 0},
        {"two-dimensional", 3, 1, 4, 4, LoadVerdict::Accepted, 3, 0},
        {"two-dimensional without y", 3, 2, 4, 3, LoadVerdict::Refused, 0, 0},
        {"variant 0", 0, 2, 4, 4, LoadVerdict::Refused, 0, 0},
        {"variant 4", 4, 2, 4, 4, LoadVerdict::Refused, 0, 0},
        {"no data row", 3, 2, 1, 4, LoadVerdict::Refused, 0, 0},
        {"100 sites", 3, 2, 101, 4, LoadVerdict::TooManyRows, 100, 0},
    };
    for (const Case& c : cases) {
        const LoadedProblemCheck check =
            CheckLoadedProblem(c.variant, c.edition, c.lastRow, c.lastColumn);
        EXPECT_EQ(check.verdict, c.verdict) << c.name;
        // Only a refused file has no sizes worth checking. TooManyRows passes on to the checks
        // below: its model is known and its count is the real one, 100, not cut to the limit.
        if (c.verdict == LoadVerdict::Refused) continue;
        EXPECT_EQ(check.rows, c.rows) << c.name;
        EXPECT_EQ(check.locations, c.locations) << c.name;
        EXPECT_EQ(static_cast<i16>(check.model), c.variant) << c.name;
    }
}

} // namespace
} // namespace location
