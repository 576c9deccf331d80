#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// The field's values across the repeater's instances, in instance order, without the absent.
class RepeaterValFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("REPEATERVAL"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
