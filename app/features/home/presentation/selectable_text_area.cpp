#include "selectable_text_area.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QClipboard>
#include <QLabel>
#include <QMenu>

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
    if (qobject_cast<QAbstractButton*>(label->parentWidget()) != nullptr) {
        return;
    }
    label->setTextInteractionFlags(label->textInteractionFlags() | Qt::TextSelectableByMouse);
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(label, &QWidget::customContextMenuRequested, label, [label](const QPoint& at) {
        auto* menu = new QMenu(label);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* copy = menu->addAction(kCopy);
        copy->setEnabled(label->hasSelectedText());
        connect(copy, &QAction::triggered, label,
                [label] { QApplication::clipboard()->setText(label->selectedText()); });
        menu->popup(label->mapToGlobal(at));
    });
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
