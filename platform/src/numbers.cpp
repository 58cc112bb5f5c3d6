// The old run time's number facilities: STR$, PRINT USING, CINT, INT and VAL.
//
// A single-precision value is seen by all of them as the old run time saw it: its
// decimal value rounded to seven significant digits, halves away from zero. Every
// conversion starts from those seven digits, so a value shows the same digits in a
// message as in a formatted column.
#include "platform/numbers.h"

#include "platform/runtime_error.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace plat {

namespace {

constexpr int SignificantDigits = 7;
// The digits a double shows: enough for every whole number below 10^15, without the
// binary noise of the sixteenth and seventeenth digits.
constexpr int DoubleSignificantDigits = 15;

// A nonzero finite value as seven significant digits: value = 0.d1d2...d7 * 10^(exponent
// + 1), that is d1 stands at the place 10^exponent. Trailing zeros are not counted.
struct Digits {
    char digit[DoubleSignificantDigits];
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

// True when `magnitude` (positive, finite) times 10^places lies exactly halfway between
// two whole numbers, that is when 2 * magnitude * 10^places is an odd whole number. With
// magnitude = m * 2^e (m odd) that is m * 5^places * 2^(e + places + 1) for places >= 0,
// and m * 2^(e + places + 1) / 5^-places otherwise: e + places + 1 must be 0, and for
// negative places 5^-places must divide m. Read off the binary value, with no decimal
// conversion.
bool isTieAt(double magnitude, int places) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    if (mantissa == 0) return false;
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    exponent = exponent - 53 + zeros;
    if (exponent + places + 1 != 0) return false;
    for (int k = places; k < 0; ++k) {
        if (mantissa % 5 != 0) return false;
        mantissa /= 5;
    }
    return true;
}

// True when the exact value of `magnitude` (positive) lies exactly halfway between two
// numbers of seven significant digits whose first digit stands at 10^leadingPlace, at any
// magnitude.
bool isSevenDigitTie(double magnitude, int leadingPlace) {
    return isTieAt(magnitude, SignificantDigits - 1 - leadingPlace);
}

// Seven significant digits of `value` (finite, nonzero) in scientific notation:
// "d.dddddde+XX" parsed into Digits.
Digits parseScientific(const char* text, const char* end, bool negative,
                       int significant = SignificantDigits) {
    Digits d;
    d.negative = negative;
    const char* p = negative ? text + 1 : text; // past the minus sign
    d.digit[0] = *p++;
    ++p; // the point
    for (int i = 1; i < significant; ++i) d.digit[i] = *p++;
    ++p; // 'e'
    int exponent = 0;
    std::from_chars(p[0] == '+' ? p + 1 : p, end, exponent);
    d.exponent = exponent;
    d.count = significant;
    while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
    return d;
}

Digits sevenDigits(float value) {
    const bool negative = value < 0;
    char buffer[32];
    const double exact = static_cast<double>(value);
    auto result = std::to_chars(buffer, buffer + sizeof buffer, exact,
                                std::chars_format::scientific, SignificantDigits - 1);
    Digits d = parseScientific(buffer, result.ptr, negative);
    // to_chars rounds a tie to even; the old run time rounded it away from zero. A tie
    // that rounded up to a power of ten rounded away already (9999999.5 -> 1E+07).
    const bool powerOfTen = d.count == 1 && d.digit[0] == '1';
    if (!powerOfTen && isSevenDigitTie(std::fabs(exact), d.exponent)) {
        const double beyond =
            std::nextafter(exact, negative ? -std::numeric_limits<double>::infinity()
                                           : std::numeric_limits<double>::infinity());
        result = std::to_chars(buffer, buffer + sizeof buffer, beyond,
                               std::chars_format::scientific, SignificantDigits - 1);
        d = parseScientific(buffer, result.ptr, negative);
    }
    return d;
}

// Text for values the old run time could not hold.
std::string nonFiniteText(float value) {
    if (std::isnan(value)) return " NaN";
    return value < 0 ? "-1.#INF" : " 1.#INF";
}

// The plain or exponent form of the digits, after the sign character: plain while the
// first digit stands below 10^plainPlaces.
void appendDigitsText(std::string& out, const Digits& d, int plainPlaces = SignificantDigits,
                      char exponentLetter = 'E') {
    if (d.exponent >= -2 && d.exponent < plainPlaces) {
        if (d.exponent >= 0) {
            const int integerDigits = d.exponent + 1;
            for (int i = 0; i < integerDigits; ++i) out += i < d.count ? d.digit[i] : '0';
            if (d.count > integerDigits) {
                out += '.';
                out.append(d.digit + integerDigits, d.digit + d.count);
            }
        } else {
            out += '.';
            out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            out.append(d.digit, d.digit + d.count);
        }
        return;
    }
    out += d.digit[0];
    if (d.count > 1) {
        out += '.';
        out.append(d.digit + 1, d.digit + d.count);
    }
    out += exponentLetter;
    out += d.exponent < 0 ? '-' : '+';
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    out += static_cast<char>('0' + magnitude / 10);
    out += static_cast<char>('0' + magnitude % 10);
}

} // namespace

