/*
 * Decodes an image file once when the path is set and keeps the pixels, so that a repaint or
 * resize only scales them again. Painting asks for a target rectangle centred in the widget, or
 * draws the failure mark when the decoded image is null.
 */
#include "quillmere/src/custom_widgets/media/fitted_image_view.h"

#include <QImageReader>
#include <QPainter>

namespace quillmere {

FittedImageView::FittedImageView(const QString& path, ImageFit fit, QWidget* parent)
    : QWidget(parent), fit_(fit) {
    setPath(path);
}

void FittedImageView::setPath(const QString& path) {
    path_ = path;
    QImageReader reader(path);
    // Applies the file's EXIF orientation while reading, so the size used for fitting is that of
    // the upright picture.
    reader.setAutoTransform(true);
    image_ = reader.read();
    update();
}

QRectF FittedImageView::imageTarget() const {
    const QSizeF box = size();
    QSizeF shown = image_.size();
    switch (fit_) {
        case ImageFit::cover:
            // A 400x200 image in a 100x100 box becomes 200x100 and starts at x = -50; the overhang
            // is clipped.
            shown.scale(box, Qt::KeepAspectRatioByExpanding);
            break;
        case ImageFit::fitWidth:
            shown *= box.width() / shown.width();
            break;
        case ImageFit::fill:
            shown = box;
            break;
        default:
            shown.scale(box, Qt::KeepAspectRatio);
            break;
    }
    return QRectF(QPointF((box.width() - shown.width()) / 2, (box.height() - shown.height()) / 2),
                  shown);
}

void FittedImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (image_.isNull()) {
        paintFailure(painter);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    painter.drawImage(imageTarget(), image_);
}

void FittedImageView::paintFailure(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF mark = QRectF(rect()).adjusted(0, 0, -1, -1);
    painter.fillRect(mark, kFailureColor.lighter(125));
    // A mark 19 pixels high gets an 11 pixel frame; at 8 or less only the grey fill remains.
    const double side = qMin(24.0, qMin(mark.width(), mark.height()) - 8);
    if (side <= 0) {
        return;
    }
    const QRectF frame(mark.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.setPen(QPen(kFailureColor.darker(130), 2));
    painter.drawRect(frame);
    painter.drawLine(frame.topLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomLeft());
}

}  // namespace quillmere
