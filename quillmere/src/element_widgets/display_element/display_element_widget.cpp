/*
 * Shows the element's caption in a label, offering the existing label for reuse on each build and
 * painting it again with the theme's medium body style, so theme changes reach it.
 */
#include "quillmere/src/element_widgets/display_element/display_element_widget.h"

#include <QLabel>

#include "quillmere/src/element_widgets/display_element/plain_caption_label.h"

namespace quillmere {

QLabel* DisplayElementWidget::textLabel() const {
    return contentAs<QLabel>();
}

QWidget* DisplayElementWidget::buildDisplayElement(QWidget* current) {
    QLabel* label =
        PlainCaptionLabel::showing(qobject_cast<QLabel*>(current), this, actualCaption());
    PlainCaptionLabel::paint(*label, context().theme().textTheme.bodyMedium);
    return label;
}

}  // namespace quillmere
