/*
 * Runs the click on the active "Add": the stored definition and ids go to createFormPart, and the
 * surrounding dialog is accepted once that task is done. The definition is read at the click, so
 * the last one given to setDefinition is the one created. The ids stay as the constructor got
 * them.
 */
#include "create_form_part_button.h"

#include <QDialog>

#include "add_part_button_style.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/utils/detached_task.h"

namespace tarnwell {

CreateFormPartButton::CreateFormPartButton(std::shared_ptr<IFormPartCreator> formActions,
                                           AdhocFormModel definition, std::int64_t jobId,
                                           std::int64_t formId, QWidget* parent)
    : QPushButton(AddPartButtonStyle::kAdd, parent),
      formActions_(std::move(formActions)),
      definition_(std::move(definition)),
      jobId_(jobId),
      formId_(formId) {
    setObjectName(QStringLiteral("CreateFormPartButton"));
    setCursor(Qt::PointingHandCursor);
    AddPartButtonStyle::apply(this, colorCustom().color());
    connect(this, &QPushButton::clicked, this, &CreateFormPartButton::create);
}

void CreateFormPartButton::create() {
    QWidget* dialog = window();
    // The continuation runs only while the dialog is still there; a throw skips it.
    runDetached(dialog, formActions_->createFormPart(definition_, jobId_, formId_), [dialog] {
        // window() gives the button itself when it has no parent, so the cast decides whether
        // there is a dialog to accept.
        if (auto* open = qobject_cast<QDialog*>(dialog)) {
            open->accept();
        }
    });
}

}  // namespace tarnwell
