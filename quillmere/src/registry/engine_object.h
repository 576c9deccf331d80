#pragma once

#include <QString>

#include "quillmere/src/core/value.h"

namespace quillmere {

// An engine object kept in the value store (a service the application handed in, the app mode,
// a view state). It has no JSON form, and equals only an object of its kind holding the same.
template <typename T>
class EngineObject final : public ValueObject {
public:
    EngineObject(T object, QString description)
        : object_(std::move(object)), description_(std::move(description)) {}

    static Value wrap(T object, QString description) {
        return Value::of(EngineObject(std::move(object), std::move(description)));
    }

    const T& object() const { return object_; }

    std::optional<Value> jsonForm() const override { return std::nullopt; }
    bool equals(const Value& other) const override {
        const auto* same = other.as<EngineObject>();
        return same && same->object_ == object_;
    }
    QString toString() const override { return description_; }

private:
    T object_;
    QString description_;
};

}  // namespace quillmere
