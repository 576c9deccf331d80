#pragma once

#include <QString>

#include "quillmere/src/functions/function_table.h"

namespace quillmere {

// A function of the table that computes a value from the value store, called by expressions
// under its type.
class IEngineFunction {
public:
    virtual ~IEngineFunction() = default;

    virtual QString type() const = 0;
    virtual Value body(const std::optional<ValueList>& args,
                       OvJsonWidgetRegistry& registry) const = 0;

    // One entry per engine function, under its type.
    static void addEngineFunctions(FunctionTable& table);
};

}  // namespace quillmere
