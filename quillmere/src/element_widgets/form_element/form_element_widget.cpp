/*
 * Hands the element's full id and its model's JSON to a NoUiPanel, along with the widget shown
 * now.
 */
#include "quillmere/src/element_widgets/form_element/form_element_widget.h"

#include "quillmere/src/element_widgets/no_ui_panel.h"

namespace quillmere {

QWidget* FormElementWidget::buildFormElement(QWidget* current) {
    return NoUiPanel::showing(current, this, fullId(), properties().toJson());
}

}  // namespace quillmere
