#pragma once
// Printing of the data screen and of the solution rows, and the writer that puts a row
// of labels and numbers either on the screen or into the open print job.
#include <string>
#include <string_view>

#include "forecast_session.h"
#include "xrrunlib/print_requests.h"

namespace forecasting::screens {

// The data screen to the printer or the print file (the whole screen when all rows are
// on it, otherwise the screen's head and then every data row).
void printDataScreen(ForecastSession& session);

// One request (xr::print) to the library's screen printing with the problem's title.
// False when the job was halted with Esc or failed (the library has then closed it).
bool printRequest(i16 job, int firstRow, int lastRow);

// One row of output: on the screen at `screenRow`, or (screenRow 0) appended to the print
// job, where the columns are kept by filling with blanks.
class RowWriter {
  public:
    explicit RowWriter(int screenRow) : screenRow_(screenRow) {}
    static RowWriter toPrintJob() { return RowWriter(0); }

    void text(int column, std::string_view text);
    void number(int column, float value, const std::string& picture);
    // Print job: ends the line. False when the job failed (it is then closed).
    bool endLine();
    bool failed() const { return failed_; }

  private:
    void moveTo(int column);
    bool write(std::string_view text);
    int screenRow_ = 0;
    int printedColumn_ = 1; // the screen column the next printed character stands for
    bool failed_ = false;
};

} // namespace forecasting::screens
