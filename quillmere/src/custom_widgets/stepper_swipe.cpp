/*
 * Shows a number on a thumb that slides along a track, and changes it by buttons, arrow keys or
 * dragging. Buttons and keys step and report at once. A drag held at the threshold arms a one-shot
 * timer, which starts a slow and a fast repeat that step the value without reporting; letting go
 * takes a closing step, starts the spring back to the middle and reports the result. Mouse, timer
 * and spring code all move the thumb through setThumb. Timers are made at first use and then kept,
 * so a change of source has to discard them.
 */
#include "quillmere/src/custom_widgets/stepper_swipe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "quillmere/src/custom_widgets/qt_timer_source.h"

namespace quillmere {

namespace {

constexpr double kStepperThumbRange = 0.5;
// Thumb travel in thumb widths per unit of offset: at the full 0.5 the centre moves 1.7 * 0.5 * 36
// = 30.6 design units.
constexpr double kStepperSlide = 1.7;
// The drawing, in design units.
constexpr double kStepperTrackHeight = 16;
constexpr double kStepperButtonSize = 32;
constexpr double kStepperThumbSize = 36;
constexpr double kStepperValueFontSize = 16;
constexpr int kStepperMaxHeight = 96;
const QColor kStepperTrackColor(0xE6, 0xE6, 0xEC);

// std::clamp needs its lower bound to be no higher than the upper. With a minimum of 10 and a
// maximum of 5 both bounds become 5, and so does every value.
qint64 clampStep(qint64 value, qint64 minimum, qint64 maximum) {
    // A range given upside down keeps to its maximum, as the question's bounds rule does.
    return std::clamp(value, std::min(minimum, maximum), maximum);
}

}  // namespace

StepperSwipe::StepperSwipe(Settings settings, ITimerSource* timerSource, QWidget* parent)
    : QWidget(parent),
      settings_(std::move(settings)),
      timerSource_(timerSource ? timerSource : &QtTimerSource::shared()),
      stepperValue_(settings_.initialValue) {
    // Left out of keyboard traversal; the buttons are in it.
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    minus_ = makeButton(QStringLiteral("\u2212"));
    minus_->setObjectName(QStringLiteral("stepperMinus"));
    plus_ = makeButton(QStringLiteral("+"));
    plus_->setObjectName(QStringLiteral("stepperPlus"));
    connect(minus_, &QToolButton::clicked, this, &StepperSwipe::decrementWithFocus);
    connect(plus_, &QToolButton::clicked, this, &StepperSwipe::incrementWithFocus);
    // Listens to the whole application because focus moving to or between the buttons sends this
    // widget no focus event of its own.
    connect(qApp, &QApplication::focusChanged, this, &StepperSwipe::followFocus);
    placeButtons();
}

StepperSwipe::~StepperSwipe() {
    // The buttons go after this part of the object: their focus changes are not ours to hear.
    disconnect(qApp, nullptr, this, nullptr);
}

// The value starts over from the new initial value. New repeat intervals count from the next hold,
// when startRepeats reads them.
void StepperSwipe::reconfigure(Settings settings) {
    settings_ = std::move(settings);
    stepperValue_ = settings_.initialValue;
    placeButtons();
    update();
}

void StepperSwipe::setTimerSource(ITimerSource& source) {
    cancelDrag();
    // Has to follow cancelDrag, which may just have started a spring on the old source's clock.
    stopSpring();
    armTimer_.reset();
    // startRepeats tests only slowRepeat_ before it makes both repeats, so the two must be cleared
    // together.
    slowRepeat_.reset();
    fastRepeat_.reset();
    springTimer_.reset();
    timerSource_ = &source;
}

// The largest area of the design's proportions that fits, centred in the widget. If the width
// allows a scale of 3 and the height 2, the scale is 2 and the spare width is split between left
// and right. Painting, buttons and drag offsets all build on it.
QRectF StepperSwipe::canvas() const {
    const double scale = std::min(width() / kDesignWidth, height() / kDesignHeight);
    const QSizeF size(kDesignWidth * scale, kDesignHeight * scale);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QPointF StepperSwipe::thumbCentre() const {
    const QRectF area = canvas();
    const double scale = area.width() / kDesignWidth;
    return {area.center().x() + kStepperSlide * thumb_ * kStepperThumbSize * scale,
            area.center().y()};
}

void StepperSwipe::increment() {
    // At the top of the 64-bit range a step would overflow; the bound holds it anyway.
    const qint64 next = stepperValue_ < settings_.maxValue ? stepperValue_ + 1 : stepperValue_;
    // Also brings a value that started outside the range back in: with a maximum of 10, a step up
    // from 15 gives 10.
    stepperValue_ = clampStep(next, settings_.minValue, settings_.maxValue);
    update();
}

void StepperSwipe::decrement() {
    const qint64 next = stepperValue_ > settings_.minValue ? stepperValue_ - 1 : stepperValue_;
    stepperValue_ = clampStep(next, settings_.minValue, settings_.maxValue);
    update();
}

void StepperSwipe::incrementWithFocus() {
    if (!isEnabled()) {
        return;
    }
    increment();
    // Reported before the focus moves, so onChanged runs ahead of any onFocusChanged that the
    // setFocus call causes.
    report();
    if (!plus_->hasFocus()) {
        plus_->setFocus(Qt::MouseFocusReason);
    }
}

void StepperSwipe::decrementWithFocus() {
    if (!isEnabled()) {
        return;
    }
    decrement();
    report();
    if (!minus_->hasFocus()) {
        minus_->setFocus(Qt::MouseFocusReason);
    }
}

// Takes a position in the widget's own coordinates and turns it into a thumb offset that depends
// on where the pointer is, not on how far it was dragged. On a canvas 200 wide, x = 0 gives -0.4,
// x = 100 gives -0.025 and x = 200 gives 0.35. The result is also kept in lastDx_, from which the
// spring later starts.
double StepperSwipe::offsetFromGlobalPos(QPointF position) {
    const QRectF area = canvas();
    const QPointF inside = position - area.topLeft();
    lastDx_ = 0.75 * inside.x() / area.width() - 0.4;
    lastDy_ = 0.75 * inside.y() / area.height() - 0.4;
    return lastDx_;
}

int StepperSwipe::heightForWidth(int width) const {
    return std::min(kStepperMaxHeight, qRound(width * kDesignHeight / kDesignWidth));
}

QSize StepperSwipe::sizeHint() const {
    return {qRound(kDesignWidth * 2), qRound(kDesignHeight * 2)};
}

QSize StepperSwipe::minimumSizeHint() const {
    return {qRound(kDesignWidth), qRound(kDesignHeight)};
}

void StepperSwipe::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = canvas();
    const double scale = area.width() / kDesignWidth;
    const double trackHeight = kStepperTrackHeight * scale;
    const QRectF track(area.left(), area.center().y() - trackHeight / 2, area.width(), trackHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kStepperTrackColor);
    painter.drawRoundedRect(track, trackHeight / 2, trackHeight / 2);

    const double thumbSize = kStepperThumbSize * scale;
    const QPointF centre = thumbCentre();
    const QRectF thumb(centre.x() - thumbSize / 2, centre.y() - thumbSize / 2, thumbSize,
                       thumbSize);
    QColor thumbColor = settings_.thumbColor;
    if (!isEnabled()) {
        thumbColor = thumbColor.lighter(150);
    }
    painter.setBrush(thumbColor);
    painter.drawEllipse(thumb);

    const QString text = QString::number(stepperValue_);
    QFont valueFont = font();
    valueFont.setPixelSize(std::max(1, qRound(kStepperValueFontSize * scale)));
    valueFont.setBold(true);
    // A long number shrinks to stay inside the thumb.
    const double room = thumbSize * 0.8;
    const double textWidth = QFontMetricsF(valueFont).horizontalAdvance(text);
    if (textWidth > room) {
        // At scale 1 the room is 36 * 0.8 = 28.8, so text 36 wide at 16 pixels drops to 12.8, cut
        // to 12. Cutting down rather than rounding helps it fit, and a pixel size must be at least
        // 1.
        valueFont.setPixelSize(std::max(1, int(valueFont.pixelSize() * room / textWidth)));
    }
    painter.setFont(valueFont);
    painter.setPen(settings_.textColor);
    painter.drawText(thumb, Qt::AlignCenter, text);
}

void StepperSwipe::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeButtons();
}

