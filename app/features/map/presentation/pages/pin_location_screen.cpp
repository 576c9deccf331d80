/*
 * Lets the user put a single pin on a map for an adhoc job, edit it, and then either save it or
 * leave. Construction creates the editor, the bar and a progress ring and starts two position
 * requests; the map replaces the ring once a position has come or the set-up request has ended
 * without one. From then on taps go to the geometry editor, whose change callback runs redraw to
 * bring the bar, the drawn layers and the floating controls up to date. Saving and leaving share
 * the leaving_ latch: both go to the home screen and continue the job creation in a detached
 * coroutine that works on copies of the services, because the screen may be gone by then.
 */
#include "pin_location_screen.h"

#include <QDebug>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/dialogs/alert_dialog.h"
#include "core/presentation/widgets/figma/svg_picture.h"
#include "core/utils/service_locator.h"
#include "core/utils/timer_delay.h"
#include "features/adhoc_job/presentation/notifier/adhoc_job_parameter_notifier.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/form/presentation/engine_theme_adapter.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"
#include "features/map/current_location/data/geolocation_position_source.h"
#include "features/map/current_location/domain/request_location_permission.h"
#include "features/map/presentation/utils/pin_location_camera.h"
#include "features/property/presentation/cubit/i_property_selector.h"
#include "mapview/animated_map_controller.h"
#include "mapview/current_location_layer.h"
#include "mapview/map_view.h"
#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/core/i_geolocation.h"
#include "quillmere/src/custom_widgets/map/capture_map_markers.h"
#include "quillmere/src/custom_widgets/map/engine_attribution_view.h"
#include "quillmere/src/custom_widgets/map/engine_basemap_layer.h"
#include "quillmere/src/custom_widgets/map/geometry_editor.h"
#include "quillmere/src/custom_widgets/map/geometry_editor_layers.h"
#include "quillmere/src/custom_widgets/map/go_to_my_location_button.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/reusable_widgets/action_bar.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/progress_ring.h"
#include "quillmere/src/reusable_widgets/small_elevated_button.h"

