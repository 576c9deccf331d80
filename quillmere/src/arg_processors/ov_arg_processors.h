#pragma once

#include "quillmere/src/arg_processors/clock.h"
#include "quillmere/src/arg_processors/i_arg_processor.h"

namespace quillmere {

// The processor chains of the engine's registries.
class OvArgProcessors {
public:
    // The registry platform's own kinds: map, list, expression, raw.
    static ArgProcessors defaults();
    // What every engine registry runs over element arguments: times and dates first.
    static ArgProcessors engine(const Clock& clock = systemClock());
    // What the keys of a processed map go through.
    static ArgProcessors keys();
};

}  // namespace quillmere
