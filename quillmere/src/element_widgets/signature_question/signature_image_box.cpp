/*
 * Shows a signature image in a box whose height, padding, background and response to taps follow
 * the device and the read-only state. configure can be called again whenever these change; it
 * renews the settings and requests a repaint. paintEvent draws only the box, as the image is a
 * child widget on top of it.
 */
#include "quillmere/src/element_widgets/signature_question/signature_image_box.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "quillmere/src/custom_widgets/media/fitted_image_view.h"
#include "quillmere/src/global/display_device_manager.h"

namespace quillmere {

SignatureImageBox::SignatureImageBox(QWidget* parent)
    : TappableWidget(parent), image_(new FittedImageView(QString(), ImageFit::contain)) {
    setObjectName(QStringLiteral("signatureImageBox"));
    // Lets taps on the picture reach the box, which is the tappable widget.
    image_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(this);
    column->addWidget(image_);
}

void SignatureImageBox::configure(const ViewContext& context, const QString& path, bool readOnly,
                                  const QColor& borderColor) {
    if (image_->path() != path) {
        image_->setPath(path);
    }
    const bool tabletPortrait = DisplayDeviceManager::isTabletPortrait(context);
    image_->setFixedHeight(tabletPortrait ? 180 : 100);
    const int padding = tabletPortrait ? 16 : 8;
    layout()->setContentsMargins(padding, padding, padding, padding);
    background_ = readOnly ? kReadOnlyBackground : kBackground;
    borderColor_ = borderColor;
    setTappable(!readOnly);
    update();
}

void SignatureImageBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // Half a pixel inward on each side keeps the 1-wide border inside the widget: at a width of
    // 100 the line runs from 0.5 to 99.5 and covers 0 to 100.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    box.addRoundedRect(frame, 8, 8);
    painter.fillPath(box, background_);
    painter.setPen(QPen(borderColor_, 1));
    painter.drawPath(box);
}

}  // namespace quillmere
