/*
 * Stacks child views in one vertical layout without spacing. Views already in their right slot are
 * left alone, so repeated calls with the same order cause no layout changes.
 */
#include "quillmere/src/element_widgets/container_element/element_column.h"

namespace quillmere {

ElementColumn::ElementColumn(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void ElementColumn::setInsets(const QMargins& insets) {
    if (layout_->contentsMargins() != insets) {
        layout_->setContentsMargins(insets);
    }
}

void ElementColumn::setBackground(const std::optional<QColor>& color) {
    setAutoFillBackground(color.has_value());
    if (color) {
        QPalette fill = palette();
        fill.setColor(QPalette::Window, *color);
        setPalette(fill);
    }
}

void ElementColumn::place(const std::vector<QWidget*>& views) {
    for (std::size_t index = 0; index < views.size(); ++index) {
        // indexOf gives -1 for a view not yet in the layout, so new and misplaced views take the
        // same path. Going from A, B, C to C, A, B moves only C: once it sits at 0, A and B
        // already match.
        if (layout_->indexOf(views[index]) != static_cast<int>(index)) {
            layout_->removeWidget(views[index]);
            layout_->insertWidget(static_cast<int>(index), views[index]);
        }
        views[index]->show();
    }
}

}  // namespace quillmere
