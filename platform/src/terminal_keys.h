#pragma once
// Keys as ncurses reports them, turned into the key texts of keyboard.h.
#include <string>
#include <wchar.h>

namespace plat::terminal {

struct TerminalKey {
    enum Kind {
        Ignored,   // nothing the keyboard of the old system could type
        Key,       // `text` is the key
        Resize,    // the terminal changed its size
        Interrupt, // Ctrl-C: the user breaks the program off
    } kind = Ignored;
    std::string text;
};

// `status` is what wget_wch returned (OK or KEY_CODE_YES), `code` the character or key
// code it stored.
TerminalKey translateKey(int status, wint_t code);

// Teaches the current ncurses screen the escape sequences that common terminals send
// for function and cursor keys but that their terminfo entries do not list, so that
// such a key never reaches the program as a lone Esc followed by letters.
void defineExtraKeySequences();

// The key code given to sequences that are recognised only to be swallowed
// (Ctrl- or Alt- with a cursor key, for example).
inline constexpr int SwallowedKeyCode = 0x7ff0;

} // namespace plat::terminal
