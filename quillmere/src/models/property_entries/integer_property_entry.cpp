#include "quillmere/src/models/property_entries/integer_property_entry.h"

#include <cmath>

#include "quillmere/src/validators/number_text.h"

namespace quillmere {

namespace {

// 2^63: the first real above every 64-bit whole number.
constexpr double kIntegerLimit = 9223372036854775808.0;

}  // namespace

std::optional<qint64> IntegerPropertyEntry::checkValueOtherTypes(const Value& value) const {
    if (const double* real = value.asDecimal()) {
        const double truncated = std::trunc(*real);
        // Casting a real outside the range would be undefined.
        if (!(truncated >= -kIntegerLimit && truncated < kIntegerLimit)) {
            return std::nullopt;
        }
        return static_cast<qint64>(truncated);
    }
    return NumberText::readInteger(value.toText());
}

}  // namespace quillmere
