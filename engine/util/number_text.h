// Decimal text of floating-point numbers, read and written by one code path on every platform,
// so that a number saved on one machine reads back bit for bit on any other.
#pragma once

#include <cstddef>

namespace engine {

struct DecimalRead {
    enum Status {
        kRead,      // the value is the double nearest to the digits
        kNoNumber,  // no number starts at the first character
        kTooLarge,  // the digits are beyond the largest double: the value is an infinity
        kTooSmall,  // the digits are not zero but below the smallest double: the value is a zero
    };
    const char* end;  // one past the last character of the number; the start when there is none
    Status status;
};

// Reads the longest decimal number at [first, last): an optional '-', digits with an optional
// point, an optional exponent, or "inf"/"nan"; no leading blanks, no '+'. The value is the
// double nearest to the digits (ties to even), whatever their count.
DecimalRead readDecimal(const char* first, const char* last, double& value);

// The longest text writeShortest makes, with its sign and exponent.
constexpr std::size_t kShortestTextMax = 32;

// Writes the fewest digits that read back as exactly v, as plain digits or with an exponent
// ("1e+20", "1.5e-07"), whichever is shorter, the plain form on a tie; a whole number in plain
// form is written digit for digit. Returns one past the last character written.
char* writeShortest(char* out, double v);
char* writeShortest(char* out, float v);

}  // namespace engine
