#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "quillmere/src/arg_processors/processed_arg.h"

namespace quillmere {

class OvJsonWidgetRegistry;

// One link of the registry's chain that turns element arguments into live values. When the
// caller gives listen variables, the same set comes back; otherwise the processor's own.
class IArgProcessor {
public:
    virtual ~IArgProcessor() = default;

    virtual bool support(const Value& value) const = 0;
    virtual ProcessedArg process(OvJsonWidgetRegistry& registry, const Value& value,
                                 const std::optional<ListenVariables>& listenVariables) const = 0;
};

using ArgProcessors = std::vector<std::shared_ptr<const IArgProcessor>>;

}  // namespace quillmere
