#pragma once
// The prompted text field on the top row of the data box: the title editor's field and
// the print-file name of the utilities menu.
#include <string>

namespace xr {

struct PromptedFieldResult {
    bool typed = false;   // text was typed (and not given up with Esc)
    bool escaped = false; // the field was left with Esc
};

// Blanks row dataBoxTopRow from column 2 to 79, writes `prompt` at column 2 and reads a
// field of `positions` + 2 characters after it (picture: a backslash, `positions`
// blanks, a backslash), every printable character allowed. The field shows `text` first.
// What was typed replaces `text` only when the field was not left with Esc.
PromptedFieldResult readPromptedTextField(const std::string& prompt, int positions,
                                          std::string& text);

} // namespace xr
