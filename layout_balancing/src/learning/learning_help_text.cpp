/*
 * Supplies the fixed wording of the learning-curve help page as a constant array, one element per
 * screen line.
 */
#include "learning/learning_help_text.h"

namespace layout_balancing::learning {

// The size comes from the header: a surplus line does not compile, while a missing one would
// silently become an empty text. The two blank entries at the end bring the count to 13.
const std::array<std::string_view, kLearningCurveHelpLines> kLearningCurveHelpText = {
    "   This is the LEARNING CURVE or EXPERIENCE CURVE Module. ",
    "There are two models. The first displays the times of all of the units",
    "given the time of the first unit and the learning factor. The second",
    "finds the learning factor given the times of the first and the last",
    "units. Both models also plot the learning curve.",
    "   The input is the labor time for the first unit, the unit number of",
    "the last unit and, for the first model, the learning curve coefficient",
    "(a number below 1, such as .8 for an 80% curve) or, for the second",
    "model, the labor time for the last unit.",
    "   The output is a table of the unit times and the cumulative times; the",
    "curve can then be displayed as a graph or as a character plot.",
    "",
    "",
};

} // namespace layout_balancing::learning
