#pragma once

#include "quillmere/src/element_widgets/display_element/display_element_widget_state.h"

class QLabel;

namespace quillmere {

// "display_element": one line of plain text, with no space above whatever upperPadding says.
class DisplayElementWidget final : public DisplayElementWidgetState {
    Q_OBJECT

public:
    using DisplayElementWidgetState::DisplayElementWidgetState;

    QLabel* textLabel() const;

protected:
    QWidget* buildDisplayElement(QWidget* current) override;
    int upperSpacing() override { return 0; }
};

}  // namespace quillmere
