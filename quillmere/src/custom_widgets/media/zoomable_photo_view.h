#pragma once

#include <QCoroTask>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

namespace quillmere {

class LoadProgressRing;
struct ImageReadProgress;

// One page of the photo viewer: the photo fitted whole inside the view, decoded on a worker at
// the size shown (and again, sharper, once zoomed in), with a small ring of the share read while
// it loads and an error view when it does not decode or may not be read. The wheel or a pinch
// zooms from the fit, which is the least, without an upper limit; a double click steps through
// the fit, the cover and the photo's own size. Dragging pans only while zoomed in: otherwise the
// press goes to the view around it.
class ZoomablePhotoView final : public QWidget {
    Q_OBJECT

public:
    enum class State { loading, shown, failed };
    // How the photo is scaled: the fit, the cover, its own size, or what a gesture made.
    enum class ScaleState { initial, covering, originalSize, zoomedIn, zoomedOut };

    static inline const QColor kErrorBackground = QColor(0xEE, 0xEE, 0xEE);
    static inline const QColor kErrorMark = QColor(0x9E, 0x9E, 0x9E);

    // None shows the error view and reads nothing.
    ZoomablePhotoView(std::optional<QString> path, QColor ringColor, QWidget* parent = nullptr);
    ~ZoomablePhotoView() override;

    State state() const { return state_; }
    ScaleState scaleState() const { return scaleState_; }
    // The scale over the fit: 1 at the fit.
    double zoom() const { return zoom_; }
    const QImage& image() const { return image_; }
    // The photo's upright size in pixels; empty until known.
    QSize photoSize() const { return photoSize_; }
    LoadProgressRing* ring() const { return ring_; }
    // Where the photo is drawn inside the view.
    QRectF photoRect() const;

    // Multiplies the zoom by the factor about a point of the view, never below the fit.
    void zoomBy(double factor, QPointF about);
    // Back to the fit.
    void resetZoom();

signals:
    void loaded();
    // A gesture zoomed the photo (true), or the scale is one of the view's own states (false).
    void zoomedChanged(bool zoomed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    [[nodiscard]] static QCoro::Task<void> decodeInto(QPointer<ZoomablePhotoView> self,
                                                      QString path, QSize box, int generation,
                                                      std::shared_ptr<ImageReadProgress> progress);
    void startDecoding(QSize box);
    void decodeSharperWhenNeeded();
    void showProgress();
    void setScale(ScaleState state, double zoom, std::optional<QPointF> about = std::nullopt);
    void clampPan();
    double fitScale() const;
    void paintError(QPainter& painter) const;

    std::optional<QString> path_;
    State state_ = State::loading;
    ScaleState scaleState_ = ScaleState::initial;
    QImage image_;
    QSize photoSize_;
    double zoom_ = 1;
    QPointF pan_;
    std::optional<QPointF> dragFrom_;
    bool started_ = false;
    bool decoding_ = false;
    int generation_ = 0;
    std::shared_ptr<ImageReadProgress> progress_;
    QTimer progressTimer_;
    QTimer sharperTimer_;
    LoadProgressRing* ring_;
};

}  // namespace quillmere
