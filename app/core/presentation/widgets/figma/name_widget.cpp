/*
 * Overrides the default name style's colour only when one was given.
 */
#include "name_widget.h"

namespace tarnwell {

TextStyle NameWidget::getStyle(const QWidget* context) const {
    const TextStyle style = DefaultNameWidget::getStyle(context);
    return color_ ? style.withColor(*color_) : style;
}

}  // namespace tarnwell
