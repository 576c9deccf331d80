/*
 * Lets the user draw or change a map answer and writes it back to the form's registry.
 * Construction reads the stored answer, makes an editor from it and shows a progress ring until
 * the search for a position ends; only then is the map built, with or without a position. Taps and
 * gestures on the map go to the editor, whose change callback leads to redraw, which brings the
 * bar, layers and kind buttons in line with it. Leaving goes through save or through a question
 * about unsaved changes, and both end in close. Coroutines hold the screen by a guarded pointer,
 * as it can be destroyed while they wait.
 */
#include "quillmere/src/custom_widgets/map/capture_map_screen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "mapview/animated_map_controller.h"
#include "mapview/camera_fit.h"
#include "mapview/current_location_layer.h"
#include "mapview/lat_lng_bounds.h"
#include "mapview/map_view.h"
#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/core/i_geolocation.h"
#include "quillmere/src/core/i_permissions.h"
#include "quillmere/src/custom_widgets/map/capture_map_markers.h"
#include "quillmere/src/custom_widgets/map/capture_position_source.h"
#include "quillmere/src/custom_widgets/map/engine_attribution_view.h"
#include "quillmere/src/custom_widgets/map/engine_basemap_layer.h"
#include "quillmere/src/custom_widgets/map/geometry_editor.h"
#include "quillmere/src/custom_widgets/map/geometry_editor_layers.h"
#include "quillmere/src/custom_widgets/map/geometry_selection_button.h"
#include "quillmere/src/custom_widgets/map/go_to_my_location_button.h"
#include "quillmere/src/element_widgets/map_question/map_answer.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/action_bar.h"
#include "quillmere/src/reusable_widgets/alert_dialog_card.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "quillmere/src/reusable_widgets/progress_ring.h"
#include "quillmere/src/reusable_widgets/small_elevated_button.h"

