/*
 * Places the sign-in card over the picture by hand, since overlapping widgets do not fit a box
 * layout. resizeEvent is the one place that sets either geometry.
 */
#include "tablet_portrait_external_login_screen.h"

#include <QResizeEvent>

#include "core/presentation/widgets/cover_image.h"
#include "features/oops/presentation/tablet_login_background.h"
#include "tablet_portrait_external_login_dialog.h"

namespace tarnwell {

TabletPortraitExternalLoginScreen::TabletPortraitExternalLoginScreen(ExternalLoginSources sources,
                                                                     QWidget* parent)
    : QWidget(parent),
      image_(new CoverImage(kTabletLoginBackground, this)),
      dialog_(new TabletPortraitExternalLoginDialog(std::move(sources), this)) {
    setObjectName(QStringLiteral("TabletPortraitExternalLoginScreen"));
    dialog_->raise();
}

void TabletPortraitExternalLoginScreen::resizeEvent(QResizeEvent* event) {
    image_->setGeometry(rect());
    // The card shrinks when fewer than 30 pixels would remain on a side. A screen of 800 by 1280
    // keeps 420 by 360 at (190, 460); a width of 400 gives a card 340 wide at x = 30.
    const int width = qMin(TabletPortraitExternalLoginDialog::kWidth, this->width() - 60);
    const int height = qMin(TabletPortraitExternalLoginDialog::kHeight, this->height() - 60);
    dialog_->setGeometry((this->width() - width) / 2, (this->height() - height) / 2, width, height);
    QWidget::resizeEvent(event);
}

}  // namespace tarnwell
