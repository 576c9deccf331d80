/*
 * Hands back any value untouched, together with the caller's listen variables or an empty set.
 */
#include "quillmere/src/arg_processors/raw_arg_processor.h"

namespace quillmere {

bool RawArgProcessor::support(const Value&) const {
    return true;
}

ProcessedArg RawArgProcessor::process(OvJsonWidgetRegistry&, const Value& value,
                                      const std::optional<ListenVariables>& listenVariables) const {
    return {value, listenVariables.value_or(ListenVariables())};
}

}  // namespace quillmere
