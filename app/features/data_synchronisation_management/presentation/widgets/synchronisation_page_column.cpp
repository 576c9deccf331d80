/*
 * Arranges rows in one column inside a transparent scroll area, in a phone or a tablet form.
 * Stretches above, below and on both sides of the column place it, and applyDeviceLayout() changes
 * their factors instead of rebuilding anything. It runs on a resize, on a show and after a row is
 * added; the column's width is set every time, the rest only when the device kind differs from the
 * one last applied.
 */
#include "synchronisation_page_column.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"

namespace tarnwell {

SynchronisationPageColumn::SynchronisationPageColumn(bool centredOnTablet, QWidget* parent)
    : QWidget(parent), centredOnTablet_(centredOnTablet), scroll_(new QScrollArea(this)) {
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* canvas = new QWidget();
    canvas->setObjectName(QStringLiteral("synchronisationPageCanvas"));
    canvas->setAutoFillBackground(false);
    outer_ = new QVBoxLayout(canvas);
    middle_ = new QHBoxLayout();
    column_ = new QWidget(canvas);
    column_->setObjectName(QStringLiteral("synchronisationPageColumn"));
    rows_ = new QVBoxLayout(column_);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    // applyDeviceLayout() addresses this stretch as item 0 of outer_, and the side stretches as
    // items 0 and 2 of middle_, so the order of these calls must stay.
    outer_->addStretch(0);
    middle_->addStretch(0);
    middle_->addWidget(column_, 1);
    middle_->addStretch(0);
    outer_->addLayout(middle_);
    outer_->addStretch(1);
    scroll_->setWidget(canvas);
    scroll_->viewport()->setAutoFillBackground(false);
    canvas->setStyleSheet(
        QStringLiteral("#synchronisationPageCanvas { background: transparent; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
}

void SynchronisationPageColumn::addRow(QWidget* row, Placement placement) {
    row->setParent(column_);
    rows_->addWidget(row);
    placed_.push_back({row, placement});
    // Forgetting the device kind forces a full pass; otherwise the new row would not get its
    // alignment.
    phoneLayout_.reset();
    applyDeviceLayout();
}

void SynchronisationPageColumn::addSpacing(int height) {
    rows_->addSpacing(height);
}

void SynchronisationPageColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyDeviceLayout();
}

void SynchronisationPageColumn::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    applyDeviceLayout();
}

void SynchronisationPageColumn::applyDeviceLayout() {
    const bool phone = DeviceManager::isMobile(this);
    // A tablet's column keeps its width while the window leaves room for it.
    const int tabletWidth = qMax(0, qMin(kTabletWidth, width() - 2 * kTabletMargin));
    // Equal limits fix a tablet's column: at a width of 600 it gets 600 - 96 = 504, at 1000 the
    // full 560.
    column_->setMinimumWidth(phone ? 0 : tabletWidth);
    column_->setMaximumWidth(phone ? QWIDGETSIZE_MAX : tabletWidth);
    // An empty phoneLayout_ equals neither true nor false, so the first pass always goes on.
    if (phoneLayout_ == phone) {
        return;
    }
    phoneLayout_ = phone;
    const int side = phone ? kPhoneMargin : kTabletMargin;
    outer_->setContentsMargins(side, phone ? kPhoneTop : kTabletMargin, side, side);
    // The stretch at the bottom stays at 1, so a 1 here centres the column and a 0 keeps it at the
    // top.
    outer_->setStretch(0, !phone && centredOnTablet_ ? 1 : 0);
    middle_->setStretch(0, phone ? 0 : 1);
    middle_->setStretch(2, phone ? 0 : 1);
    for (const Row& row : placed_) {
        const std::optional<Qt::Alignment>& alignment =
            phone ? row.placement.phone : row.placement.tablet;
        rows_->setAlignment(row.view, alignment.value_or(Qt::Alignment()));
    }
}

}  // namespace tarnwell
