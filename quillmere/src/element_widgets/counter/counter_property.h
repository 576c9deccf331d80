#pragma once

#include <optional>

#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/models/property_entries/value_callback.h"

namespace quillmere {

// "counter": a whole number between minAmount and maxAmount, both required (a definition
// without them cannot be built: PropertyModelError); onChanged hears each new value.
class CounterProperty : public InputQuestionProperty {
public:
    CounterProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    qint64 minAmount() const { return minAmount_; }
    qint64 maxAmount() const { return maxAmount_; }
    const std::optional<ValueCallback>& onChanged() const { return onChanged_; }

private:
    qint64 minAmount_;
    qint64 maxAmount_;
    std::optional<ValueCallback> onChanged_;
};

}  // namespace quillmere
