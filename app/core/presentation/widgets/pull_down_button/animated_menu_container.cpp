/*
 * Keeps one child filling the container while its width moves to a target. Each animation step
 * goes through applyWidth(), whose resize also reaches the child in resizeEvent().
 */
#include "animated_menu_container.h"

#include "menu_animation.h"

namespace tarnwell {

AnimatedMenuContainer::AnimatedMenuContainer(QWidget* parent) : QWidget(parent) {
    animation_.setDuration(kDurationMs);
    animation_.setEasingCurve(MenuAnimation::containerCurve());
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applyWidth(qRound(value.toDouble())); });
}

void AnimatedMenuContainer::setChild(QWidget* child) {
    child_ = child;
    child_->setParent(this);
    child_->setGeometry(rect());
}

void AnimatedMenuContainer::setTargetWidth(int width) {
    if (width == target_) {
        return;
    }
    const int from = target_;
    target_ = width;
    // target_ starts at -1, so only the first call gets here and skips the animation.
    if (from < 0) {
        applyWidth(width);
        return;
    }
    animation_.stop();
    // Starting from the width now shown, not the old target, avoids a jump when a new target
    // arrives mid-animation.
    animation_.setStartValue(double(this->width()));
    animation_.setEndValue(double(width));
    animation_.start();
}

void AnimatedMenuContainer::applyWidth(int width) {
    setFixedWidth(width);
    emit widthChanged(width);
}

void AnimatedMenuContainer::resizeEvent(QResizeEvent*) {
    if (child_ != nullptr) {
        child_->setGeometry(rect());
    }
}

}  // namespace tarnwell
