/*
 * Requests for a frame are merged into one zero-delay timer, which either updates the visible root
 * view or renders the widget into an image. Both ways send the root view a paint event, which the
 * event filter turns into framePainted.
 */
#include "engine_view.h"

#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QVBoxLayout>

namespace tarnwell::engine {

EngineView::EngineView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void EngineView::setRootView(QWidget* rootView) {
    if (rootView_ == rootView) {
        return;
    }
    // The view owns its root: replacing it deletes the old one, and null just removes it.
    delete rootView_;
    rootView_ = rootView;
    if (rootView_ != nullptr) {
        layout()->addWidget(rootView_);
        rootView_->installEventFilter(this);
        scheduleFrame();
    }
}

void EngineView::scheduleFrame() {
    if (frameScheduled_) {
        return;
    }
    frameScheduled_ = true;
    QTimer::singleShot(0, this, &EngineView::produceFrame);
}

void EngineView::produceFrame() {
    // Cleared before drawing, so a request made while painting schedules another frame.
    frameScheduled_ = false;
    if (rootView_ == nullptr) {
        return;
    }
    if (isVisible()) {
        rootView_->update();
        return;
    }
    // At least 1x1, because an empty image cannot be painted on. At ratio 1.5, 800x600 gives
    // 1200x900 pixels.
    QImage surface(size().expandedTo(QSize(1, 1)) * devicePixelRatioF(),
                   QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(devicePixelRatioF());
    render(&surface);
}

bool EngineView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == rootView_ && event->type() == QEvent::Paint) {
        // Told after the paint has finished, so a host that shows its window in response sees a
        // complete frame.
        QTimer::singleShot(0, this, &EngineView::framePainted);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tarnwell::engine
