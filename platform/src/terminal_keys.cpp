// Key codes of ncurses and the escape sequences of common terminals, as the two- and
// one-character key texts the programs read. A PC keyboard gives Shift with a cursor
// key the same code as the key alone, so shifted cursor keys are the plain ones here.
#include "terminal_keys.h"

#include <curses.h>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace plat::terminal {

namespace {

TerminalKey key(std::string text) {
    return {TerminalKey::Key, std::move(text)};
}
TerminalKey extended(int scanCode) {
    return key(extendedKey(scanCode));
}

TerminalKey translateKeyCode(int code) {
    if (code >= KEY_F(1) && code <= KEY_F(10)) return extended(scan::F1 + code - KEY_F(1));
    // Terminfo numbers Shift-F1 .. Shift-F10 as F13 .. F22.
    if (code >= KEY_F(13) && code <= KEY_F(22)) return extended(scan::ShiftF1 + code - KEY_F(13));
    switch (code) {
    case KEY_RESIZE: return {TerminalKey::Resize, {}};
    case KEY_UP:
    case KEY_SR: return extended(scan::Up);
    case KEY_DOWN:
    case KEY_SF: return extended(scan::Down);
    case KEY_LEFT:
    case KEY_SLEFT: return extended(scan::Left);
    case KEY_RIGHT:
    case KEY_SRIGHT: return extended(scan::Right);
    case KEY_HOME:
    case KEY_SHOME:
    case KEY_A1:
    case KEY_FIND: return extended(scan::Home);
    case KEY_END:
    case KEY_SEND:
    case KEY_C1:
    case KEY_SELECT: return extended(scan::End);
    case KEY_PPAGE:
    case KEY_SPREVIOUS:
    case KEY_A3: return extended(scan::PgUp);
    case KEY_NPAGE:
    case KEY_SNEXT:
    case KEY_C3: return extended(scan::PgDn);
    case KEY_IC:
    case KEY_SIC: return extended(scan::Ins);
    case KEY_DC:
    case KEY_SDC: return extended(scan::Del);
    case KEY_BTAB: return extended(scan::ShiftTab);
    case KEY_BACKSPACE: return key(KeyBackspace);
    case KEY_ENTER: return key(KeyEnter);
    default: return {};
    }
}

TerminalKey translateCharacter(wint_t c) {
    switch (c) {
    case 3: return {TerminalKey::Interrupt, {}};
    case '\n':
    case '\r': return key(KeyEnter);
    case 127: return key(KeyBackspace); // what most terminals send for Backspace
    default: break;
    }
    // Code 0 would read as the start of a two-character key; C1 controls and characters
    // outside code page 437 have no key on the old keyboard.
    if (c == 0 || (c >= 0x80 && c < 0xA0) || c > 0x10FFFF) return {};
    const int code = unicodeToCp437(static_cast<char32_t>(c));
    if (code < 0) return {};
    return key(std::string(1, static_cast<char>(code)));
}

struct Sequence {
    std::string text;
    int code;
};

void appendPart(std::string& text, std::string_view part) {
    text.append(part);
}
void appendPart(std::string& text, char part) {
    text.push_back(part);
}
void appendPart(std::string& text, int number) {
    text.append(std::to_string(number));
}

// Esc followed by the parts, built by appending (chains of + on strings make GCC 12 warn
// about overlapping copies that cannot happen).
template <typename... Parts>
void add(std::vector<Sequence>& list, int code, const Parts&... parts) {
    std::string text = "\x1b";
    (appendPart(text, parts), ...);
    list.push_back({std::move(text), code});
}

std::vector<Sequence> extraSequences() {
    std::vector<Sequence> list;
    // Cursor keys in normal and application mode, Home and End as xterm, rxvt and the
    // VT220 family send them.
    const std::pair<char, int> letters[] = {{'A', KEY_UP},   {'B', KEY_DOWN}, {'C', KEY_RIGHT},
                                            {'D', KEY_LEFT}, {'H', KEY_HOME}, {'F', KEY_END}};
    for (auto [letter, code] : letters) {
        add(list, code, '[', letter);
        add(list, code, 'O', letter);
    }
    const std::pair<int, int> tilde[] = {{1, KEY_HOME},  {7, KEY_HOME}, {4, KEY_END},
                                         {8, KEY_END},   {2, KEY_IC},   {3, KEY_DC},
                                         {5, KEY_PPAGE}, {6, KEY_NPAGE}};
    for (auto [n, code] : tilde) add(list, code, '[', n, '~');
    add(list, KEY_BTAB, "[Z");
    // Function keys: VT100 (ESC O P..S), VT220 (ESC [ 11~ ..), the Linux console (ESC [ [ A ..).
    const char pqrs[] = "PQRS";
    for (int i = 0; i < 4; ++i) {
        add(list, KEY_F(1 + i), 'O', pqrs[i]);
        add(list, KEY_F(1 + i), '[', 11 + i, '~');
    }
    for (int i = 0; i < 5; ++i) add(list, KEY_F(1 + i), "[[", static_cast<char>('A' + i));
    const int tildeF[] = {15, 17, 18, 19, 20, 21}; // F5 .. F10
    for (int i = 0; i < 6; ++i) add(list, KEY_F(5 + i), '[', tildeF[i], '~');
    // xterm's modified keys: ESC [ 1 ; m X and ESC [ n ; m ~, m = 2 for Shift. Shift with
    // a function key is Shift-Fn; any other modifier has no code the programs know.
    for (int m = 2; m <= 8; ++m) {
        const bool shift = m == 2;
        for (auto [letter, code] : letters)
            add(list, shift ? code : SwallowedKeyCode, "[1;", m, letter);
        for (int i = 0; i < 4; ++i)
            add(list, shift ? KEY_F(13 + i) : SwallowedKeyCode, "[1;", m, pqrs[i]);
        for (int i = 0; i < 6; ++i)
            add(list, shift ? KEY_F(17 + i) : SwallowedKeyCode, '[', tildeF[i], ';', m, '~');
        const std::pair<int, int> editing[] = {
            {2, KEY_IC}, {3, KEY_DC}, {5, KEY_PPAGE}, {6, KEY_NPAGE}};
        for (auto [n, code] : editing)
            add(list, shift ? code : SwallowedKeyCode, '[', n, ';', m, '~');
        for (int n : {23, 24}) add(list, SwallowedKeyCode, '[', n, ';', m, '~'); // F11, F12
    }
    return list;
}

} // namespace

TerminalKey translateKey(int status, wint_t code) {
    if (status == KEY_CODE_YES) return translateKeyCode(static_cast<int>(code));
    if (status == OK) return translateCharacter(code);
    return {};
}

void defineExtraKeySequences() {
    for (const auto& s : extraSequences())
        if (key_defined(s.text.c_str()) == 0) define_key(s.text.c_str(), s.code);
}

} // namespace plat::terminal
