#include "TextNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {
// A number beyond a double's range: too large reads as infinity with its sign
// (a pass grade of "1e400" is out of reach, not 0), too small as 0.
double outOfRange(const std::string &number)
{
    const std::size_t e = number.find('e');
    const std::string mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string::npos) {
        const std::string text = number.substr(e + 1);
        const char *begin = text.data() + (text.starts_with('+') ? 1 : 0);
        if (std::from_chars(begin, text.data() + text.size(), exponent).ec == std::errc::result_out_of_range)
            exponent = text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    // The power of ten of the leading digit decides.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return 0.0;
    const long long lead = first < point ? (long long)(point - first) - 1 : -(long long)(first - point);
    if (lead + exponent < 0)
        return 0.0;
    return mantissa.starts_with('-') ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
}
} // namespace

double textToNumber(const QString &text)
{
    std::string digits;
    bool seenDigit = false, seenPoint = false, seenExp = false;
    for (QChar qc : text) {
        const char c = qc.toLatin1();
        if (c == ' ' || c == '\t')
            continue;
        if (c >= '0' && c <= '9') {
            digits += c;
            seenDigit = true;
        } else if ((c == '-' || c == '+') && (digits.empty() || (seenExp && (digits.back() == 'e')))) {
            digits += c;
        } else if (c == '.' && !seenPoint && !seenExp) {
            digits += c;
            seenPoint = true;
        } else if ((c == 'e' || c == 'E') && seenDigit && !seenExp) {
            digits += 'e';
            seenExp = true;
        } else {
            break;
        }
    }
    // Drop a dangling exponent or sign so "12e" reads as 12.
    while (!digits.empty() && (digits.back() == 'e' || digits.back() == '-' || digits.back() == '+'))
        digits.pop_back();
    if (!seenDigit)
        return 0.0;
    double value = 0.0;
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (res.ec == std::errc::result_out_of_range)
        return outOfRange(digits);
    if (res.ec != std::errc())
        return 0.0;
    return value;
}

long long roundHalfEven(double value)
{
    return static_cast<long long>(std::nearbyint(value)); // default rounding mode is to even
}

QString floatToText(float value)
{
    char buffer[32];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(res.ptr - buffer));
}

int textToInt(const QString &text)
{
    const double value = textToNumber(text);
    // Converting a double outside int's range is undefined: check before casting.
    if (!std::isfinite(value) || value <= double(std::numeric_limits<int>::min()) - 1.0 ||
        value >= double(std::numeric_limits<int>::max()) + 1.0)
        return 0;
    return int(value);
}
