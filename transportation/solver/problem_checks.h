#pragma once
// Checks of a problem that comes from a file (a load or an import) before it replaces the one
// on the screen: the sizes the size question allows and amounts that can be shipped.
#include "transport_problem.h"

namespace transportation {

enum class LoadedProblemCheck : i16 {
    Accepted = 0,
    SizeOutOfRange = 1, // m or n outside 2..99
    NegativeAmount = 2, // a supply or demand below 0 (or not a number)
};

// rowsRead and columnsRead are the counts the file gives, the demand row and supply column
// included (m + 1, n + 1). Supplies and demands are checked only where the model shows
// them (transportation); an assignment takes 1 for each.
template <typename Table>
LoadedProblemCheck CheckLoadedProblem(const Table& table, int rowsRead, int columnsRead,
                                      bool checkAmounts) {
    const int m = rowsRead - 1;
    const int n = columnsRead - 1;
    if (m < kMinLines || m > kMaxLines || n < kMinLines || n > kMaxLines)
        return LoadedProblemCheck::SizeOutOfRange;
    if (!checkAmounts) return LoadedProblemCheck::Accepted;
    for (int i = 1; i <= m; ++i)
        if (!(table(i, n + 1) >= 0.0f)) return LoadedProblemCheck::NegativeAmount;
    for (int j = 1; j <= n; ++j)
        if (!(table(m + 1, j) >= 0.0f)) return LoadedProblemCheck::NegativeAmount;
    return LoadedProblemCheck::Accepted;
}

} // namespace transportation
