#pragma once

#include <map>
#include <optional>

#include "quillmere/src/api/view_builder.h"
#include "quillmere/src/global/overlay_item.h"

namespace quillmere {

class ViewContext;

// Keeps the floating track-recorder panel above all screens, from the track question's first
// display until the recorder stops. One instance per process; UI thread only.
class OverlayManager {
public:
    static OverlayManager& instance();

    // The stored item when it is shown; otherwise a new shown item for the job whose entry draws
    // with the builder, inserted into the context's nearest overlay layer when there is one.
    OverlayItem showOverlay(qint64 jobId, const ViewContext& context, ViewBuilder builder);
    // Stores the item as shown and inserts its entry into the context's nearest overlay layer.
    void addOverlay(const ViewContext& context, const OverlayItem& item);
    std::optional<OverlayItem> getOverlay() const;
    // Takes the entry out of its layer and keeps the item as not shown; none without an item.
    std::optional<OverlayItem> removeOverlay();
    // removeOverlay, then forgets the item and releases its entry.
    void deleteOverlay();

private:
    OverlayManager() = default;

    static void insertIntoNearestLayer(const ViewContext& context, OverlayEntry& entry);

    std::map<QString, OverlayItem> items_;
};

}  // namespace quillmere