namespace tarnwell {

namespace {

const QString kPinScreenIcons = QStringLiteral("packages/quillmere/assets/icons/");
const QColor kPinCancelBackground(0xEE, 0xEE, 0xEE);
const QColor kPinDoneDisabledBackground(0xBD, 0xBD, 0xBD);
constexpr QSizeF kPinFirstPointSize{32.0, 32.0};

// Checks for the registration before asking the locator, so a service that was not registered
// becomes a null pointer. The code that uses geolocation, permissions and properties tests for
// null first.
template <typename T>
std::shared_ptr<T> pinServiceOrNone() {
    return sl().isRegistered<T>() ? sl().get<T>() : nullptr;
}

// Falls back to default-constructed settings while the forms engine has none, so the map can be
// built either way.
quillmere::MapSettings pinMapSettings() {
    return quillmere::FormsEngine::hasSettings() ? quillmere::FormsEngine::settings().mapSettings
                                                 : quillmere::MapSettings();
}

std::optional<mapview::LatLng> pinPositionOf(const std::optional<quillmere::Position>& position) {
    if (!position) {
        return std::nullopt;
    }
    return mapview::LatLng{position->latitude, position->longitude};
}

// Does nothing when there is no router.
void goToHomeNavigation() {
    if (AppRouter* router = AppRouter::appRouter()) {
        router->goNamed(AppRoutes::kHomeNavigation);
    }
}

}  // namespace

// Collaborators the caller left out are filled in first, since the editor already reads the
// notifier. The notifier is fetched without a registration check because the screen dereferences
// it throughout, whereas the property, geolocation and permission services may stay null.
PinLocationScreen::PinLocationScreen(Collaborators collaborators, QWidget* parent)
    : QWidget(parent), collaborators_(std::move(collaborators)) {
    setObjectName(QStringLiteral("pinLocationScreen"));
    if (!collaborators_.notifier) {
        collaborators_.notifier = sl().get<AdhocJobParameterNotifier>();
    }
    if (!collaborators_.properties) {
        collaborators_.properties = pinServiceOrNone<IPropertySelector>();
    }
    if (!collaborators_.geolocation) {
        collaborators_.geolocation = pinServiceOrNone<quillmere::IGeolocation>();
    }
    if (!collaborators_.permissions) {
        collaborators_.permissions = pinServiceOrNone<quillmere::IPermissions>();
    }
    if (!collaborators_.delay) {
        collaborators_.delay = std::make_shared<TimerDelay>();
    }
    if (!collaborators_.goHome) {
        collaborators_.goHome = &goToHomeNavigation;
    }
    theme_ = EngineThemeAdapter::forView(this);
    // Needed for keyPressEvent to receive Escape and Back; a plain QWidget takes no keyboard focus
    // by default.
    setFocusPolicy(Qt::StrongFocus);
    // A child widget does not fill its own background by default, so without this the surface
    // colour set below would not be painted.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme_->colorScheme.surface);
    setPalette(palette);

    shapeOptions_.push_back(quillmere::GeometryType::point);
    // Made before the map so the editor can hold it; it takes the map once there is one.
    controller_ = std::make_unique<mapview::AnimatedMapController>(nullptr);
    // Has to follow the controller, whose raw pointer the editor keeps, and precede buildAppBar,
    // which reads the editor's state.
    makeEditor();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The holder keeps the bar's place at the top of the column while buildAppBar swaps the bar
    // inside it.
    barHolder_ = new QWidget(this);
    auto* barColumn = new QVBoxLayout(barHolder_);
    barColumn->setContentsMargins(0, 0, 0, 0);
    column->addWidget(barHolder_);
    body_ = new QWidget(this);
    auto* bodyColumn = new QVBoxLayout(body_);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    progress_ = new quillmere::ProgressRing(theme_->colorScheme.primary, body_);
    progress_->setObjectName(QStringLiteral("pinLocationProgress"));
    bodyColumn->addWidget(progress_, 0, Qt::AlignCenter);
    // The stretch of 1 gives the body all the height that the bar does not take.
    column->addWidget(body_, 1);
    buildAppBar();

    // Both requests start side by side, so a last known position can bring up the map while the
    // permission question is still open. They come last because a QCoro task runs at once up to
    // its first wait: with neither geolocation nor permissions, setUp reaches its end here and
    // buildMap already runs inside the constructor, using body_ and progress_.
    runDetached(askLastKnownPosition(this, collaborators_.geolocation));
    runDetached(setUp(this, collaborators_.geolocation, collaborators_.permissions));
}

// The map view is a child widget that QWidget deletes only after this body, so if a map was built
// it still exists while the controller is disposed.
PinLocationScreen::~PinLocationScreen() {
    controller_->dispose();
}

// Starts the editor from the pin already held by the notifier, if any. The start group is added
// even when it is empty, and the change callback holds a guarded pointer so that a call after the
// screen's end does nothing.
void PinLocationScreen::makeEditor() {
    quillmere::GeometryEditor::Fields fields;
    fields.geometryType = quillmere::GeometryType::point;
    fields.mapController = controller_.get();
    fields.pointMarker = quillmere::CaptureMapMarkers::pointMarker();
    fields.firstPointMarker = quillmere::CaptureMapMarkers::firstPointMarker();
    fields.firstPointMarkerSize = kPinFirstPointSize;
    fields.midpointMarker = nullptr;
    // One list: the pin placed so far, or nothing when either coordinate is missing.
    quillmere::GeometryEditor::VertexList start;
    if (const std::optional<mapview::LatLng> pinned =
            PinLocationCamera::pinned(*collaborators_.notifier)) {
        start.push_back(*pinned);
    }
    fields.pointGroups.push_back(std::move(start));
    QPointer<PinLocationScreen> self(this);
    fields.onChange = [self] {
        if (self) {
            self->redraw();
        }
    };
    geometryEditor_ = quillmere::GeometryEditor::create(std::move(fields));
}

bool PinLocationScreen::isTablet() const {
    return DeviceManager::isTablet(this);
}

// One entry on the undo stack does not count as a change, but a second one does. A pending redo
// counts too, so a user who has undone everything is still asked before leaving.
bool PinLocationScreen::hasChanges() const {
    return geometryEditor_->undoStack().size() >= 2 || geometryEditor_->canRedo();
}

// Replaces the whole bar instead of updating its buttons, but only when one of five values has
// changed: undo, redo, delete and Done being available, and the tablet layout. That lets redraw,
// resizeEvent and showEvent call it freely. For example, when the undo stack grows from 1 to 2 the
// first value turns true and a new bar is made; growing from 2 to 3 leaves it true, and if the
// rest is equal too the old bar stays.
void PinLocationScreen::buildAppBar() {
    const quillmere::GeometryEditor& editor = *geometryEditor_;
    const std::array<bool, 5> state{editor.undoStack().size() >= 2, editor.canRedo(),
                                    editor.canClear(), editor.canSave(), isTablet()};
    if (bar_ && barState_ == state) {
        return;
    }
    barState_ = state;
    const quillmere::EngineTheme& theme = *theme_;
    const quillmere::ElementContext context(this, DeviceManager::logicalSizeOf(this), theme_);
    QPointer<PinLocationScreen> self(this);
    // An inactive button gets the other picture and an empty action: "undo" becomes
    // undo_disabled.svg when state[0] is false. The plain name also serves as the object name, so
    // that stays the same in both states.
    const auto icon = [&](const QString& name, bool enabled, std::function<void()> action) {
        auto* button = new quillmere::CustomIconButton(
            kPinScreenIcons + name + (enabled ? "" : "_disabled") + ".svg",
            enabled ? std::move(action) : std::function<void()>(), context);
        button->setObjectName(name);
        return button;
    };
    undo_ = icon(QStringLiteral("undo"), state[0], [self] {
        if (self) {
            self->geometryEditor_->undo();
        }
    });
    redo_ = icon(QStringLiteral("redo"), state[1], [self] {
        if (self) {
            self->geometryEditor_->redo();
        }
    });
    delete_ = icon(QStringLiteral("delete"), state[2], [self] {
        if (self) {
            self->clear();
        }
    });
    // Without taps while inactive.
    delete_->setEnabled(state[2]);
    cancel_ = new quillmere::SmallElevatedButton(
        quillmere::SmallElevatedButton::Fields{.label = QStringLiteral("Cancel"),
                                               .onPressed =
                                                   [self] {
                                                       if (self) {
                                                           self->checkIfChanges();
                                                       }
                                                   },
                                               .backgroundColor = kPinCancelBackground,
                                               .disabledBackgroundColor = kPinCancelBackground,
                                               .foregroundColor = theme.colorScheme.primary},
        context, theme);
    // Done has no action while the editor cannot save. Since the bar is only as fresh as its last
    // rebuild, save() asks canSave() again.
    done_ = new quillmere::SmallElevatedButton(
        quillmere::SmallElevatedButton::Fields{
            .label = QStringLiteral("Done"),
            .onPressed = state[3] ? std::function<void()>([self] {
                if (self) {
                    self->save();
                }
            })
                                  : std::function<void()>(),
            .backgroundColor = theme.colorScheme.primary,
            .disabledBackgroundColor = kPinDoneDisabledBackground,
            .foregroundColor = theme.colorScheme.onPrimary},
        context, theme);
    auto* bar = new quillmere::ActionBar(
        quillmere::ActionBar::Fields{.trailing = done_,
                                     .leading = cancel_,
                                     .leftItems = std::vector<QWidget*>{undo_, redo_},
                                     .rightItems = std::vector<QWidget*>{delete_},
                                     .height = state[4] ? kTabletBarHeight : kBarHeight},
        context, theme, barHolder_);
    bar->setObjectName(QStringLiteral("pinLocationBar"));
    // This can run inside a click on one of the old bar's own buttons, by way of the editor's
    // change callback and redraw. The old bar is therefore hidden at once but deleted later, from
    // the event loop, so that the clicked button outlives its own signal.
    if (bar_) {
        barHolder_->layout()->replaceWidget(bar_, bar);
        bar_->hide();
        bar_->deleteLater();
    } else {
        barHolder_->layout()->addWidget(bar);
    }
    bar_ = bar;
    bar_->show();
}

// Static, with its services passed by value, because the screen may be destroyed during either
// wait; self is tested after each one before the screen is touched. It reports to positionAnswered
// even without a service or a position, which is what ends the progress ring.
QCoro::Task<void> PinLocationScreen::setUp(QPointer<PinLocationScreen> self,
                                           std::shared_ptr<quillmere::IGeolocation> geo,
                                           std::shared_ptr<quillmere::IPermissions> asked) {
    // Whatever the answer: a refusal still lets the platform try for a position.
    if (asked) {
        co_await requestLocationPermission(std::move(asked));
    }
    // Tested before the position request too, so that no position is asked for on behalf of a
    // screen that has gone.
    if (!self) {
        co_return;
    }
    std::optional<mapview::LatLng> position;
    if (geo) {
        try {
            position = pinPositionOf(co_await geo->getCurrentPosition(
                quillmere::LocationAccuracy::best, kCurrentPositionTimeLimit));
        } catch (const std::exception& error) {
            qInfo() << "The pin screen has no current position:" << error.what();
        }
    }
    // A position that comes after the screen has gone is dropped.
    if (self) {
        self->positionAnswered(position);
    }
}

// Runs once from the constructor and once more after set-up. An empty or failed answer is passed
// on as well, since lastKnownAnswered decides whether the map may be built without a position.
QCoro::Task<void> PinLocationScreen::askLastKnownPosition(
    QPointer<PinLocationScreen> self, std::shared_ptr<quillmere::IGeolocation> geo) {
    std::optional<mapview::LatLng> position;
    if (geo) {
        try {
            position = pinPositionOf(co_await geo->getLastKnownPosition());
        } catch (const std::exception&) {
            position.reset();
        }
    }
    if (self) {
        self->lastKnownAnswered(position);
    }
}

void PinLocationScreen::positionAnswered(std::optional<mapview::LatLng> position) {
    // Set before the request below, whose answer may come at once: with the flag set, even an
    // empty answer builds the map.
    setUpAnswered_ = true;
    // An empty answer leaves an earlier last known position in place.
    if (position) {
        currentPosition_ = position;
    }
    // The screen builds again, and the body asks for the last known position again.
    runDetached(askLastKnownPosition(this, collaborators_.geolocation));
}

// Decides when the map is built, which happens once. An empty answer before set-up has ended keeps
// the ring; a position builds the map straight away; after set-up any answer does. With the map
// already there, only currentPosition_ is renewed, for later calls of startPosition.
void PinLocationScreen::lastKnownAnswered(std::optional<mapview::LatLng> position) {
    if (position) {
        currentPosition_ = position;
    }
    if (mapView_) {
        return;
    }
    if (position || setUpAnswered_) {
        buildMap();
    }
}

// Prefers the device's position, then the stored camera centre, then the fixed default, so there
// is a result even without geolocation or a stored camera.
mapview::LatLng PinLocationScreen::startPosition() const {
    if (currentPosition_) {
        return *currentPosition_;
    }
    return StoredMapCamera::centre().value_or(PinLocationCamera::kDefaultCentre);
}

// Runs only while mapView_ is null, as lastKnownAnswered checks. The controller and the editor
// exist since construction; here they get a map, and everything that floats above it is made as
// its child.
void PinLocationScreen::buildMap() {
    const quillmere::MapSettings settings = pinMapSettings();
    mapview::MapOptions options;
    options.initialCenter =
        PinLocationCamera::initialLocation(*collaborators_.notifier, startPosition());
    options.initialZoom = PinLocationCamera::kInitialZoom;
    options.initialRotation = 0;
    options.minZoom = kMinZoom;
    progress_->hide();
    mapView_ = new mapview::MapView(options, body_);
    mapView_->setObjectName(QStringLiteral("pinLocationMap"));
    body_->layout()->addWidget(mapView_);
    controller_->attach(mapView_);
    // The vector basemap without a highest zoom of its own.
    mapView_->layers().add(std::make_unique<quillmere::EngineBasemapLayer>(settings, std::nullopt));
    // The layer count is read after the basemap was added, so the index given to the editor's
    // layers lies past the basemap.
    layers_ = std::make_unique<quillmere::GeometryEditorLayers>(
        mapView_->layers(), mapView_->layers().size(),
        quillmere::GeometryEditorLayers::Shapes::left_out);
    if (collaborators_.geolocation) {
        positionSource_ = new GeolocationPositionSource(collaborators_.geolocation, this);
    }
    const QColor primary = theme_->colorScheme.primary;
    mapView_->layers().add(
        mapview::CurrentLocationLayer::stationary(positionSource_, primary, primary));
    quillmere::EngineAttributionView::create(settings, mapView_, theme_);
    connect(mapView_, &mapview::MapView::mapEvent, this, &PinLocationScreen::onMapEvent);
    connect(mapView_, &mapview::MapView::mapReady, this, &PinLocationScreen::onMapReady);
    // Both overlays must exist before redraw, because placeOverlays dereferences them as soon as
    // mapView_ is set.
    buildShapeSelector();
    buildGoToMyLocationButton();
    redraw();
    // The map may have become ready before the signal was connected, in which case the slot would
    // miss it. Calling it directly covers that, and isMapReady_ makes a second call return at
    // once.
    if (mapView_->isReady()) {
        onMapReady();
    }
}

// The frame lies on the map without a layout of the map's own, so placeOverlays has to size and
// move it.
void PinLocationScreen::buildShapeSelector() {
    selector_ = new QFrame(mapView_);
    selector_->setObjectName(QStringLiteral("shapeSelector"));
    auto* column = new QVBoxLayout(selector_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSelectorGap);
    for (quillmere::GeometryType kind : shapeOptions_) {
        // Only the point is offered; its entry takes no taps.
        static_cast<void>(kind);
        auto* option = new SvgPicture(AppAssets::path(kPinOptionIcon), kPinOptionSide, std::nullopt,
                                      selector_);
        option->setObjectName(QStringLiteral("pinOption"));
        option->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(option);
    }
    const QColor shadow = theme_->colorScheme.shadow;
    // The radius is half an option's side, so with the zero margins one entry gives a circle and
    // more would give a column with round ends. An invalid shadow colour is replaced by black, and
    // HexArgb keeps the alpha in the style sheet.
    selector_->setStyleSheet(
        QStringLiteral("QFrame#shapeSelector { background: %1; "
                       "border-radius: %2px; }")
            .arg((shadow.isValid() ? shadow : QColor(Qt::black)).name(QColor::HexArgb))
            .arg(kPinOptionSide / 2));
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    selector_->show();
}

// Stays hidden until onMapReady, since a click moves the camera.
void PinLocationScreen::buildGoToMyLocationButton() {
    locationButton_ = new quillmere::GoToMyLocationButton(theme_->colorScheme.primary, mapView_);
    locationButton_->setObjectName(QStringLiteral("goToMyLocation"));
    locationButton_->hide();
    connect(locationButton_, &QAbstractButton::clicked, this,
            [this] { runDetached(goToMyLocation()); });
}

// Not a coroutine itself: it hands a guarded pointer and the service to a static one, so nothing
// reads this after a wait.
QCoro::Task<void> PinLocationScreen::goToMyLocation() {
    return askCurrentPosition(this, collaborators_.geolocation);
}

// Unlike setUp, this has no fallback. Without a service, an answer or the screen it ends quietly,
// and currentPosition_ changes only when a position has really come.
QCoro::Task<void> PinLocationScreen::askCurrentPosition(
    QPointer<PinLocationScreen> self, std::shared_ptr<quillmere::IGeolocation> geo) {
    if (!geo) {
        co_return;
    }
    std::optional<mapview::LatLng> position;
    try {
        position = pinPositionOf(co_await geo->getCurrentPosition(quillmere::LocationAccuracy::best,
                                                                  kCurrentPositionTimeLimit));
    } catch (const std::exception&) {
        // Refused or switched off: the camera stays where it is.
        co_return;
    }
    if (!self || !position) {
        co_return;
    }
    self->currentPosition_ = position;
    // At the zoom the map has now.
    static_cast<void>(self->controller_->animateTo(*position));
}

// Taps are the only map events used here. Once leaving_ is set they are ignored, so the geometry
// does not change by tapping after a save or a decision to leave.
void PinLocationScreen::onMapEvent(const mapview::MapEvent& event) {
    if (event.kind == mapview::MapEventKind::Tap && !leaving_) {
        geometryEditor_->onTap(event.screenPoint, event.position);
    }
}

// Reached from the map's signal and possibly from buildMap, hence the guard. The map opens at the
// initial zoom and is then animated to the ready zoom, around a target worked out afresh because
// currentPosition_ may have changed since buildMap.
void PinLocationScreen::onMapReady() {
    if (isMapReady_) {
        return;
    }
    const mapview::LatLng target =
        PinLocationCamera::readyTarget(*collaborators_.notifier, startPosition());
    static_cast<void>(controller_->animateTo(target, PinLocationCamera::kReadyZoom));
    isMapReady_ = true;
    locationButton_->show();
    placeOverlays();
}

// The editor's change callback. Before the map is built there are no layers and no overlays, so
// only the bar follows the editor.
void PinLocationScreen::redraw() {
    buildAppBar();
    if (layers_) {
        layers_->update(*geometryEditor_);
    }
    placeOverlays();
}

// Each overlay is sized first because its width and height enter its position. On a map 800 wide,
// a selector 40 wide starts at x = 760 less kSelectorRight; on one 600 high, a button 50 high
// starts at y = 550 less kLocationButtonInset. Raising them keeps them above the map's other child
// widgets.
void PinLocationScreen::placeOverlays() {
    if (!mapView_) {
        return;
    }
    selector_->adjustSize();
    selector_->move(mapView_->width() - kSelectorRight - selector_->width(), kSelectorTop);
    selector_->raise();
    locationButton_->adjustSize();
    locationButton_->move(mapView_->width() - kLocationButtonInset - locationButton_->width(),
                          mapView_->height() - kLocationButtonInset - locationButton_->height());
    locationButton_->raise();
}

void PinLocationScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The bar's height follows the device class of the window.
    buildAppBar();
    placeOverlays();
}

