/*
 * Converts whole numbers directly and leaves other values to the text reader.
 */
#include "quillmere/src/models/property_entries/double_property_entry.h"

#include "quillmere/src/validators/number_text.h"

namespace quillmere {

std::optional<double> DoublePropertyEntry::checkValueOtherTypes(const Value& value) const {
    if (const qint64* whole = value.asInteger()) {
        // Beyond 2^53 the result may be rounded: 9007199254740993 becomes 9007199254740992.
        return static_cast<double>(*whole);
    }
    return NumberText::readDouble(value.toText());
}

}  // namespace quillmere
