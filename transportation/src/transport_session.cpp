/*
 * Derives from the session what the screens need: the problem for the arithmetic, the grid's
 * limits, the option texts and the default names. Nothing is cached, so costsWhole() rebuilds the
 * problem from the table at each call and the cost picture follows an edit at once.
 */
#include "transport_session.h"

#include "platform/numbers.h"

namespace transportation::screens {

TransportProblem TransportSession::problem() const {
    TransportProblem p = ProblemFromTable(table, m, n);
    // ProblemFromTable gets only the table and sizes, so the sense has to be added here.
    p.sense = sense;
    return p;
}

bool TransportSession::optionsRowShown() const {
    // The options row takes one of the grid's rows: with 12 rows per screen, at most 11 sources
    // leave room for it.
    return !assignment && m <= RowsPerScreen() - 1 && n <= 6;
}

bool TransportSession::costsWhole() const {
    return CostsAreWhole(problem());
}

int RowsPerScreen() {
    return xr::frame::S().boxRowOffset + 12;
}

xr::TextArray StartingMethodTexts() {
    return {"", "NO steps - display only final solution",
            "Northwst - step and start with NW corner", "Vogel    - step and start with VAM",
            "Mincost  - step and start with mincost"};
}
xr::TextArray EnteringCellTexts() {
    return {"", " Comptr  - let computer choose cell to enter",
            " Studnt  - student can choose entering cell"};
}
xr::TextArray PrintingTexts() {
    return {"", " PrntOFF - do not print", " PrntON  - print iterations to printer or file"};
}
xr::TextArray SenseTexts() {
    return {"", "minimize", "maximize"};
}
std::string SenseText(ObjectiveSense sense) {
    return sense == ObjectiveSense::Maximize ? "maximize" : "minimize";
}

std::string DefaultRowName(const TransportSession& s, int i) {
    return std::string(s.assignment ? "job" : "srce") + plat::numberText(static_cast<float>(i));
}
std::string DefaultColumnName(const TransportSession& s, int j) {
    return s.columnNoun().substr(0, 4) + plat::numberText(static_cast<float>(j));
}

} // namespace transportation::screens