// The device class may differ from the one seen in the constructor, before the widget was shown in
// its window, so the bar is checked again. Taking the focus makes Escape and Back arrive here
// without a click first.
void PinLocationScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    buildAppBar();
    setFocus();
}

void PinLocationScreen::keyPressEvent(QKeyEvent* event) {
    // The back request: the screen is never closed by it, only asked to leave.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        checkIfChanges();
        // Accepting stops Qt from passing the key on to the parent widget, which might act on it
        // as well.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PinLocationScreen::clear() {
    geometryEditor_->clear();
}

// Copies the shared pointers that the steps after leaving need, so they stay alive when the screen
// is freed.
PinLocationScreen::Resume PinLocationScreen::resume() const {
    return Resume{collaborators_.notifier, collaborators_.properties, collaborators_.delay};
}

// Shared by the Cancel button and the back keys. While leaving_ or the dialog pointer is set, a
// further request does nothing, so repeated presses do not stack up dialogs.
void PinLocationScreen::checkIfChanges() {
    if (leaving_ || discardDialog_) {
        return;
    }
    if (!hasChanges()) {
        // Back to the start of the flow, whichever way it began.
        leave(AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON);
        return;
    }
    askToDiscard();
}

void PinLocationScreen::askToDiscard() {
    auto* dialog = new AlertDialog(kDiscardTitle, this);
    dialog->setObjectName(QStringLiteral("discardChangesDialog"));
    dialog->setText(kDiscardText);
    QPushButton* stay = dialog->addAction(QStringLiteral("Cancel"));
    QPushButton* discard = dialog->addAction(kDiscard);
    // No handler is connected to the rejection, so Cancel merely closes the dialog and the edits
    // stay.
    connect(stay, &QPushButton::clicked, dialog, &QDialog::reject);
    connect(discard, &QPushButton::clicked, dialog, &QDialog::accept);
    // Discarding resumes with the creation method the flow began with, and takes the plus button's
    // only if none is recorded. The edited pin is not written to the notifier, which keeps the one
    // it had.
    connect(dialog, &QDialog::accepted, this, [this] {
        leave(collaborators_.notifier->creationMethod().value_or(
            AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON));
    });
    discardDialog_ = dialog;
    // open() shows the dialog as window-modal and returns at once; the answer arrives through the
    // signals connected above.
    dialog->open();
}

