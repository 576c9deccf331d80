/*
 * Converts the style with the view's current font as the base, then recolours both WindowText,
 * used by labels, and Text, used by input fields.
 */
#include "apply_text_style.h"

#include <QWidget>

namespace tarnwell {

void applyTextStyle(QWidget* view, const TextStyle& style) {
    view->setFont(style.toFont(view->font()));
    if (style.color) {
        QPalette colours = view->palette();
        colours.setColor(QPalette::WindowText, *style.color);
        colours.setColor(QPalette::Text, *style.color);
        view->setPalette(colours);
    }
}

}  // namespace tarnwell
