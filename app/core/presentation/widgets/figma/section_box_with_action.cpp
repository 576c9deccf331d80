#include "section_box_with_action.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "section_box_frame.h"

namespace tarnwell {

QWidget* SectionBoxWithAction::build(const QWidget* context) const {
    auto* frame = new SectionBoxFrame(context);
    frame->setObjectName(QStringLiteral("sectionBoxWithAction"));
    // The rows and the icon share one cell, so the icon lies over the rows' top-right corner.
    auto* stack = new QGridLayout;
    stack->setContentsMargins(0, 0, 0, 0);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(0);
    addColumnEntries(rows, getPaddingElementContentList(buildRows(context)));
    stack->addLayout(rows, 0, 0);
    if (actionIcon_) {
        QWidget* icon = actionIcon_(context);
        icon->setObjectName(QStringLiteral("actionIcon"));
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        stack->addWidget(icon, 0, 0, Qt::AlignTop | Qt::AlignRight);
    }
    frame->column()->addLayout(stack);
    return frame;
}

}  // namespace tarnwell
