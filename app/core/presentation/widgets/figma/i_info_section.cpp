/*
 * Builds a section of a page body as a new column: the label if it is shown, a gap, then the boxes
 * with gaps between them. The layout's own spacing is 0, so gapOf alone sets the distance, and it
 * is the same below the label as between boxes.
 */
#include "i_info_section.h"

#include <QVBoxLayout>
#include <QWidget>

#include "core/presentation/device/device_manager.h"

namespace tarnwell {

namespace {

int gapOf(const QWidget* context) {
    return int(DeviceManager::getSizeByOrientationAndDeviceType(context, 8, 12));
}

}  // namespace

ColumnEntries IInfoSection::paddingSectionBoxList(const QList<QWidget*>& boxes,
                                                  const QWidget* context) {
    return gapsBetween(boxes, gapOf(context));
}

QWidget* IInfoSection::build(const QWidget* context) const {
    // Made without a parent, so it belongs to the caller until a layout or parent takes it.
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("infoSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (showLabel_) {
        column->addWidget(sectionLabel_.build(context), 0, Qt::AlignLeft | Qt::AlignTop);
        column->addSpacing(gapOf(context));
    }
    QList<QWidget*> boxes;
    for (const std::shared_ptr<ISectionBox>& box : sectionBoxList_) {
        boxes << box->build(context);
    }
    addColumnEntries(column, paddingSectionBoxList(boxes, context));
    return section;
}

}  // namespace tarnwell
