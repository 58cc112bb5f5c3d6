// The answers of the three models: the weighted scores, the one-dimensional median and mean,
// and the two-dimensional centres with their tables of distances.
#include "location_results.h"

#include "distance_table.h"
#include "location_data_screen.h"
#include "one_dimensional_siting.h"
#include "two_dimensional_siting.h"
#include "weighting_method.h"
#include "xrframe/data_grid.h"
#include "xrframe/row_writer.h"
#include "xrframe/solution_view.h"
#include "xrrunlib/codes.h"

namespace location::screens {

namespace fr = xr::frame;

namespace {

// The scan code of the End key: as a one-character key text it moves to the grid's end.
constexpr char kEndKeyScanCode = 79;
constexpr int kNoteWidth = 78;

void answerColours() {
    plat::color(S().colorAnswers, S().colorMenuBackground);
}

// Brings the end of the grid into view, as the End key would, and draws the rows.
void showEndOfGrid(LocationSession& s) {
    xr::ModuleSessionState& st = S();
    std::string key(1, kEndKeyScanCode);
    std::string legal = st.legalKeys;
    i16 mode = 0;
    float code = 0;
    fr::lib().RunDataScreenCommands(key, mode, code, legal);
    drawDataRows(s);
}

// The screen row after the last row the window shows: where the answers below the grid go.
int rowAfterGrid() {
    return windowRowToScreen(S().lastRowShown + 1);
}

void footerWithoutKeys() {
    fr::solutionFooter("");
}

LocationTable runTable(const LocationSession& s) {
    LocationTable t;
    t.assignFrom(s.table);
    return t;
}

// --- Weighting ---------------------------------------------------------------------------

void runWeighting(LocationSession& s) {
    xr::ModuleSessionState& st = S();
    fr::showSolutionFrame();
    LocationTable t = runTable(s);
    const WeightingResult r = RunWeightingMethod(t, s.rows(), s.locations);
    t.copyTo(s.table);
    showEndOfGrid(s);
    answerColours();
    const int row = rowAfterGrid();
    printAt(row, 2, "Weighted score");
    for (int k = 0; k < s.locations; ++k)
        numberAt(row, columnStartOf(k + 2), r.scores[static_cast<std::size_t>(k)], kNumberPicture);
    printAt(row + 1, 2,
            "The location with the best (highest) score is " + s.columnLabels[r.bestColumn]);
    if (r.tieCount > 1)
        printAt(st.screenLines - 3, 2,
                "There is a tie - " + plainNumber(static_cast<float>(r.tieCount)) +
                    " locations have the same score");
    footerWithoutKeys();
}

// --- One-dimensional ----------------------------------------------------------------------

void runOneDimensional(LocationSession& s) {
    xr::ModuleSessionState& st = S();
    fr::showSolutionFrame();
    const LocationTable t = runTable(s);
    const OneDimensionalResult r = RunOneDimensionalSiting(t, s.rows());
    // Before any answer: a median of nothing would stand behind the box.
    if (r.status == SitingStatus::ZeroWeightSum) {
        fr::messageBox(kZeroWeightBox, kZeroWeightFirstLine, kZeroWeightSecondLine);
        return;
    }
    showEndOfGrid(s);
    answerColours();
    const int row = rowAfterGrid();
    printAt(row, 2, "TOTAL");
    numberAt(row, columnStartOf(col::Weight), r.total.sum, kNumberPicture);
    printAt(row + 1, 2,
            "The median trip is trip/weight " + plainNumber(static_cast<float>(r.total.half)) +
                " and occurs at " + s.rowLabels[r.median.row]);
    int meanRow = row + 3;
    if (meanRow == st.screenLines - 2) meanRow = st.screenLines - 3;
    xr::printCutAtEdge(meanRow, 2,
                       "The mean location (minimize the sum of the distances squared) is " +
                           plat::numberText(static_cast<float>(r.mean)));
    if (r.total.even) printAt(st.screenLines - 3, 2, kEvenTotalWarning);
    footerWithoutKeys();
}

// --- Two-dimensional ----------------------------------------------------------------------

struct PlaneAnswers {
    LocationSession* session = nullptr;
    TwoDimensionalResult result;
    DisplayMode mode = DisplayMode::WeightedCoordinates;

