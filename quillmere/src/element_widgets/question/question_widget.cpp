/*
 * Shows a plain question as the no-UI panel, handing over its id and properties.
 */
#include "quillmere/src/element_widgets/question/question_widget.h"

#include "quillmere/src/element_widgets/no_ui_panel.h"

namespace quillmere {

QWidget* QuestionWidget::buildQuestion(QWidget* current) {
    return NoUiPanel::showing(current, this, fullId(), properties().toJson());
}

}  // namespace quillmere
