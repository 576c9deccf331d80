#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// Whether the entry named by the first argument holds the wanted value.
class IfContainsFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("IFCONTAINS"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
