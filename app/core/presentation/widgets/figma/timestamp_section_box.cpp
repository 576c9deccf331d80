/*
 * Builds the footer's box from the shared frame, taking away its border and side padding.
 */
#include "timestamp_section_box.h"

#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"
#include "section_box_frame.h"

namespace tarnwell {

QWidget* TimestampSectionBox::build(const QWidget* context) const {
    auto* frame = new SectionBoxFrame(context);
    frame->setObjectName(QStringLiteral("timestampSectionBox"));
    frame->setColors(Qt::white, std::nullopt);
    const int vertical = int(DeviceManager::getSizeByOrientationAndDeviceType(context, 8, 10));
    // This replaces the frame's own padding; the sides go to 0 and the height follows the device,
    // 8 or 10.
    frame->column()->setContentsMargins(0, vertical, 0, vertical);
    addColumnEntries(frame->column(), gapsAfterEach(buildRows(context), 8));
    return frame;
}

}  // namespace tarnwell
