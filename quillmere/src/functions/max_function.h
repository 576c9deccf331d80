#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// The largest element of a list; none for none or an empty list.
class MaxFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("MAX"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
