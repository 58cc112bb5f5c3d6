#pragma once
// The student's entering-column cursor on a shown tableau: it moves over the columns
// 1..K - 1 that are not artificial.
#include "simplex_tableau.h"

namespace linear_programming {

// Right arrow: the next non-artificial column, wrapping from K - 1 to 1.
i16 NextStudentColumn(const SimplexTableau& t, i16 column);
// Left arrow: the previous non-artificial column, wrapping from 1 to K - 1.
i16 PreviousStudentColumn(const SimplexTableau& t, i16 column);
// Home and Shift+Tab: column 1.
i16 FirstStudentColumn(const SimplexTableau& t);
// End and Tab: column K - 1, or the nearest non-artificial column left of it.
i16 LastStudentColumn(const SimplexTableau& t);

} // namespace linear_programming
