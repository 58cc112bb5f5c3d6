// The learning-curve form and its results through the headless console: the table of a
// textbook curve, the found coefficient, skipped units, the refused inputs, both curves
// and the help page.
#include <gtest/gtest.h>

#include "layout_balancing_test_support.h"
#include "learning/learning_curve_model.h"
#include "xrtesting/scoped_setting.h"

namespace {

using layout_balancing::testing::rowWith;
using layout_balancing::testing::Screens;
using xr::i16;
using xr::testing::has;

// Runs a key script through the learning-curve module. As RunLearningCurve takes only the action,
// the lambda leaves the second argument of the harness unused.
Screens runLearning(const std::string& script, i16 action = xr::action::New,
                    i16* actionAfter = nullptr) {
    xr::ModuleSessionState after;
    xr::testing::ModelRun run;
    run.action = action;
    run.stateAfter = &after;
    Screens shots = xr::testing::runModel(
        layout_balancing::testing::learningModule(), script,
        [](i16& a, i16&) { layout_balancing::RunLearningCurve(a); }, run);
    if (actionAfter) *actionAfter = after.actionCode;
    return shots;
}

// Title "T", then Y1, N and the fourth row typed.
std::string form(const std::string& y1, const std::string& n, const std::string& fourth) {
    // The first {Down} skips the model line and so keeps the first model, in which the fourth row
    // is the learning coefficient. The second model has the time of the last unit there, and its
    // tests spell out their own script.
    return "T{Enter}{Down}" + y1 + "{Down}" + n + "{Down}" + fourth;
}

TEST(LearningScreens, NewProblemShowsTheFormOnTheModelLine) {
    const Screens shots = runLearning("T{Enter}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_NE(rowWith(s, "Model selection").find("Display times given a learning coefficient"),
              std::string::npos);
    EXPECT_TRUE(has(s, "Labor time for first unit,Y1      0.000"));
    EXPECT_TRUE(has(s, "Unit number of last unit,N            0"));
    EXPECT_TRUE(has(s, "Learning coefficient              0.000"));
    EXPECT_TRUE(has(s, "Press space bar to toggle the model or ENTER for menu"));
}

// Each doubling of the unit number multiplies the time by r: unit 2 takes 100 x .8 = 80 and unit 4
// takes 80 x .8 = 64. Unit 3 lies between them at 100 x 3^(log2 .8) = 70.21.
TEST(LearningScreens, TableOfATextbookCurve) {
    // Y1 100, r .8, N 4: 100, 80, 70.21, 64; cumulative 100, 180, 250.21, 314.21.
    const Screens shots = runLearning(form("100", "4", ".8") + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(has(s, "Unit    Production       Cumulative"));
    EXPECT_TRUE(has(s, "Number          Time             Time"));
    // The result table stands beside the form, so the row of unit 2 shares its screen line with
    // the model selection and is looked up through that text.
    EXPECT_NE(rowWith(s, "Model selection").find("2        80.000          180.000"),
              std::string::npos)
        << rowWith(s, "Model selection");
    EXPECT_TRUE(has(s, "3      70.21037         250.2104"));
    EXPECT_TRUE(has(s, "4        64.000         314.2104"));
    EXPECT_FALSE(has(s, "Display times given"));
    EXPECT_FALSE(has(s, "skipped"));
    EXPECT_TRUE(has(s, "F1=Display graph F2=Character graph"));
}

// {Space} on the model line switches to the second model. From unit 1 to unit 4 there are two
// doublings, so r is the square root of 64 / 100, which is .8, and unit 3 must come out as in the
// table of the first model. The early {Snap} checks that the fourth row has changed its label.
TEST(LearningScreens, SecondModelFindsTheCoefficient) {
    const Screens shots = runLearning("T{Enter}{Space}{Down}{Snap}100{Down}4{Down}64{F10}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Find learning coefficient given 1st,nth times"));
    EXPECT_TRUE(has(shots[0], "Labor time for last unit,YN"));
    EXPECT_FALSE(has(shots[0], "Learning coefficient"));
    EXPECT_NE(rowWith(shots[1], "Coefficient").find(".8000"), std::string::npos)
        << rowWith(shots[1], "Coefficient");
    EXPECT_TRUE(has(shots[1], "3      70.21037         250.2104"));
}

TEST(LearningScreens, HundredUnitsSkipEvenlyAndSaySo) {
    const Screens shots = runLearning(form("100", "100", ".8") + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(has(s, "* unit numbers have been skipped"));
    for (const char* unit : {"       1 ", "       9*", "      17*", "      91*", "     100*"})
        EXPECT_TRUE(has(s, unit)) << unit;
}

// The values sit on the limits: 0 for each time and for the coefficient, 1 for the last unit, and
// a last time equal to the first, which is refused because it must be strictly less.
TEST(LearningScreens, RefusedInputsNameTheirRow) {
    const struct {
        std::string script;
        const char* text;
    } cases[] = {
        {form("0", "4", ".8"), "The time for the first unit must be strictly greater than 0"},
        {form("100", "1", ".8"), "The unit number of the last unit must be at least 2"},
        {form("100", "4", "0"), "The learning curve coefficient must be positive"},
        {"T{Enter}{Space}{Down}100{Down}4{Down}100",
         "The time for the last unit must be less than the time for the first unit"},
        {"T{Enter}{Space}{Down}100{Down}4{Down}0",
         "The time for the last unit must be strictly greater than 0"},
    };
    for (const auto& c : cases) {
        const Screens shots = runLearning(c.script + "{F10}{Snap}");
        ASSERT_GE(shots.size(), 1u) << c.text;
        EXPECT_TRUE(has(shots[0], c.text)) << c.text;
    }
}

// {F2} opens the character curve from the table. There {F1} means back to the table, while on the
// table the same key opens the graph. With four units each one takes a column: unit 1 is right
// beside the axis and unit 4 three columns further on.
TEST(LearningScreens, CharacterCurveAndBackToTheTable) {
    const Screens shots = runLearning(form("100", "4", ".8") + "{F10}{F2}{Snap}{F1}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    const auto& curve = shots[0];
    EXPECT_TRUE(has(curve, "Learning curve coefficient = .8000"));
    EXPECT_TRUE(has(curve, "Unit Number"));
    EXPECT_TRUE(has(curve, " 100.00 ├*")); // row 3: Y1 and unit 1 at column 13
    EXPECT_TRUE(has(curve, "  64.00 ├   *"));
    EXPECT_TRUE(has(curve, "└┬───")); // the tick under unit 1
    EXPECT_TRUE(has(curve, "F1=Display table"));
    EXPECT_TRUE(has(shots[1], "4        64.000         314.2104"));
}

// The script passes through all three views: {F2} for the character curve, {F1} back to the table,
// and {F1} again for the graph.
TEST(LearningScreens, CurvesOfLargeNumbersShowOnlyWholeLabels) {
    // Y1 999999, r .5, N 999999: T(N) = 1. Every fifth point i stands for unit
    // INT((i - 1)(N - 1) / 60 + 1): 1, 83334, 166667, 250000, ... 916665. Six-digit labels
    // five columns apart would run into each other; every other one is left out.
    const Screens shots =
        runLearning(form("999999", "999999", ".5") + "{F10}{F2}{Snap}{F1}{F1}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    const auto& curve = shots[0];
    EXPECT_TRUE(has(curve, "    999999├*"));
    EXPECT_TRUE(has(curve, "         1├ ****"));
    // A % sign would mark a number too wide for its field. The labels 166667, 333333, 500000 and
    // so on are missing from the next line because only ten columns leave room for six digits and
    // a gap.
    EXPECT_FALSE(has(curve, "%"));
    EXPECT_TRUE(has(curve, "          1    83334     250000    416666    583333    749999    "
                           "916665"));
    // The graph has its last label at unit 999999, where the character curve ends with 916665.
    const auto& graph = shots[1];
    EXPECT_NE(rowWith(graph, "Unit Number").size(), 0u);
    EXPECT_TRUE(has(graph, " 83334     250000    416666    583333    749999       999999"));
}

// Same keys as for the graph, but with the setting in force {F1} must give the curve that {F2}
// gives. The setting has to exist before the run starts and last until it is over.
TEST(LearningScreens, WithoutGraphicsTheGraphKeyShowsTheCharacterCurve) {
    xr::testing::ScopedSetting noGraphics("XRVUD_NO_GRAPHICS", "1");
    const Screens shots = runLearning(form("100", "4", ".8") + "{F10}{F1}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "F1=Display table"));
    EXPECT_TRUE(has(shots[0], "  64.00 ├   *"));
}

// {Enter} leaves the graph. The second snapshot looks for the key line and a column heading of the
// table, to show that the text screen has been drawn again.
TEST(LearningScreens, GraphicCurveThenTheTableAgain) {
    const Screens shots = runLearning(form("100", "20", ".8") + "{F10}{F1}{Snap}{Enter}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Learning curve coefficient = .8000"));
    EXPECT_TRUE(has(shots[0], "Unit Number"));
    EXPECT_TRUE(has(shots[1], "F1=Display graph F2=Character graph"));
    EXPECT_TRUE(has(shots[1], "Cumulative"));
}

// The program adds up in single precision, so the expected sums are the nearest singles and not
// the exact ones. Near 1.4E11 singles lie 16384 apart, near 8.3E11 65536 apart, which explains the
// differences of about 592 and 22319.
TEST(LearningScreens, CumulativeTimesPastElevenDigitsKeepEveryDigit) {
    // Y1 999999, r .99, N 999999 (python, in double): through unit 166667 142061863503.9,
    // through 999999 830509963055.4; as singles 142061862912 and 830509940736. The field
    // of eleven columns would cut them at the frame.
    const Screens shots = runLearning(form("999999", "999999", ".99") + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_NE(rowWith(s, "166667*").find("142061862912"), std::string::npos)
        << rowWith(s, "166667*");
    EXPECT_NE(rowWith(s, "999999*").find("830509940736"), std::string::npos)
        << rowWith(s, "999999*");
    // The closing check takes the last 15 bytes of the row, not 15 columns: twelve digits and the
    // frame character, which is three bytes long in UTF-8.
    EXPECT_FALSE(has(s, "%"));
    // Still ending at column 78, inside the frame.
    EXPECT_EQ(rowWith(s, "999999*").substr(rowWith(s, "999999*").size() - 15), "830509940736║");
}

// With 100000 units the second row would be unit 8334, as 1 + 99999 / 12 = 8334.25. The first poll
// comes at 4096, before that row is reached, so neither it nor 91666 near the end may appear.
TEST(LearningScreens, EscDuringTheSumsEndsTheTableEarly) {
    // The sums are polled every 4096 units: Esc at the first poll leaves only unit 1.
    const Screens shots = runLearning(form("100", "100000", ".8") + "{F10}{Poll}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "1       100.000          100.000"));
    EXPECT_FALSE(has(shots[0], "8334"));
    EXPECT_FALSE(has(shots[0], "91666"));
}

// {Esc} at the title ends the module before any data exist, and the action code it leaves asks for
// the setup screen. The code arrives through the pointer, so it can be read only after runLearning
// has returned.
TEST(LearningScreens, HelpAndEscAtTheTitle) {
    i16 after = 0;
    Screens shots = runLearning("{Snap}", xr::action::Help);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "This is the LEARNING CURVE or EXPERIENCE CURVE Module."));
    shots = runLearning("{Esc}", xr::action::New, &after);
    EXPECT_EQ(after, xr::action::SetupScreen);
}

} // namespace
