/*
 * Draws an icon as a single-colour shape, centred in a fixed box sized once from the text scale.
 * The icon is rendered and tinted anew on each paint.
 */
#include "icon_box.h"

#include <QPainter>

namespace tarnwell {

IconBox::IconBox(QIcon icon, QColor color, Form form, double textScaleFactor, QWidget* parent)
    : QWidget(parent), icon_(std::move(icon)), color_(std::move(color)) {
    const bool medium = form == Form::medium;
    // At scale 1.5 a medium icon is 25.5 in a 27 × 27 box.
    iconSize_ = (medium ? 17 : 22) * textScaleFactor;
    setFixedSize(qRound((medium ? 18 : 20) * textScaleFactor),
                 qRound((medium ? 18 : 22) * textScaleFactor));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconBox::setColor(const QColor& color) {
    // MediumItem calls this while painting, so an unchanged colour must not ask for another
    // repaint.
    if (color_ != color) {
        color_ = color;
        update();
    }
}

void IconBox::paintEvent(QPaintEvent*) {
    const int side = qRound(iconSize_);
    const qreal ratio = devicePixelRatioF();
    QImage tinted = icon_.pixmap(QSize(side, side), ratio)
                        .toImage()
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // The drawing's shape in the given colour.
        QPainter tint(&tinted);
        // SourceIn keeps the icon's alpha and replaces its colour.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(tinted.rect(), color_);
    }
    QPainter painter(this);
    // A small icon is wider than its box: at scale 1 it starts at (20 - 22) / 2 = -1.
    const QRectF box(QPointF((width() - side) / 2.0, (height() - side) / 2.0), QSizeF(side, side));
    painter.drawImage(box, tinted);
}

}  // namespace tarnwell
