#pragma once

#include "quillmere/src/enums/plotter_option.h"
#include "quillmere/src/models/property_entries/property_entry.h"

namespace quillmere {

// Whether a map question may plot a kind of geometry. Its own rule replaces the default: the
// exact names notAvailable, single and multiple give their value, anything else, absent
// included, notAvailable.
class PlotterOptionPropertyEntry final : public PropertyEntry<PlotterOption> {
public:
    using PropertyEntry::PropertyEntry;

    std::optional<PlotterOption> valueOrDefault(const Value& value) const override;
};

}  // namespace quillmere
