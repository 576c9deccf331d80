/*
 * Shows a recorded track as a button, a waiting area or a map, and brings up the floating
 * recorder. buildInputQuestion picks the body from value_ and tracks_; while tracks_ is unset it
 * starts a coroutine that reads the file, stores the result and requests a refresh, which then
 * draws the map or the button. The recorder's change callback sends the file through the same
 * reading path. mapReady_ decides whether a reading may move the camera; before that, onMapReady
 * does the first fit.
 */
#include "quillmere/src/element_widgets/track_location_question/track_location_question_widget.h"

#include <QDebug>
#include <QTimer>

#include "mapview/camera_fit.h"
#include "mapview/lat_lng_bounds.h"
#include "quillmere/i_file_path_manager.h"
#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/custom_widgets/map/location_recorder.h"
#include "quillmere/src/custom_widgets/map/track_file_exception.h"
#include "quillmere/src/custom_widgets/map/track_location_map.h"
#include "quillmere/src/custom_widgets/own_box_decoration.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/element_widgets/track_location_question/record_location_button.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/overlay_manager.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

namespace {

namespace mv = tarnwell::mapview;

// A form opened without engine settings draws its maps on the defaults.
MapSettings trackQuestionMapSettings() {
    return FormsEngine::hasSettings() ? FormsEngine::settings().mapSettings : MapSettings();
}

// Sums over all tracks: two tracks of two points give 4, enough for the camera fit in
// readTracksOf.
std::size_t pointCount(const std::vector<Track>& tracks) {
    std::size_t count = 0;
    for (const Track& track : tracks) {
        count += track.size();
    }
    return count;
}

// The waiting area while the file is read: empty, the map's height.
class TrackReadingArea final : public QWidget {
public:
    using QWidget::QWidget;
};

}  // namespace

TrackLocationQuestionWidget::~TrackLocationQuestionWidget() = default;

RecordLocationButton* TrackLocationQuestionWidget::recordButton() const {
    // The body sits in the form field if there is one, otherwise in the frame. The casts give null
    // while a different body is shown.
    QWidget* shown = formField() ? formField()->content() : (frame() ? frame()->field() : nullptr);
    auto* decorated = qobject_cast<InputDecorator*>(shown);
    return decorated ? qobject_cast<RecordLocationButton*>(decorated->input()) : nullptr;
}

TrackLocationMap* TrackLocationQuestionWidget::map() const {
    QWidget* shown = formField() ? formField()->content() : (frame() ? frame()->field() : nullptr);
    return qobject_cast<TrackLocationMap*>(shown);
}

QWidget* TrackLocationQuestionWidget::waitingArea() const {
    QWidget* shown = formField() ? formField()->content() : (frame() ? frame()->field() : nullptr);
    // TrackReadingArea has no Q_OBJECT, so qobject_cast cannot be used to recognise it.
    return dynamic_cast<TrackReadingArea*>(shown);
}

// The timer is bound to this widget, so a question destroyed before the event loop runs again
// opens no recorder.
void TrackLocationQuestionWidget::setUp() {
    InputQuestionWidgetState::setUp();
    // After the first frame, as a form shows its questions before anything floats over them.
    QTimer::singleShot(0, this, &TrackLocationQuestionWidget::showRecorder);
}

// Falls back to 0 when the registry throws, so that the recorder can be requested without a job
// id.
qint64 TrackLocationQuestionWidget::jobIdOrZero() const {
    try {
        return registry().jobId();
    } catch (const std::exception&) {
        return 0;
    }
}

ViewBuilder TrackLocationQuestionWidget::recorderBuilder() {
    // The recorder can report a change after this widget is gone; the guarded pointer is then null
    // and the call does nothing.
    QPointer<TrackLocationQuestionWidget> self(this);
    LocationRecorder::ChangeCallback onChanged = [self] {
        if (self) {
            self->readTracksAgain();
        }
    };
    // The builder keeps the form's registry: the recorder outlives the form.
    return [field = registryField(), registry = registry().shared_from_this(),
            theme = context().sharedTheme(),
            onChanged](ViewContext& where) -> std::unique_ptr<ElementView> {
        // Another kind of context gives a null pointer here, and the recorder is then made without
        // a parent.
        const auto* element = dynamic_cast<const ElementContext*>(&where);
        auto* recorder =
            new LocationRecorder(field, onChanged, theme, element ? element->parent() : nullptr);
        return std::make_unique<ElementWidgetView>(recorder);
    };
}

