// Key codes of ncurses and the escape sequences of common terminals, as the two- and
// one-character key texts the programs read. A PC keyboard gives Shift with a cursor
// key the same code as the key alone, so shifted cursor keys are the plain ones here;
// Ctrl and Alt with a cursor or function key have codes of their own, which the
// screens refuse as keys they do not know.
#include "terminal_keys.h"

#include <curses.h>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace plat::terminal {

namespace {

// Key codes of our own for the sequences defined here, above those of ncurses: an
// extended key by its scan code, a keypad key by its character.
constexpr int ExtendedCodeBase = 0x7e00;
constexpr int KeypadCodeBase = 0x7d00;
constexpr int extendedCode(int scanCode) {
    return ExtendedCodeBase + scanCode;
}
constexpr int keypadCode(char c) {
    return KeypadCodeBase + static_cast<unsigned char>(c);
}

TerminalKey key(std::string text) {
    return {TerminalKey::Key, std::move(text)};
}
TerminalKey extended(int scanCode) {
    return key(extendedKey(scanCode));
}
TerminalKey unknownKey() {
    return extended(scan::Unknown);
}

// The function keys in terminfo's numbering: F1 .. F12, then twelve each with Shift,
// Ctrl, Ctrl-Shift and Alt (as xterm numbers them).
TerminalKey functionKey(int n) {
    const int group = (n - 1) / 12, index = (n - 1) % 12;
    if (group > 4) return unknownKey();
    if (index >= 10) {
        constexpr int elevenAndTwelve[] = {scan::F11, scan::ShiftF11, scan::CtrlF11, scan::CtrlF11,
                                           scan::AltF11};
        return extended(elevenAndTwelve[group] + (index - 10));
    }
    constexpr int firstOfGroup[] = {scan::F1, scan::ShiftF1, scan::CtrlF1, scan::CtrlF1,
                                    scan::AltF1};
    return extended(firstOfGroup[group] + index);
}

// What the keypad's keys show, in the order of the characters of application mode
// (ESC O p is 0 .. ESC O y is 9).
char keypadCharacter(char final) {
    if (final >= 'p' && final <= 'y') return static_cast<char>('0' + (final - 'p'));
    switch (final) {
    case 'n': return '.';
    case 'M': return '\r';
    case 'k': return '+';
    case 'm': return '-';
    case 'j': return '*';
    case 'o': return '/';
    case 'l': return ',';
    case 'X': return '=';
    default: return 0;
    }
}
constexpr std::string_view keypadFinals = "pqrstuvwxynMkmjolX";

TerminalKey translateKeyCode(int code) {
    if (code >= ExtendedCodeBase && code < ExtendedCodeBase + 0x100)
        return extended(code - ExtendedCodeBase);
    if (code >= KeypadCodeBase && code < KeypadCodeBase + 0x100)
        return key(std::string(1, static_cast<char>(code - KeypadCodeBase)));
    if (code >= KEY_F(1) && code <= KEY_F(60)) return functionKey(code - KEY_F0);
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
    case KEY_FIND: return extended(scan::Home);
    case KEY_END:
    case KEY_SEND:
    case KEY_SELECT: return extended(scan::End);
    case KEY_PPAGE:
    case KEY_SPREVIOUS: return extended(scan::PgUp);
    case KEY_NPAGE:
    case KEY_SNEXT: return extended(scan::PgDn);
    case KEY_IC:
    case KEY_SIC: return extended(scan::Ins);
    case KEY_DC:
    case KEY_SDC: return extended(scan::Del);
    case KEY_BTAB: return extended(scan::ShiftTab);
    case KEY_BACKSPACE: return key(KeyBackspace);
    // The keypad's corners and centre in application mode, as terminfo names them.
    case KEY_A1: return key("7");
    case KEY_A3: return key("9");
    case KEY_B2: return key("5");
    case KEY_C1: return key("1");
    case KEY_C3: return key("3");
    case KEY_ENTER: return key(KeyEnter);
    default: return unknownKey();
    }
}

