/*
 * Paints the menu's rounded panel and keeps one child stretched over it. setBackdrop() filters the
 * picture of what lies behind once and stores it, so that paintEvent() only has to draw the
 * result, clipped to the outline, and lay the background colour over it. Views inside the panel
 * can find it with of() and get the same outline from shapeIn().
 */
#include "menu_decoration.h"

#include <QMouseEvent>
#include <QPainter>

#include "blur_utils.h"

namespace tarnwell {

MenuDecoration::MenuDecoration(QColor backgroundColor, double borderRadius, QWidget* parent)
    : QWidget(parent), backgroundColor_(std::move(backgroundColor)), borderRadius_(borderRadius) {
    setObjectName(QStringLiteral("menuDecoration"));
}

void MenuDecoration::setChild(QWidget* child) {
    child_ = child;
    // The panel now owns the child; with no layout in use, resizeEvent() keeps its geometry in
    // step.
    child_->setParent(this);
    child_->setGeometry(rect());
}

bool MenuDecoration::usesBackdrop() const {
    return BlurUtils::useBackdropFilter(backgroundColor_);
}

void MenuDecoration::setBackdrop(const QImage& behind, bool darkTheme) {
    if (!usesBackdrop()) {
        backdrop_ = QImage();
        return;
    }
    MenuContext context;
    context.brightness = darkTheme ? Brightness::dark : Brightness::light;
    backdrop_ = BlurUtils::menuBlur(context).apply(behind);
    update();
}

QPainterPath MenuDecoration::shapeIn(const QWidget* view) const {
    QPainterPath path;
    // The view must be the panel or a descendant of it. For a view lying at (10, 20) in the panel
    // the origin is (-10, -20), so the outline still follows the panel's edge.
    const QPointF origin = view->mapFrom(this, QPointF(0, 0));
    path.addRoundedRect(QRectF(origin, QSizeF(size())), borderRadius_, borderRadius_);
    return path;
}

const MenuDecoration* MenuDecoration::of(const QWidget* view) {
    for (const QWidget* at = view; at != nullptr; at = at->parentWidget()) {
        if (const auto* decoration = qobject_cast<const MenuDecoration*>(at)) {
            return decoration;
        }
    }
    return nullptr;
}

void MenuDecoration::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = shapeIn(this);
    if (!backdrop_.isNull()) {
        painter.save();
        painter.setClipPath(shape);
        painter.drawImage(rect(), backdrop_);
        painter.restore();
    }
    painter.fillPath(shape, backgroundColor_);
}

void MenuDecoration::resizeEvent(QResizeEvent*) {
    if (child_ != nullptr) {
        child_->setGeometry(rect());
    }
}

// A press on the panel itself is the menu's, not the barrier's.
void MenuDecoration::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void MenuDecoration::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace tarnwell
