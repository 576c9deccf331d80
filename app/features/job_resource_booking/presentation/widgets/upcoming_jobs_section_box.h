#pragma once

#include <QColor>

#include "core/presentation/widgets/figma/generic_expandable_section_box.h"

namespace tarnwell {

// One booking still to be done. An overdue one has a red border and, while collapsed, casts a
// shadow, so that it stands out in a list of shut boxes.
class UpcomingJobsSectionBox : public GenericExpandableSectionBox {
public:
    static inline const QColor kShadowColor = QColor(0x48, 0x34, 0x62, 0x33);
    static constexpr int kShadowOffset = 4;
    static constexpr int kShadowBlur = 4;

    UpcomingJobsSectionBox(ElementContentList elementContentList, ButtonBuilder collapsedButton,
                           ButtonBuilder expandedButton, bool isOverdue,
                           std::function<void()> onExpanded = {})
        : GenericExpandableSectionBox(std::move(elementContentList), std::move(collapsedButton),
                                      std::move(expandedButton), std::move(onExpanded)),
          isOverdue_(isOverdue) {}

    bool isOverdue() const { return isOverdue_; }

    QWidget* build(const QWidget* context) const override;

private:
    bool isOverdue_;
};

}  // namespace tarnwell
