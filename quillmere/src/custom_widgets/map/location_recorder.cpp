/*
 * Records positions into a track file from a floating, draggable pill. playPause() opens or closes
 * the position stream; while it is open, each position goes through record() to the run's writer.
 * build() is the common refresh after a change of state, place or layer size, and it also asks for
 * the track file again. Work that waits runs in coroutines holding their own copies or a guarded
 * pointer, because the panel can be gone before they finish. Mouse and resize events arrive
 * through eventFilter().
 */
#include "quillmere/src/custom_widgets/map/location_recorder.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "quillmere/i_file_path_manager.h"
#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/core/i_device_folders.h"
#include "quillmere/src/core/i_geolocation.h"
#include "quillmere/src/core/i_keep_screen_awake.h"
#include "quillmere/src/core/i_permissions.h"
#include "quillmere/src/core/i_position_stream.h"
#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/custom_widgets/map/finish_stopped_recording.h"
#include "quillmere/src/custom_widgets/map/location_tracker_pill.h"
#include "quillmere/src/custom_widgets/map/panel_clearance.h"
#include "quillmere/src/custom_widgets/map/track_file_writer.h"
#include "quillmere/src/custom_widgets/map/track_record_format.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/global/overlay_manager.h"
#include "quillmere/src/registry/converters/file_item_value_converter.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

namespace {

const QString kTrackFileName = QStringLiteral("location.txt");

// Read at the start of each run; 0 when the engine has no settings.
double trackDistanceFilter() {
    return FormsEngine::hasSettings() ? FormsEngine::settings().mapSettings.distanceFilter : 0.0;
}

// Callers drop the task, so a failure is logged here instead of being lost. The service is taken
// by value, which keeps it alive across the wait even if the recorder goes.
[[nodiscard]] QCoro::Task<void> holdDisplayAwake(std::shared_ptr<IKeepScreenAwake> keepAwake,
                                                 bool on) {
    if (!keepAwake) {
        co_return;
    }
    try {
        co_await keepAwake->setKeepScreenAwake(on);
    } catch (const std::exception& error) {
        qWarning() << "Keeping the display awake failed:" << error.what();
    }
}

// Waits for the writer before reporting, so the callback does not run ahead of the appends. Both
// arguments are copies and outlast the recorder.
[[nodiscard]] QCoro::Task<void> notifyAfterAppends(std::shared_ptr<TrackFileWriter> writer,
                                                   std::function<void()> onChanged) {
    if (writer) {
        co_await writer->drained();
    }
    if (onChanged) {
        onChanged();
    }
}

}  // namespace

// What the file lookup needs, copied out of the recorder so that its coroutines never touch `this`
// after a wait.
struct LocationRecorder::TrackerInputs {
    RegistryField field;
    std::shared_ptr<OvJsonWidgetRegistry> registry;
    std::shared_ptr<IPermissions> permissions;
};

