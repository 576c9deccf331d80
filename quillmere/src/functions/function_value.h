/*
 * Wraps a table function as a value object, keeping its name beside its body, so that an
 * expression can hold the function first and call it later.
 */
#pragma once

#include <QString>

#include "quillmere/src/functions/function_table.h"

namespace quillmere {

// A function of the registry's table as a value of the expression language.
class FunctionValue final : public ValueObject {
public:
    FunctionValue(QString name, EngineFunctionBody body)
        : name_(std::move(name)), body_(std::move(body)) {}

    const QString& name() const { return name_; }
    Value call(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const {
        return body_(args, registry);
    }

    std::optional<Value> jsonForm() const override { return std::nullopt; }
    // The name alone decides, because std::function objects cannot be compared with each other;
    // two values with one name but different bodies count as equal.
    bool equals(const Value& other) const override {
        const auto* function = other.as<FunctionValue>();
        return function && function->name_ == name_;
    }
    QString toString() const override { return QStringLiteral("Function '%1'").arg(name_); }

private:
    QString name_;
    EngineFunctionBody body_;
};

}  // namespace quillmere
