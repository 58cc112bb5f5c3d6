// System reliability against enumerating every state of the components (python3, outside the
// tests): a system works when each stage has at least one working component.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "reliability/system_reliability.h"

namespace reliability {
namespace {

// The expected stage values may be left empty; then only the system value and the number of stages
// are compared.
struct Case {
    const char* name;
    std::vector<std::vector<float>> stages;
    // Worked out from the inputs as single precision holds them, so .95f counts as
    // 0.949999988079071 rather than 0.95.
    double system;
    std::vector<double> stage;
};

TEST(ComputeSystemReliability, MatchesEnumeratedStates) {
    // In the first case stage 2 is 1 - 0.2 x 0.3 x 0.1 = 0.994, and the system is the product 0.95
    // x 0.994 x 0.9625 x 0.99 = 0.8998.
    const Case cases[] = {
        {"help example: 1, 3, 2, 1 components",
         {{.95f}, {.8f, .7f, .9f}, {.85f, .75f}, {.99f}},
         0.8997998642619884,
         {0.949999988079071, 0.9939999986886978, 0.9625000059604645, 0.9900000095367432}},
        {"a zero component is ignored", {{.9f, 0}}, 0.8999999761581421, {0.8999999761581421}},
        {"a stage of zeros fails the system",
         {{.9f, .8f}, {0, 0}, {.7f}},
         0.0,
         {0.9799999964237216, 0.0, 0.699999988079071}},
        {"a sure component",
         {{1, .5f}, {.999999f, .5f}},
         0.9999994933605194,
         {1.0, 0.9999994933605194}},
        {"ten in parallel",
         {{.5f, .6f, .7f, .8f, .9f, .95f, .99f, .3f, .2f, .1f}},
         0.9999996976001744,
         {}},
        {"ten stages of two",
         std::vector<std::vector<float>>(10, {.9f, .8f}),
         0.8170727770703422,
         {}},
        {"six stages of three",
         std::vector<std::vector<float>>(6, {.6f, .7f, .5f}),
         0.6898697863052998,
         {}},
    };
    for (const Case& c : cases) {
        const SystemReliability r = ComputeSystemReliability(c.stages);
        EXPECT_NEAR(r.system, c.system, 2e-7) << c.name;
        // Fatal on purpose: the loop below indexes r.stage by the expected values and must not run
        // past its end.
        ASSERT_EQ(r.stage.size(), c.stages.size()) << c.name;
        for (std::size_t k = 0; k < c.stage.size(); ++k)
            EXPECT_NEAR(r.stage[k], c.stage[k], 2e-7) << c.name << " stage " << k + 1;
    }
}

// The tests count rows and columns from 1, so row 0 and column 0 stay unused; 44 rows leave room
// for the stage row 38.
struct Grid {
    float cells[44][16] = {};
    float& operator()(int r, int c) { return cells[r][c]; }
};

TEST(ComputeSystemReliability, TableFormWritesTheStagesBelowTheComponents) {
    Grid g;
    g(1, 1) = .95f;
    // Stage 1 has only one component; its cells in rows 2 and 3 stay 0 and must not change its
    // result.
    g(1, 2) = .8f;
    g(2, 2) = .7f;
    g(3, 2) = .9f;
    const SystemReliability r = ComputeSystemReliability(g, 3, 2);
    EXPECT_NEAR(g(4, 1), 0.95, 1e-7);
    EXPECT_NEAR(g(4, 2), 0.994, 1e-7);
    EXPECT_NEAR(r.system, 0.95 * 0.994, 1e-7);
    // 37 components (50 screen lines): the stage row is 38.
    Grid tall;
    for (int i = 1; i <= 37; ++i) tall(i, 1) = .1f;
    ComputeSystemReliability(tall, 37, 1);
    // 0.9^37 is about 0.0203, so the stage comes to about 0.9797.
    EXPECT_NEAR(tall(38, 1), 1.0 - std::pow(0.9, 37), 1e-6);
}

TEST(ReliabilityLimits, ComponentsSpacingAndLoadedSizes) {
    EXPECT_EQ(MaxComponents(0), 12);
    EXPECT_EQ(MaxComponents(18), 30);
    EXPECT_EQ(MaxComponents(25), 37);
    // The limit is half the second argument, rounded down, plus 7, and the first argument must
    // exceed it: 0 gives 7 and 18 gives 16, each tried at the limit and one above.
    EXPECT_FALSE(SingleSpaced(7, 0));
    EXPECT_TRUE(SingleSpaced(8, 0));
    EXPECT_FALSE(SingleSpaced(16, 18));
    EXPECT_TRUE(SingleSpaced(17, 18));
    EXPECT_TRUE(SingleSpaced(20, 25)); // 25 / 2 + 7 = 19
    EXPECT_FALSE(SingleSpaced(19, 25));

    EXPECT_EQ(CheckLoadedSizes(1, 1, 0), LoadVerdict::Accept);
    EXPECT_EQ(CheckLoadedSizes(10, 12, 0), LoadVerdict::Accept);
    EXPECT_EQ(CheckLoadedSizes(0, 3, 0), LoadVerdict::Refuse);
    EXPECT_EQ(CheckLoadedSizes(11, 3, 0), LoadVerdict::Refuse);
    EXPECT_EQ(CheckLoadedSizes(4, 0, 0), LoadVerdict::Refuse);
    // 13 is one more than MaxComponents(0), which has a verdict of its own; 37 with 25 below is
    // exactly at the limit.
    EXPECT_EQ(CheckLoadedSizes(4, 13, 0), LoadVerdict::TooTallForScreen);
    EXPECT_EQ(CheckLoadedSizes(4, 37, 25), LoadVerdict::Accept);
    // Both ends of the range 0 to 1 belong to it.
    EXPECT_TRUE(ComponentCellFits(0.0f));
    EXPECT_TRUE(ComponentCellFits(1.0f));
    EXPECT_FALSE(ComponentCellFits(1.5f));
    EXPECT_FALSE(ComponentCellFits(-0.1f));
}

} // namespace
} // namespace reliability