std::string numberText(float value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    if (value == 0) return " 0";
    const Digits d = sevenDigits(value);
    std::string out;
    out += d.negative ? '-' : ' ';
    appendDigitsText(out, d);
    return out;
}

std::string doubleNumberText(double value) {
    if (!std::isfinite(value)) return nonFiniteText(static_cast<float>(value));
    if (value == 0) return " 0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, DoubleSignificantDigits - 1);
    const Digits d = parseScientific(buffer, result.ptr, value < 0, DoubleSignificantDigits);
    std::string out;
    out += d.negative ? '-' : ' ';
    appendDigitsText(out, d, DoubleSignificantDigits, 'D');
    return out;
}

std::string numberTextTrimmed(float value) {
    std::string text = numberText(value);
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    return text;
}

// ---------------------------------------------------------------------------------
// PRINT USING

namespace {

// A numeric field of a picture and the literal text around it.
struct NumericField {
    std::size_t start = 0;    // first character of the field in the picture
    std::size_t end = 0;      // one past its last character
    int integerPositions = 0; // positions before the point, sign and '$' included
    int decimals = 0;
    bool point = false;
    bool dollar = false;
    bool leadingPlus = false;
    bool thousands = false;
    char trailingSign = 0; // '+', '-' or 0
};

bool startsDigitField(std::string_view p, std::size_t i) {
    if (i >= p.size()) return false;
    if (p[i] == '#') return true;
    if (p[i] == '.' && i + 1 < p.size() && p[i + 1] == '#') return true;
    if (p[i] == '$' && i + 1 < p.size() && p[i + 1] == '$') return true;
    return false;
}

// Finds the first numeric field, skipping literal text and '_' escapes.
bool findNumericField(std::string_view p, NumericField& f) {
    std::size_t i = 0;
    while (i < p.size()) {
        if (p[i] == '_') {
            i += 2;
            continue;
        }
        if (p[i] == '+' && startsDigitField(p, i + 1)) break;
        if (startsDigitField(p, i)) break;
        ++i;
    }
    if (i >= p.size()) return false;
    f.start = i;
    if (p[i] == '+') {
        f.leadingPlus = true;
        f.integerPositions = 1;
        ++i;
    }
    if (i + 1 < p.size() && p[i] == '$' && p[i + 1] == '$') {
        f.dollar = true;
        f.integerPositions += 2;
        i += 2;
    }
    while (i < p.size() && (p[i] == '#' || p[i] == ',')) {
        if (p[i] == ',') f.thousands = true;
        ++f.integerPositions;
        ++i;
    }
    if (i < p.size() && p[i] == '.') {
        f.point = true;
        ++i;
        while (i < p.size() && p[i] == '#') {
            ++f.decimals;
            ++i;
        }
    }
    if (!f.leadingPlus && i < p.size() && (p[i] == '+' || p[i] == '-')) {
        f.trailingSign = p[i];
        ++i;
    }
    f.end = i;
    return true;
}

void appendLiteral(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_' && i + 1 < text.size()) ++i;
        out += text[i];
    }
}

