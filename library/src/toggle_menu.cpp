// ShowToggleMenu: a cell whose value is one of a list of choices. The space bar steps
// to the next choice; Enter opens the list as a box menu at the right of the screen.
// A choice made in the box comes back negated: the box covered part of the grid, and
// the caller draws the data screen again.
#include <algorithm>
#include <cstdlib>

#include "cell_editing.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "xrrunlib/codes.h"

namespace xr {

namespace {

// Key values on entry.
constexpr float OpenMenuAtOnce = toggle::OpenBoxAtOnce;
constexpr float EnterEndsEdit = toggle::EnterEndsEdit;
constexpr float ReturnAfterSpace = toggle::ReturnAfterSpace;

class ToggleEditor {
  public:
    ToggleEditor(TextArray& choices, i16& choice, i16& prompt, const std::string& picture,
                 float& key)
        : s_(state()), choices_(choices), choice_(choice), prompt_(prompt), picture_(picture),
          key_(key), n_(static_cast<int>(choices.size()) - 1) {}

    void run(i16 place) {
        // A choice from a data file may lie outside the list; it starts at the first.
        if (choice_ < 1 || choice_ > n_) choice_ = static_cast<i16>(n_ >= 1 ? 1 : 0);
        cell::clearMessageLine();
        ShowCellPrompt(prompt_);
        if (place == 1) cell::placeAtCurrentCell();
        showChoice(choice_, s_.colorInputForeground, s_.colorInputBackground);
        const bool returnAfterSpace = key_ == ReturnAfterSpace;
        if (returnAfterSpace) key_ = 0;

        for (;;) {
            std::string k;
            if (key_ == OpenMenuAtOnce) {
                k = plat::KeyEnter;
                key_ = 0;
            } else {
                WaitForKey(k);
                cell::clearMessageLine();
            }
            if (k == plat::KeyEnter && key_ != EnterEndsEdit && n_ >= 1) {
                pickFromMenu();
                break;
            }
            if (isCommandKey(k)) {
                i16 mode = 0;
                RunDataScreenCommands(k, mode, key_, s_.legalKeys);
                break;
            }
            if (k == " " && n_ >= 1) {
                choice_ = static_cast<i16>(choice_ + 1 > n_ ? 1 : choice_ + 1);
                showChoice(choice_, s_.colorInputForeground, s_.colorInputBackground);
                if (returnAfterSpace) return;
                continue;
            }
            plat::color(s_.colorInstructions, s_.colorMenuBackground);
            plat::locate(s_.screenLines - 3, 2);
            plat::print("Press space bar or direction keys!");
            PlayAlertSound();
        }
        showChoice(static_cast<i16>(std::abs(choice_)), s_.colorMainText, s_.colorMenuBackground);
    }

  private:
    static bool isCommandKey(const std::string& k) {
        return k.size() >= 2 || k == plat::KeyEnter || k == plat::KeyTab || k == plat::KeyEsc ||
               k == plat::KeyBackspace || k == "\x7f";
    }

    void showChoice(i16 index, int foreground, int background) {
        plat::color(foreground, background);
        cell::locateCell();
        const bool inList = index >= 1 && index <= n_;
        plat::print(
            cell::textInPicture(picture_, inList ? choices_[static_cast<std::size_t>(index)] : ""));
    }

    void pickFromMenu() {
        plat::color(s_.colorInstructions, 0);
        for (int row : {s_.screenLines - 1, static_cast<int>(s_.screenLines)}) {
            plat::locate(row, 1);
            plat::print(std::string(80, ' '));
        }
        int w = 0;
        for (int i = 1; i <= n_; ++i)
            w = std::max(w, static_cast<int>(choices_[static_cast<std::size_t>(i)].size()));
        const int h = n_ == 2 ? 7 : 6;
        int top = s_.dataBoxTopRow + 3;
        const int bottom =
            std::min(s_.dataBoxTopRow + n_ + h + 1, static_cast<int>(s_.screenLines));
        if (bottom - top < n_ + 2) top = 3;
        // A long choice must not push the box (and its shadow) off the left edge.
        const int left = std::max(79 - w - 10, 2);

        std::string title = "Toggle Menu";
        i16 boxTop = static_cast<i16>(top), boxLeft = static_cast<i16>(left),
            boxBottom = static_cast<i16>(bottom), boxRight = 79, columns = 1;
        ShowBoxMenu(choices_, title, choice_, boxTop, boxLeft, boxBottom, boxRight, columns);

        i16 blank = 0, none = 0, clearTop = static_cast<i16>(top - 1),
            clearLeft = static_cast<i16>(left - 1), clearBottom = static_cast<i16>(bottom),
            clearRight = 79;
        ScrollWindowOrCheckPrinter(blank, none, clearTop, clearLeft, clearBottom, clearRight);

        choice_ = static_cast<i16>(-choice_);
        moveToNextCell();
    }

    // The cell after the one just chosen: to the right, or the start of the next row
    // from the grid's last column. Where that would leave the grid or its window, the
    // cursor moves as Enter moves it, so it never stands off the grid or off the window.
    // A window size of 0 is one the model has not set; the grid's own size then limits
    // the move.
    void moveToNextCell() {
        const float row = s_.currentRow;
        const float column = s_.currentColumn;
        if (column < s_.lastGridColumn) {
            const bool nextColumnShown =
                s_.lastColumnShown <= 0 || column + 1 <= s_.lastColumnShown;
            if (s_.leftColumnIndex + column + 1 <= s_.lastGridColumn && nextColumnShown) {
                s_.currentColumn = column + 1;
                return;
            }
        } else {
            const bool nextRowShown = s_.lastRowShown <= 0 || row + 1 <= s_.lastRowShown;
            if (row + 1 <= 0 || (s_.topRowIndex + row + 1 <= s_.lastGridRow && nextRowShown)) {
                s_.currentColumn = 1;
                s_.currentRow = row + 1;
                return;
            }
        }
        std::string enter = plat::KeyEnter;
        i16 mode = 0;
        RunDataScreenCommands(enter, mode, key_, s_.legalKeys);
    }

    ModuleSessionState& s_;
    TextArray& choices_;
    i16& choice_;
    i16& prompt_;
    const std::string& picture_;
    float& key_;
    const int n_;
};

} // namespace

void ShowToggleMenu(TextArray& choices, i16& place, i16& choice, i16& prompt, std::string& picture,
                    float& key) {
    ToggleEditor(choices, choice, prompt, picture, key).run(place);
}

} // namespace xr
