#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// (condition, value) pairs and a default: the value of the first condition that is the boolean
// true. With fewer than three or an even number of arguments, the last argument.
class SwitchFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("SWITCH"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
