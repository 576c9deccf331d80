#pragma once

#include "quillmere/src/registry/value_register.h"

namespace quillmere {

// The register of one named property of an element, under the field key, "~!" and the name
// (the field key alone for an empty name). Its writes come from the field key, so the
// property's listeners hear every change.
template <typename T>
class PropertyRegister : public ValueRegister<T> {
public:
    PropertyRegister(RegistryField field, QString name, std::optional<T> emptyValue = std::nullopt)
        : ValueRegister<T>(std::move(field), std::move(emptyValue)), name_(std::move(name)) {}

    const QString& name() const { return name_; }

    QString key() const override {
        const QString fieldId = this->field().fieldId();
        return name_.isEmpty() ? fieldId : fieldId + QStringLiteral("~!") + name_;
    }

private:
    QString name_;
};

}  // namespace quillmere
