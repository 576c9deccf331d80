/*
 * Turns mouse, touch and wheel input into strokes and into a pan and zoom of the view. A stroke
 * under way lives in stroke_ and is painted above the controller's content; when it ends it is
 * handed to the controller. Points pass through toCanvas, which undoes the offset, the zoom and
 * the fit to the widget in the reverse of the order paintEvent applies them. These two must change
 * together, or strokes would land away from the pointer.
 */
#include "quillmere/src/custom_widgets/media/painting_canvas.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "quillmere/src/custom_widgets/media/painting_controller.h"

namespace quillmere {

namespace {

// One wheel notch (120) zooms by about a fifth.
constexpr double kCanvasWheelStep = 1.0015;

}  // namespace

PaintingCanvas::PaintingCanvas(PaintingController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    // Without this attribute Qt does not deliver touch events to the widget, and pinching could
    // not work.
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMouseTracking(false);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::ClickFocus);
    connect(controller, &PaintingController::changed, this, qOverload<>(&QWidget::update));
}

QPointF PaintingCanvas::toCanvas(const QPointF& widgetPoint) const {
    const QPointF zoomed = (widgetPoint - offset_) / scale_;
    const QPointF fit = fitScale();
    return {zoomed.x() / fit.x(), zoomed.y() / fit.y()};
}

// Widget pixels per canvas unit on each axis, before zoom. A 400x300 canvas in an 800x600 widget
// gives 2 and 2. An empty size yields 1 and 1, which keeps toCanvas from dividing by zero.
QPointF PaintingCanvas::fitScale() const {
    const QSizeF canvas = controller_ ? controller_->canvasSize() : QSizeF();
    if (canvas.isEmpty() || width() <= 0 || height() <= 0) {
        return {1, 1};
    }
    return {width() / canvas.width(), height() / canvas.height()};
}

bool PaintingCanvas::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            touch(static_cast<QTouchEvent*>(event));
            // A touch sequence has to be accepted at its beginning for the later updates to arrive
            // here.
            return true;
        default:
            return QWidget::event(event);
    }
}

void PaintingCanvas::paintEvent(QPaintEvent*) {
    if (!controller_) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    painter.translate(offset_);
    painter.scale(scale_, scale_);
    const QPointF fit = fitScale();
    painter.scale(fit.x(), fit.y());
    controller_->paintContent(painter);
    if (stroke_) {
        stroke_->paint(painter);
    }
}

void PaintingCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    adoptSizeWhileBlank();
}

void PaintingCanvas::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    adoptSizeWhileBlank();
}

void PaintingCanvas::adoptSizeWhileBlank() {
    // Until the first stroke the canvas is the widget's size; from then on a resize (a rotation)
    // scales the drawing with the widget instead of moving it.
    if (controller_ && !controller_->canUndo() && !controller_->canRedo() && !size().isEmpty()) {
        controller_->setCanvasSize(QSizeF(size()));
    }
}

void PaintingCanvas::mousePressEvent(QMouseEvent* event) {
    // Drawing and panning exclude each other: the left button does nothing during a pan, and the
    // right button does nothing during a stroke.
    if (event->button() == Qt::LeftButton && !panFrom_) {
        beginStroke(event->position());
    } else if (event->button() == Qt::RightButton && controller_
               && controller_->settings().scalingEnabled && !stroke_) {
        panFrom_ = event->position();
    }
    event->accept();
}

void PaintingCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (stroke_) {
        extendStroke(event->position());
    } else if (panFrom_) {
        offset_ += event->position() - *panFrom_;
        // The start moves along with the pointer, so each event adds only the distance since the
        // last one.
        panFrom_ = event->position();
        update();
    }
    event->accept();
}

void PaintingCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && stroke_) {
        extendStroke(event->position());
        endStroke();
    } else if (event->button() == Qt::RightButton) {
        panFrom_.reset();
    }
    event->accept();
}

void PaintingCanvas::wheelEvent(QWheelEvent* event) {
    if (!controller_ || !controller_->settings().scalingEnabled) {
        // An ignored wheel event goes on to the parent, which can scroll with it.
        event->ignore();
        return;
    }
    zoomAbout(event->position(), scale_ * std::pow(kCanvasWheelStep, event->angleDelta().y()));
    event->accept();
}