    bool distances() const { return mode != DisplayMode::WeightedCoordinates; }
    bool distancesOffered() const { return session->edition != 1; }
    int sites() const { return session->rows(); }
};

std::string centreWord(const PlaneAnswers& a, bool onScreen) {
    return !onScreen || a.session->edition == 1 ? " center of gravity " : " mean ";
}

void drawPlaneRow(const PlaneAnswers& a, fr::RowWriter& w, int row) {
    LocationSession& s = *a.session;
    const int n = a.sites();
    const SiteSums& sum = a.result.sums;
    if (row >= 1 && row <= n) {
        w.text(columnStartOf(0), rightAligned(s.rowLabels[row], 20));
        for (int c = col::Weight; c <= col::WeightedY; ++c)
            w.number(columnStartOf(c), s.table(row, c), kNumberPicture);
    } else if (row == n + 1) {
        w.text(columnStartOf(0), "TOTAL");
        w.number(columnStartOf(col::Weight), sum.weight, kNumberPicture);
        w.number(columnStartOf(col::X), sum.x, kNumberPicture);
        w.number(columnStartOf(col::Y), sum.y, kNumberPicture);
        if (!a.distances()) {
            w.number(columnStartOf(col::WeightedX), sum.weightedX, kNumberPicture);
            w.number(columnStartOf(col::WeightedY), sum.weightedY, kNumberPicture);
        } else if (w.onScreen()) {
            w.text(columnStartOf(col::WeightedX), std::string(8, ' '));
            w.text(columnStartOf(col::WeightedY), std::string(8, ' '));
        }
    } else if (row == n + 2) {
        const AverageRow avg = AveragesOf(a.result, n);
        w.text(columnStartOf(0), "AVERAGE");
        w.number(columnStartOf(col::X), avg.x, kNumberPicture);
        w.number(columnStartOf(col::Y), avg.y, kNumberPicture);
        if (!a.distances()) {
            w.number(columnStartOf(col::WeightedX), avg.weightedX, kNumberPicture);
            w.number(columnStartOf(col::WeightedY), avg.weightedY, kNumberPicture);
        }
    } else if (row == n + 3) {
        w.text(2, "The unweighted" + centreWord(a, w.onScreen()) +
                      "is x = " + plainNumber(static_cast<float>(a.result.meanX)) +
                      " y = " + plat::numberText(static_cast<float>(a.result.meanY)));
    } else if (row == n + 4) {
        w.text(2, "The   weighted" + centreWord(a, w.onScreen()) +
                      "is x = " + plainNumber(static_cast<float>(a.result.weightedX)) +
                      " y = " + plat::numberText(static_cast<float>(a.result.weightedY)));
    } else if (row == n + 5) {
        // The median point is no answer about distances: it goes once a table is shown,
        // but the printout keeps it.
        const bool shown = a.distancesOffered() && (!w.onScreen() || !a.distances());
        if (!shown) return;
        const std::string half = plainNumber(static_cast<float>(a.result.total.half));
        const std::string x = plainNumber(a.result.medianX.coordinate);
        const std::string y = plat::numberText(a.result.medianY.coordinate);
        std::string line =
            "The median trip is trip/weight " + half + " and occurs at x = " + x + " y = " + y;
        // Totals and coordinates of seven digits and more would run the line over the
        // frame: then the numbers lose the blanks around them, and the line fits.
        if (line.size() > 78)
            line = "The median trip is trip/weight " + xr::trimmed(half) +
                   " and occurs at x = " + xr::trimmed(x) + " y = " + xr::trimmed(y);
        w.text(2, line);
    }
}

void drawPlaneHeadings(PlaneAnswers& a) {
    drawColumnHeadings(*a.session);
    const int row = S().firstDataRow;
    plat::color(S().colorMainText, S().colorMenuBackground);
    const int x = columnStartOf(col::WeightedX), y = columnStartOf(col::WeightedY);
    switch (a.mode) {
    case DisplayMode::WeightedCoordinates:
        printAt(row - 1, x, "Weighted Coordinates");
        printAt(row, x, "X-coord");
        printAt(row, y, "Y-coord");
        break;
    case DisplayMode::AirDistance:
    case DisplayMode::CityBlockDistance:
        printAt(row - 1, x,
                a.mode == DisplayMode::AirDistance ? "   AIR DISTANCE     "
                                                   : "CITY BLOCK DISTANCE");
        printAt(row, x, "Distance");
        printAt(row, y, "Weighted");
        break;
    }
}

void drawPlaneNotes(const PlaneAnswers& a) {
    const xr::ModuleSessionState& st = S();
    answerColours();
    if (a.distances()) {
        printAt(st.screenLines - 4, 2,
                padded("Distances are from row site to all other sites", kNoteWidth));
        printAt(st.screenLines - 3, 2,
                padded("First column is distance, second is weighted by trips", kNoteWidth));
    } else if (a.result.total.even) {
        printAt(st.screenLines - 3, 2, kEvenTotalWarning);
    }
}

// The key line: F1 names the table it would show next. Edition 1 has no tables: the
// footer is blank where the key stands. The blanks put F9 at column 41 and the arrows of
// the scrolled view at column 60.
std::string planeKeyLine(const PlaneAnswers& a) {
    std::string footer = std::string(27, ' ');
    if (a.distancesOffered())
        footer = std::string("F1=Table of distances") +
                 (a.mode == DisplayMode::AirDistance ? "(city)" : "(air) ");
    return footer + "            F9=Print" + std::string(10, ' ');
}

void computeDistances(PlaneAnswers& a) {
    LocationSession& s = *a.session;
    const xr::ModuleSessionState& st = S();
    a.mode = NextDistanceMode(a.mode);
    LocationTable t = runTable(s);
    plat::color(st.colorInstructions, 0);
    for (int i = 1; i <= a.sites(); ++i) {
        printAt(st.screenLines - 1, 2,
                padded("computing distance to location " + plat::numberText(static_cast<float>(i)),
                       kNoteWidth));
        ComputeDistancesOfSite(t, a.sites(), i, a.mode);
    }
    t.copyTo(s.table);
}

void runTwoDimensional(LocationSession& s) {
    fr::showSolutionFrame();
    LocationTable t = runTable(s);
    PlaneAnswers a;
    a.session = &s;
    a.result = RunTwoDimensionalSiting(t, s.rows());
    t.copyTo(s.table);
    if (a.result.status == SitingStatus::ZeroWeightSum) {
        fr::messageBox(kZeroWeightBox, kZeroWeightFirstLine, kZeroWeightSecondLine);
        return;
    }
    const int n = s.rows();
    bool compact = false;
    fr::SolutionView view;
    view.lastRow = n + 5;
    view.drawRow = [&](fr::RowWriter& w, int row) { drawPlaneRow(a, w, row); };
    // The notes below the answers (the even-total warning, the distance notes) need the
    // last rows of the data box: rows that would reach them stand one line apart.
    view.setLayout = [&](bool c) {
        compact = c;
        setDataLayout(s, true, compact);
        if (!compact && windowRowToScreen(n + 5) >= S().screenLines - 4) {
            compact = true;
            setDataLayout(s, true, compact);
        }
    };
    view.drawBackground = [&] {
        drawDataScreen(s);
        setDataLayout(s, true, compact);
        fr::showSolutionFrame();
    };
    view.drawHeadings = [&] { drawPlaneHeadings(a); };
    view.drawNotes = [&] { drawPlaneNotes(a); };
    view.offered = [&](char letter) { return letter != 'T' || a.distancesOffered(); };
    view.labelWidth = 20;
    view.rowLabel = [&](int row, std::string& label) {
        if (row < 1 || row > n) return false;
        label = rightAligned(s.rowLabels[row], 20);
        return true;
    };
    for (;;) {
        view.keyLine = planeKeyLine(a);
        if (fr::runSolutionView(view) != 'T') return;
        computeDistances(a);
    }
}

} // namespace

void runLocationProblem(LocationSession& s) {
    switch (s.model) {
    case LocationModel::Weighting: runWeighting(s); break;
    case LocationModel::OneDimensional: runOneDimensional(s); break;
    case LocationModel::TwoDimensional: runTwoDimensional(s); break;
    case LocationModel::None: break;
    }
}

void printDataScreen(LocationSession& s) {
    const xr::ModuleSessionState& st = S();
    const int n = s.rows();
    // A failed or halted job has shown its message; the caller draws the screen again.
    if (n <= st.rowsPerScreen) {
        fr::printWholeScreen();
        return;
    }
    // The head is the screen down to the headings row; the progress counts it.
    constexpr int kHeadRows = 6;
    fr::printReport(
        kHeadRows, n,
        [&](fr::RowWriter& line, int i) {
            line.text(columnStartOf(0), rightAligned(s.rowLabels[i], 20));
            for (int c = 1; c <= s.dataColumns(); ++c)
                line.number(columnStartOf(c), s.table(i, c), kNumberPicture);
        },
        kHeadRows);
}

} // namespace location::screens
