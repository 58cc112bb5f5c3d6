#pragma once
// Run (F10): the answers of the model on screen, and the printout of the data screen.
#include "location_session.h"

namespace location::screens {

void runLocationProblem(LocationSession& session);

// Print (F9) on the data screen: a screen copy when every row is on the screen, otherwise
// the rows as a report.
void printDataScreen(LocationSession& session);

// The texts of the answers.
inline constexpr const char* kZeroWeightFirstLine = "Sum of weights is 0";
inline constexpr const char* kZeroWeightSecondLine = "For 'unweighted' use 1 for each weight";
inline constexpr const char* kEvenTotalWarning =
    "The total # of trips is even. There may be other median locations.";

} // namespace location::screens
