// The model kit through a small model built on it, as a user meets it: the dispatch of
// the setup screen's commands, the data screen's common commands, a failing step that
// the user continues from with the problem kept, the answers in the footer view and in
// the scrolled view, their printing, the load into copies, and the graph session.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "xrframe/calls.h"
#include "xrframe/graph_session.h"
#include "xrframe/model_procedure.h"
#include "xrframe/solution_view.h"
#include "xrrunlib/screen_text.h"
#include "xrtesting/case_table.h"
#include "xrtesting/model_harness.h"
#include "xrtesting/program_run.h"
#include "xrtesting/redraw_property.h"
#include "xrtesting/scoped_setting.h"

namespace {

using xr::i16;
using xr::testing::has;
using xr::testing::rowWith;
using xr::testing::Screen;
namespace fr = xr::frame;

// A model of one column of numbers: "Run" shows each number and its square as answers,
// `answerRows` of them (the numbers repeat), and may fail with a run-time error first.
struct TinyProblem {
    xr::RealTable table{99, 1};
    xr::TextArray rowLabels = xr::TextArray(100);
    xr::TextArray columnLabels = xr::TextArray(2);
    int answerRows = 3;
    i16 answerWindow = 10; // answer rows the model's layout gives the window
    bool runFails = false;
    bool refuseLoads = false; // a load the model refuses leaves for the setup screen
    int runs = 0;
    char chosen = '?';
    int helpShown = 0;
};

class TinyGrid : public fr::ModelGrid {
  public:
    explicit TinyGrid(TinyProblem& p) : p_(p) {}
    void setLayout(bool keepCursor) override {
        fr::GridLayout g;
        g.dataScreenKind = xr::datakind::Rows;
        g.firstDataRow = 6;
        g.rowSpacing = 1;
        g.rowsPerScreen = 10;
        g.columnsPerScreen = 1;
        g.lastGridRow = fr::S().rowCount;
        g.lastGridColumn = 1;
        g.homeRow = 1;
        g.homeColumn = 1;
        g.columnStarts = {2, 12};
        if (keepCursor)
            fr::reapplyGridLayout(g);
        else
            fr::applyGridLayout(g);
    }
    void drawScreen() override {
        fr::showDataFrame();
        drawColumnLabels();
        drawWindowRows();
    }
    void drawColumnLabels() override { xr::printAt(6, 12, "   Value"); }
    void drawRow(int windowRow) override {
        const int row = fr::S().topRowIndex + windowRow;
        const int screenRow = 6 + windowRow;
        xr::printAt(screenRow, 2, xr::padded(p_.rowLabels[row], 8));
        fr::numberAt(screenRow, 12, p_.table(row, 1), "####.##");
    }
    void insertDelete(i16) override {}
    float editCell(int row, int column) override {
        fr::prepareNumberCell();
        fr::S().cellPrompt[5] = "3the value";
        return fr::editNumberCell(p_.table(row, column), 5, "####.##");
    }

  protected:
    void help() override {
        ++p_.helpShown;
        fr::showHelpPage({"A tiny model.", "Type numbers."});
    }
    void run() override {
        ++p_.runs;
        if (p_.runFails) plat::raise(plat::err::Overflow);
        fr::SolutionView view;
        view.lastRow = p_.answerRows;
        view.setLayout = [&](bool) {
            setLayout(true);
            fr::S().rowsPerScreen = p_.answerWindow;
        };
        view.drawBackground = [&] {
            drawScreen();
            fr::showSolutionFrame();
        };
        view.drawRow = [&](fr::RowWriter& w, int row) {
            const float x = p_.table((row - 1) % fr::S().rowCount + 1, 1);
            w.text(2, "Answer " + std::to_string(row));
            w.number(20, x * x, "######.##");
        };
        view.keyLine = "F1=Summary   F3=Graph                     F9=Print";
        view.offered = [](char letter) { return letter != 'G'; };
        const fr::KeptGridPosition kept;
        p_.chosen = fr::runSolutionView(view);
    }
    void load() override {
        if (p_.refuseLoads) leaveToSetupScreen();
    }
    void save() override {}

