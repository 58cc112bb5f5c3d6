// FormatNumber: one number in a column of fixed width. Fitting trades integer
// positions for decimals so a column shows each value with as many decimals as its
// width allows, shows values within 0.00001 of a whole number as that number, and
// leaves off trailing zeros and nines of the extra decimals.
#include <cmath>
#include <string>
#include <string_view>

#include "library_traps.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "xrrunlib/entries.h"

namespace xr {

namespace {

// The single-precision 0.00001 (bits 3727C5AC).
constexpr float SnapDistance = 0.00001f;

// A value within SnapDistance of a whole number becomes that number, in the value's own
// precision.
template <typename Real> Real snapToWhole(Real value) {
    const Real distance = static_cast<Real>(SnapDistance);
    const Real whole = std::floor(value);
    Real x = value;
    const Real above = std::floor(value + distance);
    if (above > whole) x = above;
    if (std::floor(value - distance) < whole) x = whole;
    return x;
}

// The number's text in plain decimal notation without a leading blank: the exponent
// form of the number text is written out with its zeros (1.234568E+07 -> 12345680,
// 5E-03 -> .005).
std::string plainValueText(std::string text) {
    std::size_t e = text.find('E');
    if (e == std::string::npos) e = text.find('D');
    if (e != std::string::npos) {
        const bool negative = text[0] == '-';
        std::string mantissa;
        for (std::size_t i = 1; i < e; ++i)
            if (text[i] != '.') mantissa += text[i];
        const int exponent = std::stoi(text.substr(e + 1));
        std::string plain = negative ? "-" : "";
        if (exponent >= 0) {
            plain += mantissa;
            const auto digits = static_cast<std::size_t>(exponent) + 1;
            if (mantissa.size() < digits) plain.append(digits - mantissa.size(), '0');
        } else {
            plain += '.';
            plain.append(static_cast<std::size_t>(-exponent - 1), '0');
            plain += mantissa;
        }
        text = std::move(plain);
    }
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Characters before and after the point of a picture or a number text.
void measure(std::string_view s, int& before, int& after) {
    const std::size_t point = s.find('.');
    if (point == std::string_view::npos) {
        before = static_cast<int>(s.size());
        after = 0;
    } else {
        before = static_cast<int>(point);
        after = static_cast<int>(s.size() - point - 1);
    }
}

// `count` characters of `text` from the 1-based `position` (fewer near its end).
std::string_view middle(std::string_view text, int position, int count) {
    if (count <= 0 || position < 1 || static_cast<std::size_t>(position) > text.size()) return {};
    return text.substr(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(count));
}

// Character `n` (1-based) of `text`, or 0 past its end.
char characterAt(std::string_view text, int n) {
    return n >= 1 && static_cast<std::size_t>(n) <= text.size()
               ? text[static_cast<std::size_t>(n - 1)]
               : '\0';
}

// The picture that fits `value` into the width of `picture`. May replace the caller's
// value by its rounded whole number (when only nines stood behind the point).
std::string fittedPicture(double& value, const std::string& valueText, const std::string& picture) {
    const std::string text = plainValueText(valueText);
    const int lp = static_cast<int>(picture.size());
    const int lt = static_cast<int>(text.size());
    int intP = 0, decP = 0, intT = 0, decT = 0;
    measure(picture, intP, decP);
    measure(text, intT, decT);
    const int decOrig = decP;

    // Spare integer positions become decimals; a long integer part takes them back.
    if (intP >= intT && decT > decP) {
        if (decP == 0) --intP; // room for a point
        const int k = std::min(decT - decP, intP - intT);
        intP -= k;
        decP += k;
    }
    if (intP < intT) {
        if (lp < intT) {
            intP = lp; // cannot fit: the output overflows
            decP = 0;
        } else {
            const int d = intT - intP;
            intP = intT;
            decP -= d;
            if (decP == 0) ++intP; // the point's position becomes a digit
        }
    }

    // Decimals that end in zeros are cut back to the picture's own.
    bool skipNines = false;
    const int total = intP + decP + (decP > 0 ? 1 : 0);
    if (lt > total) {
        std::string_view shown;
        if (decP > 0)
            shown = middle(text, intP + 2, decP);
        else
            decP = 0;
        while (decOrig < decP && characterAt(shown, decP) == '0') {
            --decP;
            ++intP;
            if (decP == 0) {
                ++intP;
                skipNines = true;
                break;
            }
        }
    }

    if (!skipNines) {
        const std::string_view shown = middle(text, intP + 2, decP);
        bool nineDropped = false;
        while (decP > 0 && decOrig < decP && characterAt(shown, decP) == '9') {
            --decP;
            ++intP;
            nineDropped = true;
            if (decP == 0) {
                ++intP;
                break;
            }
        }
        // Only nines stood behind the point: the caller keeps the whole number, so
        // single-precision noise such as 2.9999998 does not linger in its data.
        if (decP == 0 && nineDropped) value = std::floor(value + 0.5);
    }

    while (lp > intP + decP + 1) ++intP;

    std::string_view lead; // "$$", or "+" in its place
    if (picture.find("$$") != std::string::npos) {
        lead = "$$";
        intP -= 2;
        while (intP < 0) {
            ++intP;
            --decP;
        }
        if (intT > intP) {
            const int d = intT - intP;
            intP = intT;
            decP -= d;
            if (decP == 0) ++intP;
        }
    }
    if (picture.find('+') != std::string::npos) {
        lead = "+";
        --intP;
        while (intP < 0) {
            ++intP;
            --decP;
        }
    }
    std::string fitted;
    fitted.reserve(static_cast<std::size_t>(lp) + 4);
    fitted += lead;
    if (intP > 0) fitted.append(static_cast<std::size_t>(intP), '#');
    if (picture.find(',') != std::string::npos) fitted += ',';
    if (decP > 0) {
        fitted += '.';
        fitted.append(static_cast<std::size_t>(decP), '#');
    }
    if (fitted.size() < picture.size()) fitted += '#';
    return fitted;
}

// One blank and the number: to the print job while one holds channel 1 open,
// otherwise to the screen at the cursor.
void writeNumber(const std::string& picture, double x) {
    std::string number = plat::formatUsing(picture, x);
    number.insert(number.begin(), ' ');
    if (plat::printChannelIsOpen()) {
        plat::printChannelWrite(number);
        return;
    }
    // On the screen a number never wraps onto the next row, and an overflowing field ("%"
    // and the digits) is cut at column 79, the inside of the frames, rather than drawn over
    // the border. (A fitted "$$" picture may be one wider than its own and end on column
    // 80, as the layouts that use it have it.)
    const bool overflowing = number.find('%') != std::string::npos;
    const int lastColumn = overflowing ? plat::ScreenColumns - 1 : plat::ScreenColumns;
    const int room = lastColumn - plat::cursorColumn() + 1;
    if (room <= 0) return;
    if (static_cast<int>(number.size()) > room) number.resize(static_cast<std::size_t>(room));
    plat::print(number);
}

} // namespace

void FormatNumber(double& value, std::string& picture, i16& mode) {
    traps::underCannotFixTrap([&] {
        // Fixed format goes to the print job too while one is open, so reports printed
        // with fixed format keep their numbers.
        if (state().fixedFormatToggle == 1 || mode == 1) {
            writeNumber(picture, value);
            return;
        }
        if (mode != 2 && mode != 3) return;
        // A value a single holds is fitted as a single, by its seven digits; any other
        // (a total past 2^24, say) by the digits of a double.
        const auto single = static_cast<float>(value);
        if (!std::isfinite(value) || static_cast<double>(single) == value) {
            const float x = snapToWhole(single);
            writeNumber(fittedPicture(value, plat::numberText(x), picture), x);
        } else {
            const double x = snapToWhole(value);
            writeNumber(fittedPicture(value, plat::doubleNumberText(x), picture), x);
        }
    });
}

} // namespace xr
