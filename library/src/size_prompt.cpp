// AskIntegerInRange: the size of a new problem, one or two whole numbers each between a
// minimum and a maximum, asked on the second row of the data screen; with a display
// status it only writes the size line with the current values.
#include <algorithm>
#include <string>

#include "cell_editing.h"
#include "library_traps.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

struct SizeValue {
    std::string noun; // as given, a trailing backslash included
    i16 min, max;
    i16 value; // the value being asked; the caller's only when all are accepted
    bool bare() const { return !noun.empty() && noun.back() == '\\'; }
    std::string word() const { return bare() ? noun.substr(0, noun.size() - 1) : noun; }
    std::string label() const {
        const std::string limits = " (" + std::to_string(min) + "-" + std::to_string(max) + ")";
        return bare() ? word() + limits : "Number of " + noun + "s" + limits;
    }
    // The noun in the limit messages; a bare noun takes no plural, as in its label.
    std::string counted() const { return bare() ? word() : noun + "s"; }
};

void clearForQuestion() {
    ModuleSessionState& s = state();
    plat::color(s.colorMainText, s.colorFunctionKeyBar);
    printAt(s.screenLines - 1, 1, std::string(79, ' '));
    plat::color(s.colorMainText, s.colorMenuBackground);
    printAt(s.screenLines, 1, std::string(79, ' '));
    i16 function = 0, lines = 0, top = static_cast<i16>(s.dataBoxTopRow + 1), left = 2,
        bottom = static_cast<i16>(s.screenLines - 3), right = 79;
    ScrollWindowOrCheckPrinter(function, lines, top, left, bottom, right);
}

// The last column value 1 takes (its shown value or its field), which value 2's label must
// not cover: a long second label would otherwise stand over the first value's digits (10
// read as 1).
int lastColumnOfValueOne(const SizeValue& first) {
    const int length = static_cast<int>(first.label().size());
    const int shown = static_cast<int>(plat::numberText(first.value).size());
    const int field = (first.max > 99 ? 4 : 2) + 1; // the editor's blank and the picture
    return length + 2 + std::max(shown, field) - 1;
}

// Writes the label of value `index` (1 or 2) and, when shown, its value; returns the
// column where its value is typed. `first` is value 1, whose field label 2 leaves free.
int writeLabel(const SizeValue& v, int index, bool showValue, const SizeValue& first) {
    ModuleSessionState& s = state();
    plat::color(s.colorMainText, s.colorMenuBackground);
    const std::string label = v.label();
    const int length = static_cast<int>(label.size());
    if (index == 1) {
        std::string line = label;
        if (line.size() < 39) line.resize(39, ' ');
        printAt(2, 2, line);
        if (showValue) printAt(2, length + 2, plat::numberText(v.value));
        return length + 2;
    }
    printAt(2, 41, std::string(38, ' '));
    const int end = v.bare() ? 72 : 74;
    const int start = std::max(end - length + 1, 1);
    // The label keeps its end (and its limits); where it would cover value 1 its start gives
    // way, by whole words.
    std::size_t cut =
        static_cast<std::size_t>(std::clamp(lastColumnOfValueOne(first) + 2 - start, 0, length));
    if (cut > 0 && cut < label.size() && label[cut - 1] != ' ') {
        const auto blank = label.find(' ', cut);
        cut = blank == std::string::npos ? label.size() : blank + 1;
    }
    printAt(2, start + static_cast<int>(cut), label.substr(cut));
    const int valueColumn = v.bare() ? 74 : 76;
    if (showValue) printAt(2, valueColumn, plat::numberText(v.value));
    return valueColumn;
}

void limitMessage(const std::string& text) {
    ModuleSessionState& s = state();
    plat::locate(s.screenLines - 1, 10);
    plat::setCursorVisible(false);
    PlayAlertSound();
    plat::color(s.colorInstructions, s.colorMenuBackground);
    plat::print(text);
}

// While it lives, Enter on the grid's last cell shows no end-of-data note, as during
// the data-file menu's name entry.
class NoEndOfDataNote {
  public:
    NoEndOfDataNote() : saved_(state().fileNameEntryFlag) { state().fileNameEntryFlag = 1; }
    ~NoEndOfDataNote() { state().fileNameEntryFlag = saved_; }
    NoEndOfDataNote(const NoEndOfDataNote&) = delete;
    NoEndOfDataNote& operator=(const NoEndOfDataNote&) = delete;

  private:
    const i16 saved_;
};

// Asks one value until it is accepted (true) or the question is left (false).
bool askValue(SizeValue& v, int index, const SizeValue& first) {
    ModuleSessionState& s = state();
    for (;;) {
        const int column = writeLabel(v, index, false, first);
        s.cellPrompt[3] = "Enter an integer between" + plat::numberText(v.min) + " and " +
                          plat::numberText(v.max);
        s.cellScreenRow = 2;
        s.cellScreenColumn = static_cast<float>(column);
        s.fieldMaximum = v.max;
        s.legalKeys = "0123456789";
        std::string picture = v.max > 99 ? "####" : "##";
        float typed = v.min;
        float code = cell::EscLeavesAtOnce;
        i16 place = 0, prompt = 3;
        {
            // The value is no cell of the grid: Enter takes it, and the grid of the last
            // problem, whose cursor may still stand on its last cell, gives no
            // end-of-data note or beep.
            const NoEndOfDataNote outsideTheGrid;
            traps::underCannotFixTrap([&] { EditNumberCell(typed, place, prompt, picture, code); });
        }
        if (code == -1) return false;
        const long long n = plat::roundHalfEven(typed);
        if (n < 1) return false;
        if (n > v.max) {
            limitMessage("The maximum number of " + v.counted() + " is" + plat::numberText(v.max));
            continue;
        }
        if (n < v.min) {
            limitMessage("The minimum number of " + v.counted() + " is" + plat::numberText(v.min));
            continue;
        }
        v.value = static_cast<i16>(n);
        return true;
    }
}

} // namespace

void AskIntegerInRange(i16& count, std::string& noun1, i16& min1, i16& max1, i16& value1,
                       std::string& noun2, i16& min2, i16& max2, i16& value2, i16& status) {
    ModuleSessionState& s = state();
    const bool displayOnly = status > 0;
    if (status == 0) clearForQuestion();
    status = -1;
    SizeValue values[2] = {{noun1, min1, max1, value1}, {noun2, min2, max2, value2}};
    const int n = count >= 2 ? 2 : 1;
    for (int i = 0; i < n; ++i) {
        if (displayOnly) {
            writeLabel(values[i], i + 1, true, values[0]);
            continue;
        }
        if (!askValue(values[i], i + 1, values[0])) {
            // Left with Esc or 0: the problem keeps the size it had.
            status = 0;
            return;
        }
    }
    if (!displayOnly) {
        value1 = values[0].value;
        if (n == 2) value2 = values[1].value;
    }
    plat::color(s.colorLetterHighlight, s.colorFunctionKeyBar);
    printAt(s.screenLines - 1, 77, "Esc");
    plat::color(s.colorMainText, s.colorMenuBackground);
}

} // namespace xr
