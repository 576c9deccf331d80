/*
 * Builds a scrolling page body from a list of sections. The constructor builds every section once
 * into a padded column, which a scroll area then shows, while paintEvent draws the page ground on
 * the container itself. If a state cubit is found for the context, its change to the refreshed
 * state sends the page smoothly back to the top.
 */
#include "info_details_container.h"

#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/item_state_control_cubit.h"
#include "page_ground.h"

namespace tarnwell {

ColumnEntries InfoDetailsContainer::paddingSectionList(const QList<QWidget*>& sections,
                                                       const QWidget* context) {
    return gapsBetween(sections,
                       int(DeviceManager::getSizeByOrientationAndDeviceType(context, 20, 24)));
}

InfoDetailsContainer::InfoDetailsContainer(SectionList sectionList, const QWidget* context,
                                           QWidget* parent)
    : IDetailsContainer(parent),
      sectionList_(std::move(sectionList)),
      scrollArea_(new QScrollArea(this)),
      scrollToTop_(nullptr),
      itemState_(ItemStateControlCubit::find(context)) {
    setObjectName(QStringLiteral("infoDetailsContainer"));
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("infoDetailsBody"));
    body->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(body);
    // QMargins runs left, top, right, bottom, so the first set leaves 56 below the last section
    // and the second 72.
    column->setContentsMargins(DeviceManager::getPaddingByOrientationAndDeviceType(
        QMargins(16, 20, 16, 56), QMargins(36, 28, 36, 72), context));
    column->setSpacing(0);
    QList<QWidget*> sections;
    // Reads the member, because the parameter of the same content has already been moved from.
    for (const std::shared_ptr<IInfoSection>& section : sectionList_) {
        sections << section->build(context);
    }
    addColumnEntries(column, paddingSectionList(sections, context));
    // Takes up spare height, so the sections of a short page stay together at the top instead of
    // spreading out.
    column->addStretch(1);

    // QScrollArea needs the body's layout to be in place before setWidget, so this follows the
    // building of the column.
    scrollArea_->setWidget(body);
    // The body follows the viewport's width, so wrapping text fits itself to it and the horizontal
    // bar can stay off.
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scrollArea_->viewport()->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);

    scrollToTop_ = new QPropertyAnimation(scrollArea_->verticalScrollBar(), "value", this);
    scrollToTop_->setDuration(kScrollToTopMs);
    scrollToTop_->setEasingCurve(QEasingCurve::OutCubic);
    // The only connection to followRefreshState is made here, which is why that method uses
    // itemState_ without a null check.
    if (itemState_) {
        connect(itemState_.get(), &StateHolderBase::stateChanged, this,
                &InfoDetailsContainer::followRefreshState);
    }
}

void InfoDetailsContainer::followRefreshState() {
    if (itemState_->state().kind() != ItemStateControlState::Kind::refreshed) {
        return;
    }
    // A refresh during a running scroll starts over from where the page stands: if it has moved
    // from 800 to 300, the new run goes from 300 to 0 instead of jumping back to 800.
    scrollToTop_->stop();
    scrollToTop_->setStartValue(scrollArea_->verticalScrollBar()->value());
    scrollToTop_->setEndValue(0);
    scrollToTop_->start();
}

void InfoDetailsContainer::paintEvent(QPaintEvent*) {
    paintPageGround(*this);
}

}  // namespace tarnwell
