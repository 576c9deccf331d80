/*
 * Runs a callback that is either a body handed in by code or a wrapped value. call tries the body
 * first, then the callable, then the registry function, the only one that needs the registry.
 */
#include "quillmere/src/models/property_entries/value_callback.h"

#include "quillmere/src/functions/callable_value.h"
#include "quillmere/src/functions/engine_console.h"
#include "quillmere/src/functions/function_value.h"

namespace quillmere {

bool ValueCallback::accepts(const Value& value) {
    return value.as<CallableValue>() || value.as<FunctionValue>();
}

void ValueCallback::call(const Value& argument, OvJsonWidgetRegistry& registry) const {
    try {
        if (body_) {
            body_(argument);
        } else if (const auto* callable = callee_.as<CallableValue>()) {
            callable->call({argument});
        } else if (const auto* function = callee_.as<FunctionValue>()) {
            function->call(ValueList{argument}, registry);
        }
    } catch (const std::exception& error) {
        EngineConsole::print(QStringLiteral("Warning: ") + QString::fromUtf8(error.what()));
    }
}

QString ValueCallback::text() const {
    // A callback made from a body wraps no function value, so it answers with the text given
    // beside the body.
    return body_ ? text_ : callee_.toText();
}

}  // namespace quillmere
