#pragma once

#include "quillmere/src/registry/property_register.h"

namespace quillmere {

// Mirrors one property of an element's model into the store: the element updates it from its
// model whenever it checks its properties, and hears changes of the key through the callback.
template <typename T, typename Model>
class SubscribingPropertyRegister : public PropertyRegister<T> {
public:
    using Getter = std::function<std::optional<T>(const Model&)>;

    SubscribingPropertyRegister(RegistryField field, QString name, Getter getter,
                                std::optional<T> emptyValue,
                                typename ValueListener<T>::Callback callback = {})
        : PropertyRegister<T>(std::move(field), std::move(name), std::move(emptyValue)),
          getter_(std::move(getter)) {
        if (callback) {
            this->listenFor(std::move(callback));
        }
    }

    void update(const Model& model) { this->setValue(getter_(model)); }

private:
    Getter getter_;
};

}  // namespace quillmere
