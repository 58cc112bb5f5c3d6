#pragma once
// Learning (experience) curves: the time of unit x is T(x) = Y1 x^b with b = ln r / ln 2, from
// the first unit's time Y1 and the learning coefficient r, or with r found from the first
// and the last unit's times. The table of unit times and cumulative times skips units evenly
// when there are more units than screen rows. Unit times and the cumulative sums are taken
// in double: a single-precision running sum over a million units loses 0.7 %.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace layout_balancing::learning {

using i16 = std::int16_t;
using i32 = std::int32_t;

enum class LearningModel : i16 { TimesFromCoefficient = 1, CoefficientFromLastTime = 2 };

// The form's rows (table column 1).
inline constexpr int kModelRow = 1;
inline constexpr int kFirstUnitTimeRow = 2;
inline constexpr int kLastUnitRow = 3;
inline constexpr int kFourthRow = 4; // r (model 1) or YN (model 2)
inline constexpr int kFormRows = 4;

// "Display times given a learning coefficient", "Find learning coefficient given 1st,nth
// times"; empty for another number.
std::string_view ModelText(LearningModel model);
// The label of a form row; row 4 follows the model.
std::string_view FormRowLabel(int row, LearningModel model);

struct LearningProblem {
    LearningModel model = LearningModel::TimesFromCoefficient;
    float firstUnitTime = 0.0f; // Y1
    float lastUnit = 0.0f;      // N
    float fourthValue = 0.0f;   // r or YN
};

namespace learning_message {
inline constexpr i16 None = 0;
// "The time for the first unit must be strictly greater than 0"
inline constexpr i16 FirstTimeNotPositive = -10;
// "The unit number of the last unit must be at least 2"
inline constexpr i16 LastUnitBelowTwo = -20;
// "The time for the last unit must be less than the time for the first unit"
inline constexpr i16 LastTimeNotBelowFirst = -30;
// "The learning curve coefficient must be positive"
inline constexpr i16 CoefficientNotPositive = -40;
// "The time for the last unit must be strictly greater than 0" (ln 0 has no value)
inline constexpr i16 LastTimeNotPositive = -50;
} // namespace learning_message

struct LearningCheck {
    i16 messageCode = learning_message::None;
    int formRow = 0; // the row the cursor goes to
};

// The Run's input checks in their order. Values at or below 0 count as 0: they cannot be
// typed, but a file can hold them, and their logarithms have no value.
LearningCheck CheckLearningInput(const LearningProblem& problem);
// The message line of a check's code (empty for 0).
std::string_view LearningMessageText(i16 messageCode);

struct LearningCurve {
    double firstUnitTime = 0.0;    // Y1
    i32 lastUnit = 0;              // N (whole units)
    double exponent = 0.0;         // b = ln r / ln 2
    float coefficient = 0.0f;      // r, as "Coefficient" and the graphs show it
    double timeOf(i32 unit) const; // T(x)
};

// The curve of a problem that passed the checks. Model 2: b = ln(YN / Y1) / ln N, r = 2^b.
// The single-precision inputs are read as the decimals they show (0.95, not 0.949999988).
LearningCurve MakeLearningCurve(const LearningProblem& problem);

// Rows the table has on a screen: `ModuleSessionState.boxRowOffset` + 12.
int TableRowsAvailable(int boxRowOffset);

// The unit of each table row: x = INT(k s + 1) with s = 1 when N <= R, else (N - 1) / R,
// the row k = R showing N; rows stop after the row that reaches N.
std::vector<i32> TableUnits(i32 lastUnit, int rowsAvailable);

struct LearningTableRow {
    i32 unit = 0;
    float time = 0.0f;       // T(x)
    double cumulative = 0.0; // T(1) + ... + T(x)
    bool skipped = false;    // "*": the unit does not follow the row before by 1
};

struct LearningTable {
    std::vector<LearningTableRow> rows;
    bool unitsSkipped = false; // "* unit numbers have been skipped"
    bool stopped = false;      // Esc ended the sums early; rows up to that unit are kept
};

// How often the sums report their progress (and may be stopped).
inline constexpr i32 kProgressInterval = 4096;
// Told the unit reached every kProgressInterval units and at the last unit; true stops.
using LearningProgress = std::function<bool(i32 unit)>;

LearningTable BuildLearningTable(const LearningCurve& curve, int rowsAvailable,
                                 const LearningProgress& progress = {});

} // namespace layout_balancing::learning
