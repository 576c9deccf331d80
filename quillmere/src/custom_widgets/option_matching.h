#pragma once

#include <optional>

#include "quillmere/src/models/option_selection_set.h"
#include "quillmere/src/models/property_entries/option_items_property_entry.h"

namespace quillmere {

// How the choice controls match a value against their options: by value text, the first
// option with that value, visible or not, enabled or not.
class OptionMatching {
public:
    // The option's value and text with the caption; none without options or a match.
    static std::optional<OptionSelection> match(const OptionItems& options,
                                                const std::optional<OptionSelection>& value,
                                                const QString& caption);
    // The matches of the selections in their order; those without one left out.
    static OptionSelectionSet matchAll(const OptionItems& options, const OptionSelectionSet& value,
                                       const QString& caption);
    // The first option with the value; null when none has it.
    static const OptionItem* firstWithValue(const OptionItems& options, const QString& value);
    // A selection is given and the first option with its value exists and is disabled.
    static bool isReadOnlyOptionSelected(const std::optional<OptionSelection>& selection,
                                         const OptionItems& options);
    // The set without the selection of that value, or with the selection added at the end.
    static OptionSelectionSet without(const OptionSelectionSet& set, const QString& value);
    static OptionSelectionSet with(const OptionSelectionSet& set, const OptionSelection& added);
};

}  // namespace quillmere
