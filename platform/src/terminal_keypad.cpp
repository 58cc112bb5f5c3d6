// The keypad's mode. Curses switches the terminal to application keypad mode with the
// terminal's "smkx" string, in which the keypad sends escape sequences in place of its
// digits and operators. Here that string asks for numeric keypad mode instead, so that
// the keypad types what its keys show; the cursor keys' mode stays as curses sets it.
#include <cstring>
#include <curses.h>

#include "terminal_keys.h"

namespace plat::terminal {

void requestNumericKeypad() {
    // The string curses sends is the one the terminal's entry holds: it is changed where
    // it stands, DECKPAM (ESC =) becoming DECKPNM (ESC >), a change of the same length.
    char* transmit = tigetstr("smkx");
    if (transmit == nullptr || transmit == reinterpret_cast<char*>(-1)) return;
    for (char* at = std::strstr(transmit, "\x1b="); at != nullptr; at = std::strstr(at, "\x1b="))
        at[1] = '>';
}

} // namespace plat::terminal
