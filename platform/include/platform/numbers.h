#pragma once
// The old run time's number facilities, exact to its behaviour.
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// STR$ of a single-precision value: a leading blank (or '-'), at most seven significant
// digits, no trailing zeros, no leading zero before the point (.5); plain form for
// 0.01 <= |x| < 10^7 and exponent form outside it (5E-03, 1.234568E+07, 1.5E+07).
std::string numberText(float value);
// STR$ of a double: at most fifteen significant digits; plain form for
// 0.01 <= |x| < 10^15, exponent form with D outside it (1.23456789012345D+17).
std::string doubleNumberText(double value);
// The same without the leading blank, as the delimited write puts numbers in files.
std::string numberTextTrimmed(float value);

// PRINT USING of one number with a numeric picture ("###.##", "$$####,", "+###.##",
// "#.####", "####"): the stored value rounded to the picture's decimals (halves away
// from zero), right-aligned in the field, a "%" in front when it does not fit. A single
// passes exactly; a double shows every digit it holds.
std::string formatUsing(std::string_view picture, double value);
// PRINT USING of a text with a text picture ("\  \" is four columns, "!" one, "&" all).
std::string formatUsingText(std::string_view picture, std::string_view text);

// CINT: nearest integer, halves to even; outside -32768..32767 raises error 6.
std::int16_t cint(double value);
// Nearest integer with halves to even, without the 16-bit range check.
long long roundHalfEven(double value);
// INT: the largest whole number not above the value.
double basicInt(double value);
// VAL: the leading number of a text (blanks skipped, sign, digits, point, digits,
// exponent); 0 when there is none.
double val(std::string_view text);

} // namespace plat