void PinLocationScreen::leave(AdhocJobCreationMethod method) {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    // Taken while the screen is still shown: the step after leaving uses only this.
    std::shared_ptr<CreateAdhocJobCubit> creation = CreateAdhocJobCubit::of(this);
    // Started before goHome, because the screen may be freed by that call. The coroutine begins
    // with a delay, and its arguments are copies, so it does not depend on the screen.
    runDetached(resumeWith(resume(), std::move(creation), method));
    collaborators_.goHome();
}

// Blocks taps and a second save through leaving_, finishes the editing and then takes the first
// vertex of the first group that has one: for an empty group followed by one holding P, the pin is
// P. With no vertex at all nothing is stored, but the screen still goes home.
void PinLocationScreen::save() {
    if (leaving_ || !geometryEditor_->canSave()) {
        return;
    }
    leaving_ = true;
    quillmere::GeometryEditor& editor = *geometryEditor_;
    editor.finish();
    std::optional<mapview::LatLng> pin;
    for (const quillmere::GeometryEditor::VertexList& group : editor.pointGroups()) {
        if (!group.empty()) {
            pin = group.front();
            break;
        }
    }
    if (pin) {
        AdhocJobParameterNotifier& notifier = *collaborators_.notifier;
        notifier.setPinnedLocation(pin->latitude, pin->longitude);
        // The job parameters carry a pinned location of their own, so when they exist they are
        // updated along with the notifier.
        if (notifier.adhocJobParams()) {
            notifier.adhocJobParams()->setPinnedLocation(pin->latitude, pin->longitude);
        }
    }
    // The screen itself is freed as the home screen replaces it; the view tree it was shown in
    // stands for it afterwards.
    QPointer<QWidget> viewTree(parentWidget() != nullptr ? parentWidget() : this);
    // Without a parent, viewTree is the screen itself; the guarded pointer then turns null when
    // the screen is freed, and resumeAfterSave stops after reselecting the property.
    runDetached(resumeAfterSave(resume(), viewTree));
    collaborators_.goHome();
}

