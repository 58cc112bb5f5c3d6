#pragma once
// The answers of a model on its solution screen: drawn in the data grid's window, with
// the solution footer when every row fits, otherwise in a scrolled view ("Use direction
// keys to scroll through the answers...") whose cursor walks the rows' labels. Both
// print the answers (F9 or P) and give back the letter of the key chosen.
#include <functional>
#include <string>

#include "xrframe/row_writer.h"

namespace xr::frame {

// The prompt of the scrolled view.
inline constexpr const char* ScrollAnswersPrompt =
    "Use direction keys to scroll through the answers; F9 or P to print; Esc to end";

struct SolutionView {
    // The answer rows 1 to lastRow; each is drawn by drawRow on the screen (at the window
    // row it stands on) and into the print job.
    int lastRow = 0;
    std::function<void(RowWriter&, int row)> drawRow;

    // The grid fields of the solution screen (firstDataRow, rowSpacing, rowsPerScreen,
    // columnStart ...). `compact`: one screen row per answer row, asked for when the
    // rows do not fit with the spacing the model chose.
    std::function<void(bool compact)> setLayout;
    // Everything of the screen but the answer rows (data screen, solution frame, header
    // lines); then the headings above the rows; then what stands below them (notes).
    std::function<void()> drawBackground;
    std::function<void()> drawHeadings;
    std::function<void()> drawNotes;

    // The keys: "F1=Summary Table   F3=Graph ... F9=Print". Each "Fd=L" makes function key
    // d choose the letter L; P (print) is handled here.
    std::string keyLine;
    // Whether a letter of the key line leads anywhere now (default: all do).
    std::function<bool(char letter)> offered;
    // The scrolled view's key line: the arrow hint after the key line (two blanks apart),
    // or at `arrowHintColumn` when that is given; and the prompt on the bottom row.
    std::string arrowHint = "\x18  \x19 PgUP, PgDN";
    int arrowHintColumn = 0;
    std::string scrollPrompt = ScrollAnswersPrompt;

    // Scrolled view: the label of an answer row shown in the cursor's cell (7 columns at
    // columnStart(0)); without one, the text the screen shows there stands in the cell.
    std::function<bool(int row, std::string& label)> rowLabel;
    // A label given by rowLabel that the user edited in the cursor's cell, handed back.
    std::function<void(int row, const std::string& label)> labelEdited;
    int labelWidth = 7;
};

// The data grid's cursor and window, kept while it lives and put back when it ends. A
// model that acts on the view's choice (a summary, a graph) holds one around both, as the
// screens it shows may move the cursor too.
class KeptGridPosition {
  public:
    KeptGridPosition();
    ~KeptGridPosition();
    KeptGridPosition(const KeptGridPosition&) = delete;
    KeptGridPosition& operator=(const KeptGridPosition&) = delete;

  private:
    float row_, column_;
    i16 top_, left_;
};

// Shows the view until a key of the key line other than P, or Esc. Returns that letter
// in capitals, or 0 for Esc (back to the data screen). The cursor and window of the data
// grid are as before when it returns.
char runSolutionView(SolutionView& view);

// The key line without its "F9=Print", as the solution footer adds its own.
std::string footerText(const std::string& keyLine);

} // namespace xr::frame
