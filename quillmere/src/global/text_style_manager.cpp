/*
 * Resolves a text style from device, colour and system scale, and measures text with font metrics.
 * A style from getTextStyle is already scaled, so calculateTextSize applies no scale of its own.
 */
#include "quillmere/src/global/text_style_manager.h"

#include <QFontMetricsF>

#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/system_text_scale.h"

namespace quillmere {

TextStyle TextStyleManager::getTextStyle(const ViewContext& context, const TextStyle& style,
                                         const TextStyle& tabletPortraitStyle,
                                         std::optional<QColor> textOverridingColor) {
    TextStyle chosen =
        DisplayDeviceManager::isTabletPortrait(context) ? tabletPortraitStyle : style;
    if (textOverridingColor) {
        chosen.color = *textOverridingColor;
    }
    chosen.size *= SystemTextScale::factor();
    return chosen;
}

QSizeF TextStyleManager::calculateTextSize(const QString& text, const TextStyle& style) {
    const QFontMetricsF metrics(style.toFont());
    // The style's height is a multiple of its size: size 16 with height 1.5 gives 24. Without one,
    // the font's own height counts.
    const double height = style.height ? style.size * *style.height : metrics.height();
    return {metrics.horizontalAdvance(text), height};
}

}  // namespace quillmere
