/*
 * Paints a filled disc with a recoloured icon centred on it, taking sizes and colours from the
 * look and only the drawing's name from the icon.
 */
#include "quillmere/src/custom_widgets/media/round_icon_button.h"

#include <QPainter>

namespace quillmere {

namespace {

// The icon's drawing in one colour.
QImage tintedIcon(const SvgIcon& icon, const QColor& colour, qreal ratio) {
    QImage image = icon.toImage(ratio);
    QPainter painter(&image);
    // SourceIn keeps the icon's alpha and replaces its colour, so a half-transparent edge pixel
    // stays half transparent under an opaque tint.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

}  // namespace

RoundIconButton::RoundIconButton(SvgIcon icon, Look look, QWidget* parent)
    : QAbstractButton(parent), icon_(std::move(icon)), look_(look) {
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

// The new icon's own size has no effect, so the layout stays as it is and a repaint is enough.
void RoundIconButton::setIcon(SvgIcon icon) {
    icon_ = std::move(icon);
    update();
}

QSize RoundIconButton::sizeHint() const {
    const int side = look_.discSide + 2 * look_.margin;
    return {side, side};
}

void RoundIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(look_.margin, look_.margin, look_.discSide, look_.discSide);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look_.disc);
    painter.drawEllipse(disc);
    const QImage image =
        tintedIcon(SvgIcon(icon_.name(), look_.iconSide), look_.icon, devicePixelRatioF());
    // With a margin of 4, a disc of 40 and an icon of 24, the centre is 24 and the icon starts at
    // 12.
    const QPointF corner = disc.center() - QPointF(look_.iconSide, look_.iconSide) / 2.0;
    painter.drawImage(QRectF(corner, QSizeF(look_.iconSide, look_.iconSide)), image);
}

}  // namespace quillmere
