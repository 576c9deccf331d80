/*
 * Shows a map question's answer and opens the capture screen for it. Each build reads value_ as a
 * MapItem and picks one of two bodies, the prompt box or the preview, reusing the current widget
 * when it is already of that kind. A tap starts a coroutine that pushes the capture screen and
 * waits; on return the widget reads the answer back from the registry and moves the camera.
 * previewReady_ goes false with each new preview, and the return move is skipped until the preview
 * has reported.
 */
#include "quillmere/src/element_widgets/map_question/map_question_widget.h"

#include "mapview/camera_fit.h"
#include "mapview/lat_lng_bounds.h"
#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/custom_widgets/map/capture_map_screen.h"
#include "quillmere/src/custom_widgets/own_box_decoration.h"
#include "quillmere/src/element_widgets/map_question/add_location_box.h"
#include "quillmere/src/element_widgets/map_question/map_answer.h"
#include "quillmere/src/element_widgets/map_question/map_question_colors.h"
#include "quillmere/src/element_widgets/map_question/map_question_preview.h"
#include "quillmere/src/element_widgets/map_question/map_question_property.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {

namespace mv = tarnwell::mapview;

namespace {

// A map question can be built while the engine has no settings; the map then gets
// default-constructed ones.
MapSettings mapQuestionSettings() {
    return FormsEngine::hasSettings() ? FormsEngine::settings().mapSettings : MapSettings();
}

std::vector<mv::LatLng> canvasPositionsOf(const MapItem& item) {
    std::vector<mv::LatLng> positions;
    for (const LatLng& position : MapAnswer::positions(item)) {
        positions.push_back({position.latitude, position.longitude});
    }
    return positions;
}

mv::CameraFit mapQuestionFit(const std::vector<mv::LatLng>& positions, double padding) {
    return mv::CameraFit{mv::LatLngBounds::fromPoints(positions),
                         QMarginsF(padding, padding, padding, padding),
                         MapQuestionPreview::kMinZoom, MapQuestionPreview::kMaxZoom};
}

}  // namespace

MapQuestionWidget::~MapQuestionWidget() = default;

namespace {

// With a form field the body is its content, otherwise the frame's field, and null when there is
// neither. The accessors below cast the result, so the one whose body is not shown gives null.
QWidget* shownMapQuestionBody(RegistryFormField<QString>* field, FieldElementFrame* frame) {
    return field ? field->content() : (frame ? frame->field() : nullptr);
}

}  // namespace

AddLocationBox* MapQuestionWidget::addLocationBox() const {
    auto* decorated = qobject_cast<InputDecorator*>(shownMapQuestionBody(formField(), frame()));
    return decorated ? qobject_cast<AddLocationBox*>(decorated->input()) : nullptr;
}

MapQuestionPreview* MapQuestionWidget::preview() const {
    return qobject_cast<MapQuestionPreview*>(shownMapQuestionBody(formField(), frame()));
}

std::optional<QString> MapQuestionWidget::fromPresetValue(const Value& value) const {
    // A definition may give its default as the Feature object itself; what does not read as an
    // answer is no answer, and so is never written into the store.
    const std::optional<MapItem> item = MapAnswer::read(value);
    if (!item) {
        return std::nullopt;
    }
    // An object is serialised as the definition gave it; the parsed item served only as a check.
    if (value.asMap()) {
        return Serialiser::serialize(value);
    }
    return InputQuestionWidgetState::fromPresetValue(value);
}

QColor MapQuestionWidget::outlineColor() const {
    return context().theme().focusedInputBorder.value_or(MapQuestionColors::borderColor());
}

QWidget* MapQuestionWidget::buildInputQuestion(QWidget* current,
                                               RegistryFormField<QString>* field) {
    // Set before either body is built, since outlineColor may fall back to these colours while the
    // preview is filled.
    MapQuestionColors::setFromTheme(context().theme());
    const std::optional<MapItem> item =
        value_ ? MapAnswer::read(Value(*value_)) : std::optional<MapItem>();
    if (!item) {
        return buildAddLocationBox(current, field);
    }
    return buildPreview(current, *item);
}

QWidget* MapQuestionWidget::buildAddLocationBox(QWidget* current,
                                                RegistryFormField<QString>* field) {
    auto* decorated = qobject_cast<InputDecorator*>(current);
    // When the current body is a preview, both casts give null and a new box is made. Otherwise
    // the box is reused, and its tap stays connected just once.
    auto* box = decorated ? qobject_cast<AddLocationBox*>(decorated->input()) : nullptr;
    if (!box) {
        decorated = new InputDecorator(this);
        box = new AddLocationBox();
        decorated->setInput(box);
        connect(box, &AddLocationBox::tapped, this, &MapQuestionWidget::openFromTap);
    }
    const std::optional<QString> shownError = field ? field->errorText() : errorText();
    // The width follows the question's own error and the pink the shown one, which is the form
    // field's when there is a field; without requiredIf the border keeps its grey.
    box->configure(context(), errorText().has_value(),
                   questionModel().requiredIf() && shownError.has_value(), widgetIsReadonly());
    decorated->setDecoration(ownBoxDecoration(decoration_, shownError), context().theme());
    return decorated;
}

