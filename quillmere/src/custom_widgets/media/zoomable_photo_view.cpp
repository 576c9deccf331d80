/*
 * Decodes a photo, draws it about the view's centre and turns wheel, pinch, drag and double click
 * into a zoom and a pan. The zoom is relative to the fit, and the pan is the offset of the photo's
 * centre from the view's. Scale changes go through setScale, which also restarts the timer that
 * may ask for a sharper decode. Each decode has a generation number, and a result with an outdated
 * number is dropped.
 */
#include "quillmere/src/custom_widgets/media/zoomable_photo_view.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "quillmere/src/custom_widgets/media/load_progress_ring.h"
#include "quillmere/src/custom_widgets/media/scaled_image_loader.h"

namespace quillmere {

namespace {

// Raised to the wheel's angle: a usual notch of 120 gives 1.0015^120, about 1.2, and turning back
// by the same angle gives the inverse factor.
constexpr double kZoomWheelBase = 1.0015;
constexpr double kZoomSharperMargin = 1.1;
constexpr int kZoomProgressInterval = 30;
// Each scale change restarts this wait, so a run of wheel steps leads to one check after the last
// of them.
constexpr int kZoomSharperDelay = 150;

bool isZoomedByGesture(ZoomablePhotoView::ScaleState state) {
    return state == ZoomablePhotoView::ScaleState::zoomedIn
           || state == ZoomablePhotoView::ScaleState::zoomedOut;
}

}  // namespace

// The state is read from the member path_, which is declared before state_ and so is already set.
ZoomablePhotoView::ZoomablePhotoView(std::optional<QString> path, QColor ringColor, QWidget* parent)
    : QWidget(parent),
      path_(std::move(path)),
      state_(path_ ? State::loading : State::failed),
      ring_(new LoadProgressRing(std::move(ringColor), this)) {
    ring_->setVisible(state_ == State::loading);
    progressTimer_.setInterval(kZoomProgressInterval);
    connect(&progressTimer_, &QTimer::timeout, this, &ZoomablePhotoView::showProgress);
    sharperTimer_.setSingleShot(true);
    sharperTimer_.setInterval(kZoomSharperDelay);
    connect(&sharperTimer_, &QTimer::timeout, this, &ZoomablePhotoView::decodeSharperWhenNeeded);
    setAttribute(Qt::WA_AcceptTouchEvents, false);
}

ZoomablePhotoView::~ZoomablePhotoView() = default;

void ZoomablePhotoView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first decode needs a real size to aim at. Whichever of showing and resizing first finds
    // the view visible and not empty starts it, and started_ keeps the other from doing so again.
    if (!started_ && path_ && !size().isEmpty()) {
        started_ = true;
        startDecoding(size() * devicePixelRatioF());
    }
}

void ZoomablePhotoView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ring_->move((width() - ring_->width()) / 2, (height() - ring_->height()) / 2);
    clampPan();
    if (!started_ && path_ && isVisible() && !size().isEmpty()) {
        started_ = true;
        startDecoding(size() * devicePixelRatioF());
    }
}

void ZoomablePhotoView::startDecoding(QSize box) {
    // Makes the result of any decode still under way outdated.
    ++generation_;
    decoding_ = true;
    // A fresh object for each decode, so that an older one still reading cannot move the ring.
    progress_ = std::make_shared<ImageReadProgress>();
    if (state_ == State::loading) {
        progressTimer_.start();
    }
    // Dropping the task does not stop the coroutine; it runs on by itself and checks the view when
    // it resumes.
    static_cast<void>(decodeInto(this, *path_, box, generation_, progress_));
}

