#include "add_part_button_style.h"

#include <QPushButton>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"

namespace tarnwell {

void AddPartButtonStyle::apply(QPushButton* button, const QColor& background) {
    button->setAutoDefault(false);
    button->setMinimumHeight(40);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; "
                                         "border: none; border-radius: 20px; padding: 8px 24px; }")
                              .arg(background.name()));
    applyTextStyle(button, FigmaTextTheme::LabelL());
}

}  // namespace tarnwell
