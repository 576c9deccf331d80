#pragma once

#include "quillmere/src/arg_processors/i_arg_processor.h"

namespace quillmere {

// Any map. A nested element definition (a map with both "type" and "args") passes unchanged;
// any other map gets each member processed by the whole chain and each key by the key chain.
class MapArgProcessor final : public IArgProcessor {
public:
    bool support(const Value& value) const override;
    ProcessedArg process(OvJsonWidgetRegistry& registry, const Value& value,
                         const std::optional<ListenVariables>& listenVariables) const override;
};

}  // namespace quillmere