// The exact value laid out at fixed places, rounded (halves away from zero) to
// `decimals` places: integer digits without leading zeros, then exactly `decimals`
// fraction digits. The stored binary value is rounded, not its seven-digit text, as the
// old run time's formatted output did (.245 is stored just below the half and prints
// .24). The conversion rounds correctly but takes an exact tie to even; a tie (found from
// the binary value itself) is taken away from zero instead.
void fixedPointDigits(double value, int decimals, std::string& integerPart,
                      std::string& fractionPart) {
    const double magnitude = std::fabs(value);
    const bool tie = magnitude > 0 && isTieAt(magnitude, decimals);
    std::vector<char> buffer(static_cast<std::size_t>(330 + decimals));
    // A tie has exactly one more decimal, a 5: written out exactly, then rounded up.
    const int places = tie ? decimals + 1 : decimals;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, places);
    std::string all = "0"; // room for a carry
    for (const char* p = buffer.data(); p != result.ptr; ++p)
        if (*p != '.') all += *p;
    if (tie) {
        all.pop_back(); // the 5
        std::size_t k = all.size();
        while (k-- > 0) {
            if (all[k] == '9') {
                all[k] = '0';
            } else {
                ++all[k];
                break;
            }
        }
    }
    const std::size_t integerEnd = all.size() - static_cast<std::size_t>(decimals);
    std::size_t first = 0;
    while (first < integerEnd && all[first] == '0') ++first;
    integerPart.assign(all, first, integerEnd - first);
    fractionPart.assign(all, integerEnd, std::string::npos);
}

void appendWithThousands(std::string& out, const std::string& digits) {
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
}

void appendNumericField(std::string& out, const NumericField& f, double value) {
    if (!std::isfinite(value)) {
        out += '%';
        out += nonFiniteText(value);
        return;
    }
    std::string integerPart;
    std::string fractionPart;
    fixedPointDigits(value, f.decimals, integerPart, fractionPart);
    const bool negative = value < 0;

    char body[8];
    int bodyLength = 0;
    if (f.leadingPlus)
        body[bodyLength++] = negative ? '-' : '+';
    else if (negative && f.trailingSign == 0)
        body[bodyLength++] = '-';
    if (f.dollar) body[bodyLength++] = '$';

    int integerLength = static_cast<int>(integerPart.size());
    if (f.thousands && integerLength > 0) integerLength += (integerLength - 1) / 3;
    int needed = bodyLength + integerLength;
    // A zero before the point where there is room for it; always when there are no
    // decimals to show.
    const bool leadingZero = integerPart.empty() && (!f.point || needed < f.integerPositions);
    if (leadingZero) ++needed;

    if (needed > f.integerPositions)
        out += '%';
    else
        out.append(static_cast<std::size_t>(f.integerPositions - needed), ' ');
    out.append(body, body + bodyLength);
    if (leadingZero) out += '0';
    if (f.thousands)
        appendWithThousands(out, integerPart);
    else
        out += integerPart;
    if (f.point) {
        out += '.';
        out += fractionPart;
    }
    if (f.trailingSign == '+')
        out += negative ? '-' : '+';
    else if (f.trailingSign == '-')
        out += negative ? '-' : ' ';
}

} // namespace

std::string formatUsing(std::string_view picture, double value) {
    NumericField field;
    if (!findNumericField(picture, field)) raise(err::IllegalFunctionCall, "no number field");
    std::string out;
    out.reserve(picture.size() + 8);
    appendLiteral(out, picture.substr(0, field.start));
    appendNumericField(out, field, value);
    appendLiteral(out, picture.substr(field.end));
    return out;
}

