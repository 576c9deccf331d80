/*
 * Finds options by comparing value texts and builds fresh selections from the options found. match
 * handles one selection and matchAll runs it for each entry of a set, both through the lookup in
 * firstWithValue. Nothing is stored between calls, and the sets passed in stay unchanged.
 */
#include "quillmere/src/custom_widgets/option_matching.h"

namespace quillmere {

std::optional<OptionSelection> OptionMatching::match(const OptionItems& options,
                                                     const std::optional<OptionSelection>& value,
                                                     const QString& caption) {
    if (!value) {
        return std::nullopt;
    }
    const OptionItem* option = firstWithValue(options, value->value());
    if (!option) {
        return std::nullopt;
    }
    // Text and caption come from the present option, not from the old selection: value "a" with
    // text "Old" becomes "New" if option "a" now reads "New".
    return OptionSelection(option->value(), option->text(), caption);
}

OptionSelectionSet OptionMatching::matchAll(const OptionItems& options,
                                            const OptionSelectionSet& value,
                                            const QString& caption) {
    OptionSelectionSet matched;
    for (const OptionSelection& selection : value) {
        if (std::optional<OptionSelection> found = match(options, selection, caption)) {
            matched.insert(*found);
        }
    }
    return matched;
}

// The pointer leads into the caller's list, so it is good only while that list lives and is not
// changed.
const OptionItem* OptionMatching::firstWithValue(const OptionItems& options, const QString& value) {
    for (const OptionItem& option : options) {
        if (option.value() == value) {
            return &option;
        }
    }
    return nullptr;
}

bool OptionMatching::isReadOnlyOptionSelected(const std::optional<OptionSelection>& selection,
                                              const OptionItems& options) {
    if (!selection) {
        return false;
    }
    const OptionItem* option = firstWithValue(options, selection->value());
    // With duplicate values the first option decides, even if a later one is enabled. A selection
    // without an option is not read-only.
    return option && !option->enabled();
}

OptionSelectionSet OptionMatching::without(const OptionSelectionSet& set, const QString& value) {
    OptionSelectionSet rest;
    for (const OptionSelection& selection : set) {
        // If no selection has the value, the result holds all of them.
        if (selection.value() != value) {
            rest.insert(selection);
        }
    }
    return rest;
}

OptionSelectionSet OptionMatching::with(const OptionSelectionSet& set,
                                        const OptionSelection& added) {
    OptionSelectionSet grown = set;
    grown.insert(added);
    return grown;
}

}  // namespace quillmere
