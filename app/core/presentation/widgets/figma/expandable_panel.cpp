/*
 * Opens and closes by animating its own maximumHeight between the heights of two views. A change
 * of the controller runs follow, which starts the movement; its end runs settle, which swaps in
 * the collapsed view and lifts the height limit. sizeHint answers for the state the controller
 * aims at, not for the height on screen.
 */
#include "expandable_panel.h"

#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "expand_controller.h"

namespace tarnwell {

ExpandablePanel::ExpandablePanel(ExpandController* controller, QWidget* collapsed,
                                 QWidget* expanded, QEasingCurve curve, QWidget* parent)
    : QWidget(parent),
      controller_(controller),
      collapsed_(collapsed),
      expanded_(expanded),
      animation_(new QPropertyAnimation(this, "maximumHeight", this)) {
    setObjectName(QStringLiteral("expandablePanel"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Leaves the panel's size limits to the animation; the column sets none of its own.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    for (QWidget* view : {collapsed, expanded}) {
        if (view != nullptr) {
            column->addWidget(view);
        }
    }
    animation_->setDuration(kDurationMs);
    animation_->setEasingCurve(curve);
    // Unbounded once settled, so rows that rewrap at another width keep their height.
    connect(animation_, &QPropertyAnimation::finished, this, &ExpandablePanel::settle);
    connect(controller_, &ExpandController::changed, this, &ExpandablePanel::follow);
    showOnly(controller_->isExpanded() ? expanded_.data() : collapsed_.data());
}

int ExpandablePanel::heightOf(const QWidget* view) const {
    if (view == nullptr) {
        return 0;
    }
    // At a width of 0 the view's hinted width stands in, so wrapping rows are not measured against
    // nothing.
    const int width = this->width() > 0 ? this->width() : view->sizeHint().width();
    return view->hasHeightForWidth() ? view->heightForWidth(width) : view->sizeHint().height();
}

void ExpandablePanel::follow() {
    const bool open = controller_->isExpanded();
    // Stopping halfway emits no finished signal, so settle does not run. The new movement starts
    // from the current height: a panel reopened at 80 of 200 goes on from 80.
    animation_->stop();
    const int start = height();
    // Opening shows the expanded view at once; closing keeps it until the body has shut.
    if (open) {
        showOnly(expanded_);
    }
    animation_->setStartValue(start);
    animation_->setEndValue(heightOf(open ? expanded_.data() : collapsed_.data()));
    animation_->start();
}

void ExpandablePanel::settle() {
    if (!controller_->isExpanded()) {
        showOnly(collapsed_);
    }
    // A shut panel does not spring open here: sizeHint now gives the collapsed view's height, 0
    // without one, and the Maximum policy lets it grow no further.
    setMaximumHeight(QWIDGETSIZE_MAX);
}

void ExpandablePanel::showOnly(QWidget* view) {
    for (QWidget* each : {collapsed_.data(), expanded_.data()}) {
        if (each != nullptr) {
            // A null view matches neither, so a panel without a collapsed view hides its rows.
            each->setVisible(each == view);
        }
    }
}

bool ExpandablePanel::isAnimating() const {
    return animation_->state() == QAbstractAnimation::Running;
}

QSize ExpandablePanel::sizeHint() const {
    const QWidget* shown = controller_->isExpanded() ? expanded_.data() : collapsed_.data();
    return QSize(shown != nullptr ? shown->sizeHint().width() : 0, heightOf(shown));
}

QSize ExpandablePanel::minimumSizeHint() const {
    // Zero lets the layout squeeze the panel below what its rows ask for.
    return QSize(0, 0);
}

}  // namespace tarnwell
