#pragma once
// One row of a screen or a report, written the same way to the screen or to the open
// print job, and the print loop of a report around it.
#include <functional>
#include <string>
#include <string_view>

#include "xrframe/runtime_binding.h"
#include "xrrunlib/print_requests.h"

namespace xr::frame {

// One row of output: on the screen at `screenRow`, or (toPrintJob) appended to the open
// print job, where the columns are kept by filling with blanks: the printed line's first
// character stands for screen column 1.
//
// A failed write to the print job shows the error box of the main trap and closes the
// job; the writer then writes nothing more and failed() tells it.
class RowWriter {
  public:
    explicit RowWriter(int screenRow) : screenRow_(screenRow) {}
    static RowWriter toPrintJob() { return RowWriter(0); }

    bool onScreen() const { return screenRow_ > 0; }
    int screenRow() const { return screenRow_; }

    // Text from `column`.
    void text(int column, std::string_view text);
    // A number through FormatNumber (fitted): one blank, then the picture's width or the
    // fitted picture's. The double form shows every digit of a value that is not a single
    // (totals past 2^24); a single passed as it is shows as it always did.
    void number(int column, double value, const std::string& picture);
    // The number with the picture as it stands (FormatNumber's fixed mode).
    void fixedNumber(int column, double value, const std::string& picture);
    // Print job: ends the line. False when the job failed (it is then closed).
    bool endLine();
    bool failed() const { return failed_; }

  private:
    void moveTo(int column);
    bool write(std::string_view text);
    void formatted(int column, double value, const std::string& picture, i16 mode);
    int screenRow_ = 0;
    int printedColumn_ = 1; // the screen column the next printed character stands for
    bool failed_ = false;
};

// One request (xr::print) to PrintScreenLines with the problem's title. False when the
// job was halted with Esc or failed (the library has then closed it and shown why).
bool printRequest(i16 request, int firstRow, int lastRow);

// The whole screen as one job (rows 1 to boxRowOffset + 22): false when it failed.
bool printWholeScreen();

// A report: screen rows 1 to `headRows` open the job, then each of the lines 1 to
// `lineCount` is written by `writeLine` into a print-job writer (with the progress line
// and the Esc check before each, which counts line + `progressBase`), then the closing
// job. False when it was halted or
// failed; the caller draws its screen again either way.
bool printReport(int headRows, int lineCount,
                 const std::function<void(RowWriter&, int line)>& writeLine, int progressBase = 0);

} // namespace xr::frame
