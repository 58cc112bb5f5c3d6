// EditTextCell: edits a name or other text of a data-screen cell.
#include <algorithm>

#include "cell_editing.h"

namespace xr {

namespace {

// What the cell shows: as typed (the picture aligns it left), or without its blanks
// around it and right-aligned to the field length. Only the copy is trimmed; the
// caller's text keeps its blanks.
std::string displayCopy(const std::string& text, i16 asTyped, i16 fieldLength) {
    if (asTyped != cell::FalseFlag) return text;
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string(static_cast<std::size_t>(std::max<i16>(fieldLength, 0)), ' ');
    const std::string trimmed = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const auto width = static_cast<std::size_t>(std::max<i16>(fieldLength, 0));
    return trimmed.size() >= width ? trimmed : std::string(width - trimmed.size(), ' ') + trimmed;
}

} // namespace

void EditTextCell(std::string& text, i16& asTyped, i16& place, i16& prompt, std::string& picture,
                  float& key) {
    ModuleSessionState& s = state();
    s.fieldLength = static_cast<i16>(picture.size());
    const bool singleKey = s.specialCellCode == cell::SingleKeyEntry;
    i16 highlighted = 1, normal = 2, withText = 1;

    std::string copy = displayCopy(text, asTyped, s.fieldLength);
    if (singleKey) {
        ShowCellPrompt(prompt);
    } else {
        ShowCellValue(highlighted, withText, prompt, picture, copy, place);
    }

    i16 textField = cell::FalseFlag;
    i16 mode = 0;
    ReadFieldInput(s.inputText, s.legalKeys, textField, key, mode, picture);
    if (mode == cell::FalseFlag) text = s.inputText;

    copy = displayCopy(text, asTyped, s.fieldLength);
    if (!singleKey) ShowCellValue(normal, withText, prompt, picture, copy, place);
}

} // namespace xr