std::string formatUsingText(std::string_view picture, std::string_view text) {
    std::size_t i = 0;
    while (i < picture.size()) {
        const char c = picture[i];
        if (c == '_') {
            i += 2;
            continue;
        }
        if (c == '!' || c == '&') break;
        if (c == '\\' && picture.find('\\', i + 1) != std::string_view::npos) break;
        ++i;
    }
    if (i >= picture.size()) raise(err::IllegalFunctionCall, "no text field");
    std::string out;
    appendLiteral(out, picture.substr(0, i));
    std::size_t end = i + 1;
    if (picture[i] == '!') {
        out += text.empty() ? ' ' : text[0];
    } else if (picture[i] == '&') {
        out += text;
    } else {
        end = picture.find('\\', i + 1) + 1;
        const std::size_t width = end - i;
        if (text.size() >= width) {
            out += text.substr(0, width);
        } else {
            out += text;
            out.append(width - text.size(), ' ');
        }
    }
    appendLiteral(out, picture.substr(end));
    return out;
}

// ---------------------------------------------------------------------------------
// CINT, INT, VAL

long long roundHalfEven(double value) {
    if (!(std::fabs(value) < 9.2e18)) raise(err::Overflow, "number too large");
    const double below = std::floor(value);
    const double rest = value - below;
    auto result = static_cast<long long>(below);
    if (rest > 0.5 || (rest == 0.5 && (result & 1) != 0)) ++result;
    return result;
}

std::int16_t cint(double value) {
    if (!(std::fabs(value) < 65536.0)) raise(err::Overflow, "CINT");
    const long long rounded = roundHalfEven(value);
    if (rounded < -32768 || rounded > 32767) raise(err::Overflow, "CINT");
    return static_cast<std::int16_t>(rounded);
}

double basicInt(double value) {
    return std::floor(value);
}

double val(std::string_view text) {
    // Blanks, tabs and line feeds are skipped wherever they stand; the number is the
    // longest run of sign, digits, point and exponent that follows.
    char buffer[64];
    std::size_t n = 0;
    bool sign = false;
    bool digits = false;
    bool point = false;
    bool exponent = false;
    bool exponentSign = false;
    bool exponentDigits = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (n + 1 >= sizeof buffer) break;
        if (c >= '0' && c <= '9') {
            if (exponent)
                exponentDigits = true;
            else
                digits = true;
            buffer[n++] = c;
        } else if ((c == '+' || c == '-') && !exponent && !sign && !digits && !point) {
            sign = true;
            buffer[n++] = c;
        } else if ((c == '+' || c == '-') && exponent && !exponentSign && !exponentDigits) {
            exponentSign = true;
            buffer[n++] = c;
        } else if (c == '.' && !point && !exponent) {
            point = true;
            buffer[n++] = c;
        } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && !exponent && digits) {
            exponent = true;
            buffer[n++] = 'e';
        } else {
            break;
        }
    }
    if (!digits) return 0;
    // An exponent without digits counts as none ("1E" is 1).
    if (exponent && !exponentDigits) {
        while (n > 0 && (buffer[n - 1] == 'e' || buffer[n - 1] == '+' || buffer[n - 1] == '-')) --n;
    }
    const char* begin = buffer;
    if (buffer[0] == '+') ++begin;
    double result = 0;
    const auto parsed = std::from_chars(begin, buffer + n, result);
    if (parsed.ec == std::errc::result_out_of_range) {
        // Too small is zero; too large is the old run time's overflow.
        const char* e = static_cast<const char*>(std::memchr(begin, 'e', buffer + n - begin));
        if (e != nullptr && e[1] == '-') return 0;
        raise(err::Overflow, "VAL");
    }
    return result;
}

} // namespace plat