// Static, with a guarded pointer, because the view may be destroyed while the load is awaited; no
// member may be touched before the check that follows it.
QCoro::Task<void> ZoomablePhotoView::decodeInto(QPointer<ZoomablePhotoView> self, QString path,
                                                QSize box, int generation,
                                                std::shared_ptr<ImageReadProgress> progress) {
    DecodedImage decoded =
        co_await ScaledImageLoader::load(std::move(path), box, ImageFit::contain, progress);
    // An outdated result leaves decoding_ and the timer alone, since they now belong to the newer
    // decode.
    if (!self || self->generation_ != generation) {
        co_return;
    }
    self->decoding_ = false;
    self->progressTimer_.stop();
    self->ring_->hide();
    if (decoded.image.isNull()) {
        // A sharper copy that fails keeps the one shown.
        if (self->image_.isNull()) {
            self->state_ = State::failed;
        }
    } else {
        // Zoom and pan stay as they are when a sharper copy arrives: the fit is reckoned from
        // photoSize_, not from the decoded pixels.
        self->image_ = std::move(decoded.image);
        self->photoSize_ = decoded.uprightSize;
        self->state_ = State::shown;
    }
    self->update();
    // Sent after a failed decode as well, and again after each sharper copy, so a listener has to
    // look at state().
    emit self->loaded();
}

void ZoomablePhotoView::showProgress() {
    if (progress_) {
        ring_->setProgress(progress_->fraction());
    }
}

// View pixels per photo pixel at the fit: a 4000 by 3000 photo in an 800 by 800 view gives
// min(0.2, 0.267) = 0.2. Small photos are enlarged, as the result may exceed 1. With nothing to
// measure it returns 1, which also avoids a division by zero.
double ZoomablePhotoView::fitScale() const {
    const QSizeF photo = photoSize_.isEmpty() ? QSizeF(image_.size()) : QSizeF(photoSize_);
    if (photo.isEmpty() || size().isEmpty()) {
        return 1;
    }
    return std::min(width() / photo.width(), height() / photo.height());
}

QRectF ZoomablePhotoView::photoRect() const {
    const QSizeF photo = photoSize_.isEmpty() ? QSizeF(image_.size()) : QSizeF(photoSize_);
    const QSizeF drawn = photo * (fitScale() * zoom_);
    const QPointF centre = QRectF(rect()).center() + pan_;
    return QRectF(centre.x() - drawn.width() / 2, centre.y() - drawn.height() / 2, drawn.width(),
                  drawn.height());
}

// The pan may go no further than half the overhang on each axis. An 800 by 800 view showing 1600
// by 1200 allows 400 sideways and 200 up or down; an axis without overhang allows 0 and stays
// centred.
void ZoomablePhotoView::clampPan() {
    const QRectF drawn = photoRect();
    const double spareX = std::max(0.0, (drawn.width() - width()) / 2);
    const double spareY = std::max(0.0, (drawn.height() - height()) / 2);
    pan_.setX(std::clamp(pan_.x(), -spareX, spareX));
    pan_.setY(std::clamp(pan_.y(), -spareY, spareY));
}

void ZoomablePhotoView::setScale(ScaleState state, double zoom, std::optional<QPointF> about) {
    const bool wasZoomed = isZoomedByGesture(scaleState_);
    const QPointF anchor = about.value_or(QRectF(rect()).center());
    // Keeps the photo's point under the anchor in place. In a view 800 wide, zooming from 1 to 2
    // about x = 600 with no pan gives 200 from the centre, so the pan becomes 200 - 400 = -200 and
    // the point lands at 200 + 400 = 600 again. The ratio has to be taken before zoom_ is
    // overwritten.
    const QPointF fromCentre = anchor - QRectF(rect()).center() - pan_;
    const double ratio = zoom / zoom_;
    pan_ = anchor - QRectF(rect()).center() - fromCentre * ratio;
    zoom_ = zoom;
    scaleState_ = state;
    if (state == ScaleState::initial) {
        pan_ = QPointF();
    }
    clampPan();
    update();
    sharperTimer_.start();
    // Steps among the fit, the cover and the own size do not signal; only entering or leaving a
    // gesture's zoom does.
    if (wasZoomed != isZoomedByGesture(state)) {
        emit zoomedChanged(isZoomedByGesture(state));
    }
}

void ZoomablePhotoView::zoomBy(double factor, QPointF about) {
    // Written as a negation so that a factor that is not a number is refused too, along with zero
    // and negative ones from a strong pinch.
    if (state_ != State::shown || !(factor > 0)) {
        return;
    }
    const double zoom = std::max(1.0, zoom_ * factor);
    // Zooming out as far as the fit returns to the initial state, which also drops the pan.
    if (zoom <= 1.0) {
        setScale(ScaleState::initial, 1, about);
        return;
    }
    setScale(factor >= 1 ? ScaleState::zoomedIn : ScaleState::zoomedOut, zoom, about);
}