TerminalKey translateCharacter(wint_t c) {
    switch (c) {
    case 3: return {TerminalKey::Interrupt, {}};
    case 26: return {TerminalKey::Suspend, {}};
    case 27: return {TerminalKey::Escape, {}};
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

// The old keyboard's Alt with a letter or digit: the scan code of the key's position.
TerminalKey altKey(wint_t c) {
    constexpr std::string_view rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    constexpr int firstCode[] = {16, 30, 44};
    if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    if (c >= 'a' && c <= 'z') {
        for (int r = 0; r < 3; ++r)
            if (const auto at = rows[r].find(static_cast<char>(c)); at != std::string_view::npos)
                return extended(firstCode[r] + static_cast<int>(at));
    }
    if (c >= '1' && c <= '9') return extended(scan::Alt1 + static_cast<int>(c - '1'));
    if (c == '0') return extended(scan::Alt1 + 9);
    if (c == '-') return extended(scan::AltMinus);
    if (c == '=') return extended(scan::AltEquals);
    return unknownKey();
}

// The rest of a control sequence after ESC [ or ESC O: parameter and intermediate
// bytes, then the final byte, which is returned (0 when the sequence broke off).
wint_t skipToFinal(const NextInput& next, bool& hadParameters) {
    hadParameters = false;
    while (const auto in = next()) {
        if (in->status != OK) return 0;
        if (in->code >= 0x20 && in->code <= 0x3F) {
            hadParameters = true;
            continue;
        }
        return in->code;
    }
    return 0;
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

// xterm's modifier parameter: 2 Shift, 3 Alt, 4 Alt-Shift, 5 Ctrl, 6 Ctrl-Shift, 7 and 8
// Ctrl-Alt (with Shift). Ctrl wins over Alt, and Shift alone changes no cursor key.
enum class Modifier { None, Alt, Ctrl };
Modifier modifierOf(int m) {
    return m >= 5 ? Modifier::Ctrl : m >= 3 ? Modifier::Alt : Modifier::None;
}

std::vector<Sequence> extraSequences() {
    std::vector<Sequence> list;
    // Cursor keys in normal and application mode, Home and End as xterm, rxvt and the
    // VT220 family send them, with the codes of Ctrl and Alt with the same key.
    const struct {
        char letter;
        int plain, ctrl, alt;
    } letters[] = {
        {'A', KEY_UP, scan::CtrlUp, scan::AltUp},
        {'B', KEY_DOWN, scan::CtrlDown, scan::AltDown},
        {'C', KEY_RIGHT, scan::CtrlRight, scan::AltRight},
        {'D', KEY_LEFT, scan::CtrlLeft, scan::AltLeft},
        {'H', KEY_HOME, scan::CtrlHome, scan::AltHome},
        {'F', KEY_END, scan::CtrlEnd, scan::AltEnd},
    };
    for (const auto& l : letters) {
        add(list, l.plain, '[', l.letter);
        add(list, l.plain, 'O', l.letter);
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
    const int tildeF[] = {15, 17, 18, 19, 20, 21, 23, 24}; // F5 .. F12
    for (int i = 0; i < 8; ++i) add(list, KEY_F(5 + i), '[', tildeF[i], '~');
    // The keypad in application mode, for terminals that keep it there.
    for (char final : keypadFinals) add(list, keypadCode(keypadCharacter(final)), 'O', final);
    // xterm's modified keys: ESC [ 1 ; m X and ESC [ n ; m ~.
    const struct {
        int n, plain, ctrl, alt;
    } editing[] = {{2, scan::Ins, scan::CtrlIns, scan::AltIns},
                   {3, scan::Del, scan::CtrlDel, scan::AltDel},
                   {5, scan::PgUp, scan::CtrlPgUp, scan::AltPgUp},
                   {6, scan::PgDn, scan::CtrlPgDn, scan::AltPgDn}};
    for (int m = 2; m <= 8; ++m) {
        const Modifier mod = modifierOf(m);
        // The function keys' groups of twelve in terminfo's numbering.
        const int group = m == 2 ? 1 : mod == Modifier::Ctrl ? 2 : 4;
        for (const auto& l : letters)
            add(list,
                mod == Modifier::None  ? l.plain
                : mod == Modifier::Alt ? extendedCode(l.alt)
                                       : extendedCode(l.ctrl),
                "[1;", m, l.letter);
        for (int i = 0; i < 4; ++i) add(list, KEY_F(12 * group + 1 + i), "[1;", m, pqrs[i]);
        for (int i = 0; i < 8; ++i)
            add(list, KEY_F(12 * group + 5 + i), '[', tildeF[i], ';', m, '~');
        for (const auto& e : editing)
            add(list,
                extendedCode(mod == Modifier::None  ? e.plain
                             : mod == Modifier::Alt ? e.alt
                                                    : e.ctrl),
                '[', e.n, ';', m, '~');
    }
    return list;
}

} // namespace

TerminalKey translateKey(int status, wint_t code) {
    if (status == KEY_CODE_YES) return translateKeyCode(static_cast<int>(code));
    if (status == OK) return translateCharacter(code);
    return {};
}

TerminalKey readAfterEscape(const NextInput& next) {
    const auto first = next();
    if (!first) return key(KeyEsc);
    // Alt with a key that curses decoded already (rxvt's ESC ESC [ A, say).
    if (first->status != OK) return unknownKey();
    bool parameters = false;
    switch (first->code) {
    case '[': {
        const wint_t final = skipToFinal(next, parameters);
        // The Linux console's function keys: ESC [ [ and one letter more.
        if (final == '[' && !parameters) next();
        return unknownKey();
    }
    case 'O': {
        const wint_t final = skipToFinal(next, parameters);
        const char c = final < 128 && !parameters ? keypadCharacter(static_cast<char>(final)) : 0;
        return c ? key(std::string(1, c)) : unknownKey();
    }
    case 27: readAfterEscape(next); return unknownKey();
    default: return altKey(first->code);
    }
}

void defineExtraKeySequences() {
    for (const auto& s : extraSequences()) {
        // These meanings win over the terminfo entry's: xterm's lists Ctrl with a cursor
        // key under names of its own, which would reach the program as no key at all.
        const int defined = key_defined(s.text.c_str());
        if (defined == s.code) continue;
        if (defined > 0) define_key(s.text.c_str(), 0);
        define_key(s.text.c_str(), s.code);
    }
}

} // namespace plat::terminal
