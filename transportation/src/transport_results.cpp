/*
 * Shows the optimum of a run and lets the user switch views until the results are left.
 * ShowResults copies the run into a Results record, then loops: background, grid or paged list,
 * total, notes, and a footer that waits for a key. That key changes the view, starts the
 * bottleneck passes, which replace the allocation in the record, or ends the loop. The progress
 * helpers at the end serve the bottleneck passes here and the iterations of RunTransportProblem
 * alike.
 */
#include "transport_results.h"

#include <algorithm>

#include "assignment.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "transport_data_screen.h"
#include "transport_grid_cells.h"
#include "xrframe/row_writer.h"

namespace transportation::screens {

namespace fr = xr::frame;
using fr::lib;
using fr::S;

namespace {

// The values matter: F1 moves on by adding one modulo 3, so the views go Output, Indices, Both and
// back to Output.
enum class View { Output = 0, Indices = 1, Both = 2 };

constexpr int kListEntriesPerColumn = 18;

// Entries a list column holds: 18, or as many as stand between the headings and the total
// line on a screen too short for them.
int listEntriesPerColumn() {
    // Entries fill the rows from dataBoxTopRow + 4 to screenLines - 5, just above the total line.
    // With 25 lines and the box top at row 2 that is 20 - 6 + 1 = 15. The lower clamp of 1 keeps a
    // slot on each page, without which showList would ask for a new page forever.
    const int room = (S().screenLines - 5) - (S().dataBoxTopRow + 4) + 1;
    return std::clamp(room, 1, kListEntriesPerColumn);
}
// The total line of the list, below its last row of entries.
int listTotalRow() {
    return S().screenLines - 4;
}
constexpr int kListColumnOffset = 40;

// What the result screens show: the optimum of the run, or the assignment the bottleneck
// passes kept.
struct Results {
    BalancedProblem b;
    Allocation x;
    // Laid out like b.working and addressed through b.at(i, j); occupied cells have an element
    // too, though it is not drawn.
    std::vector<double> index; // f x I of every empty cell as shown
    double total = 0.0;        // the true cost or profit
    bool alternate = false;
    // Once set, occupied() answers true for each cell, so no index is drawn any more, and the
    // footer below the total offers neither F1 nor F2.
    bool bottleneckDone = false;
    float bottleneck = 0.0f;
    std::string indexPicture;
    bool contraryNote = false;
};

// Copies the problem and allocation out of the run, so that runBottleneck can later replace the
// assignment while the run itself stays const.
Results fromRun(const TransportSession& s, const TransportationRun& run) {
    Results r;
    r.b = run.problem();
    r.x = run.allocation();
    r.index.assign(r.b.working.size(), 0.0);
    // The sense factor is applied here once, so the drawing code can print r.index as it stands,
    // with the same sign as on the tableau.
    for (int i = 0; i < r.b.rows; ++i)
        for (int j = 0; j < r.b.columns; ++j)
            r.index[r.b.at(i, j)] = r.b.senseFactor * run.index(i, j);
    r.total = run.total();
    r.alternate = run.alternateOptimumExists();
    // An index is a sum and difference of costs, so whole costs give whole indices and need no
    // decimals.
    r.indexPicture = s.costsWhole() ? "+######" : "+###.##";
    return r;
}

// Whether view `v` shows the allocation of occupied cell (i, j) (0-based).
bool allocationShown(const TransportSession& s, const Results& r, int i, int j) {
    const double x = r.x(i, j);
    if (x > 0.0) return true;
    // A degenerate solution has occupied cells that hold zero. Transportation shows them as 0, but
    // in an assignment they are no pairing: a 4 x 4 assignment has 4 + 4 - 1 = 7 basic cells, of
    // which 4 hold a one and 3 a zero that stays hidden.
    return x == 0.0 && !s.assignment && !r.bottleneckDone;
}
bool occupied(const Results& r, int i, int j) {
    return r.bottleneckDone || r.x.occupied(i, j);
}

std::string viewName(const TransportSession& s, View v) {
    switch (v) {
    case View::Output: return s.outputNoun();
    case View::Indices: return s.edition == 1 ? "IMPROV IND" : "Marginals";
    case View::Both: return "Both      ";
    }
    return "";
}

bool bottleneckOffered(const TransportSession& s, const Results& r) {
    // The last test withdraws F2 after a successful bottleneck run. ShowResults asks again when
    // the key arrives, so a key the footer does not offer starts nothing.
    return s.assignment && !s.maximize() && s.edition > 1 && !r.bottleneckDone;
}

std::string footerKeys(const TransportSession& s, const Results& r) {
    if (r.bottleneckDone) return "";
    std::string keys = "F1=Toggle " + s.outputNounLower() + "/" + s.indexNoun();
    if (bottleneckOffered(s, r)) keys += "   F2=Solve bottleneck";
    return keys;
}

void drawCell(const TransportSession& s, const Results& r, View v, int i, int j, int row,
              int column) {
    fr::RowWriter w(row);
    const bool occ = occupied(r, i - 1, j - 1);
    if (occ && v != View::Indices) {
        if (allocationShown(s, r, i - 1, j - 1)) {
            AnswersColours();
            // The value here is positive or zero; the conditional turns a negative zero into a
            // plain 0.
            w.number(column, r.x(i - 1, j - 1) > 0.0 ? r.x(i - 1, j - 1) : 0.0, "#######");
        } else {
            printAt(row, column, std::string(8, ' '));
        }
        return;
    }
    // Two cases end here: an occupied cell in the Indices view and an empty cell in the Output
    // view. Both are blanked so that nothing of the data screen behind them reads as a result.
    if (occ || v == View::Output) {
        printAt(row, column, std::string(occ ? 9 : 8, ' '));
        return;
    }
    LabelColours();
    w.number(column, r.index[r.b.at(i - 1, j - 1)], r.indexPicture);
}

void drawTotalLine(const TransportSession& s, const Results& r) {
    // On the grid the total stands two rows below the last line, dummy row included; the list has
    // a fixed total row because its length varies.
    const int row = BalancedFitsScreen(r.b) ? BalancedRowScreen(LastBalancedGridRow(s, r.b)) + 2
                                            : listTotalRow();
    AnswersColours();
    printAt(row, 2, std::string(78, ' '));
    fr::RowWriter w(row);
    if (r.bottleneckDone) {
        if (!s.maximize()) {
            w.text(2, "      The bottleneck is ");
            w.number(26, static_cast<double>(r.bottleneck), "$$########,");
        }
        return;
    }
    const std::string text =
        s.maximize() ? "The maximum total profit =" : "The minimum total cost =";
    w.text(2, text);
    // The number starts right after the text: "The minimum total cost =" has 24 characters, so its
    // field begins at column 26, the column the bottleneck figure uses too.
    w.number(2 + static_cast<int>(text.size()), r.total, "$$########,");
    w.text(2 + static_cast<int>(text.size()) + 13, std::string(10, ' '));
}

void drawNote(const Results& r, View v) {
    plat::color(S().colorInstructions, S().colorMenuBackground);
    // The dummy line's note of the run stays with its results.
    if (r.b.dummy == DummyLine::Column)
        printAt(S().screenLines - 3, 2, "NOTE:Dummy column has been added");
    if (r.b.dummy == DummyLine::Row)
        printAt(S().screenLines - 3, 2, "NOTE:Dummy row has been added");
    // Shares its place with the dummy notes and is written last, so it wins: its 33 characters
    // cover the 32 of the longer dummy note.
    if (r.contraryNote) printAt(S().screenLines - 3, 2, "No STEPS and Student are contrary");
    // The note on alternate optima speaks of the run's allocation, so it is dropped once the
    // bottleneck assignment has taken its place. It starts at column 41, clear of the notes on the
    // left.
    if (v != View::Output || !r.alternate || r.bottleneckDone) return;
    printAt(S().screenLines - 3, 41, "NOTE:alternate optimal solutions exist");
}

void drawBackground(TransportSession& s, View v) {
    // The results stand on the grid from its top left, whatever the data screen scrolled to
    // (the run keeps the data screen's window and puts it back).
    S().topRowIndex = 0;
    S().leftColumnIndex = 0;
    // Has to come before the frame, the title and the view name, which are written over what it
    // draws.
    DrawDataScreen(s);
    fr::showSolutionFrame();
    plat::color(0, S().colorDataLabel);
    printAt(1, 65, "   Solution    ");
    plat::color(S().colorMainText, S().colorMenuBackground);
    printAt(WindowRowToScreen(0), ColumnStartOf(0), padded(viewName(s, v), 10));
}

// Entry k of the list selected by the view, over the cells row by row.
struct ListEntry {
    int i, j;
    bool allocation;
};
std::vector<ListEntry> listEntries(const TransportSession& s, const Results& r, View v) {
    std::vector<ListEntry> entries;
    for (int i = 0; i < r.b.rows; ++i)
        for (int j = 0; j < r.b.columns; ++j) {
            // Selects by the same rules as drawCell, so list and grid agree. In the Both view an
            // occupied cell gives its amount and an empty one its index, while a hidden zero of an
            // assignment gives no entry.
            const bool occ = occupied(r, i, j);
            if (occ && v != View::Indices && allocationShown(s, r, i, j))
                entries.push_back({i, j, true});
            if (!occ && v != View::Output) entries.push_back({i, j, false});
        }
    return entries;
}

void clearListWindow() {
    plat::color(S().colorMainText, S().colorMenuBackground);
    fr::clearRectangle(S().dataBoxTopRow + 1, 2, S().screenLines - 3, 79);
}

// The paged list; false when it was left with Esc, with `next` the view F1 asked for.
enum class ListEnd { Finished, Escaped, NextView };
ListEnd showList(TransportSession& s, const Results& r, View v) {
    const std::vector<ListEntry> entries = listEntries(s, r, v);
    const int top = S().dataBoxTopRow;
    auto heading = [&] {
        clearListWindow();
        plat::color(S().colorMainText, S().colorMenuBackground);
        printAt(top + 2, 2, v == View::Output ? s.outputNoun() : xr::upperCase(s.indexNoun()));
        printAt(top + 3, 2,
                std::string("From       To        ") + (v == View::Output ? "Units" : "Cost"));
        printAt(top + 3, 2 + kListColumnOffset,
                std::string("From       To        ") + (v == View::Output ? "Units" : "Cost"));
    };
    heading();
    const int perColumn = listEntriesPerColumn();
    std::size_t k = 0;
    int slot = 0;
    const int firstRow = top + 4;
    while (k < entries.size()) {
        // Tested before an entry is written, so the page key is asked for only when more entries
        // follow. With 18 per column the page is full at slot 36, and a list of exactly 36 entries
        // ends without this prompt.
        if (slot == 2 * perColumn) {
            const std::string key = fr::solutionFooter("F1=Toggle " + s.outputNounLower() + "/" +
                                                       s.indexNoun() + "  F2=More output");
            // Any key other than these two goes on to the next page.
            if (key == plat::KeyEsc) return ListEnd::Escaped;
            if (key == "T") return ListEnd::NextView;
            heading();
            slot = 0;
        }
        const ListEntry& e = entries[k];
        // Slots fill the left column from top to bottom, then the right one. With 18 per column,
        // slot 20 stands in row firstRow + 2 of the column that starts at 2 + 40 = 42.
        const int row = firstRow + slot % perColumn;
        const int column = 2 + (slot / perColumn) * kListColumnOffset;
        plat::color(S().colorMainText, S().colorMenuBackground);
        printAt(row, column + 2 - 2, padded(BalancedRowName(s, r.b, e.i + 1), 9));
        printAt(row, column + 12 - 2, padded(xr::trimmed(BalancedColumnName(s, r.b, e.j + 1)), 8));
        fr::RowWriter w(row);
        if (e.allocation) {
            AnswersColours();
            w.number(column + 20 - 2, r.x(e.i, e.j) > 0.0 ? r.x(e.i, e.j) : 0.0, "#######");
        } else {
            LabelColours();
            w.number(column + 20 - 2, r.index[r.b.at(e.i, e.j)], r.indexPicture);
        }
        ++k;
        ++slot;
    }
    return ListEnd::Finished;
}

// Starts from the allocation on show and replaces it on success. After a cancel `r` is unchanged,
// and ShowResults returns Cancelled to its caller.
bool runBottleneck(TransportSession& s, Results& r, StartingMethod method) {
    fr::showSolutionFrame();
    const double start = plat::secondsSinceMidnight();
    ShowComputingLine(false);
    // The callback reports the progress of the pass and returns false when Esc is waiting, which
    // is how the user stops the passes.
    const BottleneckResult b = SolveBottleneck(r.b, r.x, method, [&](const TransportationRun& run) {
        ShowProgress(start, run.problem().rows + run.problem().columns - 2, run.iteration());
        return !EscWaiting();
    });
    if (b.status == RunStatus::Cancelled) return false;
    Allocation kept(r.b.rows, r.b.columns);
    // Reduces the assignment to ones and zeros in a separate allocation; allocationShown then
    // hides the zeros.
    for (int i = 0; i < r.b.rows; ++i)
        for (int j = 0; j < r.b.columns; ++j) kept(i, j) = b.assignment(i, j) > 0.0 ? 1.0 : 0.0;
    r.x = std::move(kept);
    r.bottleneck = b.bottleneck;
    r.bottleneckDone = true;
    return true;
}

} // namespace

void ShowComputingLine(bool stepping) {
    xr::ModuleSessionState& st = S();
    plat::color(15, st.colorFunctionKeyBar);
    std::string line = "Press <Esc> key to end computations";
    // F9 is named only when stepping, since it is the waits on the tableau that act on it.
    if (stepping) line += std::string(30, ' ') + "F9=Prnt";
    printAt(st.screenLines - 1, 1, padded(line, 80));
}

void ShowProgress(double startSeconds, int evaluationsLeft, int iteration) {
    xr::ModuleSessionState& st = S();
    plat::color(st.colorInstructions, 0);
    const float seconds = static_cast<float>(plat::secondsSinceMidnight() - startSeconds);
    printAt(st.screenLines, 30, plat::formatUsing("####.##", seconds) + " seconds");
    printAt(st.screenLines, 45,
            plat::formatUsing("###", static_cast<float>(evaluationsLeft)) +
                " Evaluations left in iter " +
                plat::formatUsing("###", static_cast<float>(iteration)));
}

bool EscWaiting() {
    // Polls instead of waiting, so a computation goes on when no key is there.
    return plat::pollKey() == plat::KeyEsc;
}

ResultsEnd ShowResults(TransportSession& s, const TransportationRun& run, StartingMethod method,
                       bool contraryNote) {
    Results r = fromRun(s, run);
    r.contraryNote = contraryNote;
    View v = View::Output;
    for (;;) {
        drawBackground(s, v);
        const bool fits = BalancedFitsScreen(r.b);
        if (fits) {
            SetDataLayout(s, false);
            DrawBalancedNames(s, r.b);
            DrawBalancedCells(r.b, [&](int i, int j, int row, int column) {
                drawCell(s, r, v, i, j, row, column);
            });
        } else {
            // Only a list shown to its end goes on to the total and notes. F1 in the middle of the
            // list starts the next view from a fresh background, and Esc leaves at once.
            const ListEnd end = showList(s, r, v);
            if (end == ListEnd::Escaped) return ResultsEnd::DataScreen;
            if (end == ListEnd::NextView) {
                v = static_cast<View>((static_cast<int>(v) + 1) % 3);
                continue;
            }
        }
        drawTotalLine(s, r);
        drawNote(r, v);
        const std::string key = fr::solutionFooter(footerKeys(s, r));
        // The view is unchanged, so a halted printout simply draws the same screen again.
        if (key == xr::screen::PrintHalted) continue;
        if (key == "T" && !r.bottleneckDone) {
            v = static_cast<View>((static_cast<int>(v) + 1) % 3);
            continue;
        }
        if (key == "S" && bottleneckOffered(s, r)) {
            // On success the loop draws the new assignment from `r`; the footer then offers no
            // further choice, so the next key, unless a printout is halted, leaves the results.
            if (!runBottleneck(s, r, method)) return ResultsEnd::Cancelled;
            continue;
        }
        return ResultsEnd::DataScreen;
    }
}

} // namespace transportation::screens
