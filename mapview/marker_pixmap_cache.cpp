/*
 * Paints a look on the first request for its key and serves later requests from the stored entry,
 * marking it with the current round so that dropUnasked() can remove the entries left behind.
 */
#include "mapview/marker_pixmap_cache.h"

#include <QDebug>

namespace tarnwell::mapview {

QPixmap MarkerPixmapCache::pixmapFor(const std::shared_ptr<const MarkerLook>& look, QSize box,
                                     qreal ratio) {
    if (!look) {
        return {};
    }
    const Key key{look.get(), box.width(), box.height(), ratio};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        auto rendered = look->render(box, ratio);
        ++paintings_;
        if (!rendered) {
            warnOnce(look, rendered.error());
        }
        // A failed look is stored too, with a null pixmap, so it is not painted again while its
        // entry lasts.
        found = entries_.emplace(key, Entry{look, rendered.value_or(QPixmap()), round_}).first;
    }
    found->second.round = round_;
    return found->second.pixmap;
}

void MarkerPixmapCache::dropUnasked() {
    std::erase_if(entries_, [this](const auto& entry) { return entry.second.round != round_; });
    std::erase_if(warned_, [](const auto& entry) { return entry.second.expired(); });
}

void MarkerPixmapCache::warnOnce(const std::shared_ptr<const MarkerLook>& look,
                                 const QString& error) {
    // An expired entry belonged to a look that is gone and whose address a new one has taken, so
    // the new one may warn.
    const auto found = warned_.find(look.get());
    if (found != warned_.end() && !found->second.expired()) {
        return;
    }
    warned_[look.get()] = look;
    qWarning().noquote() << "Marker look not drawn:" << error;
}

}  // namespace tarnwell::mapview