void StepperSwipe::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Only notes the press; the drag begins in mouseMoveEvent once the pointer has gone far enough
    // sideways, so a plain click leaves the thumb alone.
    pressed_ = true;
    pressPosition_ = event->position();
}

void StepperSwipe::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) {
        return;
    }
    if (!dragging_) {
        const double moved = std::abs(event->position().x() - pressPosition_.x());
        if (moved < QApplication::startDragDistance()) {
            return;
        }
        // Starts at the point of the press; the update below then brings the thumb to the present
        // position.
        onDragStart(pressPosition_);
    }
    onDragUpdate(event->position());
}

void StepperSwipe::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    pressed_ = false;
    if (dragging_) {
        onDragEnd();
    }
}

void StepperSwipe::keyPressEvent(QKeyEvent* event) {
    if (!isEnabled()) {
        return;
    }
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            // Down goes with Right and raises the value, while Up goes with Left and lowers it.
            // Returning without the base call leaves the event accepted, so it does not travel on
            // to the parent.
            rightOrDownAction();
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            leftOrUpAction();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void StepperSwipe::hideEvent(QHideEvent* event) {
    // A hidden widget may not get the mouse release, and without it the repeats would go on
    // stepping.
    cancelDrag();
    QWidget::hideEvent(event);
}

void StepperSwipe::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        cancelDrag();
    }
    QWidget::changeEvent(event);
}

