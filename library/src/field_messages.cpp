// The texts of the field editor's refusals. A limit inside a text is written as the
// plain number print writes it: a blank for the plus sign, the digits, one blank.
#include "field_messages.h"

#include "platform/numbers.h"

namespace xr {

namespace {
std::string numberInText(float value) {
    return plat::numberText(value) + " ";
}
} // namespace

std::string fieldMessageText(FieldMessage message, char refused, const ModuleSessionState& s) {
    switch (message) {
    case FieldMessage::None: return {};
    case FieldMessage::StrangeCharacter: return "You typed a strange character";
    case FieldMessage::FieldFull:
        return "The maximum number of characters in this field is " +
               numberInText(static_cast<float>(s.fieldLength));
    case FieldMessage::IllegalCharacter:
        return "\"" + std::string(1, refused) + "\" is not a legal character for this entry";
    case FieldMessage::AboveMaximum:
        return "The maximum allowable number is " + numberInText(s.fieldMaximum);
    case FieldMessage::TooManyDecimals:
        return "The maximum number of digits after the decimal is" +
               numberInText(static_cast<float>(s.fieldDecimals));
    case FieldMessage::ReadOnly:
        return "This entry may not be changed - use keypad (arrows, etc.) or Function keys";
    }
    return {};
}

} // namespace xr
