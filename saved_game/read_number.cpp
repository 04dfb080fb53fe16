#include "saved_game/check_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace qor {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c, int radix) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    return v < radix ? v : -1;
}

// &H and &O numbers: unsigned, as many digits as stand there.
std::optional<double> readRadix(const std::string& s, std::size_t pos, int radix) {
    double value = 0;
    for (; pos < s.size(); ++pos) {
        const int d = digitValue(s[pos], radix);
        if (d < 0) break;
        value = value * radix + d;
        if (std::isinf(value)) return std::nullopt;
    }
    return value;
}

// Decimal digits as the significand, times ten to decExp. Huge and tiny
// values are told apart before the conversion, so that neither a mantissa of
// thousands of digits nor an exponent of many digits can mislead it.
std::optional<double> toDouble(bool negative, std::string digits, long long decExp) {
    const std::size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) return negative ? -0.0 : 0.0;
    digits.erase(0, lead);
    const std::size_t last = digits.find_last_not_of('0');
    decExp += static_cast<long long>(digits.size() - 1 - last);
    digits.erase(last + 1);

    const long long leadExp = decExp + static_cast<long long>(digits.size()) - 1;
    if (leadExp > 310) return std::nullopt;
    if (leadExp < -400) return negative ? -0.0 : 0.0;

    std::string text = digits + 'e' + std::to_string(decExp);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        if (leadExp > 0) return std::nullopt;
        value = 0;
    } else if (ec != std::errc()) {
        return 0.0;
    }
    if (std::isinf(value)) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<double> ReadNumber(const QString& text) {
    // Blanks, tabs and line feeds do not count, wherever they stand: "1 2 3"
    // is 123. Any other character that is not ASCII ends the number.
    std::string s;
    s.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t' || u == u'\n') continue;
        s.push_back(u < 128 ? static_cast<char>(u) : '\x7f');
    }

    if (!s.empty() && s[0] == '&') {
        const char p = s.size() > 1 ? s[1] : '\0';
        if (p == 'H' || p == 'h') return readRadix(s, 2, 16);
        if (p == 'O' || p == 'o') return readRadix(s, 2, 8);
        return 0.0;
    }

    std::size_t pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) negative = s[pos++] == '-';

    std::string digits;
    while (pos < s.size() && isDigit(s[pos])) digits.push_back(s[pos++]);
    long long fractionDigits = 0;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        while (pos < s.size() && isDigit(s[pos])) {
            digits.push_back(s[pos++]);
            ++fractionDigits;
        }
    }
    if (digits.empty()) return 0.0;

    // Exponent: E or D, then an optional sign and digits. Without digits the
    // letter does not belong to the number ("12E" reads as 12).
    long long exponent = 0;
    if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
        std::size_t p = pos + 1;
        bool expNegative = false;
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) expNegative = s[p++] == '-';
        if (p < s.size() && isDigit(s[p])) {
            constexpr long long cap = 1000000000;  // far beyond any double; saturates
            for (; p < s.size() && isDigit(s[p]); ++p)
                if (exponent < cap) exponent = exponent * 10 + (s[p] - '0');
            if (expNegative) exponent = -exponent;
        }
    }
    return toDouble(negative, std::move(digits), exponent - fractionDigits);
}

}  // namespace qor
