#pragma once

#include <memory>

namespace quillmere {

class OverlayEntry;

// The layer of a screen that floats entries above its content. The widget side implements it
// and builds each inserted entry's view with the entry's builder.
class IOverlayLayer {
public:
    virtual ~IOverlayLayer() = default;

    virtual void insert(const std::shared_ptr<OverlayEntry>& entry) = 0;
    virtual void remove(const OverlayEntry& entry) = 0;
};

}  // namespace quillmere
