#pragma once
// Whether a problem read from a file may replace the one on the form. A file bypasses the
// form's limits, so its values are held to them here before any formula sees them.
#include "queueing_problem_table.h"

namespace waiting_lines {

// Edition index 1 offers four models ("Single Channel", "Multiple Channel", "Constant Service
// Time", "Limited Population"): model numbers 1, 5, 2 and 9, and 10, 14, 11 and 18 with costs.
bool EditionOffersModel(i16 modelNumber, i16 editionIndex);

struct LoadedProblemCheck {
    bool accepted = false;
    i16 modelNumber = 0; // row 1 rounded, when accepted
};

// Reads column 1 of a freshly loaded table. Refused (the file is "illegal"):
//   - row 1 rounded outside 1..18, or a model the edition does not offer;
//   - with costs, the charge toggle (last form row, rounded) other than 1 or 2;
//   - any negative value in the form's rows;
//   - rates, sigma or the costs above 9999999; for the multiple-server models servers above
//     15; k above 20; M or N above 15.
LoadedProblemCheck CheckLoadedProblem(const QueueingProblemTable& table, i16 editionIndex);

} // namespace waiting_lines
