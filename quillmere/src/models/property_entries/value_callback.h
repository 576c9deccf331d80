#pragma once

#include <QString>
#include <functional>

#include "quillmere/src/core/value.h"
#include "quillmere/src/models/property_entries/property_value_reader.h"

namespace quillmere {

class OvJsonWidgetRegistry;

// A callback setting that receives a value: a function of the registry's table or a callable
// that a definition's expression gives, or a function that code hands in. A failure while it
// runs is a warning on the engine console.
class ValueCallback final {
public:
    using Body = std::function<void(const Value&)>;

    explicit ValueCallback(Value callee) : callee_(std::move(callee)) {}
    ValueCallback(QString text, Body body)
        : callee_(QString()), text_(std::move(text)), body_(std::move(body)) {}

    // Whether the value is something a callback can be made of.
    static bool accepts(const Value& value);

    void call(const Value& argument, OvJsonWidgetRegistry& registry) const;
    // The function's text form.
    QString text() const;

private:
    Value callee_;
    QString text_;
    Body body_;
};

template <>
struct PropertyValueReader<ValueCallback> {
    static std::optional<ValueCallback> read(const Value& value) {
        if (const auto* held = value.as<HeldValue<ValueCallback>>()) {
            return held->value();
        }
        return ValueCallback::accepts(value) ? std::optional<ValueCallback>(ValueCallback(value))
                                             : std::nullopt;
    }
};

}  // namespace quillmere
