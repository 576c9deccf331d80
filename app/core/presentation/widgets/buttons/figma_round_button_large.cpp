#include "figma_round_button_large.h"

#include <QResizeEvent>

namespace tarnwell {

FigmaRoundButtonLarge::FigmaRoundButtonLarge(QWidget* context, const QString& label,
                                             std::function<void()> onPressed,
                                             QFont::Weight fontWeight)
    : QPushButton(label, context), fontWeight_(fontWeight) {
    setProperty("buttonRole", QStringLiteral("elevated"));
    setCursor(Qt::PointingHandCursor);
    restyle();
    connect(this, &QPushButton::clicked, this, [onPressed = std::move(onPressed)] {
        if (onPressed) {
            onPressed();
        }
    });
}

void FigmaRoundButtonLarge::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    restyle();
}

void FigmaRoundButtonLarge::restyle() {
    // The theme's radius of 30, but never more than half the height: a larger one would leave
    // the corners square.
    const int radius = qMin(30, height() / 2);
    if (radius == cornerRadius_) {
        return;
    }
    cornerRadius_ = radius;
    // The button's own weight over the theme's.
    setStyleSheet(QStringLiteral("font-weight: %1; border-radius: %2px;")
                      .arg(QString::number(int(fontWeight_)), QString::number(radius)));
}

}  // namespace tarnwell
