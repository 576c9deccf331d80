#pragma once

#include <vector>

#include "quillmere/src/models/option_item.h"
#include "quillmere/src/models/property_entries/property_entry.h"

namespace quillmere {

using OptionItems = std::vector<OptionItem>;

// An option question's choices: a list whose elements are option objects. A list with any
// element that is not a readable option object gives nothing, so the default applies and a
// faulty list never stops the element.
class OptionItemsPropertyEntry final : public PropertyEntry<OptionItems> {
public:
    using PropertyEntry::PropertyEntry;

    std::optional<OptionItems> checkValueOtherTypes(const Value& value) const override;
};

}  // namespace quillmere