// A key step is recorded at once, as a button press is, so what shows is what is stored.
void StepperSwipe::rightOrDownAction() {
    increment();
    report();
}

void StepperSwipe::leftOrUpAction() {
    decrement();
    report();
}

void StepperSwipe::report() {
    if (settings_.onChanged) {
        settings_.onChanged(stepperValue_);
    }
}

void StepperSwipe::onDragStart(QPointF position) {
    dragging_ = true;
    // A spring left from the last drag would otherwise keep moving the thumb against the pointer.
    stopSpring();
    setFocus(Qt::MouseFocusReason);
    setThumb(offsetFromGlobalPos(position));
}

void StepperSwipe::onDragUpdate(QPointF position) {
    const double offset = offsetFromGlobalPos(position);
    if (offset <= -kThreshold || offset >= kThreshold) {
        const double held = offset <= -kThreshold ? -kThreshold : kThreshold;
        // Overwrites the raw offset, so that the spring starts where the thumb is drawn and not
        // where the pointer went.
        lastDx_ = held;
        setThumb(held);
        hold_ = true;
        fastCount();
        return;
    }
    // The repeats are not stopped here; each one stops itself at its next tick when it finds the
    // hold over.
    hold_ = false;
    setThumb(offset);
}

void StepperSwipe::onDragEnd() {
    dragging_ = false;
    // Stops the repeats before the closing step, which is taken whenever the thumb rests at a
    // threshold, even if the hold has already stepped.
    endHold();
    bool stepped = false;
    if (thumb_ <= -kThreshold) {
        setThumb(-kThreshold);
        decrement();
        stepped = true;
    } else if (thumb_ >= kThreshold) {
        setThumb(kThreshold);
        increment();
        stepped = true;
    }
    springBack(lastDx_);
    if (stepped) {
        // Comes last, so a handler that calls back into this control finds the drag over. The one
        // report also carries the steps made during the hold.
        report();
    }
}

void StepperSwipe::cancelDrag() {
    // Cleared even when no drag has begun, so that later moves cannot turn the old press into one.
    pressed_ = false;
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    endHold();
    springBack(lastDx_);
}

void StepperSwipe::endHold() {
    hold_ = false;
    fastCountArmed_ = true;
    // Timers not made yet are null here, as after a short drag that never reached the threshold.
    for (IControlTimer* timer : {armTimer_.get(), slowRepeat_.get(), fastRepeat_.get()}) {
        if (timer) {
            timer->stop();
        }
    }
}

void StepperSwipe::fastCount() {
    // onDragUpdate calls this for each move at the threshold. The flag lets only the first one
    // start the delay, since restarting it every time would put the repeats off for as long as the
    // pointer moves; endHold sets the flag again.
    if (!fastCountArmed_) {
        return;
    }
    fastCountArmed_ = false;
    if (!armTimer_) {
        armTimer_ = timerSource_->makeTimer(ITimerSource::Repeat::once);
        connect(armTimer_.get(), &IControlTimer::timeout, this, &StepperSwipe::startRepeats);
    }
    armTimer_->start(kArmDelayMs);
}

void StepperSwipe::startRepeats() {
    // The thumb may have gone back inside the threshold during the delay.
    if (!hold_) {
        return;
    }
    tickCount_ = 0;
    if (!slowRepeat_) {
        slowRepeat_ = timerSource_->makeTimer(ITimerSource::Repeat::periodic);
        connect(slowRepeat_.get(), &IControlTimer::timeout, this, &StepperSwipe::slowTick);
        fastRepeat_ = timerSource_->makeTimer(ITimerSource::Repeat::periodic);
        connect(fastRepeat_.get(), &IControlTimer::timeout, this, &StepperSwipe::fastTick);
    }
    // Both repeats run from the start, and tickCount_ decides when the fast one begins to step.
    slowRepeat_->start(settings_.firstIncrementDurationMs);
    fastRepeat_->start(settings_.secondIncrementDurationMs);
}

