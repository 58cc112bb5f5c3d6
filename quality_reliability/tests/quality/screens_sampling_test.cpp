// The quality-control menu, the plan forms and their solutions through the headless
// console: plans, risks, the message boxes, the character curve's scales and the graphs.
#include <gtest/gtest.h>

#include <string>

#include "../qr_test_support.h"
#include "platform/system.h"
#include "quality/quality_control.h"
#include "xrtesting/scoped_setting.h"

namespace {

using namespace qr::testing;

// Runs the quality-control menu and the sampling-plan forms from a script of keys and checks the
// text of the screens captured at {Snap}. A script picks a model, gives a title, fills the form
// and presses F10 to solve; the curve keys F1 and F2 come after that, since they draw the solved
// plan. The edition decides which menu is shown, and a caller that passes a session state can read
// how the module ended. Expected text is UTF-8, so positions and lengths in a row count bytes, not
// columns.
Screens runQuality(const std::string& script, xr::i16 edition = 2,
                   xr::ModuleSessionState* after = nullptr) {
    xr::testing::ModelRun run;
    run.edition = edition;
    run.stateAfter = after;
    return xr::testing::runModel(qualityModule(), script, quality::RunQualityControl, run);
}

// Menu item letters of edition 2: A(ttributes), V(ariables), E(rrors), p, x, R(eturn).
// The menu keeps its last choice for the run of the program: the items are chosen by their
// letters.
const std::string kAttributes = "APlan{Enter}";
// The capital letter picks the item and the rest of the word, Plan, is taken as the title, so
// after this script the cursor is in the first field of the form.
const std::string kVariables = "VPlan{Enter}";
const std::string kErrors = "EPlan{Enter}";

TEST(QualityMenu, EditionsOfferTheirModels) {
    const Screens two = runQuality("{Snap}");
    ASSERT_GE(two.size(), 1u);
    EXPECT_TRUE(contains(two[0], "Quality Control Models"));
    EXPECT_TRUE(contains(two[0], "Variables sampling -determine the plan"));
    // The size is in bytes and a frame character takes three of them, so the bound is well above
    // the number of columns.
    EXPECT_LT(rowWith(two[0], "Attributes sampling").size(), 200u);

    const Screens one = runQuality("{Snap}", 1);
    ASSERT_GE(one.size(), 1u);
    EXPECT_FALSE(contains(one[0], "Variables sampling -determine the plan"));
    // The charts come first; the return item is fifth.
    int meanRange = -1, attributes = -1;
    for (std::size_t r = 0; r < one[0].size(); ++r) {
        if (one[0][r].find("x charts, R charts - process control") != std::string::npos)
            meanRange = static_cast<int>(r);
        if (one[0][r].find("Attributes sampling -determine the plan") != std::string::npos)
            attributes = static_cast<int>(r);
    }
    // A row that was not found stays -1. This check catches a missing chart item, and the next one
    // also fails for a missing attributes item, as -1 is below any row number.
    EXPECT_GE(meanRange, 0);
    EXPECT_GT(attributes, meanRange);
}

// Edition 1 lists its items in another order and without the variables plan, so an item number
// carried over from edition 2 would open the wrong model.
TEST(QualityMenu, EditionOneMapsItsItemsToTheirModels) {
    const struct {
        const char* key;
        const char* shown;
    } cases[] = {{"x", "   Range"},
                 {"p", "Number of"},
                 {"A", "Attributes sampling -determine the plan"},
                 {"E", "Errors /OC Curves for Attributes sampling"}};
    for (const auto& c : cases) {
        // One script serves all four models: T is the title, and 2 and 5 are the number of samples
        // and the sample size for the charts. In the plan forms the same keys land in fields,
        // which does not matter because only the heading is checked.
        const Screens shots = runQuality(std::string(c.key) + "T{Enter}2{Enter}5{Enter}{Snap}", 1);
        ASSERT_GE(shots.size(), 1u) << c.key;
        EXPECT_TRUE(contains(shots[0], c.shown)) << c.key;
    }
}

TEST(QualityMenu, TheReturnItemStartsTheModuleAgain) {
    xr::ModuleSessionState after;
    // The screens are not needed; what counts is the action code left in the session state, which
    // asks for the setup screen.
    runQuality("R", 2, &after);
    EXPECT_EQ(after.actionCode, xr::action::SetupScreen);
}

TEST(QualityMenu, ACommandLineWithTSkipsTheTitle) {
    char program[] = "xrvudqc";
    char option[] = "/T";
    char* argv[] = {program, option};
    plat::setCommandLine(2, argv);
    // With /T no title is asked for, so the letter A alone leads straight to the form.
    const Screens shots = runQuality("A{Snap}");
    char* plain[] = {program};
    // The command line is shared by the whole process. It is put back before the assertions
    // because a failing ASSERT leaves the test at once, and later tests would then run with /T and
    // lose their title step.
    plat::setCommandLine(1, plain);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "Attributes sampling -determine the plan"));
    EXPECT_TRUE(contains(shots[0], "Enter the AQL - a number between 0 and .99"));
}

