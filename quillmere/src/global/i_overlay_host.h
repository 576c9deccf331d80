#pragma once

#include <memory>

#include "quillmere/src/global/i_overlay_layer.h"

namespace quillmere {

// Implemented by a view context that lies under an overlay layer, next to ViewContext.
class IOverlayHost {
public:
    virtual ~IOverlayHost() = default;

    // The nearest overlay layer above the context, or null.
    virtual std::shared_ptr<IOverlayLayer> nearestOverlayLayer() const = 0;
};

}  // namespace quillmere
