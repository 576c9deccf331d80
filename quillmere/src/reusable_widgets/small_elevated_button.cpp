/*
 * Builds a push button whose colours come from its fields and whose padding, font and corner
 * radius come from the theme and the device type. The style is set once, in the constructor, so a
 * later change of context or theme does not reach an existing button.
 */
#include "quillmere/src/reusable_widgets/small_elevated_button.h"

#include <cmath>

#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

namespace {

// The first arg call fills %1 to %3 together, and each later one fills the lowest number left, so
// their order matters. Only the top and left padding are used, which also serve for bottom and
// right.
QString buttonStyleSheet(const QColor& background, const QColor& disabled, const QColor& text,
                         const QMargins& padding, double radius) {
    // Qt rounds the corners only of a drawn border: one in the background's colour.
    return QStringLiteral(
               "QPushButton { background: %1; color: %3; border: 1px solid %1;"
               " border-radius: %6px; padding: %4px %5px; }"
               " QPushButton:disabled { background: %2; border-color: %2; color: %3; }")
        .arg(background.name(QColor::HexArgb), disabled.name(QColor::HexArgb),
             text.name(QColor::HexArgb))
        .arg(padding.top())
        .arg(padding.left())
        .arg(qRound(radius));
}

}  // namespace

// The base class is initialised first, so the label is read before fields is moved from.
SmallElevatedButton::SmallElevatedButton(Fields fields, const ViewContext& context,
                                         const EngineTheme& theme, QWidget* parent)
    : QPushButton(fields.label, parent), fields_(std::move(fields)) {
    setEnabled(static_cast<bool>(fields_.onPressed));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, [this] {
        if (fields_.onPressed) {
            fields_.onPressed();
        }
    });
    applyStyle(context, theme);
}

QColor SmallElevatedButton::currentBackground() const {
    return isEnabled() ? fields_.backgroundColor : fields_.disabledBackgroundColor;
}

void SmallElevatedButton::applyStyle(const ViewContext& context, const EngineTheme& theme) {
    if (!theme.elevatedButton) {
        return;  // the platform's own filled button
    }
    const bool tablet = DisplayDeviceManager::isTablet(context);
    const QMargins padding = tablet ? QMargins(20, 16, 20, 16) : QMargins(16, 14, 16, 14);
    TextStyle text = theme.textTheme.labelLarge.withWeight(600).withSize(tablet ? 18 : 14);
    // A factor of the font size: 18 gives a line of 28 on a tablet, 14 gives 20 elsewhere.
    text.height = tablet ? 14.0 / 9.0 : 10.0 / 7.0;
    setFont(text.toFont(font()));
    // Qt draws no rounded corners whose radius exceeds half the height: a pill at most.
    const double halfHeight = padding.top() + text.size / 2;
    // With size 14 and padding 14 half the height is 21, so the radius is at most 20; on a tablet
    // it is 16 + 9 = 25, so at most 24.
    const double radius = qMin(theme.elevatedButton->radius, std::floor(halfHeight) - 1);
    setStyleSheet(buttonStyleSheet(fields_.backgroundColor, fields_.disabledBackgroundColor,
                                   fields_.foregroundColor, padding, radius));
}

}  // namespace quillmere
