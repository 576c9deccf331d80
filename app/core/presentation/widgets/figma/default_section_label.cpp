/*
 * Turns the stored label into a text label whose font is picked by device and orientation.
 */
#include "default_section_label.h"

#include <QLabel>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "figma_colors.h"

namespace tarnwell {

QWidget* DefaultSectionLabel::build(const QWidget* context) const {
    auto* label = new QLabel(label_);
    label->setObjectName(QStringLiteral("sectionLabel"));
    // QLabel would otherwise guess the format itself and could read a label with markup characters
    // in it as rich text.
    label->setTextFormat(Qt::PlainText);
    applyTextStyle(label, DeviceManager::getFontByOrientationAndDeviceType(
                              FigmaTextTheme::LabelM(), FigmaTextTheme::LabelL(), context)
                              .withColor(FigmaColors::kRegularText));
    return label;
}

}  // namespace tarnwell
