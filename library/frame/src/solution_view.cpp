// The solution view: footer or scrolling, printing, and the grid position kept.
#include "xrframe/solution_view.h"

#include <cctype>

#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrframe/calls.h"
#include "xrframe/data_grid.h"
#include "xrrunlib/codes.h"
#include "xrrunlib/screen_text.h"

namespace xr::frame {

namespace {

// The cellPrompt slot of the scrolled view's prompt.
constexpr i16 ScrollPromptSlot = 20;

bool isOffered(const SolutionView& v, char letter) {
    return !v.offered || v.offered(letter);
}

// The letters of the key line ("=L") and which function key types each ("Fd=L").
std::string keyLetters(const std::string& line) {
    std::string letters;
    for (std::size_t at = line.find('='); at != std::string::npos; at = line.find('=', at + 1))
        if (at + 1 < line.size() && std::isalpha(static_cast<unsigned char>(line[at + 1])))
            letters += line[at + 1];
    return letters;
}

char letterOfFunctionKey(const std::string& line, int functionKey) {
    for (std::size_t at = line.find('='); at != std::string::npos; at = line.find('=', at + 1)) {
        if (at == 0 || at + 1 >= line.size()) continue;
        if (!std::isdigit(static_cast<unsigned char>(line[at - 1]))) continue;
        int digit = line[at - 1] - '0';
        if (digit == 0) digit = 10;
        if (digit == functionKey) return line[at + 1];
    }
    return 0;
}

void applySolutionGrid(const SolutionView& v) {
    ModuleSessionState& st = S();
    st.lastGridRow = static_cast<i16>(v.lastRow);
    st.lastGridColumn = 0;
    st.homeRow = 1;
    st.homeColumn = 0;
    st.gridOptionFlag = 1;
    st.dataScreenKind = datakind::Nothing;
    st.lastRowShown = rowsShown(st.rowsPerScreen, st.lastGridRow);
    st.lastColumnShown = 0;
}

void drawWindowRow(const SolutionView& v, int windowRow) {
    const ModuleSessionState& st = S();
    const int screenRow = screenRowOf(st.firstDataRow, st.rowSpacing, windowRow);
    plat::color(st.colorAnswers, st.colorMenuBackground);
    printAt(screenRow, 2, std::string(78, ' '));
    RowWriter w(screenRow);
    v.drawRow(w, st.topRowIndex + windowRow);
}

void drawWindowRows(const SolutionView& v) {
    for (int r = 1; r <= S().lastRowShown; ++r) drawWindowRow(v, r);
}

struct ViewState {
    SolutionView& view;
    bool compact = false;
    bool scrolled = false;
};

// While the answers scroll, the cell editor clears row screenLines - 3 for its messages at
// every key: the window stops above it.
void keepOffTheMessageRow() {
    ModuleSessionState& st = S();
    while (st.rowsPerScreen > 1 &&
           screenRowOf(st.firstDataRow, st.rowSpacing, st.rowsPerScreen) > st.screenLines - 4)
        --st.rowsPerScreen;
}

void draw(ViewState& vs) {
    SolutionView& v = vs.view;
    if (v.drawBackground) v.drawBackground();
    v.setLayout(vs.compact);
    if (vs.scrolled) keepOffTheMessageRow();
    applySolutionGrid(v);
    if (v.drawHeadings) v.drawHeadings();
    drawWindowRows(v);
    if (v.drawNotes) v.drawNotes();
}

bool fits(const SolutionView& v) {
    const ModuleSessionState& st = S();
    return v.lastRow <= st.rowsPerScreen &&
           screenRowOf(st.firstDataRow, st.rowSpacing, v.lastRow) <= st.screenLines - 3;
}

void printAnswers(const SolutionView& v) {
    ModuleSessionState& st = S();
    const float row = st.currentRow, column = st.currentColumn;
    const i16 top = st.topRowIndex;
    st.topRowIndex = 0;
    printReport(st.firstDataRow, v.lastRow, [&](RowWriter& w, int line) { v.drawRow(w, line); });
    st.currentRow = row;
    st.currentColumn = column;
    st.topRowIndex = top;
}

char withFooter(ViewState& vs) {
    SolutionView& v = vs.view;
    const std::string footer = footerText(v.keyLine);
    for (;;) {
        draw(vs);
        const std::string key = solutionFooter(footer);
        if (key == screen::PrintHalted) continue;
        if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0])) &&
            isOffered(v, key[0]))
            return key[0];
        return 0;
    }
}

