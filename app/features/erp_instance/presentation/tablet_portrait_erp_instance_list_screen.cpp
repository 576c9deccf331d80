/*
 * Draws a card of fixed size over a cover picture that fills the screen. No layout manages these
 * two widgets, so resizeEvent() places both whenever the size changes.
 */
#include "tablet_portrait_erp_instance_list_screen.h"

#include <QGraphicsDropShadowEffect>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "core/presentation/widgets/cover_image.h"
#include "features/oops/presentation/tablet_login_background.h"
#include "widgets/erp_instances_ui_utils.h"

namespace tarnwell {

TabletPortraitErpInstanceListScreen::TabletPortraitErpInstanceListScreen(
    std::vector<ErpInstance> list, ErpInstancePickerSources sources, QWidget* parent)
    : QWidget(parent),
      image_(new CoverImage(kTabletLoginBackground, this)),
      dialog_(new QWidget(this)) {
    setObjectName(QStringLiteral("TabletPortraitErpInstanceListScreen"));
    dialog_->setObjectName(QStringLiteral("TabletPortraitErpInstanceListDialog"));
    dialog_->setAttribute(Qt::WA_StyledBackground);
    // The selector must match the object name set above; it confines the white background and the
    // round corners to the card, leaving the labels and the menu inside it alone.
    dialog_->setStyleSheet(QStringLiteral(
        "#TabletPortraitErpInstanceListDialog { background-color: white; border-radius: 16px; }"));
    auto* shadow = new QGraphicsDropShadowEffect(dialog_);
    shadow->setBlurRadius(32);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(0, 0, 0, 90));
    dialog_->setGraphicsEffect(shadow);
    dialog_->setFixedSize(kDialogWidth, kDialogHeight);
    auto* layout = new QVBoxLayout(dialog_);
    layout->setContentsMargins(kMargin, 32, kMargin, 32);
    // The menu spans the card inside its margins.
    QWidget* content = ErpInstancesUiUtils::getContent(
        dialog_, std::move(list), kDialogWidth - 2 * kMargin, std::move(sources));
    layout->addWidget(content);
    layout->addStretch();
    // Keeps the card above the picture, which is its sibling and would otherwise cover it if the
    // stacking order changed.
    dialog_->raise();
}

void TabletPortraitErpInstanceListScreen::resizeEvent(QResizeEvent* event) {
    image_->setGeometry(rect());
    // Centres the card: at 800 by 1280 it sits at 200, 315. On a side shorter than the card the
    // offset would be negative, so it is held at 0 and the top left corner stays visible.
    dialog_->move(qMax(0, (event->size().width() - kDialogWidth) / 2),
                  qMax(0, (event->size().height() - kDialogHeight) / 2));
    QWidget::resizeEvent(event);
}

}  // namespace tarnwell
