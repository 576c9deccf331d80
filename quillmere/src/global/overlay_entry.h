#pragma once

#include <memory>

#include "quillmere/src/api/view_builder.h"
#include "quillmere/src/global/i_overlay_layer.h"

namespace quillmere {

// One floating panel: the builder of its view and the layer it is inserted in, if any. The
// entry holds its layer weakly, so a screen that goes away leaves the entry simply not shown.
class OverlayEntry : public std::enable_shared_from_this<OverlayEntry> {
public:
    static std::shared_ptr<OverlayEntry> create(ViewBuilder builder);

    const ViewBuilder& builder() const { return builder_; }
    bool isInserted() const { return !layer_.expired(); }
    bool isDisposed() const { return disposed_; }

    // Into the layer, out of any other first; a released entry is not inserted again.
    void insertInto(const std::shared_ptr<IOverlayLayer>& layer);
    void remove();
    // Removes the entry and lets go of its builder.
    void dispose();

private:
    explicit OverlayEntry(ViewBuilder builder) : builder_(std::move(builder)) {}

    ViewBuilder builder_;
    std::weak_ptr<IOverlayLayer> layer_;
    bool disposed_ = false;
};

}  // namespace quillmere
