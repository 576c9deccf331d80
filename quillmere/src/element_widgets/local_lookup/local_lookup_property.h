#pragma once

#include <optional>

#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/enums/lookup_type.h"
#include "quillmere/src/models/property_entries/value_callback.h"

namespace quillmere {

// "local_lookup": one entry, or several with multiSelect, of the application's reference data
// of the lookup type, found by typing. onChanged is kept and written out but not called.
class LocalLookupProperty final : public InputQuestionProperty {
public:
    LocalLookupProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    const std::optional<ValueCallback>& onChanged() const { return onChanged_; }
    LookupType lookupType() const { return lookupType_; }
    bool multiSelect() const { return multiSelect_; }

private:
    std::optional<ValueCallback> onChanged_;
    LookupType lookupType_;
    bool multiSelect_;
};

}  // namespace quillmere