void PaintingCanvas::beginStroke(const QPointF& widgetPoint) {
    if (!controller_) {
        return;
    }
    const PaintingController::Settings& settings = controller_->settings();
    // Must precede toCanvas and fitScale, since both depend on the canvas size. The pen width is
    // divided by the fit: a pen of 5 at a fit of 2 is stored as 2.5 and shows as 5 at zoom 1.
    adoptSizeWhileBlank();
    // The pen's width on screen, whatever the canvas is scaled by.
    stroke_ = FreeStyleDrawable{{toCanvas(widgetPoint)},
                                settings.freeStyleColor,
                                settings.freeStyleStrokeWidth / fitScale().x()};
    update();
}

void PaintingCanvas::extendStroke(const QPointF& widgetPoint) {
    const QPointF point = toCanvas(widgetPoint);
    // Needs a stroke under way. Repeated positions are skipped, so a press and release on one spot
    // keeps a single point, which is painted as a dot.
    if (stroke_->path.back() != point) {
        stroke_->path.push_back(point);
        update();
    }
}

void PaintingCanvas::endStroke() {
    FreeStyleDrawable finished = std::move(*stroke_);
    // Cleared before the hand-over, so a repaint does not draw the stroke both here and from the
    // controller.
    stroke_.reset();
    if (controller_) {
        controller_->addDrawable(std::move(finished));
    }
}

void PaintingCanvas::touch(QTouchEvent* event) {
    const QList<QEventPoint>& points = event->points();
    const QEvent::Type type = event->type();
    if (type == QEvent::TouchBegin) {
        inGesture_ = false;
    }
    if (type == QEvent::TouchCancel) {
        // A cancelled touch discards the unfinished stroke; the controller never receives it.
        stroke_.reset();
        update();
        return;
    }
    if (points.size() >= 2 && type != QEvent::TouchEnd) {
        // A second finger turns a stroke just begun into a gesture, until every finger lifts.
        inGesture_ = true;
        stroke_.reset();
        if (points.at(0).state() == QEventPoint::Released
            || points.at(1).state() == QEventPoint::Released) {
            // A finger lifting ends the pinch; the other one neither draws nor pans alone.
            pinchCentre_.reset();
            return;
        }
        const QPointF first = points.at(0).position();
        const QPointF second = points.at(1).position();
        pinch((first + second) / 2, QLineF(first, second).length());
        update();
        return;
    }
    // Forgetting the centre makes the next pinch start from fresh positions instead of jumping
    // from the old ones.
    pinchCentre_.reset();
    // After a pinch the remaining finger is ignored until a new TouchBegin clears the flag.
    if (points.isEmpty() || inGesture_) {
        return;
    }
    const QEventPoint& point = points.front();
    if (type == QEvent::TouchBegin) {
        beginStroke(point.position());
    } else if (stroke_ && (point.state() == QEventPoint::Released || type == QEvent::TouchEnd)) {
        extendStroke(point.position());
        endStroke();
    } else if (stroke_) {
        extendStroke(point.position());
    }
}

void PaintingCanvas::pinch(const QPointF& centre, double distance) {
    if (!controller_ || !controller_->settings().scalingEnabled) {
        return;
    }
    // The first call of a pinch only records centre and distance. Later calls compare with the
    // previous one: fingers going from 100 to 150 apart multiply the zoom by 1.5, within the
    // limits.
    if (pinchCentre_ && pinchDistance_ > 0) {
        // Shifted before zooming, so the content first follows the fingers and is then scaled
        // about their new centre.
        offset_ += centre - *pinchCentre_;
        zoomAbout(centre, scale_ * distance / pinchDistance_);
    }
    pinchCentre_ = centre;
    pinchDistance_ = distance;
}

void PaintingCanvas::zoomAbout(const QPointF& anchor, double scale) {
    const PaintingController::Settings& settings = controller_->settings();
    const double bounded = std::clamp(scale, settings.minScale, settings.maxScale);
    // Has to be read before scale_ changes, because toCanvas uses the current zoom and offset.
    const QPointF onCanvas = toCanvas(anchor);
    const QPointF fit = fitScale();
    scale_ = bounded;
    // Solves for the offset that keeps the anchor's canvas point in place. With fit 1, offset 0
    // and an anchor at x = 100, zooming from 1 to 2 gives 100 - 200 = -100, and the point still
    // shows at 100.
    offset_ = anchor - QPointF(onCanvas.x() * fit.x(), onCanvas.y() * fit.y()) * scale_;
    update();
}

}  // namespace quillmere
