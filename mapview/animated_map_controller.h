#pragma once

#include <QCoroTask>
#include <QEasingCurve>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <list>
#include <memory>
#include <optional>

#include "mapview/camera_fit.h"
#include "mapview/camera_tween.h"
#include "mapview/i_frame_clock.h"
#include "mapview/i_map_projection.h"
#include "mapview/map_view.h"

namespace tarnwell::mapview {

enum class MoveOutcome { Finished, Cancelled };

// Moves a map view's camera for the program, animated along an ease curve. A new move does not
// cancel a running one: each sets its own interpolation on every frame, so of moves that
// overlap, the last to finish decides. A gesture of the user cancels them all. Every frame is a
// move step from the controller; the last one sets the target exactly.
//
// The view is watched, not owned: once it is gone every call does nothing and ends cancelled.
// Whoever creates a controller disposes it, unless it was handed to an inner view.
class AnimatedMapController : public QObject, public IMapProjection {
    Q_OBJECT

public:
    static constexpr int kDefaultDurationMs = 500;
    // Fast out, slow in: the cubic with control points (0.4, 0.0) and (0.2, 1.0).
    static QEasingCurve standardCurve();

    // Without a clock the controller makes its own.
    explicit AnimatedMapController(MapView* view, std::unique_ptr<IFrameClock> clock = nullptr,
                                   int durationMs = kDefaultDurationMs,
                                   QEasingCurve curve = standardCurve(), QObject* parent = nullptr);
    ~AnimatedMapController() override;

    MapView* view() const { return view_; }
    // Drives this view from now on, for a controller made before the map it is handed to. Only a
    // controller without a view takes one; false, changing nothing, otherwise or once disposed.
    bool attach(MapView* view);
    // The view's camera; none once the view is gone.
    std::optional<MapCamera> camera() const;
    // Under the view's camera; none once the view is gone or while it has no size.
    std::optional<LatLng> positionFor(QPointF screenPoint) const override;

    // Zoom and rotation left out stay as they are. Each task ends Finished when its move reached
    // its target and Cancelled when a gesture, dispose() or the view's end stopped it, or when a
    // number was not finite (the camera then stays where it is).
    [[nodiscard]] QCoro::Task<MoveOutcome> jumpTo(LatLng center, std::optional<double> zoom = {},
                                                  std::optional<double> rotation = {});
    [[nodiscard]] QCoro::Task<MoveOutcome> animateTo(LatLng center, std::optional<double> zoom = {},
                                                     std::optional<double> rotation = {},
                                                     std::optional<int> durationMs = {});
    // A fit on a view without a size keeps the camera and ends Finished.
    [[nodiscard]] QCoro::Task<MoveOutcome> fitCamera(const CameraFit& fit,
                                                     std::optional<int> durationMs = {});

    // Cancels every move and lets go of the view; a second call does nothing.
    void dispose();
    bool isDisposed() const { return disposed_; }

private:
    struct Move {
        quint64 id = 0;
        CameraTween tween;
        qint64 startMs = 0;
        int durationMs = 0;
        QPromise<MoveOutcome> promise;
    };

    [[nodiscard]] QCoro::Task<MoveOutcome> start(const MapCamera& target, int durationMs);
    std::optional<MapCamera> targetOf(LatLng center, std::optional<double> zoom,
                                      std::optional<double> rotation) const;
    void frame();
    // Steps one move; true when it reached its target.
    bool step(Move& move, qint64 now);
    void cancelAll();
    void watch();
    static void settle(Move& move, MoveOutcome outcome);

    QPointer<MapView> view_;
    std::unique_ptr<IFrameClock> clock_;
    int durationMs_;
    QEasingCurve curve_;
    std::list<Move> moves_;
    quint64 nextMoveId_ = 1;
    bool disposed_ = false;
};

}  // namespace tarnwell::mapview
