/*
 * Draws a picture of the menu panel, scaled, clipped and faded by the menu's current values.
 * capture() has to come first, as paintEvent() draws nothing without a picture; after that
 * refresh() sets the opacity and asks for a repaint, which reads scale and reveal from the menu
 * again.
 */
#include "menu_transition_view.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>

#include "menu_decoration.h"
#include "route_pull_down_menu.h"

namespace tarnwell {

MenuTransitionView::MenuTransitionView(RoutePullDownMenu* menu, QWidget* parent)
    : QWidget(parent), menu_(menu) {
    setObjectName(QStringLiteral("menuTransition"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGraphicsEffect(new QGraphicsOpacityEffect(this));
}

void MenuTransitionView::capture() {
    // The cast is unchecked, so the decoration must already carry a QGraphicsOpacityEffect.
    auto* effect = static_cast<QGraphicsOpacityEffect*>(menu_->decoration()->graphicsEffect());
    const double opacity = effect->opacity();
    // The picture is taken at full strength; this view fades it.
    effect->setOpacity(1);
    snapshot_ = menu_->grab();
    effect->setOpacity(opacity);
}

void MenuTransitionView::refresh() {
    static_cast<QGraphicsOpacityEffect*>(graphicsEffect())->setOpacity(menu_->opacity());
    update();
}

void MenuTransitionView::paintEvent(QPaintEvent*) {
    if (snapshot_.isNull() || menu_->scale() <= 0) {
        return;
    }
    const QRectF panel = menu_->geometry();
    const QPointF anchor = alignmentPoint(menu_->alignment(), panel);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moving the anchor to the origin, scaling and moving back leaves the anchor fixed: at scale
    // 0.5 with the anchor at y 100, a point at y 300 lands on 200.
    painter.translate(anchor);
    painter.scale(menu_->scale(), menu_->scale());
    painter.translate(-anchor);
    const double radius = menu_->theme().borderRadius.value_or(0);
    QPainterPath revealed;
    revealed.addRoundedRect(
        QRectF(panel.topLeft(), QSizeF(panel.width(), panel.height() * menu_->revealFactor())),
        radius, radius);
    painter.setClipPath(revealed);
    painter.drawPixmap(panel.topLeft(), snapshot_);
}

}  // namespace tarnwell
