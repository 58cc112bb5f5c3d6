// The one-column plan form of the three acceptance-sampling models: its rows, pictures,
// limits, prompts and the two risk toggles of the attributes plan.
#include <string>

#include "platform/screen.h"
#include "qc_session.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrrunlib/screen_text.h"

namespace quality::screens {

namespace fr = xr::frame;
using fr::S;
using xr::printAt;

namespace {

// Labels start at column 9 and values at 16, which leaves seven columns for a label; LTPD, the
// longest, takes four.
constexpr int kLabelColumn = 9;
constexpr int kValueColumn = 16;
constexpr float kRowSpacing = 2;
// This row belongs to the variables plan. In the other two models it is blanked, and their form
// ends at row 4.
constexpr int kSigmaRow = 5;
// Printed from column 9, 70 blanks reach column 78 and so stay within an 80-column line.
constexpr int kBlankRow = 70;
constexpr i16 kProducerTogglePrompt = 17;
constexpr i16 kConsumerTogglePrompt = 18;

// Entry 0 is empty so that choices count from 1. The table cell of a toggled risk holds this index
// and not the risk itself.
const char* const kProducerRisks[] = {"", ".05", ".01"};
const char* const kConsumerRisks[] = {"", ".10", ".05", ".01"};

bool attributes(const QcSession& s) {
    return s.variant == ModelVariant::AttributesPlan;
}
bool variables(const QcSession& s) {
    return s.variant == ModelVariant::VariablesPlan;
}
bool errorsModel(const QcSession& s) {
    return s.variant == ModelVariant::PlanErrors;
}

std::string modelTitle(const QcSession& s) {
    if (variables(s)) return "Variables sampling -determine the plan";
    if (errorsModel(s)) return "Errors /OC Curves for Attributes sampling";
    return "Attributes sampling -determine the plan";
}

std::string rowLabel(const QcSession& s, int row) {
    switch (row) {
    case 1:
        // The literal is cut after \xE6 because a hex escape takes in every hex digit that
        // follows; joined up, the 0 would become part of the character code.
        return variables(s) ? "\xE6"
                              "0  "
                            : "AQL";
    case 2:
        return variables(s) ? "\xE6"
                              "1  "
                            : "LTPD";
    // Rows 3 and 4 change meaning with the model: n and c when the errors of a given plan are
    // wanted, the two risks otherwise.
    case 3: return errorsModel(s) ? "n" : "\xE0";
    case 4: return errorsModel(s) ? "c" : "\xE1";
    case 5: return "\xE5";
    default: return modelTitle(s);
    }
}

// The order of the tests matters: the sigma row comes first, then rows 1 and 2, and what remains
// is rows 3 and 4. The text also sets the field length, so a wider picture lets more characters be
// typed.
std::string picture(const QcSession& s, int row) {
    if (row == kSigmaRow) return "####.##";
    if (row <= 2) return variables(s) ? "####.##" : ".####";
    if (errorsModel(s)) return "####";
    return ".###";
}

int formRow(int row) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, row);
}

// The text of a toggled risk: the choice, or nothing for an index off the list.
std::string riskText(int row, float value) {
    // The cell is a float, so the index is cut to an integer first. A stored 2 gives .01 for the
    // producer (row 3) but .05 for the consumer (row 4).
    const int choice = static_cast<int>(value);
    if (row == 3) return choice >= 1 && choice <= 2 ? kProducerRisks[choice] : "";
    return choice >= 1 && choice <= 3 ? kConsumerRisks[choice] : "";
}

// Leaves the limits in the shared session state, so it has to run before each fr::editNumberCell
// or the limits of the previous cell would still stand. The picture ####.## gives a length of 7,
// .#### gives 5.
void setFieldLimits(float maximum, i16 decimals, const std::string& pictureText) {
    xr::ModuleSessionState& st = S();
    // Digits and the point are listed, but no minus sign and no exponent letter.
    st.legalKeys = "0123456789.";
    // A field takes as many characters as its picture is wide.
    st.fieldLength = static_cast<i16>(pictureText.size());
    st.fieldMaximum = maximum;
    st.fieldDecimals = decimals;
}

} // namespace

std::string producerRiskText(float choice) {
    return riskText(3, choice);
}
std::string consumerRiskText(float choice) {
    return riskText(4, choice);
}

int lastFormRow(const QcSession& s) {
    return variables(s) ? 5 : 4;
}

// Needs s.variant to be set already, since the starting values depend on it. The table is emptied
// first; done later, that would wipe the defaults.
void initialiseForm(QcSession& s) {
    dimensionProblem(s);
    S().rowCount = 5;
    S().dataFileName.clear();
    if (attributes(s)) {
        // These are list positions: 1 stands for .05 in row 3 and for .10 in row 4. The variables
        // plan below stores the risks as plain numbers instead.
        s.value(3) = 1;
        s.value(4) = 1;
    } else if (variables(s)) {
        s.value(3) = 0.05f;
        s.value(4) = 0.10f;
    }
    S().currentRow = 1;
    S().currentColumn = 1;
    S().topRowIndex = 0;
    S().leftColumnIndex = 0;
}

