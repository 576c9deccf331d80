/*
 * Moves one panel between layers, keeping its weak layer pointer in step, so that it leaves one
 * layer before it enters the next.
 */
#include "quillmere/src/global/overlay_entry.h"

namespace quillmere {

std::shared_ptr<OverlayEntry> OverlayEntry::create(ViewBuilder builder) {
    return std::shared_ptr<OverlayEntry>(new OverlayEntry(std::move(builder)));
}

void OverlayEntry::insertInto(const std::shared_ptr<IOverlayLayer>& layer) {
    if (disposed_ || !layer || layer_.lock() == layer) {
        return;
    }
    remove();
    layer_ = layer;
    layer->insert(shared_from_this());
}

void OverlayEntry::remove() {
    const std::shared_ptr<IOverlayLayer> layer = layer_.lock();
    // Cleared before the layer is called, so a call back into this entry already finds it not
    // inserted.
    layer_.reset();
    if (layer) {
        layer->remove(*this);
    }
}

void OverlayEntry::dispose() {
    remove();
    builder_ = nullptr;
    disposed_ = true;
}

}  // namespace quillmere