void TrackLocationQuestionWidget::showRecorder() {
    OverlayManager::instance().showOverlay(jobIdOrZero(), context(), recorderBuilder());
}

void TrackLocationQuestionWidget::toggleTrackLocationOverlay() {
    OverlayManager& manager = OverlayManager::instance();
    const std::optional<OverlayItem> item = manager.getOverlay();
    if (!item) {
        manager.showOverlay(jobIdOrZero(), context(), recorderBuilder());
    } else if (!item->isShown()) {
        manager.addOverlay(context(), *item);
    }
}

void TrackLocationQuestionWidget::readTracksAgain() {
    // The item comes from the register, not from value_; without one a null item is passed, which
    // reads as empty tracks. The returned task may be dropped, because a QCoro task starts at once
    // and runs on without being awaited.
    static_cast<void>(storeTracks(
        this, convertToMapLines(valueRegister().getValue().value_or(nullptr), mapReady_)));
}

QCoro::Task<std::optional<std::vector<Track>>> TrackLocationQuestionWidget::convertToMapLines(
    std::shared_ptr<const FileItem> item, bool fitCamera) {
    return readTracksOf(this, registry().shared_from_this(), std::move(item), fitCamera);
}

// Static, with its own copies of the arguments, because the widget may be deleted while the
// coroutine is suspended. The shared pointers keep the registry and the item alive, and self turns
// null.
QCoro::Task<std::optional<std::vector<Track>>> TrackLocationQuestionWidget::readTracksOf(
    QPointer<TrackLocationQuestionWidget> self, std::shared_ptr<OvJsonWidgetRegistry> registry,
    std::shared_ptr<const FileItem> item, bool fitCamera) {
    // An empty vector and an unset optional mean different things to storeTracks: the first is
    // stored and leads to the button, the second marks a failed read and leaves the earlier tracks
    // in place.
    std::optional<std::vector<Track>> tracks;
    if (!item || item->path().isEmpty()) {
        tracks.emplace();
        co_return tracks;
    }
    bool allowed = false;
    // A std::exception from the job id or from the guard counts as not allowed, so the file is not
    // opened when the check cannot be completed.
    try {
        const MediaPathGuard guard = co_await MediaPathGuard::forJob(
            registry->filePathManager(), QString::number(registry->jobId()));
        allowed = guard.allows(item->path());
    } catch (const std::exception&) {
        allowed = false;
    }
    if (!allowed) {
        qWarning().noquote() << "The track file lies outside the job's media folder:"
                             << item->path();
        // A refused file counts as read and empty. The next build then shows the button instead of
        // starting the same read again.
        tracks.emplace();
        co_return tracks;
    }
    try {
        tracks = co_await TrackFileReader::readTracks(item->path());
    } catch (const TrackFileException& error) {
        qWarning() << error.what();
        co_return tracks;
    }
    // The widget may have gone during the waits, hence the test of self. Four points refit the
    // camera, three leave it where it is. The map gets the tracks first because fitCamera takes
    // its points from the map.
    if (self && fitCamera && pointCount(*tracks) > 3) {
        if (TrackLocationMap* shown = self->map()) {
            shown->setTracks(*tracks);
            self->fitCamera(*shown);
        }
    }
    co_return tracks;
}

QCoro::Task<void> TrackLocationQuestionWidget::storeTracks(
    QPointer<TrackLocationQuestionWidget> self,
    QCoro::Task<std::optional<std::vector<Track>>> reading) {
    std::optional<std::vector<Track>> tracks = co_await std::move(reading);
    // A failed read requests no refresh: with tracks_ still unset, the next build would start the
    // same read again, and so on without end.
    if (!self || !tracks) {
        co_return;
    }
    self->tracks_ = std::move(tracks);
    self->requestRefresh();
}

QWidget* TrackLocationQuestionWidget::buildInputQuestion(
    QWidget* current, RegistryFormField<std::shared_ptr<const FileItem>>* field) {
    // value_ is an optional around a pointer, so an unset value and a null item both count as no
    // answer.
    if (!value_ || !*value_) {
        return buildButton(current, field);
    }
    if (!tracks_) {
        // This build can show only the waiting area; storeTracks requests the build that replaces
        // it.
        static_cast<void>(storeTracks(this, convertToMapLines(*value_, mapReady_)));
        return buildWaitingArea(current);
    }
    if (tracks_->empty()) {
        return buildButton(current, field);
    }
    return buildMap(current);
}

