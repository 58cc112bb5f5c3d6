// The keypad's mode. Curses switches the terminal to application keypad mode with the
// terminal's "smkx" string, in which the keypad sends escape sequences in place of its
// digits and operators. Here that string asks for numeric keypad mode instead, so that
// the keypad types what its keys show; the cursor keys' mode stays as curses sets it.
// Its own file: <term.h> defines a macro for every capability name.
#include <curses.h>
#include <list>
#include <string>
#include <term.h>
#include <utility>

#include "terminal_keys.h"

namespace plat::terminal {

void requestNumericKeypad() {
    if (cur_term == nullptr) return;
    const char* transmit = keypad_xmit;
    if (transmit == nullptr || transmit == reinterpret_cast<const char*>(-1)) return;
    std::string bytes = transmit;
    const std::string applicationMode = "\x1b=", numericMode = "\x1b>";
    const auto at = bytes.find(applicationMode);
    if (at == std::string::npos) return;
    bytes.replace(at, applicationMode.size(), numericMode);
    // Curses reads the string through this pointer for as long as the terminal is in
    // use: each terminal opened keeps its own (a list never moves its elements).
    static std::list<std::string> kept;
    keypad_xmit = kept.emplace_back(std::move(bytes)).data();
}

} // namespace plat::terminal
