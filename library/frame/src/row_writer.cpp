// The row writer and the print loop of reports.
#include "xrframe/row_writer.h"

#include <cmath>

#include "platform/printer.h"
#include "platform/runtime_error.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"
#include "xrrunlib/screen_text.h"

namespace xr::frame {

bool RowWriter::write(std::string_view text) {
    if (failed_) return false;
    try {
        plat::printChannelWrite(text);
        return true;
    } catch (const plat::RuntimeError& e) {
        failed_ = true;
        try {
            plat::closePrintChannel();
        } catch (const plat::RuntimeError&) {
        }
        mainTrap(e.number());
        return false;
    }
}

void RowWriter::moveTo(int column) {
    if (printedColumn_ < column) {
        write(std::string(static_cast<std::size_t>(column - printedColumn_), ' '));
        printedColumn_ = column;
    }
}

void RowWriter::text(int column, std::string_view text) {
    if (onScreen()) {
        printAt(screenRow_, column, text);
        return;
    }
    moveTo(column);
    write(text);
    printedColumn_ += static_cast<int>(text.size());
}

void RowWriter::formatted(int column, double value, const std::string& picture, i16 mode) {
    if (onScreen())
        plat::locate(screenRow_, column);
    else
        moveTo(column);
    if (failed_) return;
    // A result that is no number at all is the overflow error, never "NaN" in a row.
    if (!std::isfinite(value)) plat::raise(plat::err::Overflow, "a result too large to show");
    // The formatter writes to the print job while one is open, fixed format included.
    try {
        std::string pic = picture;
        double v = value;
        lib().FormatNumber(v, pic, mode);
    } catch (const plat::RuntimeError& e) {
        failed_ = true;
        mainTrap(e.number());
    }
    if (!onScreen()) printedColumn_ += 1 + static_cast<int>(picture.size());
}

void RowWriter::number(int column, double value, const std::string& picture) {
    formatted(column, value, picture, numfmt::Fitted);
}

void RowWriter::fixedNumber(int column, double value, const std::string& picture) {
    formatted(column, value, picture, numfmt::Fixed);
}

bool RowWriter::endLine() {
    if (onScreen()) return true;
    write("\r\n");
    printedColumn_ = 1;
    return !failed_;
}

bool printRequest(i16 request, int firstRow, int lastRow) {
    constexpr i16 Refused = 1;
    std::string title = S().problemTitle;
    i16 r = request, first = static_cast<i16>(firstRow), last = static_cast<i16>(lastRow);
    lib().PrintScreenLines(title, r, first, last);
    return r != Refused;
}

bool printWholeScreen() {
    return printRequest(print::WholeScreen, 0, 0);
}

bool printReport(int headRows, int lineCount,
                 const std::function<void(RowWriter&, int line)>& writeLine, int progressBase) {
    if (!printRequest(print::OpenJob, 1, headRows)) return false;
    for (int line = 1; line <= lineCount; ++line) {
        if (!printRequest(print::Progress, line + progressBase, 0))
            return false; // Esc: the job is closed
        RowWriter w = RowWriter::toPrintJob();
        writeLine(w, line);
        if (!w.endLine()) return false;
    }
    return printRequest(print::FinishJob, 0, 0);
}

} // namespace xr::frame
