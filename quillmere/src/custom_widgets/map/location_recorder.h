#pragma once

#include <QCoroTask>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "quillmere/src/core/position.h"
#include "quillmere/src/custom_widgets/map/location_tracking_state.h"
#include "quillmere/src/models/file_item.h"
#include "quillmere/src/registry/registry_field.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

class IDeviceFolders;
class IGeolocation;
class IKeepScreenAwake;
class IPermissions;
class IPositionStream;
class LocationTrackerPill;
class OvJsonWidgetRegistry;
class PanelClearance;
class TrackFileWriter;

// The floating track recorder of a track-location question, a child of its window's overlay
// layer: it assigns the question its track file, appends a run marker and then one record per
// position while it runs, holds the display awake meanwhile, and on stop removes itself from
// OverlayManager and exports the track into the downloads folder. It keeps the question's form
// registry alive, since it outlives the question and its form.
//
// Placement: at (W / 2 - 80, H - 160) of the layer at first; whenever the layer's shape turns
// from wider than tall to not or back (and at the first build), right after the build at
// (W / 2 - 100, H - 160). Dragging the pill moves a copy at alpha 60, anchored where it was
// grabbed, while its own place stays empty; the copy's top-left where it is dropped becomes the
// panel's place. Wherever its place would cover a control of the screens under it, the panel
// stands at the nearest place clear of them instead (PanelClearance), and goes back once the
// control has gone; its place itself stays. The position stream, permissions, keep-awake and
// folders are the engine's device services; one that is not registered is not used.
class LocationRecorder final : public QWidget {
    Q_OBJECT

public:
    using ChangeCallback = std::function<void()>;

    static constexpr double kStartLeftOfCentre = 80;
    static constexpr double kTurnedLeftOfCentre = 100;
    static constexpr double kAboveBottom = 160;
    static constexpr int kDragCopyAlpha = 60;

    LocationRecorder(RegistryField field, ChangeCallback onChanged,
                     std::shared_ptr<const EngineTheme> theme, QWidget* parent);
    ~LocationRecorder() override;

    LocationTrackingState trackingState() const { return trackingState_; }
    bool isRecorded() const { return recorded_; }
    std::optional<QPointF> panelPosition() const { return position_; }
    // The track file the panel works with: empty until the question's file is known.
    QString trackerPath() const;
    bool hasPositionStream() const { return stream_ != nullptr; }
    LocationTrackerPill* content() const { return content_; }
    // Shown while the pill is dragged.
    LocationTrackerPill* dragCopy() const { return dragCopy_; }

    // Asks for the location permission (whatever the answer), then gives getTrackerFilePath's
    // item when its file lies under the job's media folder; none otherwise or when the file
    // cannot be assigned.
    [[nodiscard]] QCoro::Task<std::optional<FileItem>> initTraker();
    // The question's file item; without one, a new one for the job's track file, written into
    // the question's value. Throws when the registry lacks the job id or file-path manager.
    [[nodiscard]] QCoro::Task<FileItem> getTrackerFilePath();
    // A new pill for the path with the recorder's look, its buttons not connected.
    LocationTrackerPill* getTrackerContent(const QString& path, int alpha = 255);
    // Starts a run: nothing with an empty path; else the display held awake, the run marker
    // appended and then the position stream opened (high accuracy, the engine's distance filter).
    void startLocationTracking(const QString& path);

    void playPause();
    void stop();

signals:
    // The pill's content, look or place was built again.
    void built();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TrackerInputs;

    TrackerInputs trackerInputs() const;
    [[nodiscard]] static QCoro::Task<std::optional<FileItem>> initTrakerFor(TrackerInputs inputs);
    [[nodiscard]] static QCoro::Task<FileItem> trackerFileFor(TrackerInputs inputs);
    [[nodiscard]] static QCoro::Task<void> keepTrackerFile(
        QPointer<LocationRecorder> self, QCoro::Task<std::optional<FileItem>> pending);

    void build();
    bool isAwaitingFix() const;
    void placePanel();
    void moveToTurnedPlace();
    // To its place, or the nearest one clear of the controls under it.
    void moveClear();
    void record(const Position& position, const std::shared_ptr<TrackFileWriter>& writer);
    void endPositionStream();
    void notifyChangedWhenWritten();
    void startDrag();
    void moveDrag(QPointF globalPoint);
    void endDrag();

    RegistryField field_;
    std::shared_ptr<OvJsonWidgetRegistry> registry_;
    ChangeCallback onChanged_;
    std::shared_ptr<const EngineTheme> theme_;
    std::shared_ptr<IGeolocation> geolocation_;
    std::shared_ptr<IPermissions> permissions_;
    std::shared_ptr<IKeepScreenAwake> keepAwake_;
    std::shared_ptr<IDeviceFolders> folders_;

    bool recorded_ = false;
    // A position came in the run under way.
    bool fixInRun_ = false;
    LocationTrackingState trackingState_ = LocationTrackingState::paused;
    std::optional<QPointF> position_;
    std::optional<bool> landscape_;
    std::unique_ptr<IPositionStream> stream_;
    std::shared_ptr<TrackFileWriter> writer_;

    PanelClearance* clearance_;
    LocationTrackerPill* content_;
    LocationTrackerPill* dragCopy_ = nullptr;
    std::optional<QPointF> pressedAt_;
    QPointF grabOffset_;
};

}  // namespace quillmere
