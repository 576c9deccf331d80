/*
 * Puts a close icon into the button's layout and routes its clicks to the inherited press().
 */
#include "default_close_button.h"

#include <QLayout>

#include "figma_colors.h"
#include "figma_icon_button.h"

namespace tarnwell {

DefaultCloseButton::DefaultCloseButton(OnPressed onPressed, QWidget* parent)
    : ICloseButton(std::move(onPressed), parent),
      icon_(new FigmaIconButton(FigmaIconButton::kClose, FigmaColors::kAccent, 24, 28, this)) {
    // The layout is not made here; the base constructor must have set it already.
    layout()->addWidget(icon_);
    connect(icon_, &QAbstractButton::clicked, this, &DefaultCloseButton::press);
}

// The copy gets the same callback and no parent, so the caller must take it over.
ICloseButton* DefaultCloseButton::clone() const {
    return new DefaultCloseButton(onPressed());
}

}  // namespace tarnwell
