#pragma once
// What the quality-control screens share: the problem table and its labels, the chosen
// model, and what the program keeps for its whole run (the statistical tables, the last
// menu choice, the charts' sample size).
#include <string>

#include "quality/chart_layout.h"
#include "quality/quality_codes.h"
#include "quality/statistical_tables.h"
#include "xrframe/runtime_binding.h"

namespace quality::screens {

using xr::i16;

inline constexpr int kTableRowBound = 43;
inline constexpr int kTableColumnBound = 15;
inline constexpr int kChartRowBound = 37;
inline constexpr int kChartColumnBound = 8;

// The screen the commands return to.
enum class ScreenState { Form = 1, NoDataScreen = 2, Chart = 3 };

// Kept for the whole run of the program.
struct ProgramState {
    bool tablesRead = false;
    PoissonPlanTable poisson;
    i16 menuChoice = 1;
    i32 sampleSize = 2; // the charts'
};
ProgramState& program();

struct QcSession {
    i16 edition = 1;
    ModelVariant variant = ModelVariant::None;
    ScreenState screen = ScreenState::NoDataScreen;
    xr::RealTable table;
    xr::TextArray rowLabels;
    xr::TextArray columnLabels;
    xr::TextTable cellTexts;

    bool planForm() const {
        return variant == ModelVariant::AttributesPlan || variant == ModelVariant::VariablesPlan ||
               variant == ModelVariant::PlanErrors;
    }
    bool chart() const {
        return variant == ModelVariant::PChart || variant == ModelVariant::MeanRangeCharts;
    }
    ChartKind chartKind() const {
        return variant == ModelVariant::PChart ? ChartKind::PChart : ChartKind::MeanRange;
    }
    float& value(int row) { return table(row, 1); }
};

// The table and labels emptied at the size of the plan forms (rows 0..43, columns 0..15).
void dimensionProblem(QcSession& s);

// The plan form (plan_form.cpp).
int lastFormRow(const QcSession& s);
void setFormLayout(QcSession& s, bool keepCursor);
void drawForm(QcSession& s);
void drawFormRow(QcSession& s, int row);
float editFormCell(QcSession& s, int row);
void initialiseForm(QcSession& s);
// The texts of the attributes plan's risk choices (".05", ".10" ...).
std::string producerRiskText(float choice);
std::string consumerRiskText(float choice);

// The Run command of the plan form (plan_solution.cpp): answers, curves, back to the form.
void runPlan(QcSession& s);

// The control charts (control_charts.cpp).
bool askChartSizes(QcSession& s); // false: Esc at the size question
void setChartLayout(QcSession& s, bool keepCursor);
void drawChartScreen(QcSession& s);
void drawChartHeadings(QcSession& s);
void drawChartRow(QcSession& s, int windowRow);
void chartCellDefaults(QcSession& s);
float editChartCell(QcSession& s, int row, int column);
void runChart(QcSession& s);
void packSamples(QcSession& s);

} // namespace quality::screens
