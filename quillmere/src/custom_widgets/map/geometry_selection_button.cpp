/*
 * Paints a round icon button whose look is pushed in from outside. isSelected() works out whether
 * a kind matches the editor's mode, and setLook() stores such an answer with the colours for
 * paintEvent() to use.
 */
#include "quillmere/src/custom_widgets/map/geometry_selection_button.h"

#include <QPainter>
#include <QPainterPath>

namespace quillmere {

namespace {

constexpr int kSelectionButtonPadding = 8;

}  // namespace

GeometrySelectionButton::GeometrySelectionButton(GeometryType kind, SvgIcon icon,
                                                 SvgIcon selectedIcon, QWidget* parent)
    : QAbstractButton(parent),
      kind_(kind),
      icon_(std::move(icon)),
      selectedIcon_(std::move(selectedIcon)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // Needs icon_ to be set already, since sizeHint() measures it.
    setFixedSize(sizeHint());
}

// A multi mode counts as its single kind: mode multipolygon selects the polygon button, and
// polygon mode does too.
bool GeometrySelectionButton::isSelected(GeometryType kind, GeometryType mode) {
    switch (mode) {
        case GeometryType::multipoint:
            return kind == GeometryType::point;
        case GeometryType::multilinestring:
            return kind == GeometryType::linestring;
        case GeometryType::multipolygon:
            return kind == GeometryType::polygon;
        default:
            return kind == mode;
    }
}

void GeometrySelectionButton::setLook(bool selected, QColor selectedBackground, QColor background) {
    selected_ = selected;
    selectedBackground_ = selectedBackground;
    background_ = background;
    update();
}

QSize GeometrySelectionButton::sizeHint() const {
    // Only the plain icon's width counts, so selecting never resizes the button: a 24 wide icon
    // gives 24 + 2 * 8 = 40.
    const int side = qRound(icon_.width()) + 2 * kSelectionButtonPadding;
    return {side, side};
}

void GeometrySelectionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // Half the height as radius turns the square into a full circle.
    const double radius = height() / 2.0;
    box.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(box, selected_ ? selectedBackground_ : background_);
    const SvgIcon& icon = shownIcon();
    const QRectF target((width() - icon.width()) / 2.0, (height() - icon.height()) / 2.0,
                        icon.width(), icon.height());
    icon.paint(painter, target);
}

}  // namespace quillmere
