#include "root_container.h"

#include <QCoreApplication>

namespace tarnwell {

RootContainer::RootContainer() : shelf_(std::make_unique<QWidget>()) {
    shelf_->setObjectName(QStringLiteral("rootContainerShelf"));
}

RootContainer::~RootContainer() {
    // Pages kept in static stacks may outlive the application object; their views cannot be
    // deleted then, and the process is ending anyway.
    if (QCoreApplication::instance() == nullptr) {
        static_cast<void>(shelf_.release());
    }
}

QList<QWidget*> RootContainer::actionButtons() const {
    QList<QWidget*> buttons;
    for (const QPointer<QWidget>& button : actionButtons_) {
        if (button) {
            buttons.append(button);
        }
    }
    return buttons;
}

void RootContainer::setContainerHeader(QWidget* header) {
    keep(header);
    containerHeader_ = header;
}

void RootContainer::setDetailsContainer(QWidget* details) {
    keep(details);
    detailsContainer_ = details;
}

void RootContainer::addActionButton(QWidget* button) {
    keep(button);
    actionButtons_.append(button);
}

void RootContainer::reclaimViews(const QWidget* frame) {
    QList<QWidget*> views = actionButtons();
    views << containerHeader_ << detailsContainer_;
    for (QWidget* view : views) {
        // A view that another frame has taken meanwhile stays there.
        if (view != nullptr && frame->isAncestorOf(view)) {
            keep(view);
        }
    }
}

void RootContainer::keep(QWidget* view) {
    if (view != nullptr) {
        view->setParent(shelf_.get());
    }
}

}  // namespace tarnwell
