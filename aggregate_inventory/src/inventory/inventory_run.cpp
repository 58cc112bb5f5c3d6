// Run: the checks with their boxes, the answers beside the form and the solution footer.
#include "inventory/inventory_session.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrrunlib/codes.h"

namespace inventory::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

// The longest labels have 30 characters, so from column 33 they end at 62, just clear of the money
// values at 64 and the quantities at 65.
constexpr int kAnswerLabelColumn = 33;
constexpr int kAnswerValueColumn = 65;
// The money picture fitted is one character wider than the picture ("$$" and the comma
// take a place each); one column further left it ends inside the frame, not on its edge.
constexpr int kMoneyValueColumn = kAnswerValueColumn - 1;
constexpr const char* kQuantityPicture = "#######.##";
constexpr const char* kMoneyPicture = "$$########,.##";

// The entries stand in answer_row order, because drawAnswers uses the row number as the index.
const char* const kAnswerLabels[] = {"",
                                     "Optimal order quantity (Q*)",
                                     "Maximum Inventory Level (Imax)",
                                     "Maximum Inventory Shortage (B)",
                                     "Orders per period(year)",
                                     "Inventory $$(Hold,Setup,Short)",
                                     "Unit costs (PD)",
                                     "Total Cost"};

// Draws the whole screen anew. The answers come from s.table, while r supplies just the flags for
// shortage, unused ranges and the note.
void drawAnswers(InventorySession& s, const InventoryResult& r) {
    xr::ModuleSessionState& st = S();
    // The form comes first, since the answers are written onto the same screen rows beside it.
    drawFormScreen(s);
    fr::showSolutionFrame();
    plat::color(st.colorAnswers, st.colorMenuBackground);
    if (s.discount())
        for (int k = 0; k < kRangeCount; ++k)
            if (r.rangeUnused[static_cast<std::size_t>(k)])
                printAt(formScreenRow(s.rows().firstRange + k), kAnswerLabelColumn,
                        std::string(kRangeUnusedText));
    for (int row = answer_row::OrderQuantity; row <= answer_row::TotalCost; ++row) {
        // The skipped row leaves a gap: each screen row is worked out from its own answer row, so
        // the lines below do not move up.
        if (row == answer_row::MaximumShortage && !r.shortageShown) continue;
        const int screenRow = formScreenRow(row);
        printAt(screenRow, kAnswerLabelColumn, kAnswerLabels[row]);
        // The rows down to OrdersPerYear are plain quantities; those after it are money, with
        // their own picture and column.
        const bool quantity = row <= answer_row::OrdersPerYear;
        numberAt(screenRow, quantity ? kAnswerValueColumn : kMoneyValueColumn,
                 s.table(row, form_column::Answer), quantity ? kQuantityPicture : kMoneyPicture);
    }
    if (r.productionRateZeroNote)
        printAt(st.screenLines - 3, 2, std::string(kProductionRateZeroNote));
}

} // namespace

void runInventoryModel(InventorySession& s) {
    xr::ModuleSessionState& st = S();
    fr::showSolutionFrame();
    InventoryFormTable form;
    // The model is solved in a local form, so a failed check leaves the session's table untouched.
    form.assignFrom(s.table);
    const HoldingCost holding = ParseHoldingText(s.holdingText).value_or(HoldingCost{});
    const InventoryResult r = SolveInventoryModel(form, s.model, holding);
    if (r.messageCode != inventory_message::None) {
        fr::messageBox(r.messageCode, std::string(r.messageLines[0]),
                       std::string(r.messageLines[1]));
        // With the window back at the top, the form row given by the solver can serve directly as
        // the cursor's row, and the user lands on the cell to correct.
        st.topRowIndex = 0;
        st.currentRow = static_cast<float>(r.cursorRow);
        st.currentColumn = static_cast<float>(r.cursorColumn);
        return;
    }
    // Must come before drawAnswers, which reads the answers from s.table.
    form.copyTo(s.table);
    // A halted print comes back to draw the answers again before the footer is offered once more;
    // any other result ends the run.
    do {
        drawAnswers(s, r);
    } while (fr::solutionFooter("") == xr::screen::PrintHalted);
}

} // namespace inventory::screens