// With a limit of 3, the first four slow ticks step and raise the count to 4, which lets the fast
// ticks step as well. The fifth finds 4 > 3 and stops this timer, but still makes its own step.
void StepperSwipe::slowTick() {
    if (!hold_) {
        slowRepeat_->stop();
        return;
    }
    if (tickCount_ > settings_.speedTransitionLimitCount) {
        slowRepeat_->stop();
    }
    ++tickCount_;
    stepInThumbDirection();
}

void StepperSwipe::fastTick() {
    if (!hold_) {
        fastRepeat_->stop();
        return;
    }
    if (tickCount_ > settings_.speedTransitionLimitCount) {
        stepInThumbDirection();
    }
}

void StepperSwipe::stepInThumbDirection() {
    if (thumb_ <= -kThreshold) {
        decrement();
    } else if (thumb_ >= kThreshold) {
        increment();
    }
}

void StepperSwipe::springBack(double from) {
    // Runs from the given offset to 0 with no starting velocity, replacing any spring still under
    // way.
    spring_.emplace(kSpring, from, 0.0, 0.0);
    springStartMs_ = timerSource_->nowMs();
    if (!springTimer_) {
        springTimer_ = timerSource_->makeTimer(ITimerSource::Repeat::periodic);
        connect(springTimer_.get(), &IControlTimer::timeout, this, &StepperSwipe::springFrame);
    }
    springTimer_->start(kSpringFrameMs);
}

void StepperSwipe::springFrame() {
    if (!spring_) {
        stopSpring();
        return;
    }
    // The position follows the elapsed time, not the number of frames, so a late frame jumps ahead
    // instead of slowing the motion: 250 ms after the start it is read at 0.25 seconds.
    const double seconds = double(timerSource_->nowMs() - springStartMs_) / 1000.0;
    if (spring_->isDone(seconds)) {
        stopSpring();
        // The spring counts as done while still a fraction away, so the thumb is put exactly in
        // the middle.
        setThumb(0);
        return;
    }
    setThumb(spring_->x(seconds));
}

void StepperSwipe::stopSpring() {
    spring_.reset();
    if (springTimer_) {
        springTimer_->stop();
    }
}

void StepperSwipe::setThumb(double offset) {
    // A pointer outside the widget can give offsets well past the track's range.
    thumb_ = std::clamp(offset, -kStepperThumbRange, kStepperThumbRange);
    update();
}

void StepperSwipe::placeButtons() {
    const QRectF area = canvas();
    const double scale = area.width() / kDesignWidth;
    // At scale 1.5 the button is 48 pixels, its font 33.6 rounded to 34, and the focus mark's
    // radius 24, which makes it a circle.
    const int size = std::max(1, qRound(kStepperButtonSize * scale));
    QFont buttonFont = font();
    buttonFont.setPixelSize(std::max(1, qRound(kStepperButtonSize * 0.7 * scale)));
    buttonFont.setBold(true);
    const int top = qRound(area.center().y() - size / 2.0);
    const QString look =
        QStringLiteral(
            "QToolButton { border: none; background: transparent; color: %1; }"
            "QToolButton:focus { background: rgba(0, 0, 0, 20); border-radius: %2px; }"
            "QToolButton:disabled { color: rgba(0, 0, 0, 60); }")
            .arg(settings_.iconColor.name(QColor::HexArgb))
            .arg(size / 2);
    for (QToolButton* button : {minus_, plus_}) {
        button->setFont(buttonFont);
        button->setFixedSize(size, size);
        // Setting a style sheet makes Qt work out the button's style again, so an unchanged one is
        // skipped; this runs at every resize.
        if (button->styleSheet() != look) {
            button->setStyleSheet(look);
        }
    }
    minus_->move(qRound(area.left()), top);
    plus_->move(qRound(area.right()) - size, top);
}

void StepperSwipe::followFocus() {
    // The widget and its two buttons count as one, so moving from minus to plus reports nothing.
    const bool focused = hasFocus() || minus_->hasFocus() || plus_->hasFocus();
    if (reportedFocus_ == focused) {
        return;
    }
    reportedFocus_ = focused;
    if (settings_.onFocusChanged) {
        settings_.onFocusChanged(focused);
    }
}

QToolButton* StepperSwipe::makeButton(const QString& text) {
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // Makes the button reachable by Tab as well as by click, unlike the widget around it.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace quillmere
