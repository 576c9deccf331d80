#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_property.h"
#include "quillmere/src/registry/subscribing_property_register.h"

namespace quillmere {

// One property of an element's model mirrored under "<fullId>~!<name>", whatever its type, so
// an element keeps its mirrors in one list in registration order.
class IPropertyMirror {
public:
    virtual ~IPropertyMirror() = default;
    // Writes the value the model gives, when the converter finds it changed.
    virtual void update(const DynamicProperty& model) = 0;
    virtual QString key() const = 0;
};

template <typename T>
class PropertyMirror final : public IPropertyMirror {
public:
    using Register = SubscribingPropertyRegister<T, DynamicProperty>;

    PropertyMirror(RegistryField field, QString name, typename Register::Getter valueOf,
                   std::optional<T> emptyValue, typename ValueListener<T>::Callback onChanged)
        : register_(std::move(field), std::move(name), std::move(valueOf), std::move(emptyValue),
                    std::move(onChanged)) {}

    void update(const DynamicProperty& model) override { register_.update(model); }
    QString key() const override { return register_.key(); }
    Register& propertyRegister() { return register_; }

private:
    Register register_;
};

}  // namespace quillmere
