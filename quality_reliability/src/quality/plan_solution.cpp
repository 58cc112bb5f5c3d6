// The Run command of the plan form: the attributes plan, the variables plan and the
// errors of a plan, with the OC curve in characters or graphics and the AOQ curve.
#include <string>

#include "platform/graphics.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "qc_session.h"
#include "quality/attributes_plan.h"
#include "quality/oc_curve.h"
#include "quality/plan_errors.h"
#include "quality/variables_plan.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/graph_session.h"
#include "xrrunlib/screen_text.h"

namespace quality::screens {

namespace fr = xr::frame;
using fr::S;
using xr::plainNumber;
using xr::printAt;

namespace {

constexpr int kAnswerColumn = 40;
const std::string kFiveBlanks(5, ' ');
// The answers tested in showErrors, D and O, are the first letters of these two captions, so keep
// texts and tests in step. The same holds for R in the rescale footer and A in the footer of the
// graph.
const char* const kErrorsFooter = "F1=Display OC Curve/AOQ Curve  F2=OC Curve2";
const char* const kRescaleFooter = "F1=Rescale OC Curve";

// Counts in the form's own row steps, so answers line up with the form's rows; steps 6 and 7 lie
// below its last row.
int answerRow(int steps) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, steps);
}

void answerColours() {
    plat::color(S().colorAnswers, S().colorMenuBackground);
}

// The session keeps the cursor row relative to the first visible row, so the scroll offset is
// taken off the form row.
void cursorToRow(int row) {
    S().currentRow = static_cast<float>(row - S().topRowIndex);
    S().currentColumn = 1;
}

// The value passes through float, so whole numbers above 16,777,216 may lose their last digits.
std::string countText(double value) {
    return plainNumber(static_cast<float>(value));
}

// An answer that stays inside the data box: the blanks behind a long number (a variables
// plan's n of 3.6E+25) would run over the frame into the next row.
void answerAt(int row, const std::string& text) {
    // Columns 40 to 79 hold 40 characters, and anything longer is cut.
    constexpr int kLastInside = 79;
    printAt(row, kAnswerColumn, text.substr(0, kLastInside - kAnswerColumn + 1));
}

// The five blanks wipe the tail of a longer earlier answer. The caption takes 25 of the 40
// characters, so a number of up to 10 characters keeps all its blanks, and one of more than 15 is
// itself cut.
void showPlan(double n, float c) {
    answerColours();
    answerAt(answerRow(1), "The sample size    (n) = " + countText(n) + kFiveBlanks);
    answerAt(answerRow(2), "The critical value (c) = " + countText(c) + kFiveBlanks);
}

// What a plan's curves show besides the curve: n, c and, for a plan found from the risks,
// the risks asked for.
struct CurvePlan {
    // Filled by runAttributesPlan or runPlanErrors and then read by both kinds of curve. The risk
    // texts count only when withRisks is set, which the attributes plan alone does.
    i32 n = 0;
    float c = 0;
    float aql = 0, ltpd = 0;
    bool withRisks = false;
    std::string producerRisk, consumerRisk;
};

// --- The character curve ------------------------------------------------------------

