/*
 * Builds the menu's panel as a decoration around a container around the list, and turns the
 * route's progress into scale, opacity, reveal and shadow values. Only the opacity is applied
 * here; the other values are left for the caller to read. The container leads the width: each
 * change it reports becomes the panel's fixed width.
 */
#include "route_pull_down_menu.h"

#include <QGraphicsOpacityEffect>

#include "animated_menu_container.h"
#include "menu_animation.h"
#include "menu_body.h"
#include "menu_decoration.h"
#include "text_utils.h"

namespace tarnwell {

// Members are initialised in the order the class declares them, and each needs the ones before it:
// the decoration reads the resolved theme, and the body is built with the container. The
// background colour can be dereferenced because resolve falls back to a default for it.
RoutePullDownMenu::RoutePullDownMenu(std::vector<PullDownMenuEntry> entries,
                                     std::optional<PullDownMenuRouteTheme> routeTheme,
                                     MenuAlignment alignment, QWidget* parent)
    : QWidget(parent),
      theme_(PullDownMenuRouteTheme::resolve(MenuContext::of(parent), routeTheme)),
      alignment_(alignment),
      decoration_(
          new MenuDecoration(*theme_.backgroundColor, theme_.borderRadius.value_or(0), this)),
      container_(new AnimatedMenuContainer(decoration_)),
      body_(new MenuBody(std::move(entries), container_)) {
    setObjectName(QStringLiteral("routePullDownMenu"));
    decoration_->setChild(container_);
    container_->setChild(body_);
    // setProgress casts the decoration's effect to this type without a check, so a different
    // effect must not be put in its place.
    decoration_->setGraphicsEffect(new QGraphicsOpacityEffect(decoration_));
    const bool accessible = TextUtils::isInAccessibilityMode(MenuContext::of(parent));
    container_->setTargetWidth(qRound(accessible ? *theme_.accessibilityWidth : *theme_.width));
    setFixedWidth(container_->targetWidth());
    connect(container_, &AnimatedMenuContainer::widthChanged, this, [this](int width) {
        // The panel takes the new width before it announces the change, so a listener already
        // reads the right size.
        setFixedWidth(width);
        emit widthChanged();
    });
}

void RoutePullDownMenu::setProgress(double value) {
    progress_ = value;
    static_cast<QGraphicsOpacityEffect*>(decoration_->graphicsEffect())->setOpacity(opacity());
}

double RoutePullDownMenu::scale() const {
    return progress_;
}

double RoutePullDownMenu::opacity() const {
    return MenuAnimation::clamped(progress_);
}

double RoutePullDownMenu::revealFactor() const {
    return MenuAnimation::clamped(progress_);
}

double RoutePullDownMenu::shadowFactor() const {
    return MenuAnimation::shadowProgress(MenuAnimation::clamped(progress_));
}

int RoutePullDownMenu::naturalHeight() const {
    return body_->contentHeight();
}

void RoutePullDownMenu::resizeEvent(QResizeEvent*) {
    // No layout manages the decoration, so it has to be fitted to the panel at each resize.
    decoration_->setGeometry(rect());
}

}  // namespace tarnwell
