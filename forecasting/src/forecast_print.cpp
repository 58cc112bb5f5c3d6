// Printing of the forecasting data screen.
#include "forecast_print.h"

#include "forecast_data_screen.h"
#include "xrframe/row_writer.h"

namespace forecasting::screens {

namespace fr = xr::frame;
using fr::S;

void printDataScreen(ForecastSession& s) {
    xr::ModuleSessionState& st = S();
    const int n = s.periods();
    // A failed or halted job has shown its message; the caller draws the screen again.
    if (n <= st.rowsPerScreen) {
        fr::printWholeScreen();
        return;
    }
    // The progress line counts the screen's head: seven rows above the first period.
    constexpr int kHeadRows = 7;
    const int last = s.regression() ? s.variables + 1 : (s.method == 5 ? 2 : 1);
    fr::printReport(
        st.firstDataRow, n,
        [&](fr::RowWriter& line, int i) {
            line.text(columnStartOf(0), padded(s.rowLabels[i], 7));
            for (int c = 1; c <= last; ++c)
                line.number(columnStartOf(c), s.table(i, c),
                            !s.regression() && c == 2 ? "#######" : "####.##");
        },
        kHeadRows);
}

} // namespace forecasting::screens
