/*
 * Shows a drawer host's page in a sheet and turns drags on it into events. State flows in from the
 * bloc through refresh and buildSheet, which replace the content and start a movement. Mouse
 * events flow out through eventFilter, pressAt, moveTo and release to snap, whose finished
 * movement lets settle add an event to the bloc, and the answer comes back through refresh.
 * Animation and drag both write sizeFraction_, from which placeOnScreen derives the geometry. Each
 * new movement raises movements_, which cancels a close still waiting for its frame.
 */
#include "drawer_widget_view.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/figma/i_close_button.h"
#include "core/utils/service_locator.h"
#include "default_drawer_header.h"
#include "draggable_container.h"
#include "drawer_bloc.h"
#include "drawer_container.h"
#include "drawer_widget.h"

namespace tarnwell {

namespace {

// Far below a pixel: on a screen 1000 pixels high it is a millionth of one. It absorbs
// floating-point error when sizes are compared.
constexpr double kSizeTolerance = 1e-9;

}  // namespace

// The animation finds its target by the property name "sizeFraction", so that string and the
// Q_PROPERTY must change together.
DrawerWidgetView::DrawerWidgetView(std::shared_ptr<DrawerWidget> host, QWidget* screen)
    : QWidget(screen),
      host_(std::move(host)),
      autoSave_(new DraggableContainer(this)),
      animation_(new QPropertyAnimation(this, "sizeFraction", this)) {
    setObjectName(QStringLiteral("drawerWidget"));
    animation_->setDuration(kAnimationMs);
    animation_->setEasingCurve(QEasingCurve::Linear);
    // Not emitted for an animation that a new movement stopped.
    connect(animation_, &QPropertyAnimation::finished, this, &DrawerWidgetView::movementFinished);
    // No layout manages the sheet, so it has to watch the screen for resizes itself.
    screen->installEventFilter(this);
    // Must come before bind, which refreshes at once and may show the sheet.
    hide();
    bind();
}

DrawerWidgetView::~DrawerWidgetView() = default;

void DrawerWidgetView::bind() {
    bloc_ = DrawerBloc::of(this);
    connect(bloc_.get(), &StateHolderBase::stateChanged, this, &DrawerWidgetView::refresh);
    // The signal reports later changes; this call picks up the state the bloc already holds, so a
    // view made while the drawer is open shows it.
    refresh();
}

bool DrawerWidgetView::isAnimating() const {
    return animation_->state() == QAbstractAnimation::Running;
}

// Runs for every animation step as well as for drags. It does not limit the value; moveTo clamps
// before calling.
void DrawerWidgetView::setSizeFraction(double fraction) {
    sizeFraction_ = fraction;
    placeOnScreen();
}

void DrawerWidgetView::refresh() {
    const DrawerState state = bloc_->state();
    // Returning before the state is recorded keeps the last shown state in place for the host's
    // comparisons, and leaves the content alone until the refresh's target arrives.
    if (state == DrawerResetState()) {
        return;
    }
    DrawerWidget::setCurrentDrawerState(state);
    // A new state ends a drag under way: a close during a drag closes.
    drag_ = Drag();
    if (state == DrawerInitialState()) {
        stopMovement();
        autoSave_->hooksAutoSaveBuild(nullptr);
        dropContent();
        // Makes the next state choose a starting size afresh instead of moving from the old one.
        attached_ = false;
        hide();
        return;
    }
    buildSheet(state);
}

void DrawerWidgetView::buildSheet(const DrawerState& state) {
    const bool opening = state == DrawerInitViewState();
    const bool closing = state == DrawerCloseState();
    // Also the lower limit of a drag and the smallest size snap can choose, so a sheet can be
    // pulled down to nothing while it opens or closes.
    minimumSize_ = opening || closing ? 0.0 : DrawerWidget::collapsedSize;
    if (!attached_) {
        // The first build needs a size to move from: 0 to rise when opening, 0.4 to sink when
        // closing. Any other state starts at its own size, so animateTo finds no distance to
        // cover.
        sizeFraction_ = opening ? 0.0 : closing ? DrawerWidget::defaultSize : state.size();
        attached_ = true;
    }
    showContent(state);
    updateShadow(state == DrawerExpandedState());
    show();
    raise();
    placeOnScreen();
    if (opening) {
        stopMovement();
        // After this frame, so that the sheet is seen to rise from where it is.
        QTimer::singleShot(0, this, [bloc = bloc_] {
            // Another event may have changed the state before the timer fires, and the drag to
            // default must not override it. The timer is dropped if the view is destroyed first.
            if (bloc->state() == DrawerInitViewState()) {
                bloc->add(DrawerEvent::DragToDefaultDrawerEvent);
            }
        });
    } else if (closing) {
        startCloseAfterFrame();
    } else {
        if (state == DrawerExpandedState()) {
            sl().get<DrawerHeightNotifier>()->resetDrawerHeight();
        }
        animateTo(state.size(), Movement::toState);
    }
}

void DrawerWidgetView::showContent(const DrawerState& state) {
    const std::shared_ptr<RootContainer> page = host_->rootContainer();
    autoSave_->hooksAutoSaveBuild(page);
    dropContent();
    if (!page) {
        return;
    }
    // Built anew for every state shown, even for the same page, since the container takes the
    // state when it is made. The event filters below belong to the new header and viewport and
    // have to be installed again each time.
    container_ = new DrawerContainer(page, state, host_, this);
    placeContent();
    container_->header()->installEventFilter(this);
    container_->scrollArea()->viewport()->installEventFilter(this);
    container_->show();
}

void DrawerWidgetView::dropContent() {
    if (!container_) {
        return;
    }
    // Later, not now: the emission may come from a button inside the container.
    container_->hide();
    container_->deleteLater();
    // The old container lives on until the event loop deletes it, so the pointer is cleared by
    // hand to keep placing and dragging from reaching it.
    container_ = nullptr;
}

// Starts from the present size, so a movement that interrupts another continues without a jump.
void DrawerWidgetView::animateTo(double target, Movement movement) {
    ++movements_;
    animation_->stop();
    movement_ = movement;
    // With no distance to cover the end is reported at once, so a sheet released exactly at 0.4
    // still settles and adds its event.
    if (std::abs(sizeFraction_ - target) < kSizeTolerance) {
        setSizeFraction(target);
        movementFinished();
        return;
    }
    animation_->setStartValue(sizeFraction_);
    animation_->setEndValue(target);
    animation_->start();
}

void DrawerWidgetView::stopMovement() {
    ++movements_;
    animation_->stop();
}

// A toState movement follows a state the bloc already has, so its end adds nothing. A snap ends at
// a size the user chose, which the bloc has yet to learn.
void DrawerWidgetView::movementFinished() {
    switch (movement_) {
        case Movement::close:
            // Emits nothing while the drawer is still closed.
            bloc_->add(DrawerEvent::CloseDrawerEvent);
            break;
        case Movement::snap:
            settle();
            break;
        case Movement::toState:
            break;
    }
}

void DrawerWidgetView::startCloseAfterFrame() {
    stopMovement();
    // Suppose the count is 7 here: a drag or a new state before the next frame makes it 8, and the
    // waiting close does nothing.
    const int movement = movements_;
    QTimer::singleShot(0, this, [this, movement] {
        if (movement == movements_) {
            animateTo(0.0, Movement::close);
        }
    });
}

void DrawerWidgetView::placeOnScreen() {
    const QWidget* screen = parentWidget();
    const int height = int(std::lround(sizeFraction_ * screen->height()));
    // The top edge is derived from the rounded height, so the sheet meets the bottom exactly: on a
    // screen 801 high, 0.4 gives 320.4, rounded to 320, and a top of 481.
    setGeometry(0, screen->height() - height, screen->width(), height);
    placeContent();
}

void DrawerWidgetView::placeContent() {
    if (!container_) {
        return;
    }
    // A sheet lower than its header shows the header's top, as the bottom of the screen cuts it.
    const int needed = container_->minimumSizeHint().height();
    container_->setGeometry(0, 0, width(), std::max(height(), needed));
}

void DrawerWidgetView::updateShadow(bool expanded) {
    if (expanded) {
        // Qt deletes the effect removed here, so the next state that is not expanded finds none
        // and makes a new one.
        setGraphicsEffect(nullptr);
        return;
    }
    if (graphicsEffect() == nullptr) {
        // Cast upwards over the screen behind the sheet.
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(kShadowBlurRadius);
        shadow->setOffset(0, -2);
        shadow->setColor(QColor(0, 0, 0, 40));
        setGraphicsEffect(shadow);
    }
}

bool DrawerWidgetView::event(QEvent* event) {
    // The content has no layout above it: a new header height asks this view to place it again.
    if (event->type() == QEvent::LayoutRequest) {
        placeContent();
    }
    return QWidget::event(event);
}

// Serves the screen, the content's header and its viewport. The screen's events are passed on
// untouched; a handled mouse event is kept from the header or viewport.
bool DrawerWidgetView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            placeOnScreen();
        }
        return false;
    }
    bool handled = false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            handled =
                mouse->button() == Qt::LeftButton
                && pressAt(mouse, container_ && watched == container_->scrollArea()->viewport());
            break;
        }
        case QEvent::MouseMove:
            handled = moveTo(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            handled = release();
            break;
        default:
            break;
    }
    if (handled) {
        event->accept();
    }
    return handled;
}

