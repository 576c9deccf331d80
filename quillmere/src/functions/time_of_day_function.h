#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// The argument read as a time of day; none when it does not read.
class TimeOfDayFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("TIMEOFDAY"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
