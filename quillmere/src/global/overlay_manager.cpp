/*
 * Keeps at most one panel item, under one fixed key, whatever job it belongs to. Showing stores
 * the item and puts its entry into the context's layer. Removing takes the entry out but keeps the
 * item, so that it can be added again; deleting also disposes the entry, which ends its use for
 * good.
 */
#include "quillmere/src/global/overlay_manager.h"

#include "quillmere/src/global/i_overlay_host.h"
#include "quillmere/src/registry/view_context.h"

namespace quillmere {

OverlayManager& OverlayManager::instance() {
    static OverlayManager manager;
    return manager;
}

OverlayItem OverlayManager::showOverlay(qint64 jobId, const ViewContext& context,
                                        ViewBuilder builder) {
    // A shown item wins even over another job: with job 1 shown, a call for job 2 returns job 1's
    // item and leaves the new builder unused.
    if (std::optional<OverlayItem> stored = getOverlay(); stored && stored->isShown()) {
        return *stored;
    }
    OverlayItem item(jobId, OverlayEntry::create(std::move(builder)), true);
    items_.insert_or_assign(OverlayItem::kLocationTrackerKey, item);
    insertIntoNearestLayer(context, *item.entry());
    return item;
}

void OverlayManager::addOverlay(const ViewContext& context, const OverlayItem& item) {
    items_.insert_or_assign(OverlayItem::kLocationTrackerKey, item.copyWith(true));
    insertIntoNearestLayer(context, *item.entry());
}

std::optional<OverlayItem> OverlayManager::getOverlay() const {
    const auto found = items_.find(OverlayItem::kLocationTrackerKey);
    if (found == items_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<OverlayItem> OverlayManager::removeOverlay() {
    const auto found = items_.find(OverlayItem::kLocationTrackerKey);
    if (found == items_.end()) {
        return std::nullopt;
    }
    found->second.entry()->remove();
    found->second = found->second.copyWith(false);
    return found->second;
}

void OverlayManager::deleteOverlay() {
    const std::optional<OverlayItem> removed = removeOverlay();
    if (!removed) {
        return;
    }
    // The returned copy shares ownership of the entry, so the entry outlives this erase and can
    // still be disposed.
    items_.erase(OverlayItem::kLocationTrackerKey);
    removed->entry()->dispose();
}

void OverlayManager::insertIntoNearestLayer(const ViewContext& context, OverlayEntry& entry) {
    const auto* host = dynamic_cast<const IOverlayHost*>(&context);
    if (!host) {
        return;
    }
    entry.insertInto(host->nearestOverlayLayer());
}

}  // namespace quillmere
