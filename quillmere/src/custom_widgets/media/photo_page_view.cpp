/*
 * Lays the pages side by side and shows the part of that row which starts at one horizontal
 * offset. Jumps, drags, resizes and animation steps all go through setOffset, which makes the
 * pages near the offset and then places them. A drag keeps its starting point, shifts the offset
 * and hands over to moveTo on release. The current page changes only in reset and rest, so it
 * still names the old page while a move runs, and only rest reports a change.
 */
#include "quillmere/src/custom_widgets/media/photo_page_view.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace quillmere {

PhotoPageView::PhotoPageView(PageMaker maker, QWidget* parent)
    : QWidget(parent), maker_(std::move(maker)) {
    connect(&motion_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setOffset(value.toDouble()); });
    connect(&motion_, &QVariantAnimation::finished, this, [this] { rest(motionTarget_); });
}

void PhotoPageView::reset(int count, int index) {
    motion_.stop();
    for (const QPointer<QWidget>& page : pages_) {
        if (page) {
            // Deletion waits for the event loop, so the old page is hidden first or it would stay
            // visible until then.
            page->hide();
            page->deleteLater();
        }
    }
    count_ = count;
    pages_.assign(std::max(0, count), nullptr);
    page_ = std::clamp(index, 0, std::max(0, count - 1));
    setOffset(static_cast<double>(page_) * width());
}

QWidget* PhotoPageView::pageWidget(int index) const {
    if (index < 0 || index >= static_cast<int>(pages_.size())) {
        return nullptr;
    }
    return pages_[index].data();
}

bool PhotoPageView::isAnimating() const {
    return motion_.state() == QAbstractAnimation::Running;
}

void PhotoPageView::jumpToPage(int index) {
    if (count_ == 0) {
        return;
    }
    motion_.stop();
    index = std::clamp(index, 0, count_ - 1);
    setOffset(static_cast<double>(index) * width());
    rest(index);
}

void PhotoPageView::animateToPage(int index) {
    if (count_ == 0) {
        return;
    }
    moveTo(std::clamp(index, 0, count_ - 1), kNeighbourMoveMs, QEasingCurve::OutCubic);
}

void PhotoPageView::moveTo(int index, int durationMs, QEasingCurve curve) {
    motion_.stop();
    // The finished handler rests on this target, so it is set before the start. Starting from the
    // current offset lets an interrupted move carry on without a leap.
    motionTarget_ = index;
    motion_.setStartValue(offset_);
    motion_.setEndValue(static_cast<double>(index) * width());
    motion_.setDuration(durationMs);
    motion_.setEasingCurve(curve);
    motion_.start();
}

void PhotoPageView::setPagingEnabled(bool enabled) {
    pagingEnabled_ = enabled;
    if (!enabled) {
        dragStart_.reset();
    }
}

void PhotoPageView::rest(int index) {
    setOffset(static_cast<double>(index) * width());
    if (index != page_) {
        page_ = index;
        emit pageChanged(index);
    }
}

void PhotoPageView::setOffset(double offset) {
    offset_ = offset;
    ensurePagesAround(offset);
    placePages();
}

void PhotoPageView::ensurePagesAround(double offset) {
    if (count_ == 0 || width() <= 0) {
        return;
    }
    // At width 400 an offset of 500 gives 1.25, which rounds to page 1, so pages 0 to 2 are made
    // where their slot is empty or their widget was destroyed.
    const int centre = std::clamp(static_cast<int>(std::lround(offset / width())), 0, count_ - 1);
    for (int index = std::max(0, centre - 1); index <= std::min(count_ - 1, centre + 1); ++index) {
        if (!pages_[index]) {
            pages_[index] = maker_(index, this);
        }
    }
}

void PhotoPageView::placePages() {
    for (int index = 0; index < static_cast<int>(pages_.size()); ++index) {
        QWidget* page = pages_[index].data();
        if (!page) {
            continue;
        }
        // At width 400 and offset 100, page 0 lies at -100 and page 1 at 300, both visible; page 2
        // at 700 is hidden.
        const int left = static_cast<int>(std::lround(index * double(width()) - offset_));
        page->setGeometry(left, 0, width(), height());
        page->setVisible(left < width() && left + width() > 0);
    }
}

void PhotoPageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isAnimating()) {
        // The running move's end came from the old width, so a 1 ms move to the same page replaces
        // it.
        moveTo(motionTarget_, 1, QEasingCurve::Linear);
        return;
    }
    setOffset(static_cast<double>(page_) * width());
}

void PhotoPageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pagingEnabled_ || count_ == 0) {
        event->ignore();
        return;
    }
    motion_.stop();
    dragStart_ = event->position().x();
    dragOffset_ = offset_;
}

void PhotoPageView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragStart_ || !pagingEnabled_) {
        return;
    }
    double offset = dragOffset_ - (event->position().x() - *dragStart_);
    const double last = static_cast<double>(count_ - 1) * width();
    // Past the ends the pages follow a third of the drag, then bounce back.
    if (offset < 0) {
        offset /= 3;
    } else if (offset > last) {
        offset = last + (offset - last) / 3;
    }
    setOffset(offset);
}

void PhotoPageView::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragStart_) {
        event->ignore();
        return;
    }
    // At width 400, dragging 100 to the left gives -100, which passes the threshold of 80 and
    // turns to the next page. At the first or last page the clamp below keeps the target there,
    // which makes the bounce.
    const double moved = dragOffset_ - offset_;
    dragStart_.reset();
    int target = page_;
    if (width() > 0 && std::abs(moved) > width() * kFlickShare) {
        target += moved < 0 ? 1 : -1;
    }
    moveTo(std::clamp(target, 0, count_ - 1), kSettleMs, QEasingCurve::OutCubic);
}

}  // namespace quillmere
