/*
 * Takes the frame with its rows from buildFrame, then recolours it with the box's own background
 * and the fixed amber border.
 */
#include "health_and_safety_section_box.h"

#include "section_box_frame.h"

namespace tarnwell {

QWidget* HealthAndSafetySectionBox::build(const QWidget* context) const {
    SectionBoxFrame* frame = buildFrame(context);
    frame->setObjectName(QStringLiteral("healthAndSafetySectionBox"));
    frame->setColors(backgroundColor_, kBorder);
    return frame;
}

}  // namespace tarnwell
