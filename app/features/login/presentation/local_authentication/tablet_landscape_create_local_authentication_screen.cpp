/*
 * Lays out picture and content side by side, sharing the width by stretch factors. The constructor
 * fixes the proportions, while resizeEvent recomputes the content's top margin, because a layout
 * margin is in pixels and cannot follow the height by itself.
 */
#include "tablet_landscape_create_local_authentication_screen.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "core/presentation/widgets/cover_image.h"
#include "create_local_authentication_content.h"
#include "features/oops/presentation/tablet_login_background.h"

namespace tarnwell {

TabletLandscapeCreateLocalAuthenticationScreen::TabletLandscapeCreateLocalAuthenticationScreen(
    QWidget* parent)
    : QWidget(parent), content_(new QWidget(this)) {
    setObjectName(QStringLiteral("TabletLandscapeCreateLocalAuthenticationScreen"));
    auto* image = new CoverImage(kTabletLoginBackground, this);
    // Ignored drops the width hints of both halves, so the stretch factors 7 and 3 decide the
    // split.
    image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    content_->setObjectName(QStringLiteral("TabletLandscapeCreateLocalAuthenticationContent"));
    content_->setAutoFillBackground(true);
    content_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(content_);
    column->addWidget(new CreateLocalAuthenticationContent(content_));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(image, 7);
    layout->addWidget(content_, 3);
}

void TabletLandscapeCreateLocalAuthenticationScreen::resizeEvent(QResizeEvent* event) {
    // Relies on the layout the constructor gave content_. At a height of 800 the top margin
    // becomes 160.
    content_->layout()->setContentsMargins(30, event->size().height() / 5, 30, 0);
    QWidget::resizeEvent(event);
}

}  // namespace tarnwell
