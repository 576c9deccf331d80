/*
 * Lets std::to_chars find the shortest digits that read back as the same number, then lays them
 * out around a decimal point it places itself. The sign is taken off first and put back last, so
 * the layout deals with magnitudes only.
 */
#include "quillmere/src/core/decimal_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace quillmere {

QString decimalText(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    }
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       std::abs(value), std::chars_format::scientific);
    const std::string scientific(buffer.data(), written.ptr);
    const std::size_t exponentAt = scientific.find('e');
    std::string digits = scientific.substr(0, exponentAt);
    std::erase(digits, '.');
    // How many digits stand before the point, zero or less for small values: 12.5 comes as
    // 1.25e+01, so digits is 125 and pointAt 2.
    const int pointAt = std::stoi(scientific.substr(exponentAt + 1)) + 1;
    const int count = static_cast<int>(digits.size());
    std::string text;
    if (count <= pointAt && pointAt <= 21) {
        // 1500 has digits 15 and pointAt 4, so two zeros fill up to the point: 1500.0.
        text = digits + std::string(pointAt - count, '0') + ".0";
    } else if (0 < pointAt && pointAt <= 21) {
        text = digits.substr(0, pointAt) + '.' + digits.substr(pointAt);
    } else if (-6 < pointAt && pointAt <= 0) {
        // 0.00125 has digits 125 and pointAt -2, so two zeros follow the point.
        text = "0." + std::string(-pointAt, '0') + digits;
    } else {
        const int exponent = pointAt - 1;
        text = digits.substr(0, 1) + (count > 1 ? '.' + digits.substr(1) : std::string()) + 'e'
               + (exponent < 0 ? '-' : '+') + std::to_string(std::abs(exponent));
    }
    // signbit also sees the sign of -0.0, which a comparison with zero would miss.
    return QString::fromStdString(std::signbit(value) ? '-' + text : text);
}

}  // namespace quillmere
