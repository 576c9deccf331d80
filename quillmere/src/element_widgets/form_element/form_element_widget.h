#pragma once

#include "quillmere/src/element_widgets/form_element/form_element_widget_state.h"

namespace quillmere {

// The base kind "form_element" itself: the no-UI panel.
class FormElementWidget final : public FormElementWidgetState {
    Q_OBJECT

public:
    using FormElementWidgetState::FormElementWidgetState;

protected:
    QWidget* buildFormElement(QWidget* current) override;
};

}  // namespace quillmere
