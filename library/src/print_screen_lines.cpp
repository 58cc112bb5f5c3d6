// PrintScreenLines: opens and closes the print job on channel 1 (the printer or the
// print file), copies screen rows to it as plain text, shows the progress line and
// lets the user halt with Esc.
#include <algorithm>

#include "library_traps.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "print_job.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace print {

char printedCharacter(int code) {
    switch (code) {
    case 243: return '<';
    case 242: return '>';
    case 196:
    case 194: return '-';
    case 179:
    case 195: return '|';
    default: break;
    }
    // Control codes would drive the printer rather than print; they show as blanks.
    if (code < 32) return ' ';
    if (code < 128) return static_cast<char>(code);
    if (code >= 224 && code <= 230) return static_cast<char>(code);
    return ' ';
}

std::string printedRow(int row, int left, int right) {
    std::string line = " ";
    for (int column = left; column <= right; ++column)
        line += printedCharacter(plat::screenCharacter(row, column));
    return line;
}

} // namespace print

namespace {

const std::string LineEnd = "\r\n";

int bottomRow() {
    const int lines = state().screenLines;
    return lines > 0 ? lines : plat::textRows();
}

void showBottomLine(const std::string& left, const std::string& right) {
    plat::color(state().colorInstructions, 0);
    plat::locate(bottomRow(), 1);
    if (right.empty()) {
        plat::print(padded(left, 80));
        return;
    }
    plat::print(padded(left, 40));
    plat::locate(bottomRow(), 41);
    plat::print(padded(right, 40));
}

void showProgress(int line) {
    showBottomLine("Printing line " + plat::numberText(static_cast<float>(line)),
                   "  press <ESC> key to halt");
}

bool escapePressed() {
    return plat::pollKey() == plat::KeyEsc;
}

void closeChannel() {
    traps::underDiskTrap([] { plat::closePrintChannel(); });
}

// One write to channel 1. A failure (a full disk, a lost printer) has shown its
// message; the job is then over.
bool write(const std::string& text) {
    if (traps::underDiskTrap([&] { plat::printChannelWrite(text); })) return true;
    closeChannel();
    return false;
}

bool writeEmptyLines(int count) {
    for (int i = 0; i < count; ++i)
        if (!write(LineEnd)) return false;
    return true;
}

// Opens channel 1 on the print file or, after the printer check, on the printer.
bool openJob() {
    ModuleSessionState& s = state();
    s.errorFlag = 0;
    if (s.printFileName.empty()) {
        showBottomLine("Trying to access line printer - be sure it is on and connected", "");
        i16 function = -1, none = 0;
        ScrollWindowOrCheckPrinter(function, none, none, none, none, none);
        if (function == 0) {
            closeChannel();
            return false;
        }
    }
    closeChannel();
    const std::string target = s.printFileName;
    return traps::underDiskTrap([&] { plat::openPrintChannel(target); });
}

struct Rectangle {
    int top, left, bottom, right;
};

// "row1/column1/row2/column2"; a piece that is missing keeps its default.
void readRectangle(const std::string& text, Rectangle& r) {
    int* parts[] = {&r.top, &r.left, &r.bottom, &r.right};
    std::size_t start = 0;
    for (int* part : parts) {
        if (start > text.size()) break;
        const std::size_t slash = std::min(text.find('/', start), text.size());
        const double value = plat::val(std::string_view(text).substr(start, slash - start));
        *part = static_cast<int>(std::clamp<long long>(plat::roundHalfEven(value), -1000, 1000));
        start = slash + 1;
    }
}

} // namespace

void PrintScreenLines(std::string& text, i16& request, i16& firstRow, i16& lastRow) {
    const i16 job = request;
    request = 0;
    ModuleSessionState& s = state();
    Rectangle r{1, 2, s.boxRowOffset + 22, 79};
    if (firstRow > 0) r.top = firstRow;
    if (lastRow > 0) r.bottom = lastRow;

    if (job == print::Progress) {
        showProgress(firstRow);
        if (escapePressed()) {
            closeChannel();
            request = 1;
        }
        return;
    }
    if (job == print::FinishJob) {
        if (writeEmptyLines(4))
            closeChannel();
        else
            request = 1;
        return;
    }
    if (job == print::Rectangle) readRectangle(text, r);
    // Only rows and columns that are on the screen can be copied.
    r.top = std::max(r.top, 1);
    r.bottom = std::min(r.bottom, plat::textRows());
    r.left = std::max(r.left, 1);
    r.right = std::min(r.right, plat::ScreenColumns);

    if (!openJob()) {
        request = 1;
        return;
    }
    if (job == print::OpenJob && firstRow + lastRow == 0) return;

    const bool iterationMode = job == print::IterationScreen;
    if (iterationMode && !write(text + LineEnd)) {
        request = 1;
        return;
    }
    if (!writeEmptyLines(4)) {
        request = 1;
        return;
    }
    const std::string emptyRow(79, ' ');
    for (int row = r.top; row <= r.bottom; ++row) {
        if (escapePressed()) {
            closeChannel();
            request = 1;
            return;
        }
        showProgress(row);
        const std::string line = print::printedRow(row, r.left, r.right);
        bool written = true;
        if (line != emptyRow)
            written = write(line + LineEnd);
        else if (!iterationMode)
            written = write(LineEnd);
        if (!written) {
            request = 1;
            return;
        }
    }
    if (job == print::OpenJob) return;
    if (writeEmptyLines(4))
        closeChannel();
    else
        request = 1;
}

} // namespace xr
