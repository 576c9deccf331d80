#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// The entry as text: the text of its selections, the text entry of a map, else its text form;
// the default (empty unless given) when it has none.
class AsStringFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("asString"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;

private:
    static Value textOf(const Value& value, const QString& fallback);
};

}  // namespace quillmere
