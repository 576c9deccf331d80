/*
 * Fills the field with a NoUiPanel given the element's id and its properties as JSON, passing the
 * current widget along.
 */
#include "quillmere/src/element_widgets/field_element/field_element_widget.h"

#include "quillmere/src/element_widgets/no_ui_panel.h"

namespace quillmere {

QWidget* FieldElementWidget::buildFieldElement(QWidget* current) {
    return NoUiPanel::showing(current, this, fullId(), properties().toJson());
}

}  // namespace quillmere
