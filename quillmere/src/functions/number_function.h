#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// A number, a numeric text, or the option value of the entry a text names; else the default
// (0.0 unless given).
class NumberFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("Number"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
