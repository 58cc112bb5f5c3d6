// The control charts' data screen, solutions and the p chart's graph (to follow).
#include "qc_session.h"

namespace quality::screens {
bool askChartSizes(QcSession&) {
    return false;
}
void setChartLayout(QcSession&, bool) {}
void drawChartScreen(QcSession&) {}
void drawChartHeadings(QcSession&) {}
void drawChartRow(QcSession&, int) {}
void chartCellDefaults(QcSession&) {}
float editChartCell(QcSession&, int, int) {
    return 0;
}
void runChart(QcSession&) {}
void packSamples(QcSession&) {}
} // namespace quality::screens
