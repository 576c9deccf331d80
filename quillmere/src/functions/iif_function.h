#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// The second argument unless the condition is none, false, an empty text or an empty list.
class IIFFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("IIF"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