  private:
    TinyProblem& p_;
};

class TinyFlow : public fr::ModelFlow {
  public:
    explicit TinyFlow(TinyProblem& p) : p_(p) {}
    void help() override { ++p_.helpShown; }
    bool newProblem() override {
        fr::showDataFrame(true);
        if (!fr::editTitle(true)) return false;
        fr::SizeQuestion size;
        size.noun1 = "value";
        size.max1 = 99;
        if (!fr::askSize(size)) return false;
        fr::S().rowCount = size.value1;
        for (int i = 1; i <= size.value1; ++i) p_.rowLabels[i] = "row " + std::to_string(i);
        return true;
    }
    bool loadFromSetup() override { return false; }
    fr::CommandOutcome dataScreen() override {
        TinyGrid grid(p_);
        return fr::runCellLoop(grid);
    }

  private:
    TinyProblem& p_;
};

const xr::testing::ModuleUnderTest kTiny{xr::module::Forecasting, 12, "Tiny", "TIN"};

// The state block as the keys left it.
xr::ModuleSessionState after;

std::vector<Screen> runTiny(TinyProblem& p, const std::string& keys, i16 action = 2) {
    xr::testing::ModelRun run;
    run.action = action;
    run.stateAfter = &after;
    return xr::testing::runModel(
        kTiny, keys,
        [&](i16& actionCode, i16&) {
            TinyFlow flow(p);
            fr::runModelProcedure(flow, actionCode);
        },
        run);
}

// Three values typed: 2, 3, 4.
const std::string kThreeValues = "{Enter}3{Enter}2{Enter}3{Enter}4{Enter}";

TEST(ModelKitDispatch, SetupCommandsComeBackToTheSetupScreen) {
    struct Case {
        const char* name;
        i16 action;
        const char* keys;
        int help;
    };
    const Case cases[] = {{"help", xr::action::Help, "", 1},
                          {"util", xr::action::Util, "{Esc}", 0},
                          {"load, nothing loaded", xr::action::Load, "", 0},
                          {"esc at the title", xr::action::New, "{Esc}", 0},
                          {"esc at the size", xr::action::New, "{Enter}{Esc}", 0},
                          {"an action of no command", 7, "", 0}};
    xr::testing::forEachCase(cases, [](const Case& c) {
        TinyProblem p;
        runTiny(p, c.keys, c.action);
        EXPECT_EQ(after.actionCode, xr::action::SetupScreen);
        EXPECT_EQ(p.helpShown, c.help);
    });
}

TEST(ModelKitDispatch, MainAndQuitOnEntryLeaveAtOnceWithTheirCodes) {
    for (i16 code : {xr::action::MainMenu, xr::action::Quit}) {
        TinyProblem p;
        runTiny(p, "", code);
        EXPECT_EQ(after.actionCode, code);
    }
}

TEST(ModelKitDispatch, MainAndQuitOnTheDataScreenLeaveWithTheirCodes) {
    for (const auto& [keys, code] :
         {std::pair{"{F4}", xr::action::MainMenu}, std::pair{"{F6}", xr::action::Quit}}) {
        TinyProblem p;
        runTiny(p, kThreeValues + keys);
        EXPECT_EQ(after.actionCode, code) << keys;
    }
}

TEST(ModelKitDataScreen, ACommandCanLeaveForTheSetupScreen) {
    // Left: the procedure returns and no key is waited for again, so {Snap} takes nothing.
    TinyProblem p;
    p.refuseLoads = true;
    EXPECT_TRUE(runTiny(p, kThreeValues + "{F3}{Snap}x").empty());
    EXPECT_EQ(after.actionCode, xr::action::SetupScreen);
    TinyProblem q;
    const auto stayed = runTiny(q, kThreeValues + "{F3}{Snap}x");
    ASSERT_EQ(stayed.size(), 2u); // the data screen, then the keys' end
    EXPECT_TRUE(has(stayed[0], "Data Screen"));
}

TEST(ModelKitDataScreen, HelpShowsThePageAndTheDataScreenComesBack) {
    TinyProblem p;
    const auto shots = runTiny(p, kThreeValues + "{F1}{Snap}{Esc}{Esc}{Esc}{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "A tiny model."));
    EXPECT_TRUE(has(shots[1], "Data Screen"));
    EXPECT_TRUE(has(shots[1], "row 3"));
    EXPECT_EQ(p.helpShown, 1);
}

// A step that fails with a run-time error: the error box, and after "continue" the data
// screen with the problem as it was, the cursor in the grid.
TEST(ModelKitDataScreen, ContinuingAfterAFailedRunKeepsTheProblem) {
    TinyProblem p;
    p.runFails = true;
    const auto shots = runTiny(p, kThreeValues + "{F10}{Snap}c{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "A bad error has occurred."));
    EXPECT_TRUE(has(shots[1], "Data Screen"));
    EXPECT_NE(rowWith(shots[1], "row 2").find("3.00"), std::string::npos);
    EXPECT_EQ(p.runs, 1);
    EXPECT_FLOAT_EQ(p.table(3, 1), 4.0f);
    EXPECT_EQ(after.actionCode, xr::action::New); // still in the model
}

TEST(ModelKitSolutionView, AnswersThatFitShowTheFooterAndGiveBackTheKey) {
    TinyProblem p;
    const auto shots = runTiny(p, kThreeValues + "{Up}{F10}{Snap}s{Snap}");
    ASSERT_GE(shots.size(), 2u);
    const Screen& answers = shots[0];
    EXPECT_TRUE(has(answers, "   Solution    "));
    EXPECT_NE(rowWith(answers, "Answer 3").find("16.00"), std::string::npos);
    EXPECT_EQ(answers[23].substr(0, 10), "F1=Summary");
    EXPECT_EQ(p.chosen, 'S');
    // Back on the data screen, the cursor where it was (on the second value), though the
    // footer leaves the cursor at 0.
    EXPECT_TRUE(has(shots[1], "Data Screen"));
    EXPECT_EQ(after.currentRow, 2.0f);
}

TEST(ModelKitSolutionView, EscOrALetterNotOfferedGoesBackToTheDataScreen) {
    TinyProblem p;
    runTiny(p, kThreeValues + "{F10}{Esc}{Snap}");
    EXPECT_EQ(p.chosen, 0);
    TinyProblem q;
    runTiny(q, kThreeValues + "{F10}g{Snap}");
    EXPECT_EQ(q.chosen, 0);
}

TEST(ModelKitSolutionView, ManyAnswersScrollAndPrintWhole) {
    xr::testing::TempFolder folder("model-kit");
    const auto printer = folder.path() / "printer.txt";
    xr::testing::ScopedSetting setting("XRVUD_PRINTER", printer.string());
    TinyProblem p;
    p.answerRows = 25;
    const auto shots = runTiny(p, kThreeValues + "{F10}{Snap}{PgDn}{PgDn}{Snap}p{Snap}{F1}");
    ASSERT_GE(shots.size(), 3u);
    EXPECT_TRUE(has(shots[0], xr::frame::ScrollAnswersPrompt));
    EXPECT_TRUE(has(shots[0], "Answer 10"));
    EXPECT_FALSE(has(shots[0], "Answer 11"));
    EXPECT_TRUE(has(shots[1], "Answer 20"));
    EXPECT_EQ(p.chosen, 'S'); // F1 chose the summary's letter
    const std::string printed = xr::testing::fileText(printer);
    for (int row : {1, 13, 25})
        EXPECT_NE(printed.find("Answer " + std::to_string(row)), std::string::npos) << row;
    // Answer 25 is the square of value 1 (2): the rows are written in their columns.
    EXPECT_NE(printed.find(" Answer 25               4.00"), std::string::npos) << printed;
}

// Scrolled answers stop above the message row, which the cell editor clears at every key.
TEST(ModelKitSolutionView, ScrolledAnswersKeepOffTheMessageRow) {
    TinyProblem p;
    p.answerRows = 30;
    p.answerWindow = 20;
    const auto shots = runTiny(p, kThreeValues + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Answer 15"));
    EXPECT_FALSE(has(shots[0], "Answer 16"));
    EXPECT_EQ(shots[0][21], "\u2551" + std::string(78, ' ') + "\u2551"); // row 22
}

// The problem, title and file name change only when the model takes the file's problem.
TEST(ModelKitLoad, ARefusedFileChangesNothing) {
    xr::testing::HeadlessSession session("{Esc}");
    xr::testing::startModel(kTiny, {});
    auto& s = xr::state();
    s.problemTitle = "Mine";
    s.dataFileName = "a:mine.tin";
    fr::ProblemData problem;
    problem.table.redim(3, 1);
    problem.table(1, 1) = 7;
    // The menu left with Esc loads nothing.
    EXPECT_EQ(fr::loadProblem(problem, [](fr::ProblemData&, i16) { return true; }),
              fr::LoadOutcome::NothingLoaded);
    EXPECT_EQ(s.problemTitle, "Mine");
    EXPECT_FLOAT_EQ(problem.table(1, 1), 7.0f);
}

TEST(ModelKitLoad, AFileIsLoadedIntoCopiesAndCommittedWhenAccepted) {
    xr::testing::TempFolder folder("model-kit-load");
    xr::testing::ScopedSetting drive("XRVUD_DRIVE_A", folder.path().string());
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        const std::string name = accept ? "yes" : "no";
        xr::testing::HeadlessSession session(name + "{Enter}" + name + "{Enter}");
        xr::testing::startModel(kTiny, {});
        auto& s = xr::state();
        s.dataPath = "a:";
        s.problemTitle = "Saved";
        fr::ProblemData saved;
        saved.table.redim(3, 1);
        saved.table(1, 1) = 5;
        saved.rowLabels.assign(4, "x");
        saved.columnLabels.assign(2, "v");
        saved.rows = 3;
        saved.columns = 1;
        fr::saveProblem(saved, kTiny.moduleId);
        ASSERT_TRUE(std::filesystem::exists(folder.path() / (name + ".TIN")));
        s.problemTitle = "On screen";
        s.dataFileName = "before";
        fr::ProblemData problem;
        problem.table.redim(3, 1);
        problem.rowLabels.assign(4, "");
        problem.columnLabels.assign(2, "");
        const fr::LoadOutcome outcome = fr::loadProblem(problem, [&](fr::ProblemData& file, i16) {
            EXPECT_FLOAT_EQ(file.table(1, 1), 5.0f);
            return accept;
        });
        EXPECT_EQ(outcome, accept ? fr::LoadOutcome::Loaded : fr::LoadOutcome::Refused);
        EXPECT_FLOAT_EQ(problem.table(1, 1), accept ? 5.0f : 0.0f);
        EXPECT_EQ(s.problemTitle, accept ? "Saved" : "On screen");
        if (!accept) {
            EXPECT_EQ(s.dataFileName, "before");
        }
    }
}

TEST(ModelKitGraph, WithoutGraphicsTheBoxOrTheQuietFallback) {
    xr::testing::ScopedSetting noGraphics("XRVUD_NO_GRAPHICS", "1");
    {
        xr::testing::HeadlessSession session("{Snap}x");
        xr::testing::startModel(kTiny, {});
        fr::GraphSession graph;
        graph.noGraphicsText = "No graph here";
        bool drawn = false;
        graph.draw = [&] { drawn = true; };
        EXPECT_FALSE(fr::showGraph(graph));
        EXPECT_FALSE(drawn);
        const auto shots = xr::testing::splitSnapshots(session.snapshots());
        ASSERT_GE(shots.size(), 1u);
        EXPECT_TRUE(has(shots[0], "No graph here"));
    }
    {
        xr::testing::HeadlessSession session("{Snap}");
        xr::testing::startModel(kTiny, {});
        fr::GraphSession graph;
        graph.quietFallback = true;
        EXPECT_FALSE(fr::showGraph(graph));
        EXPECT_EQ(xr::state().errorFlag, 1.0f);
        EXPECT_TRUE(session.snapshots().empty()); // no box waited for a key
    }
}

// A result that is no number is the overflow error, never "NaN" or "INF" on a screen or in
// a printed row.
TEST(ModelKitCalls, ANumberThatIsNoNumberIsTheOverflowError) {
    xr::testing::HeadlessSession session("");
    xr::testing::startModel(kTiny, {});
    for (double v : {std::nan(""), HUGE_VAL}) {
        try {
            fr::numberAt(5, 5, v, "###.##");
            ADD_FAILURE() << v;
        } catch (const plat::RuntimeError& e) {
            EXPECT_EQ(e.number(), plat::err::Overflow);
        }
        fr::RowWriter w(6);
        EXPECT_THROW(w.number(5, v, "###.##"), plat::RuntimeError);
    }
    EXPECT_EQ(xr::testing::HeadlessSession::row(5), "");
}

TEST(ModelKitCalls, AMessageBoxGivesBackTheKeyThatClosedIt) {
    for (const std::string key : {"x", "\x1b"}) {
        xr::testing::HeadlessSession session(key == "x" ? "x" : "{Esc}");
        xr::testing::startModel(kTiny, {});
        EXPECT_EQ(fr::messageBoxKey(-10, "Something to say"), key);
    }
}

TEST(ModelKitGraph, WithGraphicsTheDrawingAndTheFootersKey) {
    xr::testing::HeadlessSession session("k");
    xr::testing::startModel(kTiny, {});
    fr::GraphSession graph;
    bool drawn = false;
    graph.draw = [&] { drawn = true; };
    graph.footer = "Any key";
    std::string key;
    EXPECT_TRUE(fr::showGraph(graph, &key));
    EXPECT_TRUE(drawn);
    EXPECT_EQ(key, "k");
}

// After random keys on the data screen, the screen is what a fresh drawing shows.
TEST(ModelKitRedraw, TheDataScreenAfterRandomKeysEqualsAFreshDrawing) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        TinyProblem p;
        const std::string keys =
            "{Enter}12{Enter}" +
            xr::testing::randomKeyScript(xr::testing::dataScreenKeys(), 200, seed) + "{Home}";
        xr::testing::HeadlessSession session(keys);
        xr::testing::startModel(kTiny, {});
        TinyGrid* shown = nullptr;
        try {
            TinyFlow flow(p);
            flow.newProblem();
            TinyGrid grid(p);
            shown = &grid;
            fr::runCellLoop(grid);
        } catch (const plat::KeysExhausted&) {
        }
        (void)shown;
        // The window and the cursor stand where the keys left them; draw them afresh.
        TinyGrid fresh(p);
        const auto differences = xr::testing::redrawDifferences([&] {
            fresh.setLayout(true);
            fresh.drawScreen();
        });
        // The bottom rows hold the cell's prompt and the bar, drawn by the cell editor. The
        // title editor (reached by moving above the grid) puts the title one column left of
        // where the frame centres it, as the two are specified; the row holds nothing else.
        for (const std::string& d : differences)
            EXPECT_TRUE(d.rfind("row 24:", 0) == 0 || d.rfind("row 25:", 0) == 0 ||
                        d.rfind("row 4:", 0) == 0)
                << d;
    }
}

} // namespace
