// Printing of the forecasting data screen, and the row writer shared with the solution.
#include "forecast_print.h"

#include "forecast_data_screen.h"
#include "forecast_text.h"
#include "platform/printer.h"
#include "platform/runtime_error.h"
#include "xrframe/program_frame.h"

namespace forecasting::screens {

namespace fr = xr::frame;
using fr::lib;
using fr::S;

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
        fr::mainTrap(e.number());
        return false;
    }
}

void RowWriter::moveTo(int column) {
    // The printed line starts with the blank that stands for the screen's frame column.
    if (printedColumn_ < column) {
        write(std::string(column - printedColumn_, ' '));
        printedColumn_ = column;
    }
}

void RowWriter::text(int column, std::string_view text) {
    if (screenRow_ > 0) {
        printAt(screenRow_, column, text);
        return;
    }
    moveTo(column);
    write(text);
    printedColumn_ += static_cast<int>(text.size());
}

void RowWriter::number(int column, float value, const std::string& picture) {
    if (screenRow_ > 0) {
        numberAt(screenRow_, column, value, picture);
        return;
    }
    moveTo(column);
    if (failed_) return;
    if (S().fixedFormatToggle == 1) {
        // The formatter writes unfitted numbers to the screen even while a job is open;
        // the printout must have them.
        write(" " + plat::formatUsing(picture, value));
    } else {
        float v = value;
        std::string pic = picture;
        xr::i16 mode = 2;
        try {
            lib().FormatNumber(v, pic, mode);
        } catch (const plat::RuntimeError& e) {
            failed_ = true;
            fr::mainTrap(e.number());
        }
    }
    printedColumn_ += 1 + static_cast<int>(picture.size());
}

bool RowWriter::endLine() {
    if (screenRow_ > 0) return true;
    write("\r\n");
    printedColumn_ = 1;
    return !failed_;
}

bool printRequest(i16 job, int firstRow, int lastRow) {
    std::string title = S().problemTitle;
    i16 r = job, first = static_cast<i16>(firstRow), last = static_cast<i16>(lastRow);
    lib().PrintScreenLines(title, r, first, last);
    return r != 1;
}

void printDataScreen(ForecastSession& s) {
    xr::ModuleSessionState& st = S();
    const int n = s.periods();
    // A failed or halted job has shown its message; the caller draws the screen again.
    if (n <= st.rowsPerScreen) {
        printRequest(0, 0, 0);
        return;
    }
    if (!printRequest(xr::print::OpenJob, 1, st.firstDataRow)) return;
    for (int i = 1; i <= n; ++i) {
        if (!printRequest(xr::print::Progress, i + 7, 0)) return; // Esc: the job is closed
        RowWriter line = RowWriter::toPrintJob();
        line.text(columnStartOf(0), fitted(s.rowLabels[i], 7));
        const int last = s.regression() ? s.variables + 1 : (s.method == 5 ? 2 : 1);
        for (int c = 1; c <= last; ++c)
            line.number(columnStartOf(c), s.table(i, c),
                        !s.regression() && c == 2 ? "#######" : "####.##");
        if (!line.endLine()) return;
    }
    printRequest(xr::print::FinishJob, 0, 0);
}

} // namespace forecasting::screens
