#pragma once

#include <optional>

#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/models/property_entries/value_callback.h"

namespace quillmere {

// "slider": a decimal number between minAmount and maxAmount, in divisions equal steps or
// continuous, kept with decimalPlaces digits; onChanged hears each new value. Bounds that are
// not finite numbers cannot be used (PropertyModelError).
class SliderProperty : public InputQuestionProperty {
public:
    SliderProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    double minAmount() const { return minAmount_; }
    double maxAmount() const { return maxAmount_; }
    const std::optional<qint64>& divisions() const { return divisions_; }
    qint64 decimalPlaces() const { return decimalPlaces_; }
    const std::optional<ValueCallback>& onChanged() const { return onChanged_; }

private:
    double minAmount_;
    double maxAmount_;
    std::optional<qint64> divisions_;
    qint64 decimalPlaces_;
    std::optional<ValueCallback> onChanged_;
};

}  // namespace quillmere