void setFormLayout(QcSession& s, bool keepCursor) {
    xr::ModuleSessionState& st = S();
    auto& p = st.cellPrompt;
    // Prompts 10 and 11 read differently in each kind of plan, so they are written again with
    // every layout; the other prompts are set once, when the module starts.
    p[10] = variables(s) ? "3\xE6"
                           "0"
                         : "3AQL - a number between 0 and .99";
    p[11] = variables(s) ? "3\xE6"
                           "1"
                         : "3LTPD - a number between 0 and .99";
    fr::GridLayout g;
    g.gridMode = 1;
    g.dataScreenKind = xr::datakind::Nothing;
    g.gridOptionFlag = 1;
    g.firstDataRow = static_cast<i16>(st.dataBoxTopRow + 2);
    g.rowSpacing = kRowSpacing;
    g.lastGridRow = static_cast<i16>(lastFormRow(s));
    g.rowsPerScreen = g.lastGridRow;
    g.columnsPerScreen = 1;
    g.lastGridColumn = 1;
    g.homeRow = 1;
    g.homeColumn = 1;
    g.columnStarts = {kLabelColumn, kValueColumn};
    if (keepCursor)
        fr::reapplyGridLayout(g);
    else
        fr::applyGridLayout(g);
    // The column is always the value column; no row lies past the form's last.
    if (st.currentRow + st.topRowIndex > g.lastGridRow) st.currentRow = g.lastGridRow;
    // Runs after the upper limit has been applied, so the cursor ends on a real row and not on the
    // title in row 0.
    if (st.currentRow < 1) st.currentRow = 1;
    st.currentColumn = 1;
}

void drawFormRow(QcSession& s, int row) {
    const int screenRow = formRow(row);
    plat::color(S().colorMainText, S().colorMenuBackground);
    if (row == 0) {
        printAt(screenRow, kValueColumn, modelTitle(s));
        return;
    }
    // drawForm walks rows 0 to 5 in every model, so the row that these models lack is overwritten
    // with blanks.
    if (row == kSigmaRow && !variables(s)) {
        printAt(screenRow, kLabelColumn, std::string(kBlankRow, ' '));
        return;
    }
    printAt(screenRow, kLabelColumn, rowLabel(s, row));
    // A toggled risk is shown as its text, because the cell holds an index. Padding to 8
    // characters lets a short text cover a longer one.
    if (attributes(s) && (row == 3 || row == 4)) {
        printAt(screenRow, kValueColumn,
                xr::padded(riskText(row, s.value(row)), 8) +
                    (row == 3 ? "     (Upper limit on producer's risk)"
                              : "     (Upper limit on consumer's risk)"));
        return;
    }
    plat::locate(screenRow, kValueColumn);
    fr::formatNumber(s.value(row), picture(s, row));
    // Five blanks behind the number clear what a longer value may have left there.
    plat::print(std::string(5, ' '));
}

void drawForm(QcSession& s) {
    // The layout comes before any row is drawn, because formRow reads the first data row and the
    // spacing from the session state.
    setFormLayout(s, true);
    fr::showDataFrame();
    for (int row = 0; row <= kSigmaRow; ++row) drawFormRow(s, row);
}

float editFormCell(QcSession& s, int row) {
    if (attributes(s) && (row == 3 || row == 4)) {
        xr::TextArray choices;
        if (row == 3)
            choices.assign(std::begin(kProducerRisks), std::end(kProducerRisks));
        else
            choices.assign(std::begin(kConsumerRisks), std::end(kConsumerRisks));
        // The editor works on an integer copy, which is written back to the float cell afterwards.
        i16 choice = static_cast<i16>(s.value(row));
        bool boxUsed = false;
        const float key = fr::editToggleCell(
            choices, choice, row == 3 ? kProducerTogglePrompt : kConsumerTogglePrompt,
            xr::textPicture(8), boxUsed);
        s.value(row) = choice;
        if (boxUsed)
            drawForm(s);
        else
            drawFormRow(s, row);
        return key;
    }
    // The limits and the prompt follow from the model and the row. Row + 9 is the starting prompt:
    // row 1 gives 10 and row 2 gives 11.
    const std::string pic = picture(s, row);
    i16 prompt = static_cast<i16>(row + 9);
    if (row <= 2 && !variables(s)) {
        setFieldLimits(0.99f, 4, pic);
    } else if (variables(s) && (row <= 2 || row == kSigmaRow)) {
        setFieldLimits(9999999, 9, pic);
        prompt = row == kSigmaRow ? 14 : prompt;
    } else if (errorsModel(s)) {
        setFieldLimits(9999999, 0, pic);
        prompt = static_cast<i16>(row == 3 ? 15 : 16);
    } else {
        // Just the risks of the variables plan get here, as the toggled ones returned above. Row 3
        // takes prompt 12, row 4 prompt 13, and both stop at 0.1 with three decimals.
        setFieldLimits(0.1f, 3, pic);
        prompt = static_cast<i16>(variables(s) ? (row == 3 ? 12 : 13) : row + 9);
    }
    if (row <= 2 && !variables(s)) prompt = static_cast<i16>(row == 1 ? 10 : 11);
    return fr::editNumberCell(s.value(row), prompt, pic);
}

} // namespace quality::screens
