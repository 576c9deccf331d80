#pragma once

#include <QPixmap>
#include <QSize>
#include <map>
#include <memory>
#include <tuple>

#include "mapview/marker_look.h"

namespace tarnwell::mapview {

// The pixmaps of marker looks, one per look, box size and pixel ratio, painted the first time
// they are asked for. A look that cannot be painted gives a null pixmap and one warning, however
// many sizes it is asked in. The cache keeps the looks it holds alive.
class MarkerPixmapCache {
public:
    QPixmap pixmapFor(const std::shared_ptr<const MarkerLook>& look, QSize box, qreal ratio);

    // Starts a round of asking; dropUnasked() then lets go of what the round did not ask for.
    void beginRound() { ++round_; }
    void dropUnasked();

    std::size_t size() const { return entries_.size(); }
    // How many pixmaps were painted in all.
    int paintings() const { return paintings_; }

private:
    using Key = std::tuple<const MarkerLook*, int, int, qreal>;
    struct Entry {
        std::shared_ptr<const MarkerLook> look;
        QPixmap pixmap;
        int round = 0;
    };

    void warnOnce(const std::shared_ptr<const MarkerLook>& look, const QString& error);

    std::map<Key, Entry> entries_;
    std::map<const MarkerLook*, std::weak_ptr<const MarkerLook>> warned_;
    int round_ = 0;
    int paintings_ = 0;
};

}  // namespace tarnwell::mapview
