#pragma once
// Keys as ncurses reports them, turned into the key texts of keyboard.h.
#include <functional>
#include <optional>
#include <string>
#include <wchar.h>

namespace plat::terminal {

struct TerminalKey {
    enum Kind {
        Ignored,   // nothing the keyboard of the old system could type
        Key,       // `text` is the key
        Resize,    // the terminal changed its size
        Interrupt, // Ctrl-C: the user breaks the program off
        Suspend,   // Ctrl-Z: the user puts the program in the background
        Escape,    // Esc, or the start of a sequence the terminal sent: see readAfterEscape
    } kind = Ignored;
    std::string text;
};

// `status` is what wget_wch returned (OK or KEY_CODE_YES), `code` the character or key
// code it stored.
TerminalKey translateKey(int status, wint_t code);

// One input of wget_wch: its status and the character or key code.
struct RawInput {
    int status;
    wint_t code;
};
// Returns the next input when it is already there, nothing when none came with it.
using NextInput = std::function<std::optional<RawInput>()>;

// What an Esc stands for, given the inputs that arrived with it. A terminal sends the
// bytes of one key together, so an Esc with nothing after it is the Esc key; one glued
// to more is never the Esc key: Alt with a letter or digit is the old keyboard's Alt
// key, a keypad key in application mode its character, anything else (a sequence no
// key of the old keyboard sends) an unknown extended key. The whole sequence is read,
// so none of its bytes arrives as keys of their own.
TerminalKey readAfterEscape(const NextInput& next);

// Teaches the current ncurses screen the escape sequences that common terminals send
// for function, cursor and keypad keys but that their terminfo entries do not list (or
// list with other meanings), so that such a key never reaches the program as a lone Esc
// followed by letters.
void defineExtraKeySequences();

// Makes the keypad's digits and operators send their characters: the terminal is asked
// for numeric keypad mode wherever curses would switch it to application mode.
// Terminals that keep the application mode still work through the sequences defined
// above.
void requestNumericKeypad();

} // namespace plat::terminal
