/*
 * Takes the frame that buildFrame makes and gives it an object name of its own.
 */
#include "default_section_box.h"

#include "section_box_frame.h"

namespace tarnwell {

QWidget* DefaultSectionBox::build(const QWidget* context) const {
    SectionBoxFrame* frame = buildFrame(context);
    frame->setObjectName(QStringLiteral("defaultSectionBox"));
    return frame;
}

}  // namespace tarnwell