// Applies only to a flow begun from the property details; another method, or none recorded,
// returns silently. A missing selector, parameter set or entity id is logged and skipped. The
// selection runs detached, so the caller goes on to the form definition without waiting for it.
void PinLocationScreen::reselectProperty(const Resume& resume) {
    const AdhocJobParameterNotifier& notifier = *resume.notifier;
    if (notifier.creationMethod() != AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON) {
        return;
    }
    const std::shared_ptr<const AdhocJobParams> params = notifier.adhocJobParams();
    if (!resume.properties || !params || !params->entityId) {
        qWarning() << "The adhoc job's property cannot be selected again";
        return;
    }
    runDetached(resume.properties->selectPropertyById(*params->entityId));
}

// Turns the logic_error raised without a registration into an empty result, on which both resume
// coroutines stop before asking for a form definition.
std::optional<std::int64_t> PinLocationScreen::storedErpInstanceId() {
    try {
        return RegistrationLocalStorage::erpInstanceId();
    } catch (const std::logic_error& error) {
        qWarning() << "The adhoc job flow cannot resume without a registration:" << error.what();
        return std::nullopt;
    }
}

// Continues after leaving without a save. The cubit was looked up beforehand, while the screen was
// still in the tree. The property is reselected before the checks, so that happens even when the
// cubit or the instance id is missing.
QCoro::Task<void> PinLocationScreen::resumeWith(Resume resume,
                                                std::shared_ptr<CreateAdhocJobCubit> creation,
                                                AdhocJobCreationMethod method) {
    co_await resume.delay->wait(kResumeDelay);
    reselectProperty(resume);
    const std::optional<std::int64_t> erpInstanceId = storedErpInstanceId();
    if (!creation || !erpInstanceId) {
        co_return;
    }
    co_await creation->getAdhocFormDefinition(method, *erpInstanceId);
}

// Differs from resumeWith in looking up the cubit only after the delay, through the view tree that
// contained the screen, and in reading the creation method from the notifier at that point.
QCoro::Task<void> PinLocationScreen::resumeAfterSave(Resume resume, QPointer<QWidget> viewTree) {
    co_await resume.delay->wait(kResumeDelay);
    reselectProperty(resume);
    if (!viewTree) {
        co_return;
    }
    const std::shared_ptr<CreateAdhocJobCubit> creation = CreateAdhocJobCubit::of(viewTree);
    const std::optional<std::int64_t> erpInstanceId = storedErpInstanceId();
    if (!creation || !erpInstanceId) {
        co_return;
    }
    co_await creation->getAdhocFormDefinition(
        resume.notifier->creationMethod().value_or(AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON),
        *erpInstanceId);
}

}  // namespace tarnwell
