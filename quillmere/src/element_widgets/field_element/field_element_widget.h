#pragma once

#include "quillmere/src/element_widgets/field_element/field_element_widget_state.h"

namespace quillmere {

// The base kind "field_element" itself: the no-UI panel as its field.
class FieldElementWidget final : public FieldElementWidgetState {
    Q_OBJECT

public:
    using FieldElementWidgetState::FieldElementWidgetState;

protected:
    QWidget* buildFieldElement(QWidget* current) override;
};

}  // namespace quillmere
