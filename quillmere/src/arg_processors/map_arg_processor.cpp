/*
 * Processes a map by sending keys and members through separate registry calls and building a new
 * map from the results. Listen variables are merged from both, unless the caller supplied a set,
 * which is then returned as it is.
 */
#include "quillmere/src/arg_processors/map_arg_processor.h"

#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

bool MapArgProcessor::support(const Value& value) const {
    return value.asMap() != nullptr;
}

ProcessedArg MapArgProcessor::process(OvJsonWidgetRegistry& registry, const Value& value,
                                      const std::optional<ListenVariables>& listenVariables) const {
    const ValueMap& map = *value.asMap();
    // Both keys are needed: a map with only "type" is processed like any other. The definition's
    // own expressions stay unevaluated here, and no names are collected from them.
    if (map.contains(QStringLiteral("type")) && map.contains(QStringLiteral("args"))) {
        return {value, listenVariables.value_or(ListenVariables())};
    }
    ListenVariables merged;
    const auto merge = [&](const ListenVariables& names) {
        if (!listenVariables) {
            for (const QString& name : names) {
                merged.insert(name);
            }
        }
    };
    ValueMap processed;
    for (const auto& [key, member] : map) {
        const ProcessedArg processedKey = registry.processKey(key, listenVariables);
        ProcessedArg processedMember = registry.processArgs(member, listenVariables);
        merge(processedKey.listenVariables);
        merge(processedMember.listenVariables);
        // A key expression may yield a value that is not text, so the result is turned into text
        // to serve as a key.
        processed.insert(processedKey.value.toText(), std::move(processedMember.value));
    }
    return {std::move(processed), listenVariables.value_or(std::move(merged))};
}

}  // namespace quillmere
