#pragma once
// What the learning-curve procedure keeps while one call of it runs: the form's table, its
// labels and the table of the last Run, kept so that the redisplays after a graph need not
// sum the units again.
#include <optional>

#include "learning/learning_curve.h"
#include "xrframe/runtime_binding.h"
#include "xrrunlib/tables.h"

namespace layout_balancing::learning::screens {

using xr::i16;

// Where the form stands.
inline constexpr int kLabelColumn = 2;
inline constexpr int kModelTextColumn = 22;
inline constexpr int kValueColumn = 32;
inline constexpr int kModelTextWidth = 56;

struct LearningSession {
    xr::RealTable table;        // rows 0..4, columns 0..1; column 1 holds the form
    xr::TextArray rowLabels;    // 0..4
    xr::TextArray columnLabels; // 0..1
    // The table of the last Run that went to its end (cleared at each Run).
    std::optional<LearningTable> cache;

    LearningModel model() const {
        return table(kModelRow, 1) == 2.0f ? LearningModel::CoefficientFromLastTime
                                           : LearningModel::TimesFromCoefficient;
    }
    LearningProblem problem() const {
        return {model(), table(kFirstUnitTimeRow, 1), table(kLastUnitRow, 1), table(kFourthRow, 1)};
    }
};

void dimensionForm(LearningSession& s);
// The labels of the form's rows for the model.
void labelForm(LearningSession& s);

// The screen row of form row `row`.
int formScreenRow(int row);
// The form: frame, labels, model text and values.
void drawForm(LearningSession& s);
// The form's rows without the frame.
void drawFormRows(LearningSession& s);

// Run: the checks, the table and the keys of its footer.
void runLearningCurve(LearningSession& s);

} // namespace layout_balancing::learning::screens
