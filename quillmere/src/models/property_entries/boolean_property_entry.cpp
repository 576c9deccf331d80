/*
 * Decides a flag by its text form and returns a bool in either case, so valueOrDefault never
 * reaches its final default.
 */
#include "quillmere/src/models/property_entries/boolean_property_entry.h"

namespace quillmere {

std::optional<bool> BooleanPropertyEntry::checkValueOtherTypes(const Value& value) const {
    const QString text = value.toText();
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

}  // namespace quillmere
