#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// Whether any instance of a repeater holds the wanted value in the field.
class IfRepeatsFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("IFREPEATS"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
