/*
 * Builds the attribution widget that the map settings describe and returns it as a child of the
 * map view, so Qt deletes it together with that view.
 */
#include "quillmere/src/custom_widgets/map/engine_attribution_view.h"

#include "quillmere/src/core/value.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/element_widget_view.h"

namespace quillmere {

QWidget* EngineAttributionView::create(const MapSettings& settings, QWidget* mapView,
                                       std::shared_ptr<const EngineTheme> theme) {
    if (!settings.attributionView || !mapView) {
        return nullptr;
    }
    ElementContext where(mapView, QSizeF(mapView->size()), std::move(theme));
    QWidget* attribution =
        ElementWidgetView::widgetOf(settings.attributionView(where), QString(), mapView);
    if (attribution && attribution->parentWidget() != mapView) {
        attribution->setParent(mapView);
    }
    // setParent() hides a widget, even one that was visible, so show() has to come after it.
    if (attribution) {
        attribution->show();
    }
    return attribution;
}

}  // namespace quillmere