QWidget* TrackLocationQuestionWidget::buildButton(
    QWidget* current, RegistryFormField<std::shared_ptr<const FileItem>>* field) {
    // A button already on show is reused. Since connect runs only for a new one, a tap is never
    // handled twice.
    auto* decorated = qobject_cast<InputDecorator*>(current);
    auto* button = decorated ? qobject_cast<RecordLocationButton*>(decorated->input()) : nullptr;
    if (!button) {
        decorated = new InputDecorator(this);
        button = new RecordLocationButton();
        decorated->setInput(button);
        connect(button, &RecordLocationButton::tapped, this,
                &TrackLocationQuestionWidget::toggleTrackLocationOverlay);
    }
    // Two errors shape the border: the question's own errorText() sets its width, and the form
    // field's error, together with requiredIf(), its colour. Without a form field it stays grey.
    const std::optional<QString> shownError = field ? field->errorText() : std::nullopt;
    button->configure(context(), errorText().has_value(),
                      questionModel().requiredIf() && shownError.has_value());
    decorated->setDecoration(ownBoxDecoration(decoration_, shownError), context().theme());
    return decorated;
}

QWidget* TrackLocationQuestionWidget::buildWaitingArea(QWidget* current) {
    QWidget* area = dynamic_cast<TrackReadingArea*>(current);
    if (!area) {
        area = new TrackReadingArea(this);
    }
    // Set on each build, as the height depends on orientation and device type.
    area->setFixedHeight(qRound(mapHeight()));
    return area;
}

QWidget* TrackLocationQuestionWidget::buildMap(QWidget* current) {
    auto* shown = qobject_cast<TrackLocationMap*>(current);
    if (!shown) {
        // A new map has yet to signal ready. Clearing the flag keeps a reading started meanwhile
        // from moving its camera.
        mapReady_ = false;
        shown = new TrackLocationMap(trackQuestionMapSettings(), context().sharedTheme(), *tracks_,
                                     this);
        connect(shown, &TrackLocationMap::tapped, this,
                &TrackLocationQuestionWidget::toggleTrackLocationOverlay);
        connect(shown, &TrackLocationMap::ready, this, &TrackLocationQuestionWidget::onMapReady);
    } else if (shown->tracks() != *tracks_) {
        // Reached only if the tracks differ; readTracksOf may have given the map the same ones
        // already.
        shown->setTracks(*tracks_);
    }
    const QColor shadow = context().theme().colorScheme.shadow;
    shown->setBoxColor(shadow.isValid() ? shadow : QColor(Qt::black));
    shown->setFixedHeight(qRound(mapHeight()));
    return shown;
}

double TrackLocationQuestionWidget::mapHeight() const {
    return DisplayDeviceManager::getSizeByOrientationAndDeviceType(context(), kMapHeight,
                                                                   kTabletPortraitMapHeight);
}

// Fits the map to the tracks it was given, with no minimum count: here even a single point moves
// the camera.
void TrackLocationQuestionWidget::onMapReady() {
    mapReady_ = true;
    if (TrackLocationMap* shown = map()) {
        fitCamera(*shown);
    }
}

void TrackLocationQuestionWidget::fitCamera(TrackLocationMap& shown) {
    const std::vector<mv::LatLng> points = shown.points();
    if (points.empty()) {
        return;
    }
    // The bounds of a single point have no extent to work a zoom out from, so a fixed one is used.
    if (points.size() == 1) {
        static_cast<void>(shown.controller().animateTo(points.front(), kSinglePointZoom));
        return;
    }
    // Leaves 48 free on each side and passes the map's own zoom limits along, so that points close
    // together do not zoom in beyond them.
    mv::CameraFit fit{mv::LatLngBounds::fromPoints(points),
                      QMarginsF(kFitPadding, kFitPadding, kFitPadding, kFitPadding),
                      TrackLocationMap::kMinZoom, shown.maxZoom()};
    static_cast<void>(shown.controller().fitCamera(fit));
}

}  // namespace quillmere
