/*
 * Splits the screen side by side between the cover image and the content column.
 */
#include "tablet_landscape_oops_screen.h"

#include <QHBoxLayout>

#include "core/presentation/widgets/cover_image.h"
#include "tablet_landscape_oops_screen_content.h"
#include "tablet_login_background.h"

namespace tarnwell {

TabletLandscapeOopsScreen::TabletLandscapeOopsScreen(QWidget* parent)
    : QWidget(parent),
      image_(new CoverImage(kTabletLoginBackground, this)),
      content_(new TabletLandscapeOopsScreenContent(this)) {
    setObjectName(QStringLiteral("TabletLandscapeOopsScreen"));
    // Ignored widths keep the size hints of both parts out of the split, so the stretch factors 7
    // and 3 decide alone: 1000 wide gives 700 and 300.
    image_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    content_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(image_, 7);
    layout->addWidget(content_, 3);
}

}  // namespace tarnwell
