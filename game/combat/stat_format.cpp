// Number texts of the hero's stat panel.
#include "game/combat/stat_format.h"

#include <cstdio>
#include <cstdlib>

namespace leaf {

namespace {

// The seven significant digits of v and the power of ten of the first one: 1234.5 gives
// "1234500" and 3.
struct SevenDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

SevenDigits sevenDigits(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(v));
    SevenDigits s;
    const char* p = buf;
    if (*p == '-') {
        s.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') s.digits += *p;
    if (*p == 'e') s.exponent = std::atoi(p + 1);
    return s;
}

// Adds one to a string of decimal digits, growing it on a carry out of the first digit.
void increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string floatText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    std::string s = buf;
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string oneDecimalText(float v) {
    SevenDigits s = sevenDigits(v);
    // Digits down to the tenths place, as a count of tenths.
    int keep = s.exponent + 2;
    std::string tenths;
    if (keep >= static_cast<int>(s.digits.size())) {
        tenths = s.digits + std::string(keep - s.digits.size(), '0');
    } else if (keep >= 0) {
        tenths = s.digits.substr(0, keep);
        if (tenths.empty()) tenths = "0";
        if (s.digits[keep] >= '5') increment(tenths);
    } else {
        tenths = "0";
    }
    if (tenths.size() < 2) tenths.insert(tenths.begin(), 2 - tenths.size(), '0');
    bool zero = tenths.find_first_not_of('0') == std::string::npos;
    std::string out = s.negative && !zero ? "-" : "";
    out += tenths.substr(0, tenths.size() - 1);
    out += '.';
    out += tenths.back();
    return out;
}

std::string panelNumberText(float v) {
    std::string s = oneDecimalText(v);
    if (s.size() >= 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

std::string largeNumberText(int64_t v) {
    if (v <= 1000) return std::to_string(v);
    if (v <= 1000000) return oneDecimalText(static_cast<float>(v) / 1000.0f) + "K";
    return std::to_string(v / 1000000) + "M";
}

std::string damageText(float damage) {
    float d = damage * 100.0f;
    if (d > 1000000.0f) return panelNumberText(d / 1000000.0f) + "M%";
    if (d > 1000.0f) return oneDecimalText(d / 1000.0f) + "K%";
    return panelNumberText(d) + "%";
}

}  // namespace leaf
