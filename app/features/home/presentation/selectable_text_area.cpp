/*
 * Walks a widget tree and lets the text of its plain labels be selected and copied. adopt installs
 * this object as event filter on a view, hands a label to makeSelectable and goes on into the
 * children; eventFilter passes child widgets added to a watched view back to adopt.
 */
#include "selectable_text_area.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QClipboard>
#include <QLabel>
#include <QMenu>

#include "quillmere/src/custom_widgets/tappable_widget.h"

namespace tarnwell {

SelectableTextArea::SelectableTextArea(QWidget* area) : QObject(area) {
    adopt(area);
}

void SelectableTextArea::adopt(QWidget* view) {
    view->installEventFilter(this);
    if (auto* label = qobject_cast<QLabel*>(view)) {
        makeSelectable(label);
    }
    for (QWidget* child : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        adopt(child);
    }
}

void SelectableTextArea::makeSelectable(QLabel* label) {
    if (isPartOfATappable(label)) {
        return;
    }
    // The flag is added to those the label has, so links in its text can still be clicked.
    label->setTextInteractionFlags(label->textInteractionFlags() | Qt::TextSelectableByMouse);
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    // With the label as context object the connection ends when the label goes, so the captured
    // pointer is not used after that.
    connect(label, &QWidget::customContextMenuRequested, label, [label](const QPoint& at) {
        auto* menu = new QMenu(label);
        // Without this, closed menus would pile up as children of the label.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* copy = menu->addAction(kCopy);
        copy->setEnabled(label->hasSelectedText());
        connect(copy, &QAction::triggered, label,
                [label] { QApplication::clipboard()->setText(label->selectedText()); });
        // popup returns at once, which is why the menu lives on the heap and not on the stack.
        menu->popup(label->mapToGlobal(at));
    });
}

bool SelectableTextArea::isPartOfATappable(const QLabel* label) {
    // A selectable text would take the press that the button or tappable view around it waits for.
    for (const QWidget* at = label->parentWidget(); at != nullptr; at = at->parentWidget()) {
        if (qobject_cast<const QAbstractButton*>(at) != nullptr
            || qobject_cast<const quillmere::TappableWidget*>(at) != nullptr) {
            return true;
        }
    }
    return false;
}

bool SelectableTextArea::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            adopt(static_cast<QWidget*>(child));
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tarnwell