void ZoomablePhotoView::resetZoom() {
    setScale(ScaleState::initial, 1);
}

void ZoomablePhotoView::decodeSharperWhenNeeded() {
    if (!path_ || state_ != State::shown || decoding_ || photoSize_.isEmpty()) {
        return;
    }
    const QSizeF needed = photoRect().size() * devicePixelRatioF();
    const bool atFullSize = image_.width() >= photoSize_.width();
    // A copy 800 wide serves until about 880 device pixels are needed; beyond that a new decode
    // starts, unless the copy already has all the photo's pixels.
    if (atFullSize || needed.width() <= image_.width() * kZoomSharperMargin) {
        return;
    }
    startDecoding(needed.toSize().boundedTo(photoSize_));
}

void ZoomablePhotoView::wheelEvent(QWheelEvent* event) {
    if (state_ != State::shown) {
        event->ignore();
        return;
    }
    zoomBy(std::pow(kZoomWheelBase, event->angleDelta().y()), event->position());
    event->accept();
}

bool ZoomablePhotoView::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture reports a change, not a factor: 0.1 means enlarging by a tenth, hence
            // 1.1.
            zoomBy(1 + gesture->value(), gesture->position());
            return true;
        }
    }
    return QWidget::event(event);
}

void ZoomablePhotoView::mousePressEvent(QMouseEvent* event) {
    const QRectF drawn = photoRect();
    // The half pixel keeps rounding at the fit from passing for an overhang.
    const bool pannable = drawn.width() > width() + 0.5 || drawn.height() > height() + 0.5;
    if (event->button() != Qt::LeftButton || !pannable) {
        event->ignore();
        return;
    }
    // Holds the cursor less the pan, so a move only subtracts it: pressing at x = 500 with a pan
    // of -200 keeps 700, and moving to 520 gives -180.
    dragFrom_ = event->position() - pan_;
    event->accept();
}

void ZoomablePhotoView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragFrom_) {
        event->ignore();
        return;
    }
    pan_ = event->position() - *dragFrom_;
    clampPan();
    update();
}

void ZoomablePhotoView::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragFrom_) {
        event->ignore();
        return;
    }
    dragFrom_.reset();
}

void ZoomablePhotoView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (state_ != State::shown || photoSize_.isEmpty()) {
        event->ignore();
        return;
    }
    const double fit = fitScale();
    const double cover =
        std::max(width() / double(photoSize_.width()), height() / double(photoSize_.height()));
    // For the 4000 by 3000 photo in an 800 by 800 view, the cover is a zoom of 0.267 / 0.2, about
    // 1.33, and the own size is 1 / 0.2 = 5. A photo smaller than the view would get less than 1
    // there, so it is held at the fit. From a gesture's zoom, the step is back to the fit.
    switch (scaleState_) {
        case ScaleState::initial:
            setScale(ScaleState::covering, cover / fit, event->position());
            break;
        case ScaleState::covering:
            setScale(ScaleState::originalSize, std::max(1.0, 1 / fit), event->position());
            break;
        default:
            setScale(ScaleState::initial, 1);
            break;
    }
}

void ZoomablePhotoView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (state_ == State::failed) {
        paintError(painter);
        return;
    }
    if (image_.isNull()) {
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(photoRect(), image_);
}

void ZoomablePhotoView::paintError(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    // The box is two sides wide and one and a half high, and the side shrinks with the view: 64 at
    // most, but 40 in a view 100 wide and 200 high, giving 80 by 60.
    const double side = std::min(64.0, std::min(width(), height()) * 0.4);
    const QRectF box(QRectF(rect()).center() - QPointF(side, side * 0.75),
                     QSizeF(side * 2, side * 1.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kErrorBackground);
    painter.drawRoundedRect(box, 8, 8);
    // A picture with a slash across it.
    const QRectF mark = box.adjusted(side * 0.5, side * 0.4, -side * 0.5, -side * 0.4);
    painter.setPen(QPen(kErrorMark, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(mark, 3, 3);
    painter.drawLine(mark.topLeft(), mark.bottomRight());
}

}  // namespace quillmere
