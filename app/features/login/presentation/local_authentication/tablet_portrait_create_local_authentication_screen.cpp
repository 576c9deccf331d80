/*
 * Stacks a card over a full-size picture without a layout for the two: resizeEvent sets both
 * geometries from the new size. The card has its own layout, which fits the content into whatever
 * size it is given.
 */
#include "tablet_portrait_create_local_authentication_screen.h"

#include <QGraphicsDropShadowEffect>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "core/presentation/widgets/cover_image.h"
#include "create_local_authentication_content.h"
#include "features/oops/presentation/tablet_login_background.h"

namespace tarnwell {

TabletPortraitCreateLocalAuthenticationScreen::TabletPortraitCreateLocalAuthenticationScreen(
    QWidget* parent)
    : QWidget(parent),
      image_(new CoverImage(kTabletLoginBackground, this)),
      dialog_(new QWidget(this)) {
    setObjectName(QStringLiteral("TabletPortraitCreateLocalAuthenticationScreen"));
    dialog_->setObjectName(QStringLiteral("TabletPortraitCreateLocalAuthenticationDialog"));
    dialog_->setAttribute(Qt::WA_StyledBackground);
    // The selector names the card's object name, so the white rounded background does not spread
    // to the widgets inside it.
    dialog_->setStyleSheet(
        QStringLiteral("#TabletPortraitCreateLocalAuthenticationDialog "
                       "{ background-color: white; border-radius: 16px; }"));
    auto* shadow = new QGraphicsDropShadowEffect(dialog_);
    shadow->setBlurRadius(32);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(0, 0, 0, 90));
    dialog_->setGraphicsEffect(shadow);
    auto* layout = new QVBoxLayout(dialog_);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(new CreateLocalAuthenticationContent(dialog_));
    // Siblings stack in creation order, which already puts the card on top; this keeps it there if
    // the members are reordered.
    dialog_->raise();
}

void TabletPortraitCreateLocalAuthenticationScreen::resizeEvent(QResizeEvent* event) {
    image_->setGeometry(rect());
    const int width = event->size().width() / 2;
    // Multiplying first matters in integer arithmetic, as 2 / 5 alone is 0. A screen of 800 by
    // 1280 gives a card of 400 by 512 at (200, 384).
    const int height = event->size().height() * 2 / 5;
    dialog_->setGeometry((event->size().width() - width) / 2, (event->size().height() - height) / 2,
                         width, height);
    QWidget::resizeEvent(event);
}

}  // namespace tarnwell
