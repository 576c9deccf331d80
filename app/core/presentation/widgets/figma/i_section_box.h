#pragma once

#include <QList>
#include <memory>

#include "column_entry.h"
#include "i_element_content.h"

namespace tarnwell {

class SectionBoxFrame;

// A bordered box of rows in a section. A description; build makes a new view at every call.
class ISectionBox {
public:
    using ElementContentList = QList<std::shared_ptr<IElementContent>>;

    explicit ISectionBox(ElementContentList elementContentList)
        : elementContentList_(std::move(elementContentList)) {}
    virtual ~ISectionBox() = default;

    const ElementContentList& elementContentList() const { return elementContentList_; }

    virtual QWidget* build(const QWidget* context) const = 0;

    // The rows, each followed by a gap of 12, the last one too.
    static ColumnEntries getPaddingElementContentList(const QList<QWidget*>& rows);

protected:
    // The rows built into the box frame.
    SectionBoxFrame* buildFrame(const QWidget* context) const;
    QList<QWidget*> buildRows(const QWidget* context) const;

private:
    ElementContentList elementContentList_;
};

}  // namespace tarnwell
