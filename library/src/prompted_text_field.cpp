#include "prompted_text_field.h"

#include <cmath>

#include "cell_editing.h"
#include "platform/screen.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

PromptedFieldResult readPromptedTextField(const std::string& prompt, int positions,
                                          std::string& text) {
    ModuleSessionState& s = state();
    const int row = s.dataBoxTopRow;
    plat::color(s.colorInstructions, s.colorMenuBackground);
    printAt(row, 2, std::string(78, ' '));
    printAt(row, 2, prompt);

    s.legalKeys.clear();
    for (const auto& characterClass : s.characterClasses) s.legalKeys += characterClass;
    const int column = static_cast<int>(prompt.size()) + 3;
    s.cellScreenRow = static_cast<float>(row);
    s.cellScreenColumn = static_cast<float>(column);
    std::string picture = "\\" + std::string(static_cast<std::size_t>(positions), ' ') + "\\";
    plat::color(0, s.colorInputBackground);
    printAt(row, column, padded(text, picture.size()));

    i16 numeric = s.falseConstant;
    float key = cell::EscLeavesAtOnce;
    i16 entered = 0;
    ReadFieldInput(s.inputText, s.legalKeys, numeric, key, entered, picture);

    PromptedFieldResult result;
    result.escaped = std::lround(key) == -1;
    result.typed = entered == s.falseConstant && !result.escaped;
    if (result.typed) text = s.inputText;
    return result;
}

} // namespace xr
