#pragma once

#include "quillmere/src/functions/i_engine_function.h"

namespace quillmere {

// A text read as an integer (decimal, or hexadecimal after 0x); any other value gives 0.
class ParseIntFunction final : public IEngineFunction {
public:
    QString type() const override { return QStringLiteral("parseInt"); }
    Value body(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry) const override;
};

}  // namespace quillmere