// The initialisers depend on the member order in the class: registry_ reads field_, and content_
// comes from getTrackerContent(), which reads theme_, trackingState_ and fixInRun_. Moving
// content_ above these would use them before they are set. The registry must be owned by a
// shared_ptr for shared_from_this() to work.
LocationRecorder::LocationRecorder(RegistryField field, ChangeCallback onChanged,
                                   std::shared_ptr<const EngineTheme> theme, QWidget* parent)
    : QWidget(parent),
      field_(std::move(field)),
      registry_(field_.registry().shared_from_this()),
      onChanged_(std::move(onChanged)),
      theme_(theme ? std::move(theme) : std::make_shared<const EngineTheme>()),
      geolocation_(EngineServices::find<IGeolocation>()),
      permissions_(EngineServices::find<IPermissions>()),
      keepAwake_(EngineServices::find<IKeepScreenAwake>()),
      folders_(EngineServices::find<IDeviceFolders>()),
      clearance_(new PanelClearance(this)),
      content_(getTrackerContent(QString())) {
    setObjectName(QStringLiteral("locationRecorder"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The panel always takes the pill's size, so placing it only needs a move.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(content_);
    content_->installEventFilter(this);
    connect(content_, &LocationTrackerPill::playPausePressed, this, &LocationRecorder::playPause);
    connect(content_, &LocationTrackerPill::stopPressed, this, &LocationRecorder::stop);
    connect(clearance_, &PanelClearance::controlsSettled, this, &LocationRecorder::moveClear);
    if (parent) {
        parent->installEventFilter(this);
    }
    static_cast<void>(keepTrackerFile(this, initTraker()));
    build();
}

LocationRecorder::~LocationRecorder() {
    // The copy is a child of the layer, not of this panel, so it would stay on screen if the panel
    // went during a drag. Deleting null does nothing.
    delete dragCopy_;
}

QString LocationRecorder::trackerPath() const {
    return content_->path();
}

LocationRecorder::TrackerInputs LocationRecorder::trackerInputs() const {
    return TrackerInputs{field_, registry_, permissions_};
}

QCoro::Task<std::optional<FileItem>> LocationRecorder::initTraker() {
    return initTrakerFor(trackerInputs());
}

QCoro::Task<FileItem> LocationRecorder::getTrackerFilePath() {
    return trackerFileFor(trackerInputs());
}

// Yields an item only if its path passes the job's media guard; a refusal by the guard or an
// exception ends in a log line and an empty result. The path may come from a stored value, which
// is why it is checked even when nothing new was assigned.
QCoro::Task<std::optional<FileItem>> LocationRecorder::initTrakerFor(TrackerInputs inputs) {
    if (inputs.permissions) {
        try {
            std::vector<Permission> asked{Permission::locationWhenInUse};
            co_await inputs.permissions->request(std::move(asked));
        } catch (const std::exception&) {
            // A refusal shows later as a failing position stream.
        }
    }
    std::optional<FileItem> item;
    try {
        const OvJsonWidgetRegistry& registry = *inputs.registry;
        FileItem found = co_await trackerFileFor(inputs);
        const MediaPathGuard guard = co_await MediaPathGuard::forJob(
            registry.filePathManager(), QString::number(registry.jobId()));
        if (guard.allows(found.path())) {
            item = found;
        } else {
            qWarning().noquote() << "The track file lies outside the job's media folder:"
                                 << found.path();
        }
    } catch (const std::exception& error) {
        qWarning() << "The track file cannot be assigned:" << error.what();
    }
    co_return item;
}

// Creates and stores an item only when the question's value is null. A value that cannot be read
// as a file item gives one with an empty path, and the stored value is left as it is.
QCoro::Task<FileItem> LocationRecorder::trackerFileFor(TrackerInputs inputs) {
    OvJsonWidgetRegistry& registry = *inputs.registry;
    const QString key = inputs.field.fieldId();
    const Value stored = registry.getValue(key);
    if (stored.isNull()) {
        const QString jobId = QString::number(registry.jobId());
        const std::shared_ptr<IFilePathManager> manager = registry.filePathManager();
        QString path = co_await manager->getMapPath(jobId, kTrackFileName);
        FileItem assigned(std::move(path), registry.clock()());
        registry.setValue(key, Value(assigned.toJson()));
        co_return assigned;
    }
    const FileItemValueConverter converter;
    const std::optional<std::shared_ptr<const FileItem>> read = converter.from(stored);
    FileItem item = read && *read ? FileItem((*read)->path(), (*read)->createdDate())
                                  : FileItem(QString(), registry.clock()());
    co_return item;
}

QCoro::Task<void> LocationRecorder::keepTrackerFile(QPointer<LocationRecorder> self,
                                                    QCoro::Task<std::optional<FileItem>> pending) {
    // The recorder may be deleted during this wait; the QPointer then reads as null and the result
    // is dropped.
    const std::optional<FileItem> item = co_await std::move(pending);
    // Once known, the file stays the panel's: a later build does not empty it again.
    if (!self || !item || !self->content_->path().isEmpty()) {
        co_return;
    }
    self->content_->setPath(item->path());
    emit self->built();
}

// The pill comes without a parent, so the caller has to place it: the constructor puts it in the
// layout, startDrag() in the layer.
LocationTrackerPill* LocationRecorder::getTrackerContent(const QString& path, int alpha) {
    auto* pill = new LocationTrackerPill(theme_, path, alpha);
    pill->setRunning(trackingState_ == LocationTrackingState::running, false);
    pill->setAwaitingFix(isAwaitingFix());
    return pill;
}

void LocationRecorder::startLocationTracking(const QString& path) {
    // Cleared even when the path is empty, so the pill then shows that it waits for a fix.
    fixInRun_ = false;
    if (path.isEmpty()) {
        return;
    }
    static_cast<void>(holdDisplayAwake(keepAwake_, true));
    // The marker goes first, so that a fix that comes at once lands in this run.
    writer_ = TrackFileWriter::forFile(path);
    writer_->append(QByteArray(1, TrackRecordFormat::kRunMarker));
    if (!geolocation_) {
        return;
    }
    stream_ = geolocation_->positionStream({LocationAccuracy::high, trackDistanceFilter()});
    // The handler holds this run's writer itself, so a position goes to the file its run was
    // started with even if writer_ is replaced. Resetting stream_ destroys the sender and with it
    // the connection.
    connect(stream_.get(), &IPositionStream::positionChanged, this,
            [this, writer = writer_](const Position& position) { record(position, writer); });
}

void LocationRecorder::record(const Position& position,
                              const std::shared_ptr<TrackFileWriter>& writer) {
    // Stays true over later pauses and runs, unlike fixInRun_, which starts again with each run.
    recorded_ = true;
    if (!fixInRun_) {
        fixInRun_ = true;
        content_->setAwaitingFix(false);
    }
    writer->append(TrackRecordFormat::record(position, registry_->clock()()));
}

// The stream is opened or closed by the old state, then the state flips, and only then does
// build() run, since it shows the new state. The change is reported on a pause only, and only once
// some position has been recorded.
void LocationRecorder::playPause() {
    if (trackingState_ == LocationTrackingState::running) {
        endPositionStream();
    } else {
        startLocationTracking(content_->path());
    }
    trackingState_ = trackingState_ == LocationTrackingState::running
                         ? LocationTrackingState::paused
                         : LocationTrackingState::running;
    build();
    if (trackingState_ == LocationTrackingState::paused && recorded_) {
        notifyChangedWhenWritten();
    }
}

void LocationRecorder::stop() {
    endPositionStream();
    // Everything the export needs is copied before the overlay is taken down, as that may destroy
    // this panel. Nothing of this object may be read after deleteOverlay().
    StoppedRecording stopped{content_->path(), recorded_, writer_, onChanged_, folders_};
    hide();
    OverlayManager::instance().deleteOverlay();
    static_cast<void>(finishStoppedRecording(std::move(stopped)));
}

// Also runs from stop() while already paused; resetting an empty stream does nothing. writer_ is
// kept, because pausing and stopping still have to wait for its appends.
void LocationRecorder::endPositionStream() {
    stream_.reset();
    static_cast<void>(holdDisplayAwake(keepAwake_, false));
}

void LocationRecorder::notifyChangedWhenWritten() {
    static_cast<void>(notifyAfterAppends(writer_, onChanged_));
}

// Asking for the file each time gives a failed assignment another try, while a path already known
// is kept. built() is emitted here at once and again by keepTrackerFile() if the file arrives
// later.
void LocationRecorder::build() {
    static_cast<void>(keepTrackerFile(this, initTraker()));
    placePanel();
    content_->setRunning(trackingState_ == LocationTrackingState::running);
    content_->setAwaitingFix(isAwaitingFix());
    emit built();
}

bool LocationRecorder::isAwaitingFix() const {
    // Without a fix the run records nothing, and the user is to know why.
    return trackingState_ == LocationTrackingState::running && !fixInRun_;
}

void LocationRecorder::placePanel() {
    const QWidget* layer = parentWidget();
    if (!layer) {
        return;
    }
    const double width = layer->width();
    const double height = layer->height();
    // Set only once here, so a resize that keeps the orientation leaves the panel's place alone.
    // In a 400 by 800 layer it starts at (200 - 80, 800 - 160) = (120, 640).
    if (!position_) {
        position_ = QPointF(width / 2 - kStartLeftOfCentre, height - kAboveBottom);
    }
    const bool landscape = width > height;
    // An empty landscape_ differs from both values, so the first build queues the turned place
    // too. It is stored before queueing, so the build made by moveToTurnedPlace() finds no new
    // turn and the two do not call each other endlessly.
    if (landscape_ != landscape) {
        landscape_ = landscape;
        QTimer::singleShot(0, this, &LocationRecorder::moveToTurnedPlace);
    }
    moveClear();
}

void LocationRecorder::moveClear() {
    if (!position_) {
        return;
    }
    // While the panel is dragged its place stands empty: only the drop is kept clear.
    move(dragCopy_ ? position_->toPoint() : clearance_->placeFor(position_->toPoint()));
}

void LocationRecorder::moveToTurnedPlace() {
    const QWidget* layer = parentWidget();
    if (!layer) {
        return;
    }
    // Replaces a place the user dragged to as well. A 400 by 800 layer gives (200 - 100, 800 -
    // 160) = (100, 640).
    position_ = QPointF(layer->width() / 2.0 - kTurnedLeftOfCentre, layer->height() - kAboveBottom);
    build();
}

// Serves two watched objects: the layer, whose resize triggers a build and is passed on, and the
// pill, whose left-button presses, moves and releases drive the drag.
bool LocationRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            build();
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched != content_) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::LeftButton) {
                pressedAt_ = press->globalPosition();
                // Measured from the pill's own corner, so moveDrag() can keep the same spot under
                // the cursor.
                grabOffset_ = press->position();
                return true;
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (!pressedAt_) {
                break;
            }
            // The distance is tested only until the copy exists, so moving back towards the start
            // does not end a drag. With a start distance of 10, a move of 6 right and 4 down
            // begins one.
            if (!dragCopy_
                && (move->globalPosition() - *pressedAt_).manhattanLength()
                       >= QApplication::startDragDistance()) {
                startDrag();
            }
            if (dragCopy_) {
                moveDrag(move->globalPosition());
            }
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && pressedAt_) {
                // Cleared for a plain click as well, so later moves without a press are not taken
                // for a drag.
                pressedAt_.reset();
                if (dragCopy_) {
                    endDrag();
                }
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void LocationRecorder::startDrag() {
    dragCopy_ = getTrackerContent(content_->path(), kDragCopyAlpha);
    dragCopy_->setObjectName(QStringLiteral("locationTrackerDragCopy"));
    dragCopy_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Parented to the layer so that it can leave the panel's bounds, which would clip a child.
    // setParent() hides a widget, so show() has to follow.
    dragCopy_->setParent(parentWidget());
    dragCopy_->move(pos());
    dragCopy_->show();
    dragCopy_->raise();
    content_->setHollow(true);
}

void LocationRecorder::moveDrag(QPointF globalPoint) {
    const QPointF inLayer =
        parentWidget() ? parentWidget()->mapFromGlobal(globalPoint) : globalPoint;
    // Grabbed at (10, 5) with the cursor now at (210, 305) in the layer, the copy's corner goes to
    // (200, 300).
    dragCopy_->move((inLayer - grabOffset_).toPoint());
}

void LocationRecorder::endDrag() {
    // Read before the copy is deleted. dragCopy_ must be null before build(), or moveClear() would
    // still treat the panel as dragged and skip the clearance.
    position_ = QPointF(dragCopy_->pos());
    delete std::exchange(dragCopy_, nullptr);
    content_->setHollow(false);
    build();
}

}  // namespace quillmere
