/*
 * Renders a file through QIcon at the screen's pixel density on each paint, so a new file needs no
 * more than a repaint.
 */
#include "svg_picture.h"

#include <QIcon>
#include <QPainter>

namespace tarnwell {

SvgPicture::SvgPicture(QString file, int size, std::optional<QColor> tint, QWidget* parent)
    : QWidget(parent), file_(std::move(file)), tint_(tint) {
    setFixedSize(size, size);
}

void SvgPicture::setFile(QString file) {
    file_ = std::move(file);
    update();
}

bool SvgPicture::hasPicture() const {
    return !QIcon(file_).pixmap(size()).isNull();
}

void SvgPicture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    QPixmap drawn = QIcon(file_).pixmap(size() * ratio);
    if (drawn.isNull()) {
        return;
    }
    // QIcon may return another size than asked, so the drawing is fitted to the square here,
    // keeping its proportions.
    drawn = drawn.scaled(size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (tint_) {
        QPainter tinting(&drawn);
        // SourceIn keeps the drawing's transparency and replaces its colours with the tint.
        tinting.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tinting.fillRect(drawn.rect(), *tint_);
    }
    // At ratio 2 a 24 square is drawn from 48 pixels; the ratio brings it back to 24.
    drawn.setDevicePixelRatio(ratio);
    QPainter(this).drawPixmap(QPointF(0, 0), drawn);
}

}  // namespace tarnwell
