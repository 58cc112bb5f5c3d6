// The title editor: the problem title typed on the top line of the data box.
#include "model_screens.h"
#include "platform/screen.h"
#include "prompted_text_field.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {
// A title from a data file may be longer than the row: it is cut at the screen's edge.
void printCentred(int row, int span, const std::string& text, std::size_t length) {
    printCutAtEdge(row, cint((span - static_cast<double>(length)) / 2.0), text);
}

// The field's picture is a backslash, 67 blanks and a backslash: 69 characters.
constexpr int TitlePositions = 67;
} // namespace

void editProblemTitle(i16& code, std::string& title, const std::string& form) {
    ModuleSessionState& s = state();
    const int row = s.dataBoxTopRow;
    // `title` is usually problemTitle itself; keep the old one before it is emptied.
    const std::string oldTitle = s.problemTitle;
    plat::color(s.colorTitles, 0);
    printCentred(row, 80, oldTitle, oldTitle.size());
    s.problemTitle.clear();

    plat::color(s.colorInstructions, s.colorFunctionKeyBar);
    plat::locate(s.screenLines - 1, 1);
    plat::print(std::string(79, ' '));
    plat::color(s.colorInstructions, 0);
    plat::locate(s.screenLines, 1);
    plat::print(std::string(79, ' '));
    plat::locate(s.screenLines, 1);
    plat::print("Enter the title at top row of large box");

    std::string typed = title;
    const PromptedFieldResult result = readPromptedTextField("Title ->", TitlePositions, typed);
    if (result.escaped) code = -99;
    const std::string newTitle = result.typed ? typed : oldTitle;

    plat::color(s.colorBoxes, s.colorMenuBackground);
    plat::locate(row, 2);
    plat::print(std::string(78, '\xCD'));
    plat::color(s.colorTitles, s.colorMenuBackground);
    plat::setCursorVisible(false);
    if (!newTitle.empty()) printCentred(row, 76, " " + newTitle + " ", newTitle.size());

    s.currentRow = static_cast<float>(s.homeRow);
    drawFunctionKeyBar(form == "a");
    // The setup form of the bar empties problemTitle, which is usually `title` itself:
    // the title just typed is handed back after it, so it is not lost.
    title = newTitle;
}

} // namespace xr
