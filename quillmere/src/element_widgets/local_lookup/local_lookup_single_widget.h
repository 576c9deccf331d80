#pragma once

#include "quillmere/src/element_widgets/local_lookup/local_lookup_widget_state.h"

namespace quillmere {

// "local_lookup" with one entry: choosing a suggestion replaces the answer.
class LocalLookupSingleWidget final
    : public LocalLookupWidgetState<std::shared_ptr<const LookupEntry>> {
    Q_OBJECT

public:
    using LocalLookupWidgetState::LocalLookupWidgetState;

    // None stays none; a set gives its first entry; an entry itself; any other text the entry
    // of its JSON (none when it is none); any other value none. Integer texts are read by the
    // view, as ids to look up.
    static std::optional<Entry> convertToSelection(const Value& value);

    void addToSelectedList(const Entry& entry) override;
    void removeField(qint64 id) override;

protected:
    std::vector<Entry> chosenEntries() const override;
    std::optional<Entry> fromPresetValue(const Value& value) const override;
};

}  // namespace quillmere
