#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// As REPEATERVAL, over the instances where the filter, with $repeater. standing for the
// instance, is true.
class RepeaterFilterFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("REPEATERFILTER"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
