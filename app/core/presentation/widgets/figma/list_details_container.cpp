/*
 * Stacks one section and a stretch in a scrolling column over the painted page ground. The section
 * is placed in the column first and builds its rows after that. The scroll layers are kept
 * see-through so that the ground painted by this widget shows behind the rows.
 */
#include "list_details_container.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"
#include "i_list_section.h"
#include "page_ground.h"

namespace tarnwell {

ListDetailsContainer::ListDetailsContainer(IListSection* listSection, const QWidget* context,
                                           QWidget* parent)
    : IDetailsContainer(parent), listSection_(listSection), scrollArea_(new QScrollArea(this)) {
    setObjectName(QStringLiteral("listDetailsContainer"));
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("listDetailsBody"));
    auto* column = new QVBoxLayout(body);
    const int side = int(DeviceManager::getSizeByOrientationAndDeviceType(context, 16, 28));
    const int bottom = int(DeviceManager::getSizeByOrientationAndDeviceType(context, 56, 72));
    column->setContentsMargins(side, 0, side, bottom);
    column->setSpacing(0);
    column->addWidget(listSection_);
    // Takes up spare height, so a short section stays at the top.
    column->addStretch(1);
    listSection_->build();

    scrollArea_->setWidget(body);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scrollArea_->viewport()->setAutoFillBackground(false);
    // Must follow setWidget(), which turns the body's background filling on; otherwise the body
    // would cover the rounded ground.
    body->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
}

void ListDetailsContainer::paintEvent(QPaintEvent*) {
    paintPageGround(*this);
}

}  // namespace tarnwell
