#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/registry/change_subscription.h"
#include "quillmere/src/registry/converters/property_value_converter.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/registry/registry_field.h"

namespace quillmere {

// The typed reader of one value-store key, converting what it reads with the converter of its
// type. It hears the changes of its key that others make: events whose originator is the key
// itself are not passed on.
template <typename T>
class ValueListener {
public:
    using Callback = std::function<void(const ValueChangeEvent&)>;

    explicit ValueListener(RegistryField field) : field_(std::move(field)) {}
    virtual ~ValueListener() = default;
    ValueListener(const ValueListener&) = delete;
    ValueListener& operator=(const ValueListener&) = delete;

    const RegistryField& field() const { return field_; }
    OvJsonWidgetRegistry& registry() const { return field_.registry(); }
    virtual QString key() const { return field_.fieldId(); }

    // Looked up in the service locator at first use, then kept.
    PropertyValueConverter<T>& converter() const {
        if (!converter_) {
            converter_ = EngineServices::get<PropertyValueConverter<T>>(converterParameter());
        }
        return *converter_;
    }

    std::optional<T> getValue() const { return checkNullValue(registry().getValue(key())); }
    // None for the cleared marker, else the converted value.
    std::optional<T> checkNullValue(const Value& value) const {
        if (const QString* text = value.asText();
            text && value.kind() == Value::Kind::text && *text == EngineKeys::clearedMarker) {
            return std::nullopt;
        }
        return converter().from(value);
    }

    // One subscription at a time; a second call while subscribed changes nothing.
    void listenFor(Callback callback) {
        if (subscription_.isActive()) {
            return;
        }
        subscription_ = registry().subscribe(
            [key = key(), callback = std::move(callback)](const ValueChangeEvent& event) {
                if (event.key == key && event.originator != event.key) {
                    callback(event);
                }
            });
    }
    void unlisten() { subscription_.cancel(); }

protected:
    // What the converter's factory is given.
    virtual std::any converterParameter() const { return {}; }

private:
    RegistryField field_;
    mutable std::shared_ptr<PropertyValueConverter<T>> converter_;
    ChangeSubscription subscription_;
};

}  // namespace quillmere
