#include "quillmere/src/element_widgets/element_widget_view.h"

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget.h"

namespace quillmere {

DynamicWidget* ElementWidgetView::element() const {
    return qobject_cast<DynamicWidget*>(widget_.data());
}

}  // namespace quillmere
