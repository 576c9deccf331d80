/*
 * Builds a box's rows in their given order and stacks them in a new frame with a gap below each.
 * Derived boxes can call buildFrame for the whole chain.
 */
#include "i_section_box.h"

#include <QVBoxLayout>

#include "section_box_frame.h"

namespace tarnwell {

ColumnEntries ISectionBox::getPaddingElementContentList(const QList<QWidget*>& rows) {
    // Two rows bring 24 of gaps rather than 12, the last 12 being space below the final row.
    return gapsAfterEach(rows, 12);
}

QList<QWidget*> ISectionBox::buildRows(const QWidget* context) const {
    QList<QWidget*> rows;
    for (const std::shared_ptr<IElementContent>& content : elementContentList_) {
        rows << content->build(context);
    }
    return rows;
}

SectionBoxFrame* ISectionBox::buildFrame(const QWidget* context) const {
    auto* frame = new SectionBoxFrame(context);
    addColumnEntries(frame->column(), getPaddingElementContentList(buildRows(context)));
    return frame;
}

}  // namespace tarnwell
