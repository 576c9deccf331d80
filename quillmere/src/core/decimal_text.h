#pragma once

#include <QString>

namespace quillmere {

// The shortest digits that read back as the same number, as number texts are written everywhere
// they are stored or shown: plain from one millionth up to below 10^21, whole numbers with ".0"
// (174.0, 0.0, -0.0), an exponent outside that range (1e-7, 1.5e+21); "NaN", "Infinity" and
// "-Infinity" for the values that are not finite.
QString decimalText(double value);

}  // namespace quillmere
