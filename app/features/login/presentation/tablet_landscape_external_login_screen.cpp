/*
 * Splits the screen between the picture and the sign-in content with a horizontal layout, so no
 * resize code is needed. The sources go straight to the content, the part that uses them.
 */
#include "tablet_landscape_external_login_screen.h"

#include <QHBoxLayout>

#include "core/presentation/widgets/cover_image.h"
#include "features/oops/presentation/tablet_login_background.h"
#include "tablet_landscape_external_login_screen_content.h"

namespace tarnwell {

TabletLandscapeExternalLoginScreen::TabletLandscapeExternalLoginScreen(ExternalLoginSources sources,
                                                                       QWidget* parent)
    : QWidget(parent),
      image_(new CoverImage(kTabletLoginBackground, this)),
      content_(new TabletLandscapeExternalLoginScreenContent(std::move(sources), this)) {
    setObjectName(QStringLiteral("TabletLandscapeExternalLoginScreen"));
    // With the width hints ignored, the stretch factors alone share out the width: 1000 pixels
    // become 700 and 300, as long as no minimum width interferes.
    image_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    content_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(image_, 7);
    layout->addWidget(content_, 3);
}

}  // namespace tarnwell
