#pragma once

#include <functional>

#include "column_entry.h"
#include "i_section_box.h"

namespace quillmere {
class TappableWidget;
}

namespace tarnwell {

class ExpandController;

// A box that shows a button of its caller while collapsed and, expanded, its first row beside a
// second button, with the other rows below. Its kinds are the history and job-list boxes.
class GenericExpandableSectionBox : public ISectionBox {
public:
    // A toggle view; pressing it should toggle the box's controller.
    using ButtonBuilder = std::function<QWidget*(const QWidget* context, ExpandController* box)>;

    GenericExpandableSectionBox(ElementContentList elementContentList,
                                ButtonBuilder collapsedButton, ButtonBuilder expandedButton,
                                std::function<void()> onExpanded = {})
        : ISectionBox(std::move(elementContentList)),
          collapsedButton_(std::move(collapsedButton)),
          expandedButton_(std::move(expandedButton)),
          onExpanded_(std::move(onExpanded)) {}

    // A box that starts collapsed, with its own controller. Without rows the expanded view is
    // the expanded button alone.
    QWidget* build(const QWidget* context) const override;

    // A tappable view, named for tests, whose tap toggles the box; for the kinds' buttons.
    static quillmere::TappableWidget* buildToggle(ExpandController* box, const QString& name);

    // The rows, each followed by 12, and the first also preceded by 12.
    static ColumnEntries getPaddingElementContentList(const QList<QWidget*>& rows);

private:
    QWidget* buildExpanded(const QWidget* context, ExpandController* controller) const;

    ButtonBuilder collapsedButton_;
    ButtonBuilder expandedButton_;
    std::function<void()> onExpanded_;
};

}  // namespace tarnwell
