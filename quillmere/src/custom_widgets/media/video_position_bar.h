#pragma once

#include <QRectF>
#include <QWidget>
#include <optional>

namespace quillmere {

// The position bar along the bottom of a playing video's picture: a slider from 0 to the
// duration, its played part white and the rest grey, without a thumb. Setting the value repaints
// it and lays nothing out, so the stopwatch's ticks stay cheap. A drag tells its start, each
// value and its end.
class VideoPositionBar final : public QWidget {
    Q_OBJECT

public:
    static constexpr double kHeight = 30;
    static constexpr double kTrackHeight = 4;
    static inline const QColor kActiveTrack = QColor(Qt::white);
    static inline const QColor kInactiveTrack = QColor(128, 128, 128, 128);

    explicit VideoPositionBar(QWidget* parent = nullptr);

    // Where the bar lies in a video area of the size for a picture of the aspect: along the
    // bottom of the picture as it is fitted in (contain), at most kHeight above the area's
    // bottom, inset on both sides by the space beside the picture. None for an empty picture.
    static std::optional<QRectF> placeIn(QSizeF area, QSizeF picture);

    void setRange(double maximum);
    void setValue(double value);
    double maximum() const { return maximum_; }
    double value() const { return value_; }
    bool isDragging() const { return dragging_; }

signals:
    void dragStarted();
    void valueChanged(double value);
    void dragEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double valueAt(double x) const;
    void moveTo(double x);

    double maximum_ = 0;
    double value_ = 0;
    bool dragging_ = false;
};

}  // namespace quillmere
