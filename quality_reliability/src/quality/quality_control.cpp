// RunQualityControl: the statistical tables at the first call, the model menu, the title,
// the plan form or the control charts, and the commands of their data screens.
#include "quality/quality_control.h"

#include <string>

#include "platform/screen.h"
#include "platform/system.h"
#include "qc_session.h"
#include "quality/load_checks.h"
#include "quality/quality_help_text.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/model_procedure.h"
#include "xrrunlib/screen_text.h"

namespace quality::screens {

namespace fr = xr::frame;
using fr::S;
using xr::printAt;

// Created at the first call and kept until the program ends. The session is new at each
// RunQualityControl, so whatever must outlast one visit belongs here.
ProgramState& program() {
    static ProgramState state;
    return state;
}

// Throws away the present problem, so it has to come before any defaults or loaded values are
// stored.
void dimensionProblem(QcSession& s) {
    s.table.redim(kTableRowBound, kTableColumnBound);
    // One more than the bound because index 0 counts: 44 labels for rows 0 to 43.
    s.rowLabels.assign(kTableRowBound + 1, std::string());
    s.columnLabels.assign(kTableRowBound + 1, std::string());
    s.cellTexts = xr::TextTable();
}

namespace {

constexpr int kBlinking = 16;
constexpr i16 kMenuTop = 6, kMenuLeft = 5, kMenuBottom = 23, kMenuRight = 75;

// The statistical tables are built once per run of the program; the first call says so.
void readTablesOnce() {
    ProgramState& p = program();
    // Later calls stop here and leave the screen untouched.
    if (p.tablesRead) return;
    xr::ModuleSessionState& st = S();
    plat::color(st.colorMainText, st.colorBackground);
    plat::cls();
    plat::color(st.colorInstructions, st.colorMenuBackground);
    printAt(13, 2, "Please wait, reading statistical tables");
    plat::color(st.colorInstructions + kBlinking, st.colorMenuBackground);
    plat::print(" ...");
    // Brings the message to the screen before the work starts; otherwise it might not be seen
    // until the wait is over.
    plat::present();
    p.poisson = PoissonPlanTable();
    // Set after the table is in place, so a call that breaks off halfway leaves the flag down and
    // the next one tries again.
    p.tablesRead = true;
    plat::color(st.colorMainText, st.colorBackground);
    plat::cls();
}

// The indices are those that editFormCell passes: 12 and 13 for typed risks, 14 for sigma, 15 and
// 16 for n and c, 17 and 18 for the toggled risks. Numbers 10 and 11 are missing here because
// setFormLayout writes them for each model.
void setCellPrompts() {
    auto& p = S().cellPrompt;
    p[9] = "4variables to attributes";
    p[12] = "3probability of a type 1 error, \xE0";
    p[13] = "3probability of a type II error, \xE1";
    p[14] = "3standard deviation for variables sampling";
    p[15] = "3sample size";
    p[16] = "3critical value";
    p[17] = "4probability of a type 1 error, \xE0";
    p[18] = "4probability of a type II error, \xE1";
}

// The menu's items and the model each stands for: edition 1 offers no variables plan and
// starts with the charts.
struct Menu {
    // The two lists run in parallel, and a menu choice indexes both. Entry 0 is a filler, as
    // choices count from 1, so an item added to one list needs its model at the same place in the
    // other.
    xr::TextArray items;
    std::vector<ModelVariant> variants;
};

// The same choice means different models in the two editions: 1 is the attributes plan from
// edition 2 on, but the mean and range charts in edition 1.
Menu modelMenu(i16 edition) {
    const char* const attributes = "Attributes sampling -determine the plan";
    const char* const variablesPlan = "Variables sampling -determine the plan";
    const char* const errors = "Errors /OC Curves for Attributes sampling";
    const char* const pChart = "p-charts - process control";
    const char* const meanRange = "x charts, R charts - process control";
    Menu m;
    if (edition >= 2) {
        m.items = {"", attributes, variablesPlan, errors, pChart, meanRange, S().returnItemText};
        m.variants = {ModelVariant::None,          ModelVariant::AttributesPlan,
                      ModelVariant::VariablesPlan, ModelVariant::PlanErrors,
                      ModelVariant::PChart,        ModelVariant::MeanRangeCharts,
                      ModelVariant::Return};
    } else {
        m.items = {"", meanRange, pChart, attributes, errors, S().returnItemText};
        m.variants = {ModelVariant::None,       ModelVariant::MeanRangeCharts,
                      ModelVariant::PChart,     ModelVariant::AttributesPlan,
                      ModelVariant::PlanErrors, ModelVariant::Return};
    }
    return m;
}

bool titleSkipped() {
    // A capital T anywhere on the command line is enough, even inside another word; a small t does
    // not count.
    return plat::commandLine().find('T') != std::string::npos;
}

void help(QcSession& s) {
    xr::TextArray lines;
    for (const char* line : QualityControlHelpPage(static_cast<int>(s.variant)))
        lines.emplace_back(line);
    fr::showHelpPage(lines);
}

fr::ProblemData problemData(QcSession& s) {
    fr::ProblemData p;
    p.table = s.table;
    p.rowLabels = s.rowLabels;
    p.columnLabels = s.columnLabels;
    p.cellTexts = s.cellTexts;
    // The file counts row 0 as well, so a plan form with rowCount 5 is written as 6 rows. load
    // takes the one off again.
    p.rows = static_cast<i16>(S().rowCount + 1);
    p.columns = S().lastGridColumn;
    return p;
}

void save(QcSession& s) {
    // The samples are packed before the table is handed over, so the file gets the packed form.
    if (s.chart()) packSamples(s);
    // Row 0 lies outside the plan form's cells, which are rows 1 to 5 of column 1. Cell (0, 0)
    // carries the model and (0, 1) the charts' sample size, and load reads them from the same
    // places.
    s.table(0, 0) = static_cast<float>(s.variant);
    s.table(0, 1) = static_cast<float>(program().sampleSize);
    S().modelVariant = static_cast<i16>(s.variant);
    fr::ProblemData problem = problemData(s);
    fr::saveProblem(problem, S().chosenModuleId);
}

// A file's problem replaces the one on screen when it fits a model; its variant wins over
// the one chosen on the menu.
bool load(QcSession& s) {
    fr::ProblemData problem = problemData(s);
    // The check sees the file's table before it is accepted. Its second argument is the last row,
    // one less than the count because row 0 is included.
    const fr::LoadOutcome outcome = fr::loadProblem(problem, [](fr::ProblemData& file, i16) {
        if (LoadedQualityProblemFits(file.table, file.rows - 1)) return true;
        fr::beep();
        return false;
    });
    // Up to this point no session field has been assigned, so a cancelled or refused load returns
    // with the chosen model and cursor as they were.
    if (outcome != fr::LoadOutcome::Loaded) return false;
    const ModelVariant variant = LoadedVariant(problem.table(0, 0));
    const bool chart = variant == ModelVariant::PChart || variant == ModelVariant::MeanRangeCharts;
    // A file may hold fewer rows and columns than the screens address, so the table is brought to
    // the full bounds of its kind: 37 by 8 for charts, 43 by 15 for the plan form.
    s.table = fr::widenedTable(problem.table, chart ? kChartRowBound : kTableRowBound,
                               chart ? kChartColumnBound : kTableColumnBound);
    fr::widenLabels(problem.rowLabels, kTableRowBound + 1);
    fr::widenLabels(problem.columnLabels, kTableRowBound + 1);
    s.rowLabels = std::move(problem.rowLabels);
    s.columnLabels = std::move(problem.columnLabels);
    xr::ModuleSessionState& st = S();
    st.lastGridColumn = problem.columns;
    st.rowCount = static_cast<i16>(problem.rows - 1);
    s.variant = variant;
    st.modelVariant = static_cast<i16>(variant);
    // Plan forms leave the sample size alone, so the one last used for charts survives loading a
    // plan.
    if (chart) program().sampleSize = static_cast<i32>(s.table(0, 1));
    // Back to the first cell, because the old position may not exist in the loaded problem.
    st.currentRow = 1;
    st.currentColumn = 1;
    st.topRowIndex = 0;
    st.leftColumnIndex = 0;
    s.screen = chart ? ScreenState::Chart : ScreenState::Form;
    return true;
}

// The data screen of the problem: the plan form or the chart grid, chosen by the model.
class QualityGrid : public fr::SessionGrid<QcSession> {
  public:
    using SessionGrid::SessionGrid;

