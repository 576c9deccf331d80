/*
 * Turns the generic expandable box into the box of one booking: the frame is recoloured and, when
 * the booking is overdue, its drop shadow follows the expand controller, on while shut and off
 * while open.
 */
#include "upcoming_jobs_section_box.h"

#include <QGraphicsDropShadowEffect>

#include "core/presentation/widgets/figma/expand_controller.h"
#include "core/presentation/widgets/figma/figma_colors.h"
#include "core/presentation/widgets/figma/section_box_frame.h"

namespace tarnwell {

namespace {

// The widget owns its effect, and setting another or null deletes the one before. Each showing
// therefore makes a new shadow, and no pointer to one may be kept.
void showOverdueShadow(SectionBoxFrame* frame, bool shown) {
    if (!shown) {
        frame->setGraphicsEffect(nullptr);
        return;
    }
    auto* shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setColor(UpcomingJobsSectionBox::kShadowColor);
    shadow->setOffset(0, UpcomingJobsSectionBox::kShadowOffset);
    shadow->setBlurRadius(UpcomingJobsSectionBox::kShadowBlur);
    frame->setGraphicsEffect(shadow);
}

}  // namespace

QWidget* UpcomingJobsSectionBox::build(const QWidget* context) const {
    QWidget* built = GenericExpandableSectionBox::build(context);
    auto* frame = qobject_cast<SectionBoxFrame*>(built);
    if (frame == nullptr) {
        return built;
    }
    frame->setObjectName(QStringLiteral("upcomingJobsSectionBox"));
    frame->setColors(Qt::white, isOverdue_ ? FigmaColors::kFlagged : FigmaColors::kBoxBorder);
    if (!isOverdue_) {
        return frame;
    }
    auto* controller = frame->findChild<ExpandController*>();
    // A box without a controller counts as collapsed and keeps its shadow.
    showOverdueShadow(frame, controller == nullptr || !controller->isExpanded());
    if (controller != nullptr) {
        // With the frame as context object, the connection ends when the frame is destroyed.
        QObject::connect(controller, &ExpandController::changed, frame, [frame, controller] {
            showOverdueShadow(frame, !controller->isExpanded());
        });
    }
    return frame;
}

}  // namespace tarnwell