namespace quillmere {

namespace mv = tarnwell::mapview;

namespace {

const QString kCaptureIcons = QStringLiteral("packages/quillmere/assets/icons/");
constexpr double kCaptureBarHeight = 72;
constexpr double kCaptureTabletBarHeight = 100;
constexpr int kCaptureSelectorGap = 8;
constexpr int kCaptureSelectorPadding = 6;

MapSettings captureMapSettings() {
    // Default settings stand in while the engine has none.
    return FormsEngine::hasSettings() ? FormsEngine::settings().mapSettings : MapSettings();
}

mv::LatLng toCanvas(const LatLng& position) {
    return {position.latitude, position.longitude};
}

LatLng toAnswer(const mv::LatLng& position) {
    return {position.latitude, position.longitude};
}

GeometryEditor::VertexList toCanvasList(const MapItem::Line& line) {
    GeometryEditor::VertexList vertices;
    vertices.reserve(line.size());
    for (const LatLng& position : line) {
        vertices.push_back(toCanvas(position));
    }
    return vertices;
}

MapItem::Line toAnswerList(const GeometryEditor::VertexList& vertices) {
    MapItem::Line line;
    line.reserve(vertices.size());
    for (const mv::LatLng& position : vertices) {
        line.push_back(toAnswer(position));
    }
    return line;
}

// Kinds that are already multi come back unchanged, so applying this twice does no harm.
GeometryType multiOf(GeometryType single) {
    switch (single) {
        case GeometryType::point:
            return GeometryType::multipoint;
        case GeometryType::linestring:
            return GeometryType::multilinestring;
        case GeometryType::polygon:
            return GeometryType::multipolygon;
        default:
            return single;
    }
}

// The inverse of multiOf. The selector's buttons carry single kinds, whichever form the question
// offers.
GeometryType singleOf(GeometryType type) {
    switch (type) {
        case GeometryType::multipoint:
            return GeometryType::point;
        case GeometryType::multilinestring:
            return GeometryType::linestring;
        case GeometryType::multipolygon:
            return GeometryType::polygon;
        default:
            return type;
    }
}

// An option that is neither single nor multiple adds nothing, so the list holds just the kinds on
// offer.
void offerKind(std::vector<GeometryType>& kinds, PlotterOption option, GeometryType single) {
    if (option == PlotterOption::single) {
        kinds.push_back(single);
    } else if (option == PlotterOption::multiple) {
        kinds.push_back(multiOf(single));
    }
}

const QString kCaptureDiscard = QStringLiteral("Discard");

// Made outside the coroutine that asks it: GCC 12 cannot keep literal texts' arrays in a
// coroutine frame.
AlertDialogCard::Fields discardQuestion() {
    return AlertDialogCard::Fields{CaptureMapScreen::kDiscardTitle,
                                   CaptureMapScreen::kDiscardText,
                                   {QStringLiteral("Cancel"), kCaptureDiscard}};
}

}  // namespace

CaptureMapScreen::CaptureMapScreen(RegistryField registryField, PlotterOption plotPoint,
                                   PlotterOption plotLine, PlotterOption plotPolygon,
                                   ElementContext context, QWidget* parent)
    : QWidget(parent),
      registryField_(std::move(registryField)),
      plotPoint_(plotPoint),
      plotLine_(plotLine),
      plotPolygon_(plotPolygon),
      context_(context.withParent(this)),
      geolocation_(EngineServices::find<IGeolocation>()) {
    setObjectName(QStringLiteral("captureMapScreen"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, context_.theme().colorScheme.surface);
    setPalette(palette);
    geometryTypes_ = offeredKinds(plotPoint_, plotLine_, plotPolygon_);
    // A first choice only: readAnswer replaces it with the stored answer's type, and makeEditor
    // then builds for whichever type is left. These calls have to keep their order.
    selectedGeometryType_ = startingMode(geometryTypes_);
    readAnswer();
    makeEditor();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    barHolder_ = new QWidget(this);
    auto* barColumn = new QVBoxLayout(barHolder_);
    barColumn->setContentsMargins(0, 0, 0, 0);
    column->addWidget(barHolder_);
    body_ = new QWidget(this);
    auto* bodyColumn = new QVBoxLayout(body_);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    progress_ = new ProgressRing(context_.theme().colorScheme.primary, body_);
    bodyColumn->addWidget(progress_, 0, Qt::AlignCenter);
    column->addWidget(body_, 1);
    // Needs both the editor, for the state of the buttons, and the bar's holder.
    buildAppBar();

    // The task is dropped on purpose and goes on by itself. It gets the screen and the services as
    // arguments, so it does not rely on members after a wait.
    static_cast<void>(locate(this, geolocation_, EngineServices::find<IPermissions>()));
}

CaptureMapScreen::~CaptureMapScreen() {
    if (controller_) {
        // This body runs before QWidget's destructor deletes the child map view, so the controller
        // is disposed of while its view still exists.
        controller_->dispose();
    }
}

std::vector<GeometryType> CaptureMapScreen::offeredKinds(PlotterOption plotPoint,
                                                         PlotterOption plotLine,
                                                         PlotterOption plotPolygon) {
    std::vector<GeometryType> kinds;
    // This order is also the order of the buttons in the selector.
    offerKind(kinds, plotPoint, GeometryType::point);
    offerKind(kinds, plotLine, GeometryType::linestring);
    offerKind(kinds, plotPolygon, GeometryType::polygon);
    return kinds;
}

GeometryType CaptureMapScreen::startingMode(const std::vector<GeometryType>& kinds) {
    if (kinds.empty()) {
        return GeometryType::multipoint;
    }
    const bool polygons = std::any_of(kinds.begin(), kinds.end(), [](GeometryType kind) {
        return GeometryEditor::isPolygonMode(kind);
    });
    // Point and line together start with the point kind, line and polygon start as multipolygon,
    // and a lone polygon keeps the form it was offered in. The list is not empty here, so front()
    // is valid.
    return kinds.size() >= 2 && polygons ? GeometryType::multipolygon : kinds.front();
}

void CaptureMapScreen::readAnswer() {
    mapItem_ = MapAnswer::read(registryField_.registry().getValue(registryField_.fieldId()));
    if (mapItem_) {
        // The stored type wins even if the question does not offer that kind.
        selectedGeometryType_ = mapItem_->geometryType();
    }
}

// Turns the stored answer into the editor's starting state: one open group of vertices, plus the
// finished lines or rings for line and polygon types. Without an answer all three lists stay
// empty.
void CaptureMapScreen::makeEditor() {
    GeometryEditor::Fields fields;
    fields.isPolygon = GeometryEditor::isPolygonMode(selectedGeometryType_);
    fields.geometryType = selectedGeometryType_;
    fields.pointMarker = CaptureMapMarkers::pointMarker();
    fields.firstPointMarker = CaptureMapMarkers::firstPointMarker();
    fields.firstPointMarkerSize = CaptureMapMarkers::kFirstPointHitBox;
    fields.midpointMarker =
        CaptureMapMarkers::midpointMarker(GeometryEditor::isPointMode(selectedGeometryType_));
    // The callback may be called after the screen is gone; the guarded pointer is null by then and
    // the call does nothing.
    QPointer<CaptureMapScreen> self(this);
    fields.onChange = [self] {
        if (self) {
            self->redraw();
        }
    };
    if (mapItem_) {
        const GeometryType stored = mapItem_->geometryType();
        // A single line or polygon is opened for editing through its first shape. Other types, and
        // single ones without a shape, take the item's points as the open group.
        if (stored == GeometryType::linestring && !mapItem_->lines().empty()) {
            fields.pointGroups.push_back(toCanvasList(mapItem_->lines().front()));
        } else if (stored == GeometryType::polygon && !mapItem_->polygons().empty()) {
            // The editable group leaves out the repeated last vertex that closes a ring, so the
            // user does not get two vertices on the same spot.
            fields.pointGroups.push_back(
                GeometryEditor::withoutClosingVertex(toCanvasList(mapItem_->polygons().front())));
        } else {
            fields.pointGroups.push_back(toCanvasList(mapItem_->points()));
        }
        if (GeometryEditor::isLineMode(stored)) {
            for (const MapItem::Line& line : mapItem_->lines()) {
                fields.polylines.push_back(GeometryEditor::finishedLine(toCanvasList(line)));
            }
        }
        if (GeometryEditor::isPolygonMode(stored)) {
            for (const MapItem::Line& ring : mapItem_->polygons()) {
                // A ring stored unclosed is closed here, so no vertex is lost on the way.
                fields.polygons.push_back(GeometryEditor::finishedPolygon(GeometryEditor::closed(
                    GeometryEditor::withoutClosingVertex(toCanvasList(ring)))));
            }
        }
    }
    geometryEditor_ = GeometryEditor::create(std::move(fields));
}

bool CaptureMapScreen::isTablet() const {
    return DisplayDeviceManager::isTablet(context_);
}

void CaptureMapScreen::buildAppBar() {
    const GeometryEditor& editor = *geometryEditor_;
    // Undo needs two entries because a stack with one holds no change yet, the same rule that
    // hasChanges uses.
    const std::array<bool, 4> state{editor.undoStack().size() >= 2, editor.canRedo(),
                                    editor.canClear(), editor.canSave()};
    // redraw calls this on each change of the editor, so the bar is rebuilt only when one of the
    // four states differs. During a drag that leaves them alone, the existing buttons stay.
    if (bar_ && barState_ == state) {
        return;
    }
    barState_ = state;
    const EngineTheme& theme = context_.theme();
    QPointer<CaptureMapScreen> self(this);
    // A disabled button gets the "_disabled" picture and an empty action, so undo without history
    // loads "undo_disabled.svg" and has nothing to call.
    const auto icon = [&](const QString& name, bool enabled, std::function<void()> action) {
        return new CustomIconButton(kCaptureIcons + name + (enabled ? "" : "_disabled") + ".svg",
                                    enabled ? std::move(action) : std::function<void()>(),
                                    context_);
    };
    undo_ = icon(QStringLiteral("undo"), state[0], [self] {
        if (self) {
            // Looks the editor up at the time of the click. selectKind can replace the editor
            // without the bar being rebuilt, and a pointer captured here would then be out of
            // date.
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
    const QColor lightGrey(0xE5, 0xE7, 0xEB);
    cancel_ = new SmallElevatedButton(
        SmallElevatedButton::Fields{.label = QStringLiteral("Cancel"),
                                    .onPressed =
                                        [self] {
                                            if (self) {
                                                static_cast<void>(self->checkIfChanges());
                                            }
                                        },
                                    .backgroundColor = lightGrey,
                                    .disabledBackgroundColor = lightGrey,
                                    .foregroundColor = theme.colorScheme.onSurface},
        context_, theme);
    done_ = new SmallElevatedButton(
        SmallElevatedButton::Fields{.label = QStringLiteral("Done"),
                                    .onPressed = state[3] ? std::function<void()>([self] {
                                        if (self) {
                                            self->save();
                                        }
                                    })
                                                          : std::function<void()>(),
                                    .backgroundColor = theme.colorScheme.primary,
                                    .disabledBackgroundColor = theme.colorScheme.disabled,
                                    .foregroundColor = theme.colorScheme.onPrimary},
        context_, theme);
    auto* bar = new ActionBar(
        ActionBar::Fields{.trailing = done_,
                          .leading = cancel_,
                          .leftItems = std::vector<QWidget*>{undo_, redo_},
                          .rightItems = std::vector<QWidget*>{delete_},
                          .height = isTablet() ? kCaptureTabletBarHeight : kCaptureBarHeight},
        context_, theme, barHolder_);
    if (bar_) {
        // Swaps the new bar into the old one's place in the layout.
        barHolder_->layout()->replaceWidget(bar_, bar);
        // The rebuild can be running inside a click on one of the old bar's own buttons, as undo
        // changes the editor and so leads here. Deleting at once would destroy that button during
        // its handler; hiding it covers the time until the event loop deletes it.
        bar_->deleteLater();
        bar_->hide();
    } else {
        barHolder_->layout()->addWidget(bar);
    }
    bar_ = bar;
    bar_->show();
}

// Static, with its arguments taken by value, so the coroutine frame keeps the services alive and
// touches the screen only after checking the pointer. It ends in positionArrived whether or not a
// position was found, as the map is built there.
QCoro::Task<void> CaptureMapScreen::locate(QPointer<CaptureMapScreen> self,
                                           std::shared_ptr<IGeolocation> geolocation,
                                           std::shared_ptr<IPermissions> permissions) {
    if (permissions) {
        try {
            std::vector<Permission> asked{Permission::locationWhenInUse};
            co_await permissions->request(std::move(asked));
        } catch (const std::exception&) {
            // A refusal still lets the platform say where it last was.
        }
    }
    // The permission question can stay open for long, and the user may have left in the meantime.
    if (!self) {
        co_return;
    }
    std::optional<Position> position;
    if (geolocation) {
        try {
            position = co_await geolocation->getLastKnownPosition();
        } catch (const std::exception&) {
            position.reset();
        }
        // A desktop often knows none: ask for a fresh one rather than wait for ever.
        if (!position) {
            try {
                // The time limit bounds how long the progress ring can stay when the platform has
                // no answer.
                position = co_await geolocation->getCurrentPosition(LocationAccuracy::high,
                                                                    kCurrentPositionTimeLimit);
            } catch (const std::exception&) {
                position.reset();
            }
        }
    }
    // Checked again because either position request may have outlasted the screen.
    if (self) {
        self->positionArrived(position);
    }
}

void CaptureMapScreen::positionArrived(std::optional<Position> position) {
    // The map is built once; a later arrival must not create a second view.
    if (mapView_) {
        return;
    }
    currentPosition_ = position;
    buildMap();
    if (currentPosition_) {
        // Comes after buildMap, which creates the position source.
        positionSource_->give(*currentPosition_);
    }
}

void CaptureMapScreen::buildMap() {
    const MapSettings settings = captureMapSettings();
    mv::MapOptions options;
    options.minZoom = kMinZoom;
    options.maxZoom = settings.maxZoom;
    options.initialZoom = kStartZoom;
    // The current position comes first as the centre, then the first position of the answer. With
    // neither, the default centre stays and the zoom changes to the world view. onMapReady may
    // still move the camera to the answer.
    if (currentPosition_) {
        options.initialCenter = {currentPosition_->latitude, currentPosition_->longitude};
    } else if (mapItem_ && !MapAnswer::positions(*mapItem_).empty()) {
        options.initialCenter = toCanvas(MapAnswer::positions(*mapItem_).front());
    } else {
        options.initialZoom = kWorldZoom;
    }
    progress_->hide();
    mapView_ = new mv::MapView(options, body_);
    mapView_->setObjectName(QStringLiteral("captureMap"));
    body_->layout()->addWidget(mapView_);
    controller_ = std::make_unique<mv::AnimatedMapController>(mapView_);
    mapView_->layers().add(std::make_unique<EngineBasemapLayer>(settings));
    // The basemap is already in the list, so the size passed here is the index just after it.
    // Adding this before the basemap would change where the editor's layers go.
    layers_ = std::make_unique<GeometryEditorLayers>(mapView_->layers(), mapView_->layers().size());
    positionSource_ = new CapturePositionSource(geolocation_, this);
    const QColor primary = context_.theme().colorScheme.primary;
    mapView_->layers().add(mv::CurrentLocationLayer::stationary(positionSource_, primary, primary));
    EngineAttributionView::create(settings, mapView_, context_.sharedTheme());
    connect(mapView_, &mv::MapView::mapEvent, this, &CaptureMapScreen::onMapEvent);
    connect(mapView_, &mv::MapView::mapReady, this, &CaptureMapScreen::onMapReady);
    buildShapeSelector();
    buildGoToMyLocationButton();
    // The editor may hold a stored shape or edits made through the bar by now; this first pass
    // hands them to the new layers and sets the look of the new buttons.
    redraw();
    // A view that was ready before the connection above sends no further signal for it, so the
    // handler is called directly. mapReady_ keeps it from running twice.
    if (mapView_->isReady()) {
        onMapReady();
    }
}

void CaptureMapScreen::buildShapeSelector() {
    selector_ = new QFrame(mapView_);
    selector_->setObjectName(QStringLiteral("shapeSelector"));
    const QColor shadow = context_.theme().colorScheme.shadow;
    const QColor pill = shadow.isValid() ? shadow : QColor(Qt::black);
    auto* row = new QHBoxLayout(selector_);
    row->setContentsMargins(kCaptureSelectorPadding, kCaptureSelectorPadding,
                            kCaptureSelectorPadding, kCaptureSelectorPadding);
    row->setSpacing(kCaptureSelectorGap);
    for (GeometryType kind : geometryTypes_) {
        // A question offering multipoint still gets a point button; selectKind works out the form
        // to edit from the number of kinds.
        row->addWidget(buildGeometrySelectionButton(singleOf(kind)));
    }
    // Half the height rounds the ends fully: a selector 36 high gets a radius of 18. The buttons
    // must be in the row first, or the size hint would not count them.
    const int radius = (selector_->sizeHint().height()) / 2;
    selector_->setStyleSheet(QStringLiteral("QFrame#shapeSelector { background: %1; "
                                            "border-radius: %2px; }")
                                 .arg(pill.name(QColor::HexArgb))
                                 .arg(radius));
    selector_->setVisible(!geometryTypes_.empty());
}

QWidget* CaptureMapScreen::buildGeometrySelectionButton(GeometryType kind) {
    const double side = isTablet() ? 32.0 : 24.0;
    // The pin serves for points and as the fallback; lines and polygons replace both pictures
    // below.
    SvgIcon icon = IconManager::getPin(context_, side);
    SvgIcon selected = IconManager::getPinSelected(context_, side);
    if (kind == GeometryType::linestring) {
        icon = IconManager::getPolyline(context_, side);
        selected = IconManager::getPolylineSelected(context_, side);
    } else if (kind == GeometryType::polygon) {
        icon = IconManager::getPolygon(context_, side);
        selected = IconManager::getPolygonSelected(context_, side);
    }
    auto* button = new GeometrySelectionButton(kind, icon, selected, selector_);
    button->setObjectName(QStringLiteral("select_") + enumName(kind));
    kindButtons_.push_back(button);
    connect(button, &QAbstractButton::clicked, this, [this, kind] { selectKind(kind); });
    return button;
}

void CaptureMapScreen::selectKind(GeometryType kind) {
    // The lone kind's button leaves the editor as it is: a switch between its single and multi
    // form would drop the first finished shape.
    if (geometryTypes_.size() < 2
        && GeometrySelectionButton::isSelected(kind, selectedGeometryType_)) {
        return;
    }
    // With several kinds on offer the multi form is always used: choosing polygon gives
    // multipolygon. A lone kind goes to its single form.
    const GeometryType target = geometryTypes_.size() >= 2 ? multiOf(kind) : kind;
    // The call returns the editor to use from now on, so the member is replaced before redraw
    // reads it.
    geometryEditor_ = geometryEditor_->switchGeometryType(target);
    selectedGeometryType_ = target;
    redraw();
}

void CaptureMapScreen::buildGoToMyLocationButton() {
    locationButton_ = new GoToMyLocationButton(context_.theme().colorScheme.primary, mapView_);
    // Stays hidden until onMapReady, when the map can be moved.
    locationButton_->hide();
    connect(locationButton_, &QAbstractButton::clicked, this,
            [this] { static_cast<void>(goToMyLocation()); });
}

QCoro::Task<void> CaptureMapScreen::goToMyLocation() {
    return askCurrentPosition(this, geolocation_);
}

// Asks for a fresh position and moves the map there. No service, a failure or a missing position
// leaves the screen as it was, without a message.
QCoro::Task<void> CaptureMapScreen::askCurrentPosition(QPointer<CaptureMapScreen> self,
                                                       std::shared_ptr<IGeolocation> geo) {
    if (!geo) {
        co_return;
    }
    std::optional<Position> position;
    try {
        position =
            co_await geo->getCurrentPosition(LocationAccuracy::high, kCurrentPositionTimeLimit);
    } catch (const std::exception&) {
        position.reset();
    }
    // The controller is tested as well as the screen, since it exists only once the map has been
    // built.
    if (!self || !position || !self->controller_) {
        co_return;
    }
    self->currentPosition_ = position;
    self->positionSource_->give(*position);
    // No zoom is passed here, unlike in onMapReady, where the camera goes to kPositionZoom.
    static_cast<void>(self->controller_->animateTo({position->latitude, position->longitude}));
}

void CaptureMapScreen::onMapEvent(const mv::MapEvent& event) {
    // A tap hands over both the point on the screen and the map position. Every other kind of
    // event goes to the gesture handler, which gets it whole.
    if (event.kind == mv::MapEventKind::Tap) {
        geometryEditor_->onTap(event.screenPoint, event.position);
        return;
    }
    geometryEditor_->handleShapeGesture(event);
}

void CaptureMapScreen::onMapReady() {
    if (mapReady_) {
        return;
    }
    // A stored answer takes precedence over the current position, even when it has no positions;
    // the camera then stays where buildMap put it.
    if (mapItem_) {
        const std::vector<LatLng> positions = MapAnswer::positions(*mapItem_);
        // A single position spans no area to fit, so it gets a fixed zoom. From two on, the camera
        // fits the bounds around all of them with padding on the four sides.
        if (positions.size() == 1) {
            static_cast<void>(controller_->animateTo(toCanvas(positions.front()), kPositionZoom));
        } else if (positions.size() >= 2) {
            std::vector<mv::LatLng> all;
            for (const LatLng& position : positions) {
                all.push_back(toCanvas(position));
            }
            const mv::CameraFit fit{mv::LatLngBounds::fromPoints(all),
                                    QMarginsF(kFitPadding, kFitPadding, kFitPadding, kFitPadding),
                                    kMinZoom, mv::CameraFit::kDefaultMaxZoom};
            static_cast<void>(controller_->fitCamera(fit));
        }
    } else if (currentPosition_) {
        static_cast<void>(controller_->animateTo(
            {currentPosition_->latitude, currentPosition_->longitude}, kPositionZoom));
    }
    mapReady_ = true;
    locationButton_->show();
    placeOverlays();
}

void CaptureMapScreen::redraw() {
    // Once the screen is closing, a late change in the editor must not rebuild the bar or touch
    // the overlays.
    if (closing_) {
        return;
    }
    buildAppBar();
    // The bar can be used while the position is still being looked for, and the layers do not
    // exist until buildMap.
    if (layers_) {
        layers_->update(*geometryEditor_);
    }
    const QColor container = context_.theme().colorScheme.primaryContainer.value_or(
        context_.theme().colorScheme.primary);
    const QColor shadow = context_.theme().colorScheme.shadow;
    const QColor pill = shadow.isValid() ? shadow : QColor(Qt::black);
    for (GeometrySelectionButton* button : kindButtons_) {
        // The selection is taken from the editor and not from selectedGeometryType_, so the
        // buttons show the type that is really being edited.
        button->setLook(
            GeometrySelectionButton::isSelected(button->kind(), geometryEditor_->geometryType()),
            container, pill);
    }
    placeOverlays();
}

// Selector and location button are children of the map outside any layout, so they are placed by
// hand at the top right and bottom right. This has to run again after a resize and after changes
// that may alter their size; raise() keeps them above their siblings.
void CaptureMapScreen::placeOverlays() {
    if (!mapView_) {
        return;
    }
    if (selector_) {
        selector_->adjustSize();
        selector_->move(mapView_->width() - kSelectorRight - selector_->width(), kSelectorTop);
        selector_->raise();
    }
    if (locationButton_) {
        locationButton_->move(
            mapView_->width() - kLocationButtonInset - locationButton_->width(),
            mapView_->height() - kLocationButtonInset - locationButton_->height());
        locationButton_->raise();
    }
}

void CaptureMapScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeOverlays();
}

void CaptureMapScreen::clear() {
    geometryEditor_->clear();
}

bool CaptureMapScreen::hasChanges() const {
    // Undone edits count as well: one edit taken back leaves a single entry on the undo stack but
    // can be redone, so the user is still asked before it is lost.
    return geometryEditor_->undoStack().size() > 1 || geometryEditor_->canRedo();
}

QCoro::Task<void> CaptureMapScreen::checkIfChanges() {
    return leaveOrAsk(this, context_.sharedTheme());
}

// Closes at once when nothing has changed, else asks. The shared theme is held by the coroutine,
// because the dialog uses it across a wait in which the screen may go away.
QCoro::Task<void> CaptureMapScreen::leaveOrAsk(QPointer<CaptureMapScreen> self,
                                               std::shared_ptr<const EngineTheme> theme) {
    if (!self) {
        co_return;
    }
    if (!self->hasChanges()) {
        self->close(std::nullopt);
        co_return;
    }
    const std::optional<QString> answer =
        co_await AlertDialogCard::showAndWait(self, discardQuestion(), *theme);
    // Any answer other than the discard button's text, including none at all, leaves the page open
    // with its edits.
    if (self && answer == kCaptureDiscard) {
        self->close(std::nullopt);
    }
}

QCoro::Task<bool> CaptureMapScreen::didPopRoute() {
    // The page stays while the question is asked; its answer closes it or not.
    static_cast<void>(checkIfChanges());
    co_return true;
}

void CaptureMapScreen::save() {
    GeometryEditor& editor = *geometryEditor_;
    // Has to precede the reads below, so that lines, polygons and points are all taken from the
    // finished state.
    editor.finish();
    std::vector<MapItem::Line> lines;
    for (const mv::Polyline& line : editor.polylines()) {
        lines.push_back(toAnswerList(line.points));
    }
    std::vector<MapItem::Line> polygons;
    for (const mv::Polygon& polygon : editor.polygons()) {
        // Stores the outer ring of a polygon; the answer has one list of positions per polygon.
        polygons.push_back(toAnswerList(polygon.outer));
    }
    MapItem item(editor.geometryType(), toAnswerList(editor.allPoints()), std::move(lines),
                 std::move(polygons));
    // The registry is written before the page closes, so the answer is in place by the time the
    // host hands over the result.
    registryField_.registry().setValue(registryField_.fieldId(), MapAnswer::write(item));
    close(item);
}

void CaptureMapScreen::close(std::optional<MapItem> result) {
    // Set before the pop, so that a change arriving while the page goes away finds redraw switched
    // off.
    closing_ = true;
    PageHost* host = PageHost::of(this);
    if (!host) {
        return;
    }
    // The host receives the MapItem after saving, or an empty any when the user left without
    // saving.
    host->pop(this, result ? std::any(*result) : std::any());
}

}  // namespace quillmere
