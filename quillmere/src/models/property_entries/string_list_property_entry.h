#pragma once

#include <QStringList>

#include "quillmere/src/models/property_entries/property_entry.h"

namespace quillmere {

// A list of texts; a list gives the text form of each element, anything else nothing.
class StringListPropertyEntry final : public PropertyEntry<QStringList> {
public:
    using PropertyEntry::PropertyEntry;

    std::optional<QStringList> checkValueOtherTypes(const Value& value) const override;
};

}  // namespace quillmere