void drawCharacterCurve(const CurvePlan& plan, const OcCurve& curve, int s) {
    xr::ModuleSessionState& st = S();
    answerColours();
    // The form and the answers are wiped here, which is why the callers ask for the results to be
    // shown again afterwards.
    fr::clearRectangle(st.dataBoxTopRow - 1, 2, st.screenLines - 3, 79);
    printAt(3, kAnswerColumn, "Operating Characteristic Curve");
    printAt(4, kAnswerColumn, "Sample size (n) = " + countText(plan.n));
    printAt(5, kAnswerColumn, "Critical value (c) = " + countText(plan.c));
    if (plan.withRisks) {
        printAt(7, kAnswerColumn, "\xE0 = " + plan.producerRisk);
        printAt(8, kAnswerColumn, "\xE1 = " + plan.consumerRisk);
    }
    // The labels depend on the scale s, so a rescale changes the vertical axis as well as the
    // points.
    for (int r = kCurveTopRow; r <= kCurveBottomRow; ++r) {
        plat::locate(r, 4);
        fr::formatNumber(CharacterCurveLabel(r, s), "####.###");
        printAt(r, 12, "\xC3");
    }
    // The corner stands in column 12 under the vertical axis, and the 62 dashes run from column 13
    // to 74.
    printAt(kCurveBottomRow + 1, 12, "\xC0" + std::string(62, '\xC4'));
    printAt(22, 35, "Percent Defective");
    for (int i = 1; i <= kCurvePoints; ++i) {
        const CharacterPoint point = CharacterCurvePoint(curve, i, s);
        // A point that the present scale cannot show is skipped; another scale may bring it in.
        if (point.shown) printAt(point.row, point.column, "*");
        // Every fifth point from the first gets a tick and a label: i = 1, 6, 11 and so on. The
        // label starts one column left of its tick and is four wide, which leaves one blank before
        // the next. The index i counts from 1 while curve.p counts from 0, hence i - 1.
        if (i % 5 == 1) {
            plat::locate(kCurveBottomRow + 2, i + 12);
            fr::formatNumber(curve.p[i - 1], ".###");
            printAt(kCurveBottomRow + 1, i + 13, "\xC2");
        }
    }
}

// The character curve with its rescale footer until a key other than F1; true when the
// results are to be shown again.
void characterCurveLoop(const CurvePlan& plan, const OcCurve& curve) {
    // Each visit begins at the first scale. R moves to the next one and draws everything again
    // from the same curve; nothing is recalculated but the placing of the points.
    int s = kFirstCurveScale;
    for (;;) {
        drawCharacterCurve(plan, curve, s);
        const std::string key = fr::solutionFooter(kRescaleFooter);
        if (key != "R") return;
        s = NextCurveScale(s);
    }
}

// --- The graphic curves ---------------------------------------------------------------

void drawGraphicCurve(const CurvePlan& plan, const OcCurve& curve, bool aoq) {
    const double xmax = curve.graphXmax;
    // Acceptance is a probability, so its axis ends at 1; the outgoing quality is far smaller and
    // brings its own maximum.
    const double ymax = aoq ? curve.aoqGraphYmax : 1.0;
    plat::setViewport(80, 4, 559, 157);
    // From here on lines are given in curve units, while texts still go by character row and
    // column. That is why the label columns have to be worked out from xmax.
    plat::setWindow(0.0, 0.0, xmax, ymax);
    plat::drawLine(0.0, 0.0, xmax, 0.0);
    plat::drawLine(0.0, 0.0, 0.0, ymax);
    plat::drawText(21, 9, "0");
    plat::drawText(20, 8, "0");
    plat::drawText(21, 70, plat::numberText(curve.xmax));
    const int aqlColumn = GraphLabelColumn(plan.aql, xmax);
    const int ltpdColumn = GraphLabelColumn(plan.ltpd, xmax);
    plat::drawText(21, aqlColumn, plat::numberText(plan.aql));
    plat::drawText(21, ltpdColumn, plat::numberText(plan.ltpd));
    plat::drawText(19, aqlColumn, "AQL");
    plat::drawText(19, ltpdColumn, "LTPD");
    plat::drawText(22, 28, "Percentage of Defects");
    plat::drawText(2, 50,
                   aoq ? "Average Outgoing Quality Curve" : "Operating Characteristic Curve");
    plat::drawText(3, 50, "Sample size (n) = " + countText(plan.n));
    plat::drawText(4, 50, "Critical value (c) = " + countText(plan.c));
    if (plan.withRisks) {
        plat::drawText(7, 40, "\xE0 = " + plan.producerRisk);
        plat::drawText(8, 40, "\xE1 = " + plan.consumerRisk);
    }
    // Four text rows make one fifth of the axis: rows 1, 5, 9, 13 and 17 get 1.0, 0.8, 0.6, 0.4
    // and 0.2 times ymax.
    for (int row = 1; row <= 17; row += 4)
        plat::drawText(
            row, 5,
            plat::formatUsing("#.####", static_cast<float>(ymax * (1.0 - 0.05 * (row - 1)))));
    double x = 0.0, y = 1.0;
    for (int i = 0; i < kCurvePoints; ++i) {
        const double nextY = aoq ? curve.aoq[i] : curve.accept[i];
        plat::drawLine(x, y, curve.p[i], nextY);
        x = curve.p[i];
        y = nextY;
    }
}

