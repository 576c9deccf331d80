/*
 * Shows a disabled close icon in the place of a working one, so that a press on it does not reach
 * the callback.
 */
#include "inactive_close_button.h"

#include <QLayout>

#include "figma_colors.h"
#include "figma_icon_button.h"

namespace tarnwell {

InactiveCloseButton::InactiveCloseButton(OnPressed onPressed, QWidget* parent)
    : ICloseButton(std::move(onPressed), parent),
      icon_(new FigmaIconButton(FigmaIconButton::kClose, FigmaColors::kInactive, 24, 28, this)) {
    icon_->setEnabled(false);
    // The plain arrow gives no hint that the icon can be clicked.
    icon_->setCursor(Qt::ArrowCursor);
    layout()->addWidget(icon_);
}

ICloseButton* InactiveCloseButton::clone() const {
    // The copy has the same callback but no parent, so the caller owns it.
    return new InactiveCloseButton(onPressed());
}

}  // namespace tarnwell
