// ReadFieldInput: the keyboard editor behind every typed value. It reads keys one at
// a time, refuses with a beep and a one-line message what the field does not allow,
// echoes the text typed so far in the cell, and hands every command key to the
// data-screen command line. The old value of the field is never put into the buffer:
// the caller has shown it, and the first accepted character replaces it.
#include <algorithm>
#include <string_view>

#include "cell_editing.h"
#include "field_messages.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/screen.h"

namespace xr {

namespace {

// The mode value on entry that asks for a blank and a line end after every echo.
constexpr i16 TrailingBlankEcho = -123;

// A legal set ending in two backslashes asks for one key: the first accepted
// character comes back in the set itself.
bool isKeyChoiceSet(const std::string& legal) {
    return legal.ends_with("\\\\");
}

// Whether the set accepts `c`. The closing pair of a key-choice set marks the set's
// kind and is not one of its choices.
bool accepts(const std::string& legal, char c) {
    std::string_view choices = legal;
    if (isKeyChoiceSet(legal)) choices.remove_suffix(2);
    return choices.find(c) != std::string_view::npos;
}

bool isDeleteKey(const std::string& key) {
    return cell::scanCode(key) == plat::scan::Del || key == "\b" || key == "\x7f";
}

bool isCommandKey(const std::string& key) {
    return key.size() >= 2 || key == "\r" || key == "\x1b" || key == "\t";
}

class FieldEditor {
  public:
    FieldEditor(std::string& buffer, std::string& legalKeys, bool isNumber, float& key, i16& mode,
                const std::string& format)
        : s_(state()), buffer_(buffer), legalKeys_(legalKeys), isNumber_(isNumber), key_(key),
          mode_(mode), trailingBlank_(mode == TrailingBlankEcho),
          width_(static_cast<i16>(std::min<std::size_t>(format.size(), 32767))) {}

    void run() {
        s_.fieldLength = width_;
        restart();
        for (;;) {
            showPendingMessage();
            std::string k;
            WaitForKey(k);
            cell::clearMessageLine();
            if (k.empty()) continue;
            if (isDeleteKey(k)) {
                deleteLast();
                continue;
            }
            if (isCommandKey(k)) {
                RunDataScreenCommands(k, mode_, key_, legalKeys_);
                return;
            }
            if (take(k[0])) return;
        }
    }

  private:
    // Back to an empty field: nothing typed, the caller keeps its old value.
    void restart() {
        buffer_.clear();
        if (key_ != cell::EscLeavesAtOnce) key_ = 0;
        mode_ = cell::TrueFlag;
        afterPoint_ = 0;
        point_ = false;
        s_.fieldLength = width_;
    }

    void refuse(FieldMessage message, char c) {
        PlayAlertSound();
        pending_ = message;
        refused_ = c;
    }

    void showPendingMessage() {
        plat::color(s_.colorInstructions, s_.colorMenuBackground);
        plat::locate(s_.screenLines - 3, 2);
        plat::print(fieldMessageText(pending_, refused_, s_));
        pending_ = FieldMessage::None;
    }

    void deleteLast() {
        if (buffer_.empty()) {
            PlayAlertSound();
            restart();
            return;
        }
        const char removed = buffer_.back();
        buffer_.pop_back();
        if (point_ && removed == '.') {
            point_ = false;
        } else if (point_) {
            --afterPoint_;
        }
        echo();
        if (buffer_.empty()) {
            restart();
        } else {
            mode_ = cell::FalseFlag;
        }
    }

    // A number holds at most one point, and a sign only in front.
    bool breaksNumberForm(char c) const {
        if (!isNumber_) return false;
        if (c == '.') return point_;
        if (c == '+' || c == '-') return !buffer_.empty();
        return false;
    }

    // One ordinary key. Returns true when the call ends with it.
    bool take(char c) {
        if (static_cast<unsigned char>(c) <= 31) {
            refuse(FieldMessage::StrangeCharacter, c);
            return false;
        }
        if (static_cast<int>(buffer_.size()) + 1 > width_) {
            refuse(FieldMessage::FieldFull, c);
            return false;
        }
        if (legalKeys_.empty()) {
            refuse(FieldMessage::ReadOnly, c);
            return false;
        }
        if (!accepts(legalKeys_, c) || breaksNumberForm(c)) {
            refuse(FieldMessage::IllegalCharacter, c);
            return false;
        }
        if (isKeyChoiceSet(legalKeys_)) {
            legalKeys_ = std::string(1, c);
            return true;
        }
        if (isNumber_) {
            if (plat::val(buffer_ + c) > s_.fieldMaximum) {
                refuse(FieldMessage::AboveMaximum, c);
                return false;
            }
            if (point_ && afterPoint_ >= s_.fieldDecimals) {
                refuse(FieldMessage::TooManyDecimals, c);
                return false;
            }
            if (point_) ++afterPoint_;
            if (c == '.') point_ = true;
        }
        buffer_ += c;
        if (s_.specialCellCode == cell::SingleKeyEntry) {
            mode_ = cell::FalseFlag;
            return true;
        }
        echo();
        mode_ = cell::FalseFlag;
        return false;
    }

    // The text typed so far, in the cell: a number right-aligned in a field one column
    // wider than the field length, a text left-aligned with a blinking "_" after it.
    void echo() {
        plat::color(s_.colorInputForeground, s_.colorInputBackground);
        cell::locateCell();
        const int remainder = std::max(0, width_ - static_cast<int>(buffer_.size()));
        if (isNumber_) {
            plat::print(std::string(static_cast<std::size_t>(remainder) + 1, ' ') + buffer_);
        } else {
            plat::print(buffer_);
            if (remainder > 0) {
                plat::color(s_.colorMainText + 16);
                plat::print("_");
                plat::color(s_.colorMainText);
                plat::print(std::string(static_cast<std::size_t>(remainder) - 1, ' '));
            }
        }
        if (trailingBlank_) {
            plat::print(" ");
            plat::newLine();
        }
    }

    ModuleSessionState& s_;
    std::string& buffer_;
    std::string& legalKeys_;
    const bool isNumber_;
    float& key_;
    i16& mode_;
    const bool trailingBlank_;
    const i16 width_;
    int afterPoint_ = 0;
    bool point_ = false;
    FieldMessage pending_ = FieldMessage::None;
    char refused_ = 0;
};

} // namespace

void ReadFieldInput(std::string& buffer, std::string& legalKeys, i16& numeric, float& key,
                    i16& mode, std::string& format) {
    FieldEditor(buffer, legalKeys, numeric == cell::TrueFlag, key, mode, format).run();
}

} // namespace xr
