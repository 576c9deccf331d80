/*
 * Keeps one panel for the text and on each build hands it the caption, the threshold for the
 * device, and colours from the theme and nesting level. When the panel asks for the full text, the
 * request comes back here and opens the dialog with the same caption.
 */
#include "quillmere/src/element_widgets/reference_text/reference_text_widget.h"

#include "quillmere/src/element_widgets/layout_group/layout_group_level.h"
#include "quillmere/src/element_widgets/reference_text/reference_text_dialog.h"
#include "quillmere/src/element_widgets/reference_text/reference_text_panel.h"
#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

ReferenceTextPanel* ReferenceTextWidget::panel() const {
    return contentAs<ReferenceTextPanel>();
}

int ReferenceTextWidget::threshold() const {
    return DisplayDeviceManager::isTabletPortrait(context()) ? 80 : 60;
}

void ReferenceTextWidget::openFullText() {
    // While a dialog is still held, further presses do nothing, so dialogs do not stack up.
    if (dialog_) {
        return;
    }
    dialog_ = ReferenceTextDialog::open(actualCaption(), this);
}

QWidget* ReferenceTextWidget::buildDisplayElement(QWidget* current) {
    auto* shown = qobject_cast<ReferenceTextPanel*>(current);
    if (!shown) {
        shown = new ReferenceTextPanel(heightNotifier_, this);
        // Connected only when the panel is made; doing it on each build would run the slot several
        // times for one press.
        connect(shown, &ReferenceTextPanel::fullTextRequested, this,
                &ReferenceTextWidget::openFullText);
    }
    const EngineTheme& theme = context().theme();
    shown->setBackground(levelBackground());
    shown->setLinkLook(FormEngineTextTheme::BodySemiBoldM(), theme.colorScheme.primary);
    shown->setThreshold(threshold());
    shown->setHtml(actualCaption());
    return shown;
}

QColor ReferenceTextWidget::levelBackground() const {
    const EngineTheme& theme = context().theme();
    if (LayoutGroupLevel::isOddLevel(context())) {
        return theme.colorScheme.surface;
    }
    const QColor shadow = theme.colorScheme.shadow;
    return shadow.isValid() ? shadow : QColor(Qt::black);
}

}  // namespace quillmere
