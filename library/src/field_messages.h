#pragma once
// The one-line messages of the field editor, one per kind of refused key.
#include <string>

#include "xrrunlib/session_state.h"

namespace xr {

enum class FieldMessage {
    None = 0,
    StrangeCharacter = 1, // a control character that is no command key
    FieldFull = 2,        // no room for another character
    IllegalCharacter = 3, // not in the field's legal set
    AboveMaximum = 4,     // the number would pass the field's maximum
    TooManyDecimals = 5,  // no room for another digit after the point
    ReadOnly = 6,         // the field accepts no characters at all
};

// The text shown for a message; `refused` is the character that was refused. The
// limits come from the field settings in `s`.
std::string fieldMessageText(FieldMessage message, char refused, const ModuleSessionState& s);

} // namespace xr
