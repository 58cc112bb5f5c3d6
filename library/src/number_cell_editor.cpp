// EditNumberCell: edits a number of a data-screen cell. The value is shown through the
// number formatter; a typed value replaces it, nothing typed keeps it.
#include "cell_editing.h"
#include "platform/numbers.h"

namespace xr {

void EditNumberCell(float& value, i16& place, i16& prompt, std::string& picture, float& key) {
    ModuleSessionState& s = state();
    i16 highlighted = 1, normal = 2, numberFollows = 2, fitted = 2;
    std::string noPicture, noText;

    ShowCellValue(highlighted, numberFollows, prompt, noPicture, noText, place);
    double shown = value;
    FormatNumber(shown, picture, fitted);
    value = static_cast<float>(shown);

    i16 numberField = cell::TrueFlag;
    i16 mode = 0;
    ReadFieldInput(s.inputText, s.legalKeys, numberField, key, mode, picture);
    // The leading numeric part of the text typed, stored as a single.
    if (mode == cell::FalseFlag) value = static_cast<float>(plat::val(s.inputText));

    ShowCellValue(normal, numberFollows, prompt, noPicture, noText, place);
    shown = value;
    FormatNumber(shown, picture, fitted);
    value = static_cast<float>(shown);
}

} // namespace xr
