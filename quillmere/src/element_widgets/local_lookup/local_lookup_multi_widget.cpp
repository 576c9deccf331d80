/*
 * Holds the multiple selection of a lookup question as an optional set of entries. Preset values
 * are converted into such a set, and picks and removals build a changed copy that goes through
 * applyInternalChange, so the held value is not edited in place. Validation sees the set as text.
 */
#include "quillmere/src/element_widgets/local_lookup/local_lookup_multi_widget.h"

#include "quillmere/src/registry/converters/lookup_entry_converter.h"
#include "quillmere/src/registry/converters/lookup_entry_set_converter.h"

namespace quillmere {

std::optional<LookupEntrySet> LocalLookupMultiWidget::convertToSelection(const Value& value) {
    if (value.isNull()) {
        return std::nullopt;
    }
    if (std::optional<LookupEntrySet> set = LookupEntrySetConverter().from(value)) {
        return set;
    }
    // Text that did not convert to a set ends here, so it is not tried as a single entry.
    if (value.asText()) {
        return std::nullopt;
    }
    if (const std::optional<Entry> entry = LookupEntryConverter().from(value)) {
        LookupEntrySet one;
        one.insert(*entry);
        return one;
    }
    return std::nullopt;
}

std::optional<LookupEntrySet> LocalLookupMultiWidget::fromPresetValue(const Value& value) const {
    return readPreset(value, &LocalLookupMultiWidget::convertToSelection);
}

std::vector<LocalLookupMultiWidget::Entry> LocalLookupMultiWidget::chosenEntries() const {
    if (!value_) {
        return {};
    }
    return {value_->begin(), value_->end()};
}

void LocalLookupMultiWidget::addToSelectedList(const Entry& entry) {
    LookupEntrySet next = value_.value_or(LookupEntrySet());
    // Without multiSelect the copy is emptied first, so the new entry replaces the earlier choice
    // instead of joining it.
    if (!lookupModel().multiSelect()) {
        next = LookupEntrySet();
    }
    next.insert(entry);
    applyInternalChange(next);
}

void LocalLookupMultiWidget::removeField(qint64 id) {
    if (!value_) {
        return;
    }
    // With ids 4 and 7 chosen, removing 7 keeps {4}; removing 4 as well leaves an empty set, not
    // nullopt. An id that is not in the set still applies an equal set.
    LookupEntrySet kept;
    for (const Entry& entry : *value_) {
        if (entry->id() != id) {
            kept.insert(entry);
        }
    }
    applyInternalChange(kept);
}

// The set's JSON list, the empty text when nothing is chosen.
std::function<std::optional<QString>(const std::optional<LookupEntrySet>&)>
LocalLookupMultiWidget::generateValidatorFunction() {
    if (!questionModel().validators()) {
        return {};
    }
    return [this](const std::optional<LookupEntrySet>& value) {
        // No value and an empty set both reach the validators as empty text, so a question whose
        // entries were all removed is checked like one never answered.
        const bool chosen = value && !value->isEmpty();
        return validatorFunction(chosen ? converter().valueAsString(value) : QString());
    };
}

}  // namespace quillmere
