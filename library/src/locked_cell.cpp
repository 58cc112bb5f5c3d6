// ShowLockedCell: a value that may not be changed, shown until a key moves on. Every
// printable key is refused by the field editor's read-only message.
#include <algorithm>

#include "cell_editing.h"

namespace xr {

void ShowLockedCell(std::string& text, i16& place, i16& prompt, float& key) {
    ModuleSessionState& s = state();
    if (text.empty()) text = "  ";
    const std::size_t width = std::max<std::size_t>(text.size(), 2);
    std::string picture = "\\" + std::string(width - 2, ' ') + "\\";
    i16 highlighted = 1, normal = 2, withText = 1;

    ShowCellValue(highlighted, withText, prompt, picture, text, place);
    s.legalKeys.clear();
    i16 textField = cell::FalseFlag;
    i16 mode = 0;
    ReadFieldInput(s.inputText, s.legalKeys, textField, key, mode, picture);
    ShowCellValue(normal, withText, prompt, picture, text, place);
}

} // namespace xr
