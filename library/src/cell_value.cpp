// ShowCellValue: a cell in the input colours (mode 1, with its prompt) or in the normal
// colours (mode 2), with its text written through a text picture when show is 1.
#include "cell_editing.h"
#include "platform/screen.h"

namespace xr {

void ShowCellValue(i16& mode, i16& show, i16& prompt, std::string& picture, std::string& value,
                   i16& place) {
    ModuleSessionState& s = state();
    if (mode == 1) {
        ShowCellPrompt(prompt);
        if (place == 1) cell::placeAtCurrentCell();
        plat::color(s.colorInputForeground, s.colorInputBackground);
    } else if (mode == 2) {
        plat::color(s.colorMainText, s.colorMenuBackground);
    } else {
        return;
    }
    cell::locateCell();
    // With show 2 the caller writes a number at the cursor itself.
    if (show == 1) plat::print(cell::textInPicture(picture, value));
}

} // namespace xr