bool DrawerWidgetView::pressAt(QMouseEvent* event, bool fromContent) {
    if (!attached_ || !container_) {
        return false;
    }
    drag_ = Drag();
    drag_.pressed = true;
    drag_.fromContent = fromContent;
    drag_.start = event->globalPosition();
    drag_.startFraction = sizeFraction_;
    drag_.startScroll = container_->scrollArea()->verticalScrollBar()->value();
    return true;
}

bool DrawerWidgetView::moveTo(QMouseEvent* event) {
    if (!drag_.pressed || !container_) {
        return false;
    }
    QScrollBar* scroll = container_->scrollArea()->verticalScrollBar();
    const double dy = event->globalPosition().y() - drag_.start.y();
    // What the drag does is decided once, when it passes the start distance; shorter moves are
    // swallowed without effect.
    if (!drag_.resizing && !drag_.scrolling) {
        if (std::abs(dy) < QApplication::startDragDistance()) {
            return true;
        }
        const bool atFullHeight = sizeFraction_ >= DrawerWidget::expandedSize - kSizeTolerance;
        const bool downwardAtTop = dy > 0 && scroll->value() == 0;
        if (drag_.fromContent && atFullHeight && !downwardAtTop) {
            drag_.scrolling = true;
        } else {
            beginResize(drag_.start);
        }
    }
    if (drag_.scrolling) {
        // With the content scrolled by 120 at the press, pulling down 50 scrolls to 70. Pulling
        // down 150 gives -30: the scroll stops at 0 and the resize starts 120 below the press, so
        // 30 pixels remain. On a screen 1000 high the sheet goes from 1.0 to 0.97.
        const double offset = drag_.startScroll - dy;
        if (offset >= 0) {
            scroll->setValue(int(std::lround(offset)));
            return true;
        }
        // The content reached its top: the rest of the drag lowers the sheet.
        scroll->setValue(0);
        beginResize(QPointF(drag_.start.x(), drag_.start.y() + drag_.startScroll));
    }
    const double screenHeight = std::max(1, parentWidget()->height());
    // Measured again because beginResize may have moved the start. Screen y grows downwards, so an
    // upward drag is negative and enlarges the sheet.
    const double moved = event->globalPosition().y() - drag_.start.y();
    setSizeFraction(std::clamp(drag_.startFraction - moved / screenHeight, minimumSize_,
                               DrawerWidget::expandedSize));
    return true;
}

