/*
 * Wraps a std::function as a ValueObject, so that a callback can travel in a Value like other
 * data.
 */
#pragma once

#include <QString>
#include <functional>

#include "quillmere/src/core/value.h"

namespace quillmere {

// A callback or builder that a named function gives: called with positional arguments.
class CallableValue final : public ValueObject {
public:
    using Body = std::function<Value(const ValueList& arguments)>;

    CallableValue(QString description, Body body)
        : description_(std::move(description)), body_(std::move(body)) {}

    static Value wrap(QString description, Body body) {
        return Value::of(CallableValue(std::move(description), std::move(body)));
    }

    // An empty body makes this throw std::bad_function_call.
    Value call(const ValueList& arguments = {}) const { return body_(arguments); }

    std::optional<Value> jsonForm() const override { return std::nullopt; }
    // Identity, as two std::function objects cannot be compared: separate wraps of the same body
    // are unequal.
    bool equals(const Value& other) const override { return other.as<CallableValue>() == this; }
    QString toString() const override { return description_; }

private:
    QString description_;
    Body body_;
};

}  // namespace quillmere