    // The model is asked at every call and not remembered, since a load can turn a plan form into
    // a chart while this grid is in use.
    void setLayout(bool keepCursor) override {
        if (s_.chart())
            setChartLayout(s_, keepCursor);
        else
            setFormLayout(s_, keepCursor);
    }
    void drawScreen() override {
        if (s_.chart())
            drawChartScreen(s_);
        else
            drawForm(s_);
    }
    // The plan form has no column headings, so nothing is drawn for it.
    void drawColumnLabels() override {
        if (s_.chart()) drawChartHeadings(s_);
    }
    void drawRow(int windowRow) override {
        // The chart routine takes the row of the window, but the plan form wants the row of the
        // problem, hence the added scroll offset.
        if (s_.chart())
            drawChartRow(s_, windowRow);
        else
            drawFormRow(s_, S().topRowIndex + windowRow);
    }
    void cellDefaults() override {
        if (s_.chart()) {
            chartCellDefaults(s_);
            return;
        }
        // Keeps the cursor on the form's single column and between row 1 and the last row. With no
        // scrolling, a cursor moved to row 6 of an attributes plan comes back to row 4.
        xr::ModuleSessionState& st = S();
        if (fr::cursorRow() > lastFormRow(s_))
            st.currentRow = static_cast<float>(lastFormRow(s_) - st.topRowIndex);
        if (fr::cursorRow() < 1) st.currentRow = static_cast<float>(1 - st.topRowIndex);
        st.currentColumn = static_cast<float>(1 - st.leftColumnIndex);
    }
    // The number of rows is fixed by the model, so the command does nothing.
    void insertDelete(i16) override {}
    float editCell(int row, int column) override {
        if (s_.chart()) return editChartCell(s_, row, column);
        return editFormCell(s_, row);
    }

