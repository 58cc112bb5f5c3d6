// Code page 437 as Unicode, for drawing on terminals and for snapshots.
#include "platform/screen.h"

#include <array>
#include <unordered_map>

namespace plat {

namespace {
// 0-31 are the PC's graphic characters (as the screen shows them), 127 is a house.
constexpr std::array<char32_t, 32> low = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr std::array<char32_t, 128> high = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x03B2, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x03BC, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

} // namespace

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t cp437ToUnicode(std::uint8_t code) {
    if (code < 32) return low[code];
    if (code == 127) return 0x2302;
    if (code < 128) return code;
    return high[code - 128];
}

std::string cellToUtf8(const Cell& cell) {
    std::string out;
    if (cell.ch >= 0x100)
        appendUtf8(out, 0x2800 + (cell.ch & 0xFF));
    else
        appendUtf8(out, cp437ToUnicode(static_cast<std::uint8_t>(cell.ch)));
    return out;
}

std::string cp437ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) appendUtf8(out, cp437ToUnicode(static_cast<std::uint8_t>(c)));
    return out;
}

int unicodeToCp437(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    static const std::unordered_map<char32_t, int> reverse = [] {
        std::unordered_map<char32_t, int> m;
        for (int i = 1; i < 256; ++i) m.emplace(cp437ToUnicode(static_cast<std::uint8_t>(i)), i);
        // The texts use 225 and 230 as the Greek beta and mu; the sharp s and the micro
        // sign that other tables show there still type them.
        m.emplace(0x00DF, 225);
        m.emplace(0x00B5, 230);
        return m;
    }();
    const auto it = reverse.find(c);
    return it == reverse.end() ? -1 : it->second;
}

std::string utf8ToCp437(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        char32_t c;
        int len;
        if (b < 0x80) {
            c = b;
            len = 1;
        } else if ((b >> 5) == 6) {
            c = b & 0x1F;
            len = 2;
        } else if ((b >> 4) == 14) {
            c = b & 0x0F;
            len = 3;
        } else if ((b >> 3) == 30) {
            c = b & 0x07;
            len = 4;
        } else {
            out += '?';
            ++i;
            continue;
        }
        if (i + len > text.size()) {
            out += '?';
            break;
        }
        for (int k = 1; k < len; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += len;
        const int code = unicodeToCp437(c);
        out += code < 0 ? '?' : static_cast<char>(code);
    }
    return out;
}

} // namespace plat
