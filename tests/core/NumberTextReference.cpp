#include "NumberTextReference.h"

#include "core/SharedState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The decimal digits of |x| as a string d1 d2 d3 ... with the value 0.d1d2d3... x 10^exponent.
void DecimalDigits(double x, std::string& digits, int& exponent) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%.40e", std::fabs(x));
    std::string s(buf);
    const auto ePos = s.find('e');
    digits = s.substr(0, 1) + s.substr(2, ePos - 2);
    exponent = std::atoi(s.c_str() + ePos + 1) + 1;
}

// Rounds the digit string to its first n digits, halves away from zero; a carry out of
// the first digit raises the exponent.
void RoundDigits(std::string& digits, int& exponent, int n) {
    if (n < 0) {
        digits.assign(digits.size(), '0');
        return;
    }
    if (n >= static_cast<int>(digits.size())) return;
    const bool up = digits[static_cast<std::size_t>(n)] >= '5';
    for (std::size_t k = static_cast<std::size_t>(n); k < digits.size(); ++k) digits[k] = '0';
    if (!up) return;
    int k = n - 1;
    while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') digits[static_cast<std::size_t>(k--)] = '0';
    if (k >= 0) {
        ++digits[static_cast<std::size_t>(k)];
    } else {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }
}

} // namespace

std::string ReferenceFormatFixed(double x, int precision, int decimals) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    if (precision < 1) precision = 1;
    if (precision > 18) precision = 18;
    if (decimals < 0) decimals = 0;
    if (decimals > 18) decimals = 18;

    std::string digits;
    int exponent = 0;
    DecimalDigits(x, digits, exponent);
    const bool zeroValue = (x == 0.0);
    if (!zeroValue) RoundDigits(digits, exponent, std::min(precision, exponent + decimals));
    const bool allZero = zeroValue || digits.find_first_not_of('0') == std::string::npos;
    const bool negative = std::signbit(x) && !allZero;
    if (allZero) exponent = 1;

    auto digitAt = [&](int i) { return (i >= 0 && i < static_cast<int>(digits.size())) ? digits[static_cast<std::size_t>(i)] : '0'; };
    std::string out = negative ? "-" : "";
    if (exponent > precision) {
        RoundDigits(digits, exponent, precision);
        std::string mant(1, digits[0]);
        std::string frac = digits.substr(1, static_cast<std::size_t>(precision - 1));
        while (!frac.empty() && frac.back() == '0') frac.pop_back();
        if (!frac.empty()) mant += SharedState.DecimalSep + frac;
        return out + mant + "E" + std::to_string(exponent - 1);
    }
    if (exponent <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < exponent; ++i) out += digitAt(i);
    }
    if (decimals > 0) {
        out += SharedState.DecimalSep;
        for (int i = 0; i < decimals; ++i) out += digitAt(exponent + i);
    }
    return out;
}
