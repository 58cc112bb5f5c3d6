#include "location_session.h"

#include "platform/numbers.h"

namespace location::screens {

std::string rowNounOf(LocationModel model) {
    return model == LocationModel::Weighting ? "factor" : "site";
}

std::string rowLabelOf(LocationModel model, int row) {
    return rowNounOf(model) + plat::numberText(static_cast<float>(row));
}

void dimensionProblem(LocationSession& s) {
    s.table.redim(kTableRowBound, kTableColumnBound);
    s.rowLabels.assign(kTableRowBound + 1, std::string());
    s.columnLabels.assign(kTableColumnBound + 1, std::string());
}

void buildNewProblem(LocationSession& s) {
    dimensionProblem(s);
    const int n = s.rows();
    s.rowLabels[0] = s.weighting() ? "FACTORS" : "SITES";
    for (int i = 1; i <= n; ++i) s.rowLabels[i] = rowLabelOf(s.model, i);
    if (s.weighting()) {
        s.columnLabels[1] = "  Weight";
        for (int k = 1; k <= s.locations; ++k)
            s.columnLabels[k + 1] = "city" + plat::numberText(static_cast<float>(k));
        return;
    }
    s.columnLabels[1] = "Weight/trips";
    s.columnLabels[2] = " x coord";
    s.columnLabels[3] = " y coord";
    for (int i = 1; i <= n; ++i) s.table(i, col::Weight) = 1.0f;
}

} // namespace location::screens
