/*
 * Stacks a signature box from a filled background, an optional hint and a dashed border, with the
 * canvas as a child widget that Qt paints above them. The hint depends on the canvas's stroke
 * state and its controller's drawables, both read anew at each paint, so a change only has to
 * trigger an update.
 */
#include "quillmere/src/custom_widgets/media/signature_pad_area.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include "quillmere/src/custom_widgets/media/painting_canvas.h"
#include "quillmere/src/custom_widgets/media/painting_controller.h"

namespace quillmere {

SignaturePadArea::SignaturePadArea(PaintingCanvas* canvas, const QColor& borderColor,
                                   QFont hintFont, QWidget* parent)
    : QWidget(parent), canvas_(canvas), hintFont_(std::move(hintFont)) {
    setObjectName(QStringLiteral("signaturePadArea"));
    // The area becomes the canvas's parent and so its owner; the canvas must not be null.
    canvas->setParent(this);
    border_.color = borderColor;
    border_.width = 1;
    border_.dash = 7;
    border_.gap = 3;
    border_.radius = 8;
    // The canvas repaints what lies under it as it changes, but a clear may come while it
    // draws nothing new.
    if (PaintingController* controller = canvas->controller()) {
        connect(controller, &PaintingController::changed, this, qOverload<>(&QWidget::update));
    }
}

void SignaturePadArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The canvas takes its new geometry before resized is emitted, so listeners find it already at
    // the new size.
    canvas_->setGeometry(rect());
    emit resized(event->size());
}

void SignaturePadArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), border_.radius, border_.radius);
    painter.fillPath(box, kBackground);
    if (isHintShown()) {
        paintHint(painter);
    }
    border_.paint(painter, QRectF(rect()));
}

bool SignaturePadArea::isHintShown() const {
    const PaintingController* controller = canvas_->controller();
    // A canvas without a controller counts as blank.
    return !canvas_->isStroking() && (!controller || controller->drawables().empty());
}

void SignaturePadArea::paintHint(QPainter& painter) const {
    painter.save();
    painter.translate(QRectF(rect()).center());
    QSizeF textBox = size();
    if (isHintTurned()) {
        painter.rotate(90);
        // After the quarter turn the text runs along the height, so a 200x500 area needs a 500x200
        // text box to wrap correctly.
        textBox.transpose();
    }
    painter.setFont(hintFont_);
    painter.setPen(kHintColor);
    painter.drawText(QRectF(QPointF(-textBox.width() / 2, -textBox.height() / 2), textBox),
                     Qt::AlignCenter | Qt::TextWordWrap, kHint);
    painter.restore();
}

}  // namespace quillmere
