#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// The entry reduced to a property of its option selections: v (value, the default), t (text)
// or any other (caption).
class OptionValueFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("OPTIONVALUE"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
