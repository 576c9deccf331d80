#pragma once

#include <QList>
#include <memory>

#include "column_entry.h"
#include "default_section_label.h"
#include "i_section_box.h"

namespace tarnwell {

// A labelled column of section boxes in a page body. A description; build makes a new view at
// every call.
class IInfoSection {
public:
    using SectionBoxList = QList<std::shared_ptr<ISectionBox>>;

    IInfoSection(bool showLabel, DefaultSectionLabel sectionLabel, SectionBoxList sectionBoxList)
        : showLabel_(showLabel),
          sectionLabel_(std::move(sectionLabel)),
          sectionBoxList_(std::move(sectionBoxList)) {}
    virtual ~IInfoSection() = default;

    bool showLabel() const { return showLabel_; }
    const DefaultSectionLabel& sectionLabel() const { return sectionLabel_; }
    const SectionBoxList& sectionBoxList() const { return sectionBoxList_; }

    // The label when shown, 8 (12) above the boxes, then the boxes.
    virtual QWidget* build(const QWidget* context) const;

    // The boxes, each but the last followed by a gap of 8 (12).
    static ColumnEntries paddingSectionBoxList(const QList<QWidget*>& boxes,
                                               const QWidget* context);

private:
    bool showLabel_;
    DefaultSectionLabel sectionLabel_;
    SectionBoxList sectionBoxList_;
};

}  // namespace tarnwell