TEST(AttributesPlanScreen, TheTextbookPlanAndItsRisks) {
    // Only the AQL and LTPD are typed; alpha and beta keep the .05 and .10 that the first screen
    // shows.
    const Screens shots = runQuality(kAttributes + "{Snap}.01{Enter}.05{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    const auto& form = shots[0];
    EXPECT_TRUE(contains(form, "       AQL     0.000"));
    EXPECT_TRUE(
        contains(form, "       \xCE\xB1      .05          (Upper limit on producer's risk)"));
    EXPECT_TRUE(
        contains(form, "       \xCE\xB2      .10          (Upper limit on consumer's risk)"));
    const auto& solved = shots[1];
    // The ratio .05 / .01 = 5 lies between the table's 6.509 for c 2 and 4.89 for c 3, so c is 3
    // and n is 1.366 / .01 = 136.6, rounded up.
    EXPECT_TRUE(contains(solved, "The sample size    (n) =  137"));
    EXPECT_TRUE(contains(solved, "The critical value (c) =  3"));
    // 1 - Pa(.01) = .0495, Pa(.05) = .0844.
    EXPECT_TRUE(contains(solved, "Actual Producer's risk (\xCE\xB1) =  .050"));
    EXPECT_TRUE(contains(solved, "Actual Consumer's risk (\xCE\xB2) =  .084"));
    EXPECT_TRUE(contains(solved, "F1=Display OC Curve/AOQ Curve  F2=OC Curve2"));
}

TEST(AttributesPlanScreen, RefusedPlansShowTheirBoxes) {
    // F10 is pressed on the untouched form, where the AQL is still 0.
    const Screens noAql = runQuality(kAttributes + "{F10}{Snap}");
    ASSERT_GE(noAql.size(), 1u);
    EXPECT_TRUE(contains(noAql[0], " The AQL must be positive"));
    // Equal AQL and LTPD give the ratio 1, which is below the last table row, c = 49, so no plan
    // can be found.
    const Screens equal = runQuality(kAttributes + ".05{Enter}.05{Enter}{F10}{Snap}");
    ASSERT_GE(equal.size(), 1u);
    EXPECT_TRUE(contains(equal[0], "c should be > 49 and this program does not go that high:"));
    EXPECT_TRUE(contains(equal[0], "Check ratio of LTPD/AQL"));
}

// After the LTPD the cursor is on alpha. One Space takes it from .05 to .01; beta needs two to get
// from .10 to .01, as it has three settings.
TEST(AttributesPlanScreen, ATypedRiskToggleChangesThePlan) {
    // alpha .01, beta .01 (Space toggles): ratio column 6; the ratio 5 lies between R(7, 6)
    // 5.506 and R(8, 6) 4.962, so c 8 and n = NP(8, 2) / .01 = 3.507 / .01, rounded up.
    const Screens shots =
        runQuality(kAttributes + ".01{Enter}.05{Enter}{Space}{Down}{Space}{Space}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "       \xCE\xB1      .01"));
    EXPECT_TRUE(contains(shots[0], "       \xCE\xB2      .01"));
    EXPECT_TRUE(contains(shots[0], "The sample size    (n) =  351"));
    EXPECT_TRUE(contains(shots[0], "The critical value (c) =  8"));
}

TEST(OcCurveScreens, TheCharacterCurveRescalesThroughFiveFactors) {
    // The curve needs a solved plan, so the keys start with the n 137, c 3 plan.
    const std::string solved = kAttributes + ".01{Enter}.05{Enter}{F10}";
    const Screens shots =
        runQuality(solved + "{F2}{Snap}{F1}{Snap}{F1}{F1}{F1}{Snap}{F1}{Snap}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 5u);
    // The bottom label of the axis (screen row 19): 1 - 16 x .05 / s.
    const char* bottom[] = {"      0.20\xE2\x94\x9C", "      0.60\xE2\x94\x9C",
                            "      0.95\xE2\x94\x9C", "      0.20\xE2\x94\x9C"};
    // Rows count from 0, so index 18 is screen row 19. The labels show the scale factor: 1 - .8 /
    // 1 = .20, then 1 - .8 / 2 = .60, and .95 is factor 16, the fifth. One more F1 wraps round to
    // .20. The offset 3 is in bytes, the length of one frame character.
    EXPECT_EQ(shots[0][18].find(bottom[0]), 3u) << shots[0][18];
    EXPECT_EQ(shots[1][18].find(bottom[1]), 3u) << shots[1][18];
    EXPECT_EQ(shots[2][18].find(bottom[2]), 3u) << shots[2][18];
    EXPECT_EQ(shots[3][18].find(bottom[3]), 3u) << shots[3][18];
    EXPECT_TRUE(contains(shots[0], "Operating Characteristic Curve"));
    EXPECT_TRUE(contains(shots[0], "F1=Rescale OC Curve"));
    EXPECT_TRUE(contains(shots[0], "Percent Defective"));
    // Pa(0) = 1 on the top row; Pa(.1) = .0004 below the axis is not drawn.
    EXPECT_NE(shots[0][2].find("      1.00\xE2\x94\x9C *"), std::string::npos) << shots[0][2];
    // Another key: the form and the results again.
    EXPECT_TRUE(contains(shots[4], "The sample size    (n) =  137"));
}

TEST(OcCurveScreens, GraphicOcCurveThenTheAoqCurve) {
    const std::string solved = kAttributes + ".01{Enter}.05{Enter}{F10}";
    const Screens shots = runQuality(solved + "{F1}{Snap}{F3}{Snap}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 3u);
    EXPECT_TRUE(contains(shots[0], "Operating Characteristic Curve"));
    EXPECT_TRUE(contains(shots[0], "F3=AOQ Curve"));
    EXPECT_TRUE(contains(shots[0], "Sample size (n) =  137"));
    EXPECT_TRUE(contains(shots[0], "Percentage of Defects"));
    // The curve plots Pa(p) x p. At .01 that is .9505 x .01 = .0095 and at .05 it is .0844 x .05 =
    // .0042, so the peak lies between the two quality levels.
    EXPECT_TRUE(contains(shots[1], "Average Outgoing Quality Curve"));
    // The AOQ scale is the largest Pa x p of the plan, .01418.
    EXPECT_TRUE(contains(shots[1], ".0142"));
    EXPECT_TRUE(contains(shots[2], "The sample size    (n) =  137"));
}

TEST(OcCurveScreens, WithoutGraphicsTheCharacterCurveIsDrawn) {
    xr::testing::ScopedSetting noGraphics("XRVUD_NO_GRAPHICS", "1");
    const Screens shots = runQuality(kAttributes + ".01{Enter}.05{Enter}{F10}{F1}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    // This key line belongs to the character curve, so it shows that F1 fell back to the text
    // drawing. The p chart differs: without graphics it reports the lack in a box.
    EXPECT_TRUE(contains(shots[0], "F1=Rescale OC Curve"));
    EXPECT_TRUE(contains(shots[0], "Percent Defective"));
    // No box: the curve stands on the text screen.
    EXPECT_FALSE(contains(shots[0], "graphics card"));
}

// The fields come in the order mu0, mu1, alpha, beta, sigma. The two bare Enters in the first
// script keep the preset risks.
TEST(VariablesPlanScreen, PlanWithAndWithoutInterpolation) {
    // mu0 10, mu1 10.5, sigma 1, alpha .05, beta .10: n 35, critical 10.27721.
    const Screens plain =
        runQuality(kVariables + "10{Enter}10.5{Enter}{Enter}{Enter}1{Enter}{F10}{Snap}");
    ASSERT_GE(plain.size(), 1u);
    EXPECT_TRUE(contains(plain[0], "The sample size    (n) =  35"));
    // The critical value uses the sample size after rounding up: 10 + 1.64 x 1 / sqrt(35) =
    // 10.27721.
    EXPECT_TRUE(contains(plain[0], "The critical value (c) =  10.27721"));
    EXPECT_FALSE(contains(plain[0], "Some interpolation has taken place"));
    // mu0 100, mu1 102, sigma 4, alpha .025, beta .05: n 52, critical 101.09.
    const Screens interpolated =
        runQuality(kVariables + "100{Enter}102{Enter}.025{Enter}.05{Enter}4{Enter}{F10}{Snap}");
    ASSERT_GE(interpolated.size(), 1u);
    EXPECT_TRUE(contains(interpolated[0], "Some interpolation has taken place"));
    EXPECT_TRUE(contains(interpolated[0], "The sample size    (n) =  52"));
    EXPECT_TRUE(contains(interpolated[0], "The critical value (c) =  101.09"));
}

// Such an n is far beyond a 32-bit integer, so it has to stay a real number up to the display, and
// its long text must not push the frame out of place.
TEST(VariablesPlanScreen, AHugeSampleSizeIsShownAsTheRealItIs) {
    // sigma 9999999, means .00001 apart, risks 0 (z = 3): n about 3.6e25.
    const Screens shots =
        runQuality(kVariables + "0{Enter}.00001{Enter}0{Enter}0{Enter}9999999{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    // n = 36 x 9999999^2 / .00001^2 with the single-precision .00001: 3.599999E+25, within
    // the frame.
    EXPECT_EQ(rowWith(shots[0], "(n)"), "\xE2\x95\x91       \xCE\xBC"
                                        "0         0.00                The sample size    (n) =  "
                                        "3.599999E+25  \xE2\x95\x91");
    // With z = 3 on both sides the critical value falls midway between the means: sqrt(n) is 6 x
    // sigma / .00001, so 3 x sigma / sqrt(n) = .000005.
    EXPECT_TRUE(contains(shots[0], "The critical value (c) =  5E-06"));
}

TEST(VariablesPlanScreen, CloseMeansAndTinySigmaAreRefused) {
    // The difference of the means is a divisor in the sample size, so equal means cannot give a
    // plan.
    const Screens close = runQuality(kVariables + "10{Enter}10{Enter}{F10}{Snap}");
    ASSERT_GE(close.size(), 1u);
    EXPECT_TRUE(contains(close[0], "Not enough difference between means,\xCE\xBC"
                                   "0 and \xCE\xBC"
                                   "1"));
    const Screens sigma = runQuality(kVariables + "10{Enter}11{Enter}{F10}{Snap}");
    ASSERT_GE(sigma.size(), 1u);
    EXPECT_TRUE(contains(sigma[0], "Standard deviation, \xCF\x83, is too small"));
}

TEST(PlanErrorsScreen, RisksOfAGivenPlanAndItsChecks) {
    // n 137 and c 3 are the plan found for the same AQL and LTPD on the attributes form, so both
    // screens must show the same risks.
    const Screens shots = runQuality(kErrors + ".01{Enter}.05{Enter}137{Enter}3{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "Actual Producer's risk (\xCE\xB1) =  .050"));
    EXPECT_TRUE(contains(shots[0], "Actual Consumer's risk (\xCE\xB2) =  .084"));
    // Here n and c are typed by the user, so the result shows the risks without the solution lines
    // for the plan.
    EXPECT_FALSE(contains(shots[0], "The sample size    (n)"));

    const Screens noN = runQuality(kErrors + ".01{Enter}.05{Enter}{F10}{Snap}");
    ASSERT_GE(noN.size(), 1u);
    EXPECT_TRUE(contains(noN[0], " The sample size, n, must be positive"));
    // c = 6 is the first value above n = 5; c equal to n is still allowed.
    const Screens bigC = runQuality(kErrors + ".01{Enter}.05{Enter}5{Enter}6{Enter}{F10}{Snap}");
    ASSERT_GE(bigC.size(), 1u);
    EXPECT_TRUE(
        contains(bigC[0], " The critical value, c can not be larger than the sample size, n"));
}

TEST(PlanErrorsScreen, ALargePlanKeepsItsTrueRisks) {
    // n 9999, c 999 at AQL .09: (1 - p)^n underflows, yet Pa is .9997.
    const Screens shots =
        runQuality(kErrors + ".09{Enter}.1{Enter}9999{Enter}999{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    // .91^9999 is about 1E-410, below the smallest double. A sum started from that term would be 0
    // and show a risk of 1.000; the true .0003 rounds to .000.
    EXPECT_TRUE(contains(shots[0], "Actual Producer's risk (\xCE\xB1) =  .000"));
}

TEST(QualityHelp, EachModelShowsItsPage) {
    const Screens overview = runQuality("", 2);
    (void)overview;
    xr::testing::ModelRun run;
    // The help action opens the overview page directly, without a key. In the second run F1 is
    // pressed inside a form and brings up the page of that model instead.
    run.action = xr::action::Help;
    const Screens shots =
        xr::testing::runModel(qualityModule(), "{Snap}", quality::RunQualityControl, run);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(contains(shots[0], "This is the STATISTICAL QUALITY CONTROL module. The module"));
    const Screens errors = runQuality(kErrors + "{F1}{Snap}");
    ASSERT_GE(errors.size(), 1u);
    EXPECT_TRUE(contains(errors[0], "This is the model for DETERMINING THE ERRORS WHEN GIVEN A"));
}

} // namespace
