/*
 * Measures and places items with one routine, arrange(), so the height given for a width matches
 * the rows that placing makes. heightForWidth() runs it without moving anything, and setGeometry()
 * runs it on the final rectangle. The layout owns its items; those that report themselves empty,
 * such as hidden widgets, are passed over and take no spacing.
 */
#include "quillmere/src/reusable_widgets/flow_layout.h"

#include <QWidget>

namespace quillmere {

FlowLayout::FlowLayout(int horizontalSpacing, int verticalSpacing, QWidget* parent)
    : QLayout(parent), horizontalSpacing_(horizontalSpacing), verticalSpacing_(verticalSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    // The caller becomes the owner of the item; the null past the end is what stops the
    // destructor's loop.
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

// Room for the largest single item, since each can have a row of its own.
QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_) {
        if (!item->isEmpty()) {
            size = size.expandedTo(item->minimumSize());
        }
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// One row of every item: what the layout would take without a width limit.
QSize FlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        // Spacing goes before each shown item but the first: widths 40, 40 and 30 with spacing 8
        // give 126.
        width += hint.width() + (shown++ > 0 ? horizontalSpacing_ : 0);
        height = qMax(height, hint.height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    bool rowStarted = false;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) {
            continue;
        }
        QSize size = item->sizeHint().boundedTo(QSize(qMax(0, area.width()), QWIDGETSIZE_MAX));
        if (item->hasHeightForWidth()) {
            // Asked after the cut to the width, because a narrower item may need more height.
            size.setHeight(item->heightForWidth(size.width()));
        }
        // right() is the last pixel inside, so the edge is one further. In a width of 100 with
        // spacing 8, items of 40 and 40 end at 88; one of 30 would end at 126 and starts a new
        // row.
        if (rowStarted && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + verticalSpacing_;
            rowHeight = 0;
        }
        if (place) {
            item->setGeometry(QRect(QPoint(x, y), size));
        }
        x += size.width() + horizontalSpacing_;
        rowHeight = qMax(rowHeight, size.height());
        rowStarted = true;
    }
    const QMargins margins = contentsMargins();
    return (rowStarted ? y + rowHeight - area.y() : 0) + margins.top() + margins.bottom();
}

}  // namespace quillmere
