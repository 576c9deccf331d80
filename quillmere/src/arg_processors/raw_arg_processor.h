#pragma once

#include "quillmere/src/arg_processors/i_arg_processor.h"

namespace quillmere {

// Any value, returned unchanged; the end of the chain.
class RawArgProcessor final : public IArgProcessor {
public:
    bool support(const Value& value) const override;
    ProcessedArg process(OvJsonWidgetRegistry& registry, const Value& value,
                         const std::optional<ListenVariables>& listenVariables) const override;
};

}  // namespace quillmere
