/*
 * Overlays the card on the image, so both are placed by hand in the resize handler and not by a
 * layout.
 */
#include "tablet_portrait_oops_screen.h"

#include <QResizeEvent>

#include "core/presentation/widgets/cover_image.h"
#include "tablet_login_background.h"
#include "tablet_portrait_oops_dialog.h"

namespace tarnwell {

TabletPortraitOopsScreen::TabletPortraitOopsScreen(QWidget* parent)
    : QWidget(parent),
      image_(new CoverImage(kTabletLoginBackground, this)),
      dialog_(new TabletPortraitOopsDialog(this)) {
    setObjectName(QStringLiteral("TabletPortraitOopsScreen"));
    // Keeps the card in front of the image, which covers the whole area.
    dialog_->raise();
}

// At 800 wide the card's left edge is (800 - 400) / 2 = 200.
void TabletPortraitOopsScreen::resizeEvent(QResizeEvent* event) {
    image_->setGeometry(rect());
    // Centred across the width, never closer than 30 to either side.
    const int left = qMax(30, (width() - TabletPortraitOopsDialog::kSide) / 2);
    dialog_->move(left, 80);
    QWidget::resizeEvent(event);
}

}  // namespace tarnwell
