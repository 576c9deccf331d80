#pragma once

#include "quillmere/src/element_widgets/local_lookup/local_lookup_widget_state.h"
#include "quillmere/src/models/lookup_entry_set.h"

namespace quillmere {

// "local_lookup" with multiSelect: the chosen entries in the order chosen, one per id. An
// empty set left by removals counts as nothing chosen when checked.
class LocalLookupMultiWidget final : public LocalLookupWidgetState<LookupEntrySet> {
    Q_OBJECT

public:
    using LocalLookupWidgetState::LocalLookupWidgetState;

    // None stays none; a set itself; an entry a set of it; any other text the set of its JSON
    // list (none when it is no list); any other value none. Integer texts are read by the view,
    // as ids to look up.
    static std::optional<LookupEntrySet> convertToSelection(const Value& value);

    void addToSelectedList(const Entry& entry) override;
    void removeField(qint64 id) override;

protected:
    std::vector<Entry> chosenEntries() const override;
    std::optional<LookupEntrySet> fromPresetValue(const Value& value) const override;
    std::function<std::optional<QString>(const std::optional<LookupEntrySet>&)>
    generateValidatorFunction() override;
};

}  // namespace quillmere
