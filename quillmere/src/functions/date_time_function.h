#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// The argument read as a date-time; none when it does not read.
class DateTimeFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("DATETIME"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
