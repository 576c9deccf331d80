/*
 * Turns mouse presses, hovering and swipes into one pressed flag and one hovered flag, and runs
 * the tap callback after a delay. Changes to either flag pass through setPressed() or setHovered()
 * to showState(), which repaints the row and its child and emits stateChanged(). The views inside
 * don't get the state pushed to them; they look it up through stateOf() and pressedOf() when they
 * paint.
 */
#include "menu_action_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "haptic_feedback.h"
#include "menu_decoration.h"
#include "swipe_region.h"

namespace tarnwell {

namespace {

// The search includes the view itself and stops at the nearest row.
const MenuActionButton* rowOf(const QWidget* view) {
    for (const QWidget* at = view; at != nullptr; at = at->parentWidget()) {
        if (const auto* row = qobject_cast<const MenuActionButton*>(at)) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

MenuActionButton::MenuActionButton(std::function<void()> onTap, QColor pressedColor,
                                   QColor hoverColor, QWidget* parent)
    : QWidget(parent),
      onTap_(std::move(onTap)),
      pressedColor_(std::move(pressedColor)),
      hoverColor_(std::move(hoverColor)) {
    // Qt sends the HoverEnter and HoverLeave events handled in event() only to widgets with this
    // attribute.
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    tapDelay_.setSingleShot(true);
    tapDelay_.setInterval(kTapDelayMs);
    connect(&tapDelay_, &QTimer::timeout, this, [this] {
        // The callback is read when the timer fires, so one set during the delay is the one that
        // runs, and an empty one does nothing.
        if (onTap_) {
            onTap_();
        }
    });
}

void MenuActionButton::setChild(QWidget* child) {
    child_ = child;
    child_->setParent(this);
    // Presses over the child must land on the row, which does the handling.
    child_->setAttribute(Qt::WA_TransparentForMouseEvents);
    child_->setGeometry(rect());
    // The size hints come from the child, so the parent's layout has to ask again.
    updateGeometry();
}

bool MenuActionButton::stateOf(const QWidget* view) {
    const MenuActionButton* row = rowOf(view);
    return row != nullptr && row->hovered_ && !row->pressed_;
}

bool MenuActionButton::pressedOf(const QWidget* view) {
    const MenuActionButton* row = rowOf(view);
    return row != nullptr && row->pressed_;
}

bool MenuActionButton::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::HoverEnter:
            setHovered(true);
            break;
        case QEvent::HoverLeave:
            setHovered(false);
            break;
        case QEvent::ParentChange:
        case QEvent::Show:
            // The region is an ancestor and may appear only once the row is placed in a tree, so
            // it is looked up on each show or change of parent. UniqueConnection keeps repeated
            // shows from connecting twice, which would handle each swipe step twice.
            if (SwipeRegion* region = SwipeRegion::maybeOf(this)) {
                connect(region, &SwipeRegion::changed, this, &MenuActionButton::onSwipe,
                        Qt::UniqueConnection);
                connect(region, &SwipeRegion::started, this, &MenuActionButton::onSwipeStarted,
                        Qt::UniqueConnection);
            }
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void MenuActionButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !enabled_) {
        // An ignored press travels on to the parent widget.
        event->ignore();
        return;
    }
    setPressed(true);
}

void MenuActionButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !enabled_) {
        event->ignore();
        return;
    }
    // Read before setPressed(false) clears it. A release counts as a tap only if the row was still
    // pressed and the pointer is still inside, so dragging off cancels it.
    const bool wasPressed = pressed_;
    setPressed(false);
    if (wasPressed && rect().contains(event->position().toPoint())) {
        tapped();
    }
}

void MenuActionButton::onSwipeStarted() {
    // Drops a press made before the swipe began; from here onSwipe() decides from the pointer's
    // position.
    setPressed(false);
}

void MenuActionButton::onSwipe() {
    SwipeRegion* region = SwipeRegion::maybeOf(this);
    if (region == nullptr || !enabled_ || !isVisible()) {
        return;
    }
    const SwipeState& state = region->state();
    if (const auto* moving = std::get_if<SwipeInProcessState>(&state)) {
        const bool inside = moving->isWithinMenuItem(mapToGlobal(QPointF(0, 0)), QSizeF(size()));
        // The click marks entry into the row: later moves inside find pressed_ already set and
        // stay silent, while leaving and coming back clicks again.
        if (inside && !pressed_) {
            HapticFeedback::selectionClick();
        }
        setPressed(inside);
    } else if (std::holds_alternative<SwipeCompleteState>(state) && pressed_) {
        // pressed_ still holds the result of the last move, so a swipe released elsewhere does not
        // tap this row.
        tapped();
    }
}

void MenuActionButton::tapped() {
    // The release has just cleared the flag, so it is set again to show the pressed look during
    // the delay. The timer does not clear it; a later release or swipe does.
    setPressed(true);
    setHovered(false);
    // Starting a running timer restarts it, so two taps within 100 ms run the callback once.
    tapDelay_.start();
}

void MenuActionButton::setPressed(bool pressed) {
    // Only a real change repaints and emits stateChanged().
    if (pressed_ != pressed) {
        pressed_ = pressed;
        showState();
    }
}

void MenuActionButton::setHovered(bool hovered) {
    if (hovered_ != hovered) {
        hovered_ = hovered;
        showState();
    }
}

// The row and its layout show the new state.
void MenuActionButton::showState() {
    update();
    // The child draws according to this row's state, so it must repaint too.
    if (child_ != nullptr) {
        child_->update();
    }
    emit stateChanged();
}

void MenuActionButton::paintEvent(QPaintEvent*) {
    // Pressed wins over hovered; the invalid default colour means nothing is filled.
    const QColor background = pressed_ ? pressedColor_ : (hovered_ ? hoverColor_ : QColor());
    if (!background.isValid() || background.alpha() == 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRect(rect());
    // The panel's rounded corners bound the row's colour.
    if (const MenuDecoration* panel = MenuDecoration::of(this)) {
        // shapeIn(this) gives the panel's outline relative to this row, so the first and last rows
        // don't paint over its corners.
        shape = shape.intersected(panel->shapeIn(this));
    }
    painter.fillPath(shape, background);
}

void MenuActionButton::resizeEvent(QResizeEvent*) {
    if (child_ != nullptr) {
        child_->setGeometry(rect());
    }
}

QSize MenuActionButton::sizeHint() const {
    // Without a child the row asks for no space.
    return child_ != nullptr ? child_->sizeHint() : QSize(0, 0);
}

QSize MenuActionButton::minimumSizeHint() const {
    return child_ != nullptr ? child_->minimumSizeHint() : QSize(0, 0);
}

}  // namespace tarnwell
