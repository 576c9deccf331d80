#pragma once

#include "quillmere/src/registry/value_listener.h"

namespace quillmere {

// The typed writer of one key. It writes only real changes (as its converter judges them), and
// storing none or the empty value removes the key.
template <typename T>
class ValueRegister : public ValueListener<T> {
public:
    explicit ValueRegister(RegistryField field, std::optional<T> emptyValue = std::nullopt)
        : ValueListener<T>(std::move(field)), emptyValue_(std::move(emptyValue)) {}

    // Who its writes come from.
    virtual QString originator() const { return this->field().fieldId(); }
    const std::optional<T>& emptyValue() const { return emptyValue_; }

    void setValue(const std::optional<T>& value) {
        if (this->converter().hasChanged(this->getValue(), value)) {
            writeValue(value);
        }
    }
    // Writes without asking the converter.
    void writeValue(const std::optional<T>& value) {
        if (!value || (emptyValue_ && *value == *emptyValue_)) {
            removeValue();
            return;
        }
        this->registry().setValue(this->key(), this->converter().toValue(*value), originator());
    }
    void removeValue() { this->registry().removeValue(this->key(), originator()); }
    // Listeners hear the cleared marker (and read none) but not the removal that follows.
    void clearValue() {
        this->registry().setValue(this->key(), EngineKeys::clearedMarker);
        removeValue();
    }

private:
    std::optional<T> emptyValue_;
};

}  // namespace quillmere
