#pragma once

#include "generic_expandable_section_box.h"

namespace tarnwell {

// One entry of a job's history: collapsed, two texts of its header with an arrow; expanded,
// the rows with the arrow beside the first. The attachment mark stands before the arrow of both
// when the entry carries files.
class HistorySectionBox : public GenericExpandableSectionBox {
public:
    HistorySectionBox(ElementContentList elementContentList, QString firstText, QString secondText,
                      bool hasAttachment, std::function<void()> onExpanded = {});

    const QString& firstText() const { return firstText_; }
    const QString& secondText() const { return secondText_; }
    bool hasAttachment() const { return hasAttachment_; }

    // The attachment icon, 14 (20 on a tablet in portrait) square, and a gap of 8.
    static QWidget* getFileAttachmentWidget(const QWidget* context);
    // The arrows' look: size 22 in the link colour, down to open, up to close.
    static QWidget* buildArrow(bool expanded);
    // The two texts, the mark when given and the down arrow; a tap expands.
    static QWidget* buildCollapsedButton(const QWidget* context, ExpandController* box,
                                         const QString& firstText, const QString& secondText,
                                         bool hasAttachment);
    // The mark when given and the up arrow; a tap collapses.
    static QWidget* buildExpandedButton(const QWidget* context, ExpandController* box,
                                        bool hasAttachment);

private:
    QString firstText_;
    QString secondText_;
    bool hasAttachment_;
};

}  // namespace tarnwell