void DrawerWidgetView::beginResize(const QPointF& at) {
    // Any other movement of the sheet stops the one under way; a close stopped so adds nothing.
    stopMovement();
    drag_.scrolling = false;
    drag_.resizing = true;
    drag_.start = at;
    // Taken again rather than kept from the press, as an animation may have moved the sheet since
    // then and it would jump back.
    drag_.startFraction = sizeFraction_;
}

bool DrawerWidgetView::release() {
    if (!drag_.pressed) {
        return false;
    }
    // Read before the drag is cleared. A press without a resize does not snap, so a running
    // animation goes on undisturbed.
    const bool resized = drag_.resizing;
    drag_ = Drag();
    if (resized) {
        snap();
    }
    return true;
}

void DrawerWidgetView::snap() {
    const double sizes[] = {minimumSize_, DrawerWidget::defaultSize, DrawerWidget::expandedSize};
    // With a minimum of 0.1, a release at 0.3 lies 0.2, 0.1 and 0.7 away from the three sizes and
    // goes to 0.4. On an equal distance the smaller size stays.
    double nearest = sizes[0];
    for (const double size : sizes) {
        if (std::abs(size - sizeFraction_) < std::abs(nearest - sizeFraction_)) {
            nearest = size;
        }
    }
    animateTo(nearest, Movement::snap);
}

void DrawerWidgetView::settle() {
    if (const std::optional<DrawerEvent> event = DrawerWidget::eventForScrollEnd(sizeFraction_)) {
        bloc_->add(*event);
    }
}

}  // namespace tarnwell
