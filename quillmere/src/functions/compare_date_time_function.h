#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// -1, 0 or 1 as the first date-time is earlier, the same or later; the first may name an entry.
// None when either does not read.
class CompareDateTimeFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("COMPARE_D"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
