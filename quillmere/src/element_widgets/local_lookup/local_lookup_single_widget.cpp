/*
 * Reduces stored and preset values to at most one entry, and sends both choosing and removing
 * through applyInternalChange.
 */
#include "quillmere/src/element_widgets/local_lookup/local_lookup_single_widget.h"

#include "quillmere/src/registry/converters/lookup_entry_converter.h"
#include "quillmere/src/registry/converters/lookup_entry_set_converter.h"

namespace quillmere {

std::optional<LocalLookupSingleWidget::Entry> LocalLookupSingleWidget::convertToSelection(
    const Value& value) {
    if (value.isNull()) {
        return std::nullopt;
    }
    // Text is kept out of this branch even when the set converter accepts it, and is read as a
    // single entry below.
    if (const std::optional<LookupEntrySet> set = LookupEntrySetConverter().from(value);
        set && !value.asText()) {
        return set->isEmpty() ? std::nullopt : std::optional<Entry>(*set->begin());
    }
    return LookupEntryConverter().from(value);
}

std::optional<LocalLookupSingleWidget::Entry> LocalLookupSingleWidget::fromPresetValue(
    const Value& value) const {
    return readPreset(value, &LocalLookupSingleWidget::convertToSelection);
}

std::vector<LocalLookupSingleWidget::Entry> LocalLookupSingleWidget::chosenEntries() const {
    // The answer may be unset or hold a null pointer; both give no cards.
    if (value_ && *value_) {
        return {*value_};
    }
    return {};
}

void LocalLookupSingleWidget::addToSelectedList(const Entry& entry) {
    applyInternalChange(entry);
}

// The id is ignored because at most one entry is held, so removal clears the whole answer.
void LocalLookupSingleWidget::removeField(qint64) {
    applyInternalChange(std::nullopt);
}

}  // namespace quillmere
