#pragma once

#include <QObject>

namespace tarnwell {

// Whether a map layer is switched on, and the map zoom from which it is drawn. Every set tells
// the listeners, also of the values already held; the layer list may also write the zoom level
// alone, silently.
class LayerVisibilityNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isVisible() const { return visible_; }
    double zoomLevel() const { return zoomLevel_; }

    void setLayerVisibilityZoomLevel(bool visible, double zoomLevel);
    void setVisible(bool visible);
    // Without telling the listeners.
    void setZoomLevel(double zoomLevel) { zoomLevel_ = zoomLevel; }

signals:
    void changed();

private:
    bool visible_ = false;
    double zoomLevel_ = 0;
};

}  // namespace tarnwell