void drawScrollKeyLine(const SolutionView& v) {
    const ModuleSessionState& st = S();
    const int row = st.screenLines - 1;
    plat::color(st.colorStyle == 1 ? 7 : 15, st.colorFunctionKeyBar);
    std::string line = v.keyLine;
    if (v.arrowHintColumn > 0)
        line = padded(line, static_cast<std::size_t>(v.arrowHintColumn - 1)) + v.arrowHint;
    else
        line += "  " + v.arrowHint;
    printAt(row, 1, padded(line, 76) + "    ");
    plat::color(st.colorLetterHighlight, st.colorFunctionKeyBar);
    for (char letter : keyLetters(v.keyLine)) {
        if (letter != 'P' && !isOffered(v, letter)) continue;
        const auto at = v.keyLine.find(std::string("=") + letter);
        if (at != std::string::npos) printAt(row, static_cast<int>(at) + 2, std::string(1, letter));
    }
    printAt(row, 77, "Esc");
}

// The text the screen shows in the label cell of an answer row.
std::string shownLabelText(const SolutionView& v, int row) {
    const ModuleSessionState& st = S();
    const int screenRow = screenRowOf(st.firstDataRow, st.rowSpacing, row - st.topRowIndex);
    const int first = st.columnStart[0];
    std::string text;
    for (int c = first; c < first + v.labelWidth; ++c)
        text += static_cast<char>(plat::screenCharacter(screenRow, c));
    return text;
}

char scrolling(ViewState& vs) {
    SolutionView& v = vs.view;
    ModuleSessionState& st = S();
    st.cellPrompt[ScrollPromptSlot] = v.scrollPrompt;
    st.currentRow = 1;
    vs.scrolled = true;
    draw(vs);
    drawScrollKeyLine(v);
    std::string legal;
    for (char letter : keyLetters(v.keyLine)) {
        legal += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        legal += letter;
    }
    for (;;) {
        st.currentColumn = 0;
        const i16 top = st.topRowIndex;
        const int row = cursorRow();
        std::string label;
        const bool labelled = v.rowLabel && v.rowLabel(row, label);
        if (!labelled) label = shownLabelText(v, row);
        st.legalKeys = legal + "\\\\";
        i16 asTyped = labelled ? st.falseConstant : st.trueConstant, place = 1,
            prompt = ScrollPromptSlot;
        std::string picture = textPicture(static_cast<std::size_t>(v.labelWidth));
        float key = cell::NoKey;
        const std::string before = label;
        lib().EditTextCell(label, asTyped, place, prompt, picture, key);
        if (labelled && v.labelEdited && label != before) v.labelEdited(row, label);
        const char typed =
            st.legalKeys.size() == 1
                ? static_cast<char>(std::toupper(static_cast<unsigned char>(st.legalKeys[0])))
                : '\0';
        // The cell the cursor left is drawn again as its row shows it (the editor leaves it in
        // its own alignment); a window that moved is drawn whole.
        if (st.topRowIndex != top)
            drawWindowRows(v);
        else if (row - top >= 1 && row - top <= st.lastRowShown)
            drawWindowRow(v, row - top);
        const int code = static_cast<int>(plat::roundHalfEven(key));
        if (code == cell::Redraw) return 0;
        char letter = typed;
        if (code >= 1 && code <= 10) {
            const char bound = letterOfFunctionKey(v.keyLine, code);
            if (bound != 0) letter = bound;
        }
        if (letter == 'P') {
            printAnswers(v);
            draw(vs);
            drawScrollKeyLine(v);
            continue;
        }
        if (letter != 0 && isOffered(v, letter)) return letter;
    }
}

} // namespace

KeptGridPosition::KeptGridPosition()
    : row_(S().currentRow), column_(S().currentColumn), top_(S().topRowIndex),
      left_(S().leftColumnIndex) {}

KeptGridPosition::~KeptGridPosition() {
    ModuleSessionState& st = S();
    st.currentRow = row_;
    st.currentColumn = column_;
    st.topRowIndex = top_;
    st.leftColumnIndex = left_;
}

char runSolutionView(SolutionView& view) {
    ModuleSessionState& st = S();
    const KeptGridPosition kept;
    st.topRowIndex = 0;
    st.leftColumnIndex = 0;
    ViewState vs{view};
    view.setLayout(false);
    if (!fits(view) && st.rowSpacing > 1.0f) {
        vs.compact = true;
        view.setLayout(true);
    }
    const char choice = fits(view) ? withFooter(vs) : scrolling(vs);
    view.setLayout(false);
    return choice;
}

std::string footerText(const std::string& keyLine) {
    const auto at = keyLine.rfind("F9=Print");
    return at == std::string::npos ? keyLine : keyLine.substr(0, at);
}

} // namespace xr::frame
