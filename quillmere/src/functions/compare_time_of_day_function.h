#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// -1, 0 or 1 as the first time of day is earlier, the same or later, by minutes of the day; the
// first may name an entry. None when either does not read.
class CompareTimeOfDayFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("COMPARE_T"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
