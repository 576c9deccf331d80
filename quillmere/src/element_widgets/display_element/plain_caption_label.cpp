/*
 * Supplies a caption label that can be reused from build to build and applies a text style to it.
 */
#include "quillmere/src/element_widgets/display_element/plain_caption_label.h"

namespace quillmere {

QLabel* PlainCaptionLabel::showing(QLabel* current, QWidget* parent, const QString& text) {
    QLabel* label = current;
    if (!label) {
        // Format and wrapping are set on a new label only; a label passed in keeps its own.
        label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    if (label->text() != text) {
        label->setText(text);
    }
    return label;
}

void PlainCaptionLabel::paint(QLabel& label, const TextStyle& style) {
    label.setFont(style.toFont(label.font()));
    if (style.color) {
        QPalette palette = label.palette();
        // WindowText is the palette role a QLabel draws its text with.
        palette.setColor(QPalette::WindowText, *style.color);
        label.setPalette(palette);
    }
}

}  // namespace quillmere
