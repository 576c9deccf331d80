/*
 * Turns what a builder returned into a widget that can go into a layout, falling back to an error
 * panel when there is none.
 */
#include "quillmere/src/element_widgets/element_widget_view.h"

#include "quillmere/src/element_widgets/element_error_panel.h"
#include "quillmere/src/registry/placeholder_view.h"

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget.h"

namespace quillmere {

DynamicWidget* ElementWidgetView::element() const {
    return qobject_cast<DynamicWidget*>(widget_.data());
}

// The view is consumed and destroyed on return; the widget outlives it because its parent owns it.
// A handle whose widget has already gone is no placeholder either, so it ends in the panel with
// the general reason.
QWidget* ElementWidgetView::widgetOf(std::unique_ptr<ElementView> view, const QString& fullId,
                                     QWidget* parent) {
    if (const auto* built = dynamic_cast<ElementWidgetView*>(view.get());
        built && built->widget()) {
        return built->widget();
    }
    const auto* placeholder = dynamic_cast<PlaceholderView*>(view.get());
    const QString reason =
        placeholder ? placeholder->description() : QStringLiteral("The element has no view");
    return new ElementErrorPanel(fullId, reason, parent);
}

}  // namespace quillmere
