#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "quillmere/src/custom_widgets/media/free_style_drawable.h"

class QTouchEvent;

namespace quillmere {

class PaintingController;

// The surface the user draws on with the controller's pen: a left drag or one finger makes a
// stroke, kept when the pointer lifts. With scaling on, the wheel and a pinch zoom about the
// pointer between the controller's limits, and the right button or two fingers pan; strokes are
// kept in the canvas's own coordinates, the widget's rectangle at scale 1 when the first stroke
// began, and follow the widget when it is resized later. Transparent where
// there is no background, so what lies under it shows through.
class PaintingCanvas final : public QWidget {
    Q_OBJECT

public:
    explicit PaintingCanvas(PaintingController* controller, QWidget* parent = nullptr);

    PaintingController* controller() const { return controller_; }
    // A stroke is being drawn and not yet kept.
    bool isStroking() const { return stroke_.has_value(); }
    double scale() const { return scale_; }
    QPointF offset() const { return offset_; }
    // Where a point of the widget lies on the canvas.
    QPointF toCanvas(const QPointF& widgetPoint) const;
    // The widget's size over the canvas's, across and down: 1 until the widget is resized with
    // strokes on it.
    QPointF fitScale() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void adoptSizeWhileBlank();
    void beginStroke(const QPointF& widgetPoint);
    void extendStroke(const QPointF& widgetPoint);
    void endStroke();
    void touch(QTouchEvent* event);
    void pinch(const QPointF& centre, double distance);
    // Sets the scale within the limits, the canvas point under the anchor staying there.
    void zoomAbout(const QPointF& anchor, double scale);

    QPointer<PaintingController> controller_;
    std::optional<FreeStyleDrawable> stroke_;
    double scale_ = 1;
    QPointF offset_;
    std::optional<QPointF> panFrom_;
    // The two-finger gesture's last centre and finger distance.
    std::optional<QPointF> pinchCentre_;
    double pinchDistance_ = 0;
    bool inGesture_ = false;
};

}  // namespace quillmere