// False when the graphics screen could not be entered.
bool showGraphicCurve(const CurvePlan& plan, const OcCurve& curve, bool aoq, std::string& key) {
    fr::GraphSession graph;
    // The caller deals with a failed start itself by drawing the character curve instead.
    graph.quietFallback = true;
    // The lambda holds references to the arguments, so the graph must be shown before this
    // function returns, as it is below.
    graph.draw = [&] { drawGraphicCurve(plan, curve, aoq); };
    // The acceptance curve offers the way on to the AOQ curve; the AOQ curve offers nothing
    // further.
    graph.footer = aoq ? "" : "F3=AOQ Curve";
    return fr::showGraph(graph, &key);
}

// --- The errors of a plan -------------------------------------------------------------

enum class AfterErrors { BackToForm, ResultsAgain };

// The common end of the attributes plan and of the errors model: it checks n and c, prints the
// actual risks and offers the curves. The result tells runPlan whether to leave or to go round
// again.
AfterErrors showErrors(QcSession& s, const CurvePlan& plan) {
    const PlanErrors errors = ComputePlanErrors(plan.aql, plan.ltpd, plan.n, plan.c);
    if (errors.status == qc_message::SampleSizeNotPositive) {
        fr::messageBox(errors.status, " The sample size, n, must be positive");
        // In the errors model row 3 is the cell of n, so the user lands on the value to correct;
        // row 4 below is that of c.
        cursorToRow(3);
        return AfterErrors::BackToForm;
    }
    if (errors.status == qc_message::CriticalAboveSampleSize) {
        fr::messageBox(errors.status,
                       " The critical value, c can not be larger than the sample size, n");
        cursorToRow(4);
        return AfterErrors::BackToForm;
    }
    answerColours();
    printAt(answerRow(6), 2, "Actual Producer's risk (\xE0) = ");
    fr::formatNumber(errors.producerRisk, ".###");
    printAt(answerRow(7), 2, "Actual Consumer's risk (\xE1) = ");
    fr::formatNumber(errors.consumerRisk, ".###");

    const std::string key = fr::solutionFooter(kErrorsFooter);
    // Tested before the curve is built, since a halted printout just needs the results shown once
    // more.
    if (key == xr::screen::PrintHalted) return AfterErrors::ResultsAgain;
    // Built once and handed to every display below, so the graphic, the AOQ and the character
    // curves agree.
    const OcCurve curve = BuildOcCurve(plan.aql, plan.ltpd, plan.n, plan.c);
    if (key == "D") {
        std::string graphKey;
        // Without a graphics screen the same curve is drawn in characters, and the user still gets
        // an answer to the key.
        if (!showGraphicCurve(plan, curve, false, graphKey)) {
            characterCurveLoop(plan, curve);
            return AfterErrors::ResultsAgain;
        }
        if (graphKey == "A") showGraphicCurve(plan, curve, true, graphKey);
        return AfterErrors::ResultsAgain;
    }
    if (key == "O") {
        characterCurveLoop(plan, curve);
        return AfterErrors::ResultsAgain;
    }
    (void)s;
    // Any other key ends the run and leads back to the form.
    return AfterErrors::BackToForm;
}

// --- The three models -------------------------------------------------------------------

