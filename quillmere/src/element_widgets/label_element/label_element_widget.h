#pragma once

#include "quillmere/src/element_widgets/display_element/display_element_widget_state.h"

class QLabel;

namespace quillmere {

// "label_element": a row with the caption; a heading draws it at size 20, an important note in
// the theme's error red, the other four types in the plain style.
class LabelElementWidget final : public DisplayElementWidgetState {
    Q_OBJECT

public:
    using DisplayElementWidgetState::DisplayElementWidgetState;

    QLabel* textLabel() const;

protected:
    QWidget* buildDisplayElement(QWidget* current) override;

private:
    TextStyle labelStyle();
};

}  // namespace quillmere
