/*
 * Builds and runs a dialog whose title, content and button labels are themselves element
 * definitions. The constructor sends each through buildDefinition, which returns either the
 * element's widget or an error panel, so the layout code need not handle failures. A click goes to
 * press, which runs the action and closes the dialog.
 */
#include "quillmere/src/element_widgets/form/form_alert_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "quillmere/src/element_widgets/element_error_panel.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/functions/callable_value.h"
#include "quillmere/src/functions/engine_console.h"
#include "quillmere/src/registry/element_data.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

namespace {

const QString kDialogElementId = QStringLiteral("dialog");

// The built label takes no clicks of its own: the button around it does.
void letClicksThrough(QWidget& widget) {
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* child : widget.findChildren<QWidget*>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

}  // namespace

// Returns at once, without waiting for an answer. The pointer is good only until the dialog
// closes, as it then deletes itself.
FormAlertDialog* FormAlertDialog::show(const DialogData& dialog, OvJsonWidgetRegistry& registry,
                                       const ElementContext& context) {
    auto* shown = new FormAlertDialog(dialog, registry, context);
    shown->open();
    return shown;
}

FormAlertDialog::FormAlertDialog(const DialogData& dialog, OvJsonWidgetRegistry& registry,
                                 const ElementContext& context)
    : QDialog(context.parent()), registry_(registry) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("formAlertDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(16);
    // Its elements join no form: the dialog's questions are not the form's fields.
    const ElementContext where = context.nested(this).withFormContainer(nullptr);
    title_ = buildDefinition(dialog.title, where);
    content_ = buildDefinition(dialog.content, where);
    layout->addWidget(title_);
    layout->addWidget(content_);
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    for (const ActionData& action : dialog.actions) {
        QAbstractButton* button = buildAction(action, where);
        buttons_.push_back(button);
        row->addWidget(button);
    }
    layout->addLayout(row);
}

QWidget* FormAlertDialog::buildDefinition(const ValueMap& definition, const ElementContext& where) {
    // The id serves only to name the element in an error panel; when it is missing or not text,
    // "dialog" stands in.
    const Value* id = definition.find(QStringLiteral("id"));
    const QString fullId = id && id->asText() ? *id->asText() : kDialogElementId;
    // Catching here limits a failure to one definition: a bad title still leaves the content and
    // the buttons usable.
    try {
        // shared_from_this needs the registry to be owned by a shared_ptr; otherwise it throws,
        // and the definition ends as an error panel.
        const std::shared_ptr<ElementData> data =
            ElementData::read(Value(definition), registry_.shared_from_this());
        ElementContext context = where;
        return ElementWidgetView::widgetOf(data->builder()->build(context, data), fullId,
                                           where.parent());
    } catch (const std::exception& error) {
        return new ElementErrorPanel(fullId, QString::fromUtf8(error.what()), where.parent());
    }
}

QAbstractButton* FormAlertDialog::buildAction(const ActionData& action,
                                              const ElementContext& where) {
    auto* button = new QPushButton(this);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    auto* inside = new QHBoxLayout(button);
    inside->setContentsMargins(12, 8, 12, 8);
    QWidget* label = buildDefinition(action.title, where.withParent(button));
    letClicksThrough(*label);
    inside->addWidget(label);
    // A QPushButton sizes itself by its own text and icon, not by a layout inside it, and this one
    // has no text. Without the minimum the label could be cut off. A label of 60 by 20 gives 84 by
    // 36 with the margins.
    button->setMinimumSize(inside->sizeHint());
    // The handler keeps its own copy, because the DialogData passed by reference may be gone when
    // the button is clicked.
    const Value onPressed = action.onPressed;
    connect(button, &QPushButton::clicked, this, [this, onPressed] { press(onPressed); });
    return button;
}

// A value that is not callable just closes the dialog. An exception from the action is printed,
// since it must not escape into Qt's event handling, and the dialog closes all the same.
void FormAlertDialog::press(const Value& onPressed) {
    try {
        if (const auto* callable = onPressed.as<CallableValue>()) {
            callable->call();
        }
    } catch (const std::exception& error) {
        EngineConsole::print(QStringLiteral("Warning: show_dialog: ")
                             + QString::fromUtf8(error.what()));
    }
    // Deletion on close is deferred to the event loop, so the button whose click is being handled
    // still exists until this returns.
    close();
}

}  // namespace quillmere
