/*
 * Turns the form's values into a learning curve and the curve into a table of unit times and
 * running sums. CheckLearningInput has to accept the values first, because MakeLearningCurve takes
 * logarithms and divides by ln N without testing again. BuildLearningTable then needs only the
 * curve and the row count, and gets its list of units from TableUnits. No state is kept between
 * calls.
 */
#include "learning/learning_curve.h"

#include <charconv>
#include <cmath>

namespace layout_balancing::learning {

std::string_view ModelText(LearningModel model) {
    switch (model) {
    case LearningModel::TimesFromCoefficient: return "Display times given a learning coefficient";
    case LearningModel::CoefficientFromLastTime:
        return "Find learning coefficient given 1st,nth times";
    }
    return {};
}

std::string_view FormRowLabel(int row, LearningModel model) {
    switch (row) {
    case kModelRow: return "Model selection";
    case kFirstUnitTimeRow: return "Labor time for first unit,Y1";
    case kLastUnitRow: return "Unit number of last unit,N";
    case kFourthRow:
        return model == LearningModel::CoefficientFromLastTime ? "Labor time for last unit,YN"
                                                               : "Learning coefficient";
    default: return {};
    }
}

LearningCheck CheckLearningInput(const LearningProblem& p) {
    const auto refuse = [](i16 code, int row) { return LearningCheck{code, row}; };
    // The tests are written as negated comparisons so that a NaN, for which every comparison is
    // false, is refused too.
    if (!(p.firstUnitTime > 0.0f))
        return refuse(learning_message::FirstTimeNotPositive, kFirstUnitTimeRow);
    if (!(p.lastUnit >= 2.0f)) return refuse(learning_message::LastUnitBelowTwo, kLastUnitRow);
    if (p.model == LearningModel::CoefficientFromLastTime) {
        // A NaN slips past this comparison but is caught by the next one. A time of 0 also gets
        // through here, as the first time is already known to be positive.
        if (p.fourthValue >= p.firstUnitTime)
            return refuse(learning_message::LastTimeNotBelowFirst, kFourthRow);
        if (!(p.fourthValue > 0.0f))
            return refuse(learning_message::LastTimeNotPositive, kFourthRow);
    } else if (!(p.fourthValue > 0.0f)) {
        return refuse(learning_message::CoefficientNotPositive, kFourthRow);
    }
    return {};
}

std::string_view LearningMessageText(i16 messageCode) {
    switch (messageCode) {
    case learning_message::FirstTimeNotPositive:
        return "The time for the first unit must be strictly greater than 0";
    case learning_message::LastUnitBelowTwo:
        return "The unit number of the last unit must be at least 2";
    case learning_message::LastTimeNotBelowFirst:
        return "The time for the last unit must be less than the time for the first unit";
    case learning_message::CoefficientNotPositive:
        return "The learning curve coefficient must be positive";
    case learning_message::LastTimeNotPositive:
        return "The time for the last unit must be strictly greater than 0";
    default: return {};
    }
}

namespace {

// The decimal a single-precision cell shows, in double: the shortest text that reads back
// as the same float, read as a double. A typed .95 becomes 0.95, not 0.949999988, whose
// logarithm would move a million-unit sum by 90 hours.
double asTyped(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // Starting from the plain widening leaves a usable value should the parse not store one.
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

} // namespace

// Computes x^b as exp(b ln x). Unit 1 gives ln 1 = 0 and so exactly the first unit's time; units
// must start at 1, as ln 0 is not finite.
double LearningCurve::timeOf(i32 unit) const {
    return firstUnitTime * std::exp(exponent * std::log(static_cast<double>(unit)));
}

LearningCurve MakeLearningCurve(const LearningProblem& problem) {
    LearningCurve curve;
    curve.firstUnitTime = asTyped(problem.firstUnitTime);
    // Whole units; a file's value beyond the counter's range is held at its end.
    const double last = std::floor(static_cast<double>(problem.lastUnit));
    // The comparison comes before the cast because converting a double outside the integer's range
    // is undefined. A last unit of 10.7 counts as 10.
    curve.lastUnit = last < 2147483647.0 ? static_cast<i32>(last) : 2147483647;
    if (problem.model == LearningModel::CoefficientFromLastTime) {
        const double lastTime = asTyped(problem.fourthValue);
        // With times 100 and 50 and N = 4, b = ln 0.5 / ln 4 = -0.5 and r = 2^-0.5, about 0.707.
        // The check that N is at least 2 keeps the divisor above zero.
        curve.exponent = std::log(lastTime / curve.firstUnitTime) /
                         std::log(static_cast<double>(curve.lastUnit));
        curve.coefficient = static_cast<float>(std::exp2(curve.exponent));
    } else {
        curve.exponent = std::log(asTyped(problem.fourthValue)) / std::log(2.0);
        curve.coefficient = problem.fourthValue;
    }
    return curve;
}

int TableRowsAvailable(int boxRowOffset) {
    return boxRowOffset + 12;
}

std::vector<i32> TableUnits(i32 lastUnit, int rowsAvailable) {
    std::vector<i32> units;
    if (lastUnit <= rowsAvailable) {
        for (i32 x = 1; x <= lastUnit; ++x) units.push_back(x);
        return units;
    }
    // INT(k (N - 1) / R + 1) in whole numbers, so no row lands one unit short by rounding.
    const auto span = static_cast<long long>(lastUnit) - 1;
    // For N = 100 and 12 rows, k = 1 gives 99 / 12 + 1 = 9 and k = 11 gives 91, then 100 is added
    // as a thirteenth row. Since N exceeds the row count here, the units strictly increase.
    for (int k = 0; k < rowsAvailable; ++k)
        units.push_back(static_cast<i32>(static_cast<long long>(k) * span / rowsAvailable + 1));
    units.push_back(lastUnit);
    return units;
}

LearningTable BuildLearningTable(const LearningCurve& curve, int rowsAvailable,
                                 const LearningProgress& progress) {
    LearningTable table;
    const std::vector<i32> units = TableUnits(curve.lastUnit, rowsAvailable);
    double cumulative = 0.0;
    i32 x = 0;
    bool stop = false;
    for (std::size_t k = 0; k < units.size(); ++k) {
        const i32 unit = units[k];
        // Every unit is summed, including those the table skips; x carries on from one row to the
        // next, so no unit is added twice.
        while (x < unit && !stop) {
            ++x;
            cumulative += curve.timeOf(x);
            if (progress && (x % kProgressInterval == 0 || x == curve.lastUnit)) stop = progress(x);
        }
        // The stop came before this row's unit was reached, so the sum does not belong to it and
        // the row is left out.
        if (x < unit) {
            table.stopped = true;
            break;
        }
        LearningTableRow row;
        row.unit = unit;
        row.time = static_cast<float>(curve.timeOf(unit));
        row.cumulative = cumulative;
        row.skipped = k > 0 && unit != units[k - 1] + 1;
        if (row.skipped) table.unitsSkipped = true;
        table.rows.push_back(row);
        // A stop that falls exactly on a row's unit keeps that row. On the final row the table is
        // complete and does not count as stopped.
        if (stop && k + 1 < units.size()) {
            table.stopped = true;
            break;
        }
    }
    return table;
}

} // namespace layout_balancing::learning