QWidget* MapQuestionWidget::buildPreview(QWidget* current, const MapItem& item) {
    auto* shown = qobject_cast<MapQuestionPreview*>(current);
    if (!shown) {
        // The new map has not reported yet, so moveAfterCapture must leave its camera alone until
        // onPreviewReady has run.
        previewReady_ = false;
        const double pin = DisplayDeviceManager::getSizeByOrientationAndDeviceType(
            context(), MapQuestionPreview::kPinSide, MapQuestionPreview::kTabletPortraitPinSide);
        shown =
            new MapQuestionPreview(mapQuestionSettings(), context().sharedTheme(), item, pin, this);
        connect(shown, &MapQuestionPreview::tapped, this, &MapQuestionWidget::openFromTap);
        connect(shown, &MapQuestionPreview::ready, this, &MapQuestionWidget::onPreviewReady);
        // The first layout of a form may give the map a passing size: fit again to the final one.
        connect(shown, &MapQuestionPreview::resized, this, &MapQuestionWidget::onPreviewReady);
        // The preview's constructor fills no layer, so even a new one needs this call.
        shown->setItem(item, outlineColor());
    } else if (!(shown->item() == item)) {
        // Only a changed item refills the layers. The camera stays where it is here;
        // moveAfterCapture or a resize moves it.
        shown->setItem(item, outlineColor());
    }
    shown->setBoxColor(widgetIsReadonly() ? kReadOnlyPreviewBackground : kPreviewBackground);
    shown->setFixedHeight(qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(
        context(), kPreviewHeight, kTabletPortraitPreviewHeight)));
    return shown;
}

void MapQuestionWidget::openFromTap() {
    if (widgetIsReadonly()) {
        return;
    }
    const auto& question = model<MapQuestionProperty>();
    // Dropping the task does not stop it: a QCoro task starts at once and runs on without its Task
    // object.
    static_cast<void>(navigateToCaptureMapScreen(question.plotLine(), question.plotPoint(),
                                                 question.plotPolygon()));
}

void MapQuestionWidget::onPreviewReady() {
    previewReady_ = true;
    MapQuestionPreview* shown = preview();
    if (!shown) {
        return;
    }
    const std::vector<mv::LatLng> positions = canvasPositionsOf(shown->item());
    if (positions.empty()) {
        return;
    }
    // A single position has no extent to fit, so it is centred at the fixed zoom 18; from two
    // positions on, their bounds are fitted.
    if (positions.size() < 2) {
        static_cast<void>(shown->controller().animateTo(positions.front(), kSinglePointZoom));
        return;
    }
    static_cast<void>(shown->controller().fitCamera(mapQuestionFit(positions, kFitPadding)));
}

QCoro::Task<void> MapQuestionWidget::navigateToCaptureMapScreen(PlotterOption plotLine,
                                                                PlotterOption plotPoint,
                                                                PlotterOption plotPolygon) {
    // Not a coroutine itself: the static one gets a QPointer in place of this, so after the wait
    // it can tell whether the widget still exists.
    return openCaptureScreen(this, plotLine, plotPoint, plotPolygon);
}

QCoro::Task<void> MapQuestionWidget::openCaptureScreen(QPointer<MapQuestionWidget> self,
                                                       PlotterOption plotLine,
                                                       PlotterOption plotPoint,
                                                       PlotterOption plotPolygon) {
    PageHost* host = self ? PageHost::of(self) : nullptr;
    if (!host) {
        co_return;
    }
    // CaptureMapScreen takes the point option before the line option, the reverse of this
    // function's order. All three share one type, so the compiler would not notice a swap.
    auto* screen = new CaptureMapScreen(self->registryField(), plotPoint, plotLine, plotPolygon,
                                        self->context());
    co_await host->pushAndWait(screen);
    if (self) {
        self->moveAfterCapture();
    }
}

void MapQuestionWidget::moveAfterCapture() {
    // Asks the registry rather than the preview, whose item may still be the one from before the
    // capture.
    const std::optional<MapItem> item =
        MapAnswer::read(registry().getValue(registryField().fieldId()));
    MapQuestionPreview* shown = preview();
    // A preview shown for the first time fits itself once it is ready.
    if (!item || !shown || !previewReady_) {
        return;
    }
    const std::vector<mv::LatLng> positions = canvasPositionsOf(*item);
    if (positions.empty()) {
        return;
    }
    if (positions.size() < 2) {
        // Jumps to zoom 16 and then animates to 18, so the return ends in a short move towards the
        // point even if the camera stood at 18 before.
        static_cast<void>(shown->controller().jumpTo(positions.front(), kReturnJumpZoom));
        static_cast<void>(shown->controller().animateTo(positions.front(), kSinglePointZoom));
        return;
    }
    // The margin is 16 here against 48 in onPreviewReady, so the same answer fills more of the map
    // after a capture.
    static_cast<void>(shown->controller().fitCamera(mapQuestionFit(positions, kReturnFitPadding)));
}

}  // namespace quillmere
