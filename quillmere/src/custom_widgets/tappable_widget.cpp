/*
 * Turns a left press and release into one tap signal, keeping the press in a flag between the two
 * events.
 */
#include "quillmere/src/custom_widgets/tappable_widget.h"

#include <QMouseEvent>

namespace quillmere {

TappableWidget::TappableWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setTappable(true);
}

void TappableWidget::setTappable(bool tappable) {
    tappable_ = tappable;
    setCursor(tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TappableWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TappableWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Tappability is read at release, so switching it off during a press cancels the tap.
    const bool tap = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
    pressed_ = false;
    event->accept();
    if (tap && tappable_) {
        emit tapped();
    }
}

}  // namespace quillmere
