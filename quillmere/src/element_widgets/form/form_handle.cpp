/*
 * Gives named functions access to a form's state and its view. The state is shared and lives at
 * least as long as the handle; the view is only watched and may go first.
 */
#include "quillmere/src/element_widgets/form/form_handle.h"

#include "quillmere/src/element_widgets/form/form_alert_dialog.h"
#include "quillmere/src/element_widgets/form/form_widget.h"
#include "quillmere/src/functions/engine_console.h"

namespace quillmere {

FormHandle::FormHandle(FormWidget* view, std::shared_ptr<IFormState> state)
    : view_(view), state_(std::move(state)) {
}

std::shared_ptr<IFormState> FormHandle::enclosingForm() const {
    return state_;
}

void FormHandle::showAlertDialog(const DialogData& dialog, OvJsonWidgetRegistry& registry) {
    if (!view_) {
        EngineConsole::print(QStringLiteral("Warning: show_dialog: the form's view has gone"));
        return;
    }
    // The form's view itself becomes the parent, in place of the widget it was built into.
    FormAlertDialog::show(dialog, registry, view_->context().withParent(view_));
}

}  // namespace quillmere
