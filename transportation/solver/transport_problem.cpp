/*
 * Maps stored reals to the option and sense enums, each passing through optionValue, so a cast
 * here never yields a number without an enumerator.
 */
#include "transport_problem.h"

#include <cmath>

namespace transportation {

bool CostsAreWhole(const TransportProblem& problem) {
    for (float c : problem.cost)
        if (std::trunc(c) != c) return false;
    return true;
}

namespace {
// An option stored as a real: a whole number within 1..last, else the first choice.
i16 optionValue(float stored, int last) {
    // The negated test also catches NaN, which fails both comparisons; the range is checked before
    // the cast, since converting an out-of-range float is undefined.
    if (!(stored >= 1.0f && stored <= static_cast<float>(last))) return 1;
    if (std::trunc(stored) != stored) return 1;
    return static_cast<i16>(stored);
}
} // namespace

SolutionOptions OptionsFromValues(float startingMethod, float enteringCell, float printing) {
    SolutionOptions options;
    options.startingMethod = static_cast<StartingMethod>(optionValue(startingMethod, 4));
    options.enteringCell = static_cast<EnteringCellChooser>(optionValue(enteringCell, 2));
    options.printing = static_cast<IterationPrinting>(optionValue(printing, 2));
    return options;
}

ObjectiveSense SenseFromValue(float value) {
    return static_cast<ObjectiveSense>(optionValue(value, 2));
}

} // namespace transportation
