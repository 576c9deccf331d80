/*
 * Shows the element's caption in a QLabel styled by the model's display type. A build first
 * obtains the label holding the caption and then paints it, so a changed type or theme shows on
 * the next build.
 */
#include "quillmere/src/element_widgets/label_element/label_element_widget.h"

#include <QLabel>

#include "quillmere/src/element_widgets/display_element/plain_caption_label.h"
#include "quillmere/src/element_widgets/label_element/label_element_property.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

namespace {

constexpr double kHeadingSize = 20;

}  // namespace

QLabel* LabelElementWidget::textLabel() const {
    return contentAs<QLabel>();
}

QWidget* LabelElementWidget::buildDisplayElement(QWidget* current) {
    QLabel* label =
        PlainCaptionLabel::showing(qobject_cast<QLabel*>(current), this, actualCaption());
    PlainCaptionLabel::paint(*label, labelStyle());
    return label;
}

TextStyle LabelElementWidget::labelStyle() {
    const EngineTheme& theme = context().theme();
    const TextStyle plain = theme.textTheme.bodyMedium;
    switch (model<LabelElementProperty>().displayType()) {
        // Each special type changes a single attribute of bodyMedium, so a heading keeps the plain
        // colour and an important note keeps the plain size.
        case LabelDisplayType::heading:
            return plain.withSize(kHeadingSize);
        case LabelDisplayType::importantNote:
            return plain.withColor(theme.colorScheme.error);
        default:
            return plain;
    }
}

}  // namespace quillmere
