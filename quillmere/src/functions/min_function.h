#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// The smallest element of a list; none for none or an empty list.
class MinFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("MIN"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
