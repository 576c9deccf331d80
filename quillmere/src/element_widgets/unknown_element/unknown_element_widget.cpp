/*
 * Builds a column with the red type line on top and the element's children below. The first build
 * makes the column; later ones reuse it and refresh the text, the colour and the children.
 */
#include "quillmere/src/element_widgets/unknown_element/unknown_element_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "quillmere/src/element_widgets/display_element/plain_caption_label.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

QWidget* UnknownElementWidget::buildContainerElement(QWidget* current) {
    QWidget* shown = current;
    // typeLine_ turns null when its label is deleted. A label under another parent means that
    // current is not the column made here, so a new one is built.
    if (!shown || !typeLine_ || typeLine_->parentWidget() != shown) {
        shown = new QWidget(this);
        auto* column = new QVBoxLayout(shown);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        typeLine_ = PlainCaptionLabel::showing(nullptr, shown, QString());
        column->addWidget(typeLine_);
    }
    PlainCaptionLabel::showing(typeLine_, shown, kPrefix + data()->type());
    const EngineTheme& theme = context().theme();
    PlainCaptionLabel::paint(*typeLine_, theme.textTheme.bodyMedium.withColor(Qt::red));
    ElementColumn* children = buildChildren();
    // Children already in this column are not added again. The cast holds because shown always has
    // the QVBoxLayout made above.
    if (children->parentWidget() != shown) {
        static_cast<QVBoxLayout*>(shown->layout())->addWidget(children);
    }
    return shown;
}

}  // namespace quillmere
