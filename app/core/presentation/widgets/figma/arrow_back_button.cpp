/*
 * Wraps an icon button in a layout without margins and passes its clicks on to a callback given at
 * construction.
 */
#include "arrow_back_button.h"

#include <QHBoxLayout>

#include "figma_colors.h"
#include "figma_icon_button.h"

namespace tarnwell {

ArrowBackButton::ArrowBackButton(std::function<void()> onPressed, QWidget* parent)
    : QWidget(parent),
      icon_(
          new FigmaIconButton(FigmaIconButton::kArrowBackIos, FigmaColors::kAccent, 24, 28, this)) {
    setObjectName(QStringLiteral("arrowBackButton"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(icon_);
    connect(icon_, &QAbstractButton::clicked, this, [onPressed = std::move(onPressed)] {
        // Calling an empty std::function throws, so without a callback the press is ignored.
        if (onPressed) {
            onPressed();
        }
    });
}

}  // namespace tarnwell
