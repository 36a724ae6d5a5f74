// Number text over fast_float (reading) and fmt's shortest output (the digits); the layout of
// those digits is ours, so every platform writes the same bytes.
#include "engine/util/number_text.h"

#define FMT_HEADER_ONLY
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace engine {

DecimalRead readDecimal(const char* first, const char* last, double& value) {
    const fast_float::from_chars_result r = fast_float::from_chars(first, last, value);
    if (r.ec != std::errc()) return {first, DecimalRead::kNoNumber};
    if (std::isinf(value)) {
        // "inf" itself is read as written; only digits can overflow.
        const char* digits = first + (*first == '-' ? 1 : 0);
        if (digits < r.ptr && *digits >= '0' && *digits <= '9')
            return {r.ptr, DecimalRead::kTooLarge};
    } else if (value == 0) {
        for (const char* c = first; c < r.ptr && *c != 'e' && *c != 'E'; ++c)
            if (*c >= '1' && *c <= '9') return {r.ptr, DecimalRead::kTooSmall};
    }
    return {r.ptr, DecimalRead::kRead};
}

namespace {

// The shortest digits of a number, without leading or trailing zeros, and the power of ten of
// the first of them.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// fmt writes the shortest digits in a layout of its own ("0.0001", "1e+16",
// "1000000000000000"); this takes them back out of it.
Digits digitsOf(const char* text, const char* end) {
    Digits d;
    const char* c = text;
    if (c < end && *c == '-') {
        d.negative = true;
        ++c;
    }
    int pointAt = -1;
    int seen = 0;
    for (; c < end && *c != 'e'; ++c) {
        if (*c == '.') {
            pointAt = seen;
            continue;
        }
        d.digits += *c;
        ++seen;
    }
    if (pointAt < 0) pointAt = seen;
    int exponent = 0;
    if (c < end) exponent = std::atoi(std::string(c + 1, end).c_str());
    const std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        return d;
    }
    d.digits.erase(0, lead);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    d.exponent = pointAt - static_cast<int>(lead) - 1 + exponent;
    return d;
}

// Every digit of a whole double: its significand doubled or halved to the point.
std::string wholeDigits(double v) {
    int exp = 0;
    const double fraction = std::frexp(std::fabs(v), &exp);
    auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    int shift = exp - 53;
    if (shift <= 0) return std::to_string(mantissa >> -shift);
    std::string digits = std::to_string(mantissa);
    for (; shift > 0; --shift) {
        int carry = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            const int twice = (*it - '0') * 2 + carry;
            *it = static_cast<char>('0' + twice % 10);
            carry = twice / 10;
        }
        if (carry) digits.insert(digits.begin(), '1');
    }
    return digits;
}

char* put(char* out, const std::string& s) {
    std::memcpy(out, s.data(), s.size());
    return out + s.size();
}

template <class F>
char* layOut(char* out, F v) {
    if (!std::isfinite(v)) return fmt::format_to(out, "{}", v);
    char text[64];
    const char* end = fmt::format_to_n(text, sizeof text, "{}", v).out;
    const Digits d = digitsOf(text, end);
    if (d.negative) *out++ = '-';
    if (d.digits.empty()) {
        *out++ = '0';
        return out;
    }
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    const int absExponent = e < 0 ? -e : e;
    const int scientificSize = n + (n > 1 ? 1 : 0) + 2 + (absExponent >= 100 ? 3 : 2);
    const int plainSize = e >= n - 1 ? e + 1 : e >= 0 ? n + 1 : n + 1 - e;
    if (plainSize <= scientificSize) {
        if (e >= n - 1) return put(out, wholeDigits(static_cast<double>(v)));
        if (e >= 0) {
            out = put(out, d.digits.substr(0, static_cast<std::size_t>(e) + 1));
            *out++ = '.';
            return put(out, d.digits.substr(static_cast<std::size_t>(e) + 1));
        }
        out = put(out, "0." + std::string(static_cast<std::size_t>(-e - 1), '0'));
        return put(out, d.digits);
    }
    *out++ = d.digits[0];
    if (n > 1) {
        *out++ = '.';
        out = put(out, d.digits.substr(1));
    }
    return fmt::format_to(out, "e{}{:02}", e < 0 ? '-' : '+', absExponent);
}

}  // namespace

char* writeShortest(char* out, double v) {
    return layOut(out, v);
}

char* writeShortest(char* out, float v) {
    return layOut(out, v);
}

}  // namespace engine
