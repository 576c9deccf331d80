/*
 * Processes a list by sending each element back through the registry, so nested lists and maps are
 * handled by the same route, and gathers the results in their original order.
 */
#include "quillmere/src/arg_processors/list_arg_processor.h"

#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

bool ListArgProcessor::support(const Value& value) const {
    return value.asList() != nullptr;
}

ProcessedArg ListArgProcessor::process(
    OvJsonWidgetRegistry& registry, const Value& value,
    const std::optional<ListenVariables>& listenVariables) const {
    ListenVariables merged;
    ValueList processed;
    processed.reserve(value.asList()->size());
    // The list is dereferenced unchecked, so support must have accepted the value first.
    for (const Value& element : *value.asList()) {
        ProcessedArg part = registry.processArgs(element, listenVariables);
        // Names are gathered only when the caller gave no set; a given set is returned as it came.
        if (!listenVariables) {
            for (const QString& name : part.listenVariables) {
                merged.insert(name);
            }
        }
        processed.push_back(std::move(part.value));
    }
    return {std::move(processed), listenVariables.value_or(std::move(merged))};
}

}  // namespace quillmere
