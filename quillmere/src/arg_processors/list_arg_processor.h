#pragma once

#include "quillmere/src/arg_processors/i_arg_processor.h"

namespace quillmere {

// Any list: each element processed by the whole chain.
class ListArgProcessor final : public IArgProcessor {
public:
    bool support(const Value& value) const override;
    ProcessedArg process(OvJsonWidgetRegistry& registry, const Value& value,
                         const std::optional<ListenVariables>& listenVariables) const override;
};

}  // namespace quillmere
