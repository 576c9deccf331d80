/*
 * Keeps a child widget at a fixed ratio inside the frame. Construction, a new ratio and each
 * resize all end in placeChild, which works the geometry out afresh from the frame's current size.
 */
#include "quillmere/src/custom_widgets/media/aspect_ratio_frame.h"

#include <QResizeEvent>

namespace quillmere {

AspectRatioFrame::AspectRatioFrame(QWidget* child, double aspectRatio, QWidget* parent)
    : QWidget(parent), child_(child), aspectRatio_(aspectRatio > 0 ? aspectRatio : 1) {
    child->setParent(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    placeChild();
}

void AspectRatioFrame::setAspectRatio(double aspectRatio) {
    aspectRatio_ = aspectRatio > 0 ? aspectRatio : 1;
    placeChild();
}

void AspectRatioFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChild();
}

void AspectRatioFrame::placeChild() {
    // The QPointer turns null once the child is deleted elsewhere.
    if (!child_) {
        return;
    }
    // Full width is tried first, then full height: a 400 by 200 frame at ratio 1 would need height
    // 400, so the child becomes 200 by 200 at x 100.
    double width = this->width();
    double height = width / aspectRatio_;
    if (height > this->height()) {
        height = this->height();
        width = height * aspectRatio_;
    }
    const int shownWidth = qMax(1, qRound(width));
    const int shownHeight = qMax(1, qRound(height));
    child_->setGeometry((this->width() - shownWidth) / 2, (this->height() - shownHeight) / 2,
                        shownWidth, shownHeight);
}

}  // namespace quillmere
