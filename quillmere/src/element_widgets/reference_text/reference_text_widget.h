#pragma once

#include <QPointer>

#include "quillmere/src/element_widgets/display_element/display_element_widget_state.h"
#include "quillmere/src/element_widgets/reference_text/reference_height_notifier.h"
#include "quillmere/src/element_widgets/reference_text/reference_text_dialog.h"

namespace quillmere {

class ReferenceTextPanel;

// "reference_text": the caption as HTML, whole while it is at most 60 high (80 on a tablet in
// portrait), else a fading preview of that height with "Full Text", which opens the whole
// text in a dialog. The block's background follows the layout-group level: the surface colour
// on an odd level, the shadow colour on an even one. The HTML reaches nothing outside itself.
class ReferenceTextWidget final : public DisplayElementWidgetState {
    Q_OBJECT

public:
    using DisplayElementWidgetState::DisplayElementWidgetState;

    ReferenceTextPanel* panel() const;
    const ReferenceHeightNotifier& heightNotifier() const { return heightNotifier_; }
    // The dialog while it is open.
    ReferenceTextDialog* dialog() const { return dialog_; }
    int threshold() const;

    void openFullText();

protected:
    QWidget* buildDisplayElement(QWidget* current) override;

private:
    QColor levelBackground() const;

    ReferenceHeightNotifier heightNotifier_;
    QPointer<ReferenceTextDialog> dialog_;
};

}  // namespace quillmere
