// Run: the checks of the bill, the plan, and the record screen of one item at a time, with
// the next item (T) and the listing of all items to the print file or the printer (A).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "mrp/mrp_plan.h"
#include "mrp/mrp_screens.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/runtime_error.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrframe/solution_view.h"
#include "xrrunlib/screen_text.h"

namespace mrp::screens {

namespace fr = xr::frame;
using fr::lib;
using fr::S;
using xr::printAt;

namespace {

// The widest block holds 9 label columns and 9 * 7 value columns, so with left at 4 its right edge
// is 4 + 63 + 9 = 76. A larger value here can push the frame past column 80.
constexpr int kPeriodsPerBlock = 9;
constexpr int kColumnsPerPeriod = 7;
constexpr int kLabelColumns = 9;
constexpr i16 kPrintProblemBox = -90;
const char* const kValuePicture = "######";
const char* const kRecordFooter = "F1=Toggle item to display         F8=All items print";
// The order must match the cases of recordRow, because the same row number 0 to 4 picks both the
// name and the values. A name has 8 columns of room, from left + 1 to the first value at left + 9.
const char* const kRowNames[] = {"TOT.REQ.", "ON HAND ", "SchdREC.", "NET REQ", "ORD REL."};

// One block of periods of the record screen.
struct Block {
    int first = 1, last = 1; // periods
    int top = 0, left = 0, bottom = 0, right = 0;
    int rowStep = 1;
    int periods() const { return last - first + 1; }
    // With left at 4, the values of period 3 start at 4 + 9 + 14 = 27. The listing takes its
    // columns from here as well, so paper and screen line up.
    int valueColumn(int period) const {
        return left + kLabelColumns + kColumnsPerPeriod * (period - first);
    }
    // The heading line is top + 1. Rows 0 to 4 then fall on top + 3 to top + 11 with a rowStep of
    // 2, or top + 2 to top + 6 with 1, which is inside the bottom edge set in recordBlocks.
    int rowOf(int recordRow) const { return top + 1 + rowStep * (recordRow + 1); }
};

// Up to nine periods make one block with spaced rows; more are split into tight blocks stacked
// downwards, so 12 periods give 1 to 9 and 10 to 12. The listing uses the same blocks but only
// their periods and columns.
std::vector<Block> recordBlocks(int periods) {
    const xr::ModuleSessionState& st = S();
    std::vector<Block> blocks;
    const bool one = periods <= kPeriodsPerBlock;
    const int firstCount = one ? periods : kPeriodsPerBlock;
    // Roughly centres the first block: 2 periods give edges 25 and 48, 9 periods give 4 and 76. A
    // shorter last block keeps this left edge, so its columns stand under those above.
    const int left = (10 - firstCount) * 3 + 1;
    const int top =
        one ? st.dataBoxTopRow + 1 + st.boxRowOffset / 2 : st.dataBoxTopRow + st.boxRowOffset / 2;
    for (int first = 1; first <= periods; first += kPeriodsPerBlock) {
        Block b;
        b.first = first;
        b.last = std::min(periods, first + kPeriodsPerBlock - 1);
        b.left = left;
        b.right = left + kColumnsPerPeriod * b.periods() + kLabelColumns;
        b.rowStep = one ? 2 : 1;
        // A tight block ends at top + 7, so a step of 10 leaves two free lines. kMostDataColumns
        // allows 18 periods, which makes two blocks at most.
        b.top = top + 10 * static_cast<int>(blocks.size());
        b.bottom = b.top + (one ? 12 : 7);
        blocks.push_back(b);
    }
    return blocks;
}

// The vectors are read by period number, starting at 1, without a shift. The result refers into
// the record and must not outlive it.
const std::vector<std::int64_t>& recordRow(const ItemRecord& r, int row) {
    switch (row) {
    case 0: return r.totalRequirements;
    case 1: return r.onHand;
    case 2: return r.scheduledReceipts;
    case 3: return r.netRequirements;
    default: return r.plannedReleases;
    }
}

// "Week" and the period number in six columns ("Week 1", "Week10"), so that a blank stands
// between the headings of neighbouring periods.
std::string weekHeading(int period) {
    const std::string number = plat::numberTextTrimmed(static_cast<float>(period));
    return xr::rightAligned("Week" + std::string(period < 10 ? " " : "") + number,
                            kColumnsPerPeriod);
}

// The blank and the six-digit picture fill the seven columns of a period. A float holds whole
// numbers exactly up to 16777216, beyond what six digits can show.
std::string valueText(std::int64_t value) {
    return " " + plat::formatUsing(kValuePicture, static_cast<float>(value));
}

void drawRecord(const MrpSession& s, const ItemRecord& record) {
    const xr::ModuleSessionState& st = S();
    fr::showSolutionFrame();
    fr::clearRectangle(st.dataBoxTopRow + 1, 2, st.screenLines - 3, 79);
    for (const Block& b : recordBlocks(s.periods)) {
        fr::drawFrame(b.top, b.left, b.bottom, b.right, st.colorAnswers, st.colorMenuBackground);
        plat::color(st.colorAnswers, st.colorMenuBackground);
        // This overwrites part of the top border, so it has to come after drawFrame.
        printAt(b.top, b.left + 2, "Item " + record.name);
        for (int w = b.first; w <= b.last; ++w)
            printAt(b.top + 1, b.valueColumn(w), weekHeading(w));
        for (int row = 0; row < 5; ++row) {
            printAt(b.rowOf(row), b.left + 1, kRowNames[row]);
            const auto& values = recordRow(record, row);
            for (int w = b.first; w <= b.last; ++w)
                printAt(b.rowOf(row), b.valueColumn(w), valueText(values[w]));
        }
    }
    const int noteRow = st.screenLines - 2;
    plat::color(st.colorInstructions, st.colorMenuBackground);
    // The cleared rectangle ends one row above. Padding the empty text to 80 blanks is what wipes
    // the note of the item shown before.
    printAt(noteRow, 1,
            xr::padded(record.releasesBeforePeriodOne()
                           ? "This item has orders which must be released prior to period 1"
                           : "",
                       80));
}

// A step of the listing; after a print error the box -90 offers it again (Esc gives up).
bool printStep(const std::function<void()>& step) {
    // Any key but Esc runs the whole step again, so a step should be one open, one write or one
    // close. Exceptions other than plat::RuntimeError pass through.
    for (;;) {
        try {
            step();
            return true;
        } catch (const plat::RuntimeError&) {
            S().errorFlag = 1;
            const std::string key = fr::messageBoxKey(kPrintProblemBox, "Problem printing",
                                                      "check printer, disk drives)");
            if (key == plat::KeyEsc) return false;
        }
    }
}

// For a listing already given up: a failing close must neither bring the box back nor throw out of
// printAllItems.
void closeQuietly() {
    try {
        plat::closePrintChannel();
    } catch (const plat::RuntimeError&) {
    }
}

void showHaltLine() {
    const xr::ModuleSessionState& st = S();
    plat::color(st.colorInstructions, 0);
    printAt(st.screenLines - 1, 1, std::string(80, ' '));
    printAt(st.screenLines, 1, xr::padded("Press <Esc> key to halt printing", 80));
    plat::color(st.colorLetterHighlight, 0);
    // "Esc" starts at column 8 of the text just printed, so the highlighted word must be drawn
    // after it.
    printAt(st.screenLines, 8, "Esc ");
}

// The margin of b.left blanks puts the label at left + 1, as on the screen. Each resize pads up to
// the column before the next value; a value of 24 after "TOT.REQ." gives "TOT.REQ.     24".
std::string recordLine(const char* label, const std::vector<std::int64_t>& values, const Block& b) {
    std::string line = std::string(static_cast<std::size_t>(b.left), ' ') + label;
    for (int w = b.first; w <= b.last; ++w) {
        line.resize(static_cast<std::size_t>(b.valueColumn(w) - 1), ' ');
        line += valueText(values[w]);
    }
    return line;
}

// The records of all items, written by the model itself to the print file or the printer.
void printAllItems(const MrpSession& s, const BomProblem& problem, const MrpPlan& plan) {
    xr::ModuleSessionState& st = S();
    plat::color(st.colorInstructions, 0);
    printAt(st.screenLines, 1, xr::padded("Trying to access line printer - please wait ...", 80));
    // Only a listing without a print file asks for the printer first. The answer comes back in
    // function, and 0 ends the listing before a channel is opened.
    if (st.printFileName.empty()) {
        i16 function = -1, lines = 0, top = 0, left = 0, bottom = 0, right = 0;
        lib().ScrollWindowOrCheckPrinter(function, lines, top, left, bottom, right);
        if (function == 0) return;
    }
    if (!printStep([&] { plat::openPrintChannel(st.printFileName); })) return;
    auto write = [&](const std::string& text) {
        return printStep([&] { plat::printChannelWrite(text + "\r\n"); });
    };
    for (int line = 1; line <= problem.lines; ++line) {
        // Only master lines are printed, so the record can be taken by line number; showRecords,
        // which may be given another line, goes through recordOfLine.
        if (!plan.structure.isMaster(line)) continue;
        const ItemRecord& record = plan.records[line];
        showHaltLine();
        // The && chain stops at the first write given up, so no further box appears for the lines
        // after it.
        bool going = write("") && write("") && write("") && write("Item " + record.name);
        for (const Block& b : recordBlocks(s.periods)) {
            if (!going) break;
            std::string heading(static_cast<std::size_t>(b.left), ' ');
            for (int w = b.first; w <= b.last; ++w) {
                heading.resize(static_cast<std::size_t>(b.valueColumn(w) - 1), ' ');
                heading += weekHeading(w);
            }
            going = write(heading);
            for (int row = 0; row < 5 && going; ++row) {
                // Esc is looked for before each of the five rows, so a halt takes effect within a
                // block and not only between items.
                if (plat::pollKey() == plat::KeyEsc) going = false;
                if (going) going = write(recordLine(kRowNames[row], recordRow(record, row), b));
            }
        }
        if (!going) {
            closeQuietly();
            return;
        }
    }
    // The normal close goes through printStep and can be retried; after a refused last write the
    // channel is just closed.
    if (write(""))
        printStep([] { plat::closePrintChannel(); });
    else
        closeQuietly();
}

void showRecords(MrpSession& s, const BomProblem& problem, const MrpPlan& plan) {
    i16 line = 1;
    for (;;) {
        // Each pass draws the whole record again, which also restores the lines that printAllItems
        // wrote over at the bottom.
        drawRecord(s, plan.recordOfLine(line));
        const std::string key = fr::solutionFooter(kRecordFooter);
        if (key == xr::screen::PrintHalted) continue;
        if (key == "T") {
            line = NextRecordLine(problem, plan, line);
            continue;
        }
        if (key == "A") {
            printAllItems(s, problem, plan);
            continue;
        }
        return;
    }
}

} // namespace

void runMaterialsPlan(MrpSession& s) {
    fr::showSolutionFrame();
    const BomProblem problem = bomProblemOf(s);
    const MrpPlan plan = BuildMrpPlan(problem);
    // A failed check shows its message and leaves the cursor on the cell at fault; no record is
    // drawn.
    if (!plan.check.passed()) {
        const BomMessageText text = BomMessage(plan.check.code, plan.check.itemName);
        fr::messageBox(plan.check.code, text.first, text.second);
        placeCursorOn(s, plan.check.line, plan.check.column);
        return;
    }
    // This object works only through its lifetime, so it must stay named until showRecords
    // returns. It is made after the failed-check return, which leaves the cell chosen by
    // placeCursorOn alone.
    const fr::KeptGridPosition kept;
    showRecords(s, problem, plan);
}

} // namespace mrp::screens
