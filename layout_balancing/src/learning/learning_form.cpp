// The learning-curve form: four rows in one value column.
#include <string>

#include "learning_session.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrrunlib/screen_text.h"

namespace layout_balancing::learning::screens {

namespace fr = xr::frame;
using fr::S;

// Rows and columns are indexed from 0, hence one label more than the bound. The callers store a
// model and call labelForm afterwards, since the labels are left blank here.
void dimensionForm(LearningSession& s) {
    s.table.redim(kFormRows, 1);
    s.rowLabels.assign(kFormRows + 1, std::string());
    s.columnLabels.assign(2, std::string());
    s.cache.reset();
}

// Call again whenever the model cell changes, because the wording is chosen by the model.
void labelForm(LearningSession& s) {
    for (int row = kModelRow; row <= kFourthRow; ++row)
        s.rowLabels[static_cast<std::size_t>(row)] = std::string(FormRowLabel(row, s.model()));
}

int formScreenRow(int row) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, row);
}

namespace {

const char* valuePicture(int row) {
    return row == kLastUnitRow ? "########" : "####.###";
}

} // namespace

void drawFormRows(LearningSession& s) {
    plat::color(S().colorMainText, S().colorMenuBackground);
    for (int row = kModelRow; row <= kFourthRow; ++row) {
        const int screenRow = formScreenRow(row);
        // Padding to 30 fills columns 2 to 31, wiping a longer earlier label and stopping just
        // before the values at 32. The model text starts at 22, inside that padding, so it must be
        // printed after the label.
        xr::printAt(screenRow, kLabelColumn,
                    xr::padded(s.rowLabels[static_cast<std::size_t>(row)], 30));
        if (row == kModelRow) {
            xr::printAt(screenRow, kModelTextColumn,
                        xr::padded(std::string(ModelText(s.model())), kModelTextWidth));
        } else {
            fr::numberAt(screenRow, kValueColumn, s.table(row, 1), valuePicture(row));
        }
    }
}

void drawForm(LearningSession& s) {
    fr::showDataFrame();
    drawFormRows(s);
}

} // namespace layout_balancing::learning::screens
