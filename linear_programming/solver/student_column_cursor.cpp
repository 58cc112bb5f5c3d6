#include "student_column_cursor.h"

namespace linear_programming {

namespace {

bool Selectable(const SimplexTableau& t, int column) {
    return !IsArtificial(t.kind[static_cast<std::size_t>(column)]);
}

// Steps of +1 or -1 from `column`, wrapping over 1..K - 1, to the first selectable column;
// `column` itself when no other is.
i16 Step(const SimplexTableau& t, i16 column, int direction) {
    const int last = t.rhsColumn() - 1;
    int j = column;
    for (int tries = 0; tries < last; ++tries) {
        j += direction;
        if (j > last) j = 1;
        if (j < 1) j = last;
        if (Selectable(t, j)) return static_cast<i16>(j);
    }
    return column;
}

} // namespace

i16 NextStudentColumn(const SimplexTableau& t, i16 column) {
    return Step(t, column, 1);
}

i16 PreviousStudentColumn(const SimplexTableau& t, i16 column) {
    return Step(t, column, -1);
}

// Column 1 is always a decision variable.
i16 FirstStudentColumn(const SimplexTableau& /*t*/) {
    return 1;
}

i16 LastStudentColumn(const SimplexTableau& t) {
    for (int j = t.rhsColumn() - 1; j >= 1; --j)
        if (Selectable(t, j)) return static_cast<i16>(j);
    return 1;
}

} // namespace linear_programming
