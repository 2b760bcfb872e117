// Number parsing and fixed-point formatting by the locale's decimal separator.
#include "GenRtn.h"
#include "SharedState.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

bool FormatAdaptiveCoarse = false;

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Reads a whole text as a number written with the separator `sep`: an optional sign,
// digits with at most one separator, an optional exponent. No thousands separators.
bool ConvertNumber(const std::string& text, char sep, double& value) {
    std::string normal;
    normal.reserve(text.size());
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    int digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) normal += text[i++], ++digits;
    if (i < text.size() && text[i] == sep) {
        normal += '.';
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) normal += text[i++], ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
        int expDigits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) normal += text[i++], ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != text.size()) return false;
    const char* first = normal.data();
    if (*first == '+') ++first; // from_chars takes no plus sign
    auto [end, ec] = std::from_chars(first, normal.data() + normal.size(), value);
    return ec == std::errc() && end == normal.data() + normal.size() && std::isfinite(value);
}

std::string TrimBlanksAndControls(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlankOrControl(text[b])) ++b;
    while (e > b && IsBlankOrControl(text[e - 1])) --e;
    return text.substr(b, e - b);
}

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

std::string TrimBlanks(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return text.substr(b, e - b);
}

std::string TrimText(const std::string& text) { return TrimBlanksAndControls(text); }

float TextToFloat(const std::string& text, float defaultValue) {
    std::string s = TrimBlanks(text);
    const auto blank = s.find(' ');
    if (blank != std::string::npos) s = s.substr(0, blank); // only the first word counts
    double value;
    if (!ConvertNumber(s, DecimalSep, value)) return defaultValue;
    if (std::fabs(value) > std::numeric_limits<float>::max()) return defaultValue;
    return static_cast<float>(value);
}

double TrimTextToFloat(const std::string& text, double defaultValue) {
    double value;
    return ConvertNumber(TrimBlanksAndControls(text), DecimalSep, value) ? value : defaultValue;
}

double ParseFloatWithSep(const std::string& text, char wantedSep, char textSep, double defaultValue) {
    std::string s = TrimBlanksAndControls(text);
    if (wantedSep != textSep) {
        const auto p = s.find(textSep);
        if (p != std::string::npos) s[p] = wantedSep;
    }
    double value;
    return ConvertNumber(s, wantedSep, value) ? value : defaultValue;
}

int StrToIntDef(const std::string& text, int defaultValue) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') return defaultValue; // one sign only
    }
    int v = 0;
    const auto [end, ec] = std::from_chars(first, last, v);
    return (first != last && ec == std::errc() && end == last) ? v : defaultValue;
}

std::string FixDecimalSeparator(const std::string& text) {
    if (TextDecimalSep == DecimalSep) return text;
    std::string s = text;
    const auto p = s.find(TextDecimalSep);
    if (p != std::string::npos) s[p] = DecimalSep;
    return s;
}

std::string FormatFixed(double x, int precision, int decimals) {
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
        // The integer part does not fit: exponent form with the significant digits.
        RoundDigits(digits, exponent, precision);
        std::string mant(1, digits[0]);
        std::string frac = digits.substr(1, static_cast<std::size_t>(precision - 1));
        while (!frac.empty() && frac.back() == '0') frac.pop_back();
        if (!frac.empty()) mant += DecimalSep + frac;
        return out + mant + "E" + std::to_string(exponent - 1);
    }
    if (exponent <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < exponent; ++i) out += digitAt(i);
    }
    if (decimals > 0) {
        out += DecimalSep;
        for (int i = 0; i < decimals; ++i) out += digitAt(exponent + i);
    }
    return out;
}

std::string FormatAdaptive(float value) {
    const double x = value;
    FormatAdaptiveCoarse = false;
    int decimals;
    if (x < -9.995) decimals = 2;
    else if (x < 9.9995) decimals = 3;
    else if (x < 99.995) decimals = 2;
    else if (x < 999.95) decimals = 1, FormatAdaptiveCoarse = true;
    else decimals = 0, FormatAdaptiveCoarse = true;
    return FormatFixed(x, 7, decimals);
}

std::string FormatInRange(double x, int width, int decimals, float minValue, float maxValue) {
    if (x < minValue || x > maxValue) return "----";
    std::string s = FormatFixed(x, 15, decimals);
    while (static_cast<int>(s.size()) > width && decimals > 0) s = FormatFixed(x, 15, --decimals);
    return static_cast<int>(s.size()) > width ? "----" : s;
}

float RoundToDecimals(int decimals, float x) { return TextToFloat(FormatFixed(x, 7, decimals), x); }

double RoundToPlaces(int n, double x) {
    const double scale = std::pow(10.0, n);
    return std::nearbyint(x * scale) / scale;
}
