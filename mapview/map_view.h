#pragma once

#include <QEasingCurve>
#include <QWidget>
#include <memory>
#include <optional>

#include "mapview/camera_tween.h"
#include "mapview/i_frame_clock.h"
#include "mapview/i_gesture_target.h"
#include "mapview/layer_group.h"
#include "mapview/map_camera.h"
#include "mapview/map_event.h"
#include "mapview/map_options.h"
#include "mapview/mouse_gestures.h"
#include "mapview/touch_gestures.h"

namespace tarnwell::mapview {

// A map: its background colour, then its layers bottom to top in one paint, under a camera
// that gestures and the program move. Overlay controls are ordinary child widgets.
class MapView : public QWidget, private IGestureTarget {
    Q_OBJECT

public:
    // Without a clock the view makes its own; flings run on it.
    explicit MapView(MapOptions options = {}, QWidget* parent = nullptr,
                     std::unique_ptr<IFrameClock> clock = nullptr);
    ~MapView() override;

    const MapCamera& camera() const override { return camera_; }
    const MapOptions& options() const override { return options_; }
    LayerGroup& layers() { return layers_; }
    // Laid out at least once with a size that is not empty.
    bool isReady() const { return ready_; }

    // A move of the program: reported as a move step from the controller and a position change
    // without gesture. The size stays the view's own; zoom is held within the limits. Returns
    // false, leaving the camera as it is, when a number is not finite.
    bool moveTo(const MapCamera& camera);

signals:
    void mapEvent(const tarnwell::mapview::MapEvent& event);
    void mapReady();
    void positionChanged(const tarnwell::mapview::MapCamera& camera, bool hasGesture);
    // The user began moving the map: the program's animations give way.
    void userGestureStarted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    void gestureBegins() override;
    void moveByGesture(const MapCamera& camera, MapEventKind kind, MapEventSource source) override;
    void report(MapEventKind kind, MapEventSource source, QPointF screenPoint) override;
    void fling(QPointF velocity) override;
    bool offerPointer(QPointF point) override;
    void takenPointerMoved(QPointF point) override;
    void takenPointerReleased(QPointF point) override;
    void takenPointerCancelled() override;

    // Sets a camera with the view's size and zoom within the limits; false when refused.
    bool applyCamera(const MapCamera& camera);
    void flingFrame();
    void stopFling();
    void followDevicePixelRatio();

    MapOptions options_;
    MapCamera camera_;
    LayerGroup layers_;
    std::unique_ptr<IFrameClock> clock_;
    MouseGestures mouse_;
    TouchGestures touch_;
    bool ready_ = false;
    qreal devicePixelRatio_ = 0.0;
    std::optional<CameraTween> fling_;
    qint64 flingStartMs_ = 0;
    QEasingCurve flingCurve_{QEasingCurve::OutQuad};
};

}  // namespace tarnwell::mapview
