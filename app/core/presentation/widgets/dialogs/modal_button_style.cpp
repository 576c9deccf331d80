/*
 * Gives both button styles one shared base, applyModalButtonLook(), and leaves only colours and
 * border to each style sheet. Calling a style again replaces the button's earlier sheet, so a
 * button can switch looks.
 */
#include "modal_button_style.h"

#include <QPushButton>

#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"

namespace tarnwell {

namespace {

// The radius of 20px in both style sheets is half of this, which makes the ends semicircles at the
// minimum height; change them together.
constexpr int kModalButtonHeight = 40;

void applyModalButtonLook(QPushButton* button, const QString& styleSheet) {
    button->setAutoDefault(false);
    button->setMinimumHeight(kModalButtonHeight);
    button->setStyleSheet(styleSheet);
    applyTextStyle(button, FigmaTextTheme::LabelL());
}

}  // namespace

void ModalButtonStyle::filled(QPushButton* button, const QColor& background) {
    applyModalButtonLook(
        button, QStringLiteral("QPushButton { background-color: %1; color: white; border: none; "
                               "border-radius: 20px; padding: 8px 24px; }")
                    .arg(background.name()));
}

void ModalButtonStyle::outlined(QPushButton* button) {
    button->setCursor(Qt::PointingHandCursor);
    applyModalButtonLook(
        button, QStringLiteral("QPushButton { background-color: white; color: %1; border: 1px "
                               "solid %1; border-radius: 20px; padding: 8px 24px; }")
                    .arg(colorCustom().color().name()));
}

}  // namespace tarnwell