  protected:
    // The prefix screens:: is needed because the member of the same name hides the free function;
    // run gets by without it since its helpers are named differently.
    void help() override { screens::help(s_); }
    void run() override {
        if (s_.chart())
            runChart(s_);
        else
            runPlan(s_);
    }
    // After a successful load the layout is set without keeping the cursor; after a failed one
    // nothing is laid out anew.
    void load() override {
        // A loaded problem of another model brings its own screen.
        if (screens::load(s_)) setLayout(false);
    }
    void save() override { screens::save(s_); }
};

// Supplies the steps that fr::runModelProcedure calls for: a new problem, a load from the setup
// screen, the data screen and the help. They work on one shared session, so the model chosen in
// one step governs the next.
class QualityFlow : public fr::ModelFlow {
  public:
    explicit QualityFlow(QcSession& session) : s_(session) {}

    void help() override { screens::help(s_); }

    bool newProblem() override {
        xr::ModuleSessionState& st = S();
        // Stays in force when the user backs out of the menu, the title or the chart sizes, as
        // each of these returns false before a screen is set.
        s_.screen = ScreenState::NoDataScreen;
        fr::showDataFrame(true);
        plat::color(st.colorMainText, 0);
        printAt(st.screenLines - 1, 1, std::string(80, ' '));
        const Menu menu = modelMenu(s_.edition);
        // The menu opens at the last choice, which is kept in the program state and therefore
        // remembered on the next visit too.
        const i16 choice = fr::boxMenu(menu.items, "Quality Control Models", program().menuChoice,
                                       kMenuTop, kMenuLeft, kMenuBottom, kMenuRight);
        program().menuChoice = choice;
        // A choice outside the list counts as Return. In edition 1 the list has six entries, so 1
        // to 5 are accepted and 0 or 6 leave the menu.
        const ModelVariant variant = choice >= 1 && choice < static_cast<i16>(menu.variants.size())
                                         ? menu.variants[choice]
                                         : ModelVariant::Return;
        if (variant == ModelVariant::Return) return false;
        fr::showDataFrame(true);
        // With the title skipped, editTitle is not called at all; otherwise giving up the title
        // gives up the new problem.
        if (!titleSkipped() && !fr::editTitle(true)) return false;
        // Set before askChartSizes and initialiseForm, because s_.chart() and the form's starting
        // values depend on it.
        s_.variant = variant;
        st.modelVariant = static_cast<i16>(variant);
        if (s_.chart()) {
            if (!askChartSizes(s_)) return false;
            s_.screen = ScreenState::Chart;
            return true;
        }
        initialiseForm(s_);
        s_.screen = ScreenState::Form;
        return true;
    }

    bool loadFromSetup() override {
        // Empties the session first, so a load that fails leaves a blank problem and not the
        // previous one.
        dimensionProblem(s_);
        return load(s_);
    }

    fr::CommandOutcome dataScreen() override {
        // A new grid for every visit; the data live in the session, so nothing is lost when it
        // goes.
        QualityGrid grid(s_);
        return fr::runCellLoop(grid);
    }

  private:
    // Held by reference, so the session has to outlive the flow. RunQualityControl declares it
    // first for that reason.
    QcSession& s_;
};

} // namespace

} // namespace quality::screens

namespace quality {

void RunQualityControl(xr::i16& actionCode, xr::i16& editionIndex) {
    using namespace screens;
    xr::ModuleSessionState& st = S();
    // A starting grid of one column and four rows, which stands until setFormLayout or
    // setChartLayout puts its own in place.
    st.columnsPerScreen = 1;
    st.lastGridColumn = 1;
    st.rowsPerScreen = 4;
    st.lastGridRow = 4;
    st.gridOptionFlag = 1;
    QcSession s;
    s.edition = editionIndex;
    dimensionProblem(s);
    // Must come before the flow starts, since FindAttributesPlan looks up the Poisson table kept
    // in the program state.
    readTablesOnce();
    setCellPrompts();
    QualityFlow flow(s);
    fr::runModelProcedure(flow, actionCode);
}

} // namespace quality
