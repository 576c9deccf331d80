#pragma once

#include <memory>

#include "quillmere/src/registry/converters/property_value_converter.h"
#include "quillmere/src/registry/repeater_state.h"

namespace quillmere {

// Repeater models: the stored object itself, or one read from its map form or JSON text (a
// model that cannot be read counts as none). Changed unless the models are equal.
class RepeaterStateConverter final : public PropertyValueConverter<std::shared_ptr<RepeaterState>> {
public:
    explicit RepeaterStateConverter(OvJsonWidgetRegistry& registry);

    Optional from(const Value& value) const override;
    Optional parseValue(const QString& text) const override;
    QString valueAsString(const Optional& value) const override;
    bool hasChanged(const Optional& stored, const Optional& next) const override;

private:
    OvJsonWidgetRegistry* registry_;
};

}  // namespace quillmere