AfterErrors runAttributesPlan(QcSession& s) {
    const float aql = s.value(1), ltpd = s.value(2);
    // These are positions in the risk lists, not risks: 1 and 1 ask for .05 and .10. The Poisson
    // table must have been read by now, which RunQualityControl sees to before any screen appears.
    const int a = static_cast<int>(s.value(3)), b = static_cast<int>(s.value(4));
    const AttributesPlan plan = FindAttributesPlan(program().poisson, aql, ltpd, a, b);
    if (plan.status == qc_message::AqlNotPositive) {
        fr::messageBox(plan.status, " The AQL must be positive");
        cursorToRow(1);
        return AfterErrors::BackToForm;
    }
    if (plan.status == qc_message::PlanBeyondTable) {
        fr::messageBox(plan.status, "c should be > 49 and this program does not go that high:",
                       "Check ratio of LTPD/AQL");
        return AfterErrors::BackToForm;
    }
    // A status that has no message of its own ends the run without one.
    if (plan.status != qc_message::None) return AfterErrors::BackToForm;
    showPlan(plan.n, plan.c);
    CurvePlan curve;
    curve.n = plan.n;
    curve.c = plan.c;
    curve.aql = aql;
    curve.ltpd = ltpd;
    curve.withRisks = true;
    // The curves show the risks asked for as text, so the positions are translated here; the
    // actual risks are worked out in showErrors.
    curve.producerRisk = producerRiskText(s.value(3));
    curve.consumerRisk = consumerRiskText(s.value(4));
    return showErrors(s, curve);
}

AfterErrors runPlanErrors(QcSession& s) {
    CurvePlan curve;
    // The cell is a float; the conversion to a whole n happens here, and showErrors rejects a
    // result that is not positive.
    curve.n = SampleSizeFromCell(s.value(3));
    curve.c = s.value(4);
    curve.aql = s.value(1);
    curve.ltpd = s.value(2);
    return showErrors(s, curve);
}

AfterErrors runVariablesPlan(QcSession& s) {
    // Rows 3 and 4 are passed as the risks themselves, unlike in the attributes plan, and row 5
    // adds the standard deviation.
    const VariablesPlan plan =
        FindVariablesPlan(s.value(1), s.value(2), s.value(3), s.value(4), s.value(5));
    if (plan.status == qc_message::MeansTooClose) {
        fr::messageBox(plan.status, "Not enough difference between means,\xE6"
                                    "0 and \xE6"
                                    "1");
        return AfterErrors::BackToForm;
    }
    if (plan.status == qc_message::SigmaTooSmall) {
        fr::messageBox(plan.status, "Standard deviation, \xE5, is too small");
        return AfterErrors::BackToForm;
    }
    if (plan.status != qc_message::None) return AfterErrors::BackToForm;
    // The remark goes near the bottom of the screen in the instruction colour, apart from the
    // answers. showPlan sets its own colour afterwards.
    if (plan.interpolated) {
        plat::color(S().colorInstructions, S().colorMenuBackground);
        printAt(S().screenLines - 3, 2, "Some interpolation has taken place");
    }
    showPlan(plan.n, plan.criticalValue);
    // This plan has no curves, so the footer offers no extra keys, and only a halted printout
    // brings the results back.
    return fr::solutionFooter("") == xr::screen::PrintHalted ? AfterErrors::ResultsAgain
                                                             : AfterErrors::BackToForm;
}

} // namespace

// The first pass uses the form already on screen. Later passes draw it again, because a curve or
// printout has replaced it, and work the answers out afresh from the unchanged cells.
void runPlan(QcSession& s) {
    for (bool first = true;; first = false) {
        if (!first) drawForm(s);
        fr::showSolutionFrame();
        AfterErrors next = AfterErrors::BackToForm;
        switch (s.variant) {
        case ModelVariant::AttributesPlan: next = runAttributesPlan(s); break;
        case ModelVariant::VariablesPlan: next = runVariablesPlan(s); break;
        case ModelVariant::PlanErrors: next = runPlanErrors(s); break;
        default: break;
        }
        // Error messages, an ordinary key and a variant that is not a plan all leave here.
        if (next == AfterErrors::BackToForm) return;
    }
}

} // namespace quality::screens
