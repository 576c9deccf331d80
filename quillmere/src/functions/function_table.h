#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

#include "quillmere/src/core/value.h"

namespace quillmere {

class OvJsonWidgetRegistry;

// A function that expressions call by name: the call's evaluated arguments (none for a call
// without an argument list) and the calling form's registry.
using EngineFunctionBody =
    std::function<Value(const std::optional<ValueList>& args, OvJsonWidgetRegistry& registry)>;
using FunctionTable = QHash<QString, EngineFunctionBody>;

}  // namespace quillmere
