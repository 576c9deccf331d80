/*
 * Covers the navigator with a transparent layer that holds the pull-down menu, opens and closes
 * it, and reports the chosen action. The constructor builds the menu and its layout, push() places
 * and shows it, and pop() stores a result and starts the closing. During either animation a
 * transition view stands in for the live menu, with the progress kept in the menu itself. When
 * closing ends, the route hides, gives the focus back, schedules its own deletion and passes the
 * result to the completion.
 */
#include "pull_down_menu_route.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QtMath>

#include "blur_utils.h"
#include "menu_animation.h"
#include "menu_config.h"
#include "menu_decoration.h"
#include "menu_transition_view.h"
#include "position_utils.h"
#include "pull_down_button.h"
#include "route_pull_down_menu.h"
#include "swipe_region.h"

namespace tarnwell {

namespace {

// The shadow is blurred on a smaller picture, alike to the eye and far cheaper.
constexpr int kShadowReduction = 4;

// Converts a blur radius to a Gaussian sigma: 20 gives about 12.05. Zero or less gives 0, without
// the added half.
double sigmaOfBlurRadius(double radius) {
    return radius > 0 ? radius * 0.57735 + 0.5 : 0;
}

}  // namespace

PullDownMenuRoute::PullDownMenuRoute(QWidget* navigator, QWidget* button, Settings settings,
                                     Completion completion)
    : QWidget(navigator),
      navigator_(navigator),
      button_(button),
      completion_(std::move(completion)),
      swipe_(new SwipeRegion(this)),
      menu_(nullptr),
      transition_(nullptr) {
    setObjectName(QStringLiteral("pullDownMenuRoute"));
    setAccessibleName(settings.barrierLabel);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    // Set before the menu is created, so the flag is in place whenever an entry reads it while
    // being built.
    MenuConfig::set(this, settings.hasLeading);
    if (button != nullptr) {
        // The menu sees the themes its button sees.
        setPalette(button->palette());
        setFont(button->font());
    }
    setGeometry(navigator->rect());
    std::vector<PullDownMenuEntry> ordered =
        PositionUtils::ordered(std::move(settings.items), settings.itemsOrder, settings.alignment);
    menu_ =
        new RoutePullDownMenu(std::move(ordered), settings.routeTheme, settings.alignment, this);
    transition_ = new MenuTransitionView(menu_, this);
    layout_ = layoutFor(settings.buttonRect);
    // Position and offset are set after layoutFor(), which copies the old layout; later calls
    // carry them along.
    layout_.menuPosition = settings.menuPosition;
    layout_.menuOffset = settings.menuOffset;
    connect(menu_, &RoutePullDownMenu::widthChanged, this, &PullDownMenuRoute::relayout);

    animation_.setDuration(MenuAnimation::kDurationMs);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { onAnimationValue(value.toDouble()); });
    connect(&animation_, &QVariantAnimation::finished, this,
            &PullDownMenuRoute::onAnimationFinished);
    // A child widget does not follow its parent's size by itself, so the route watches the
    // navigator for resizes.
    navigator->installEventFilter(this);
    if (button != nullptr) {
        // If the button goes away, the menu closes with an empty result.
        connect(button, &QObject::destroyed, this, [this] { pop({}); });
    }
}

// Replaces only the padding, the bounds to avoid and the button's rectangle; the rest is kept from
// the current layout.
PopupMenuRouteLayout PullDownMenuRoute::layoutFor(const QRectF& buttonRect) const {
    PopupMenuRouteLayout layout = layout_;
    // A desktop window has no system bars and no display features.
    layout.padding = QMarginsF();
    layout.avoidBounds = {};
    layout.buttonRect = buttonRect;
    return layout;
}

PullDownMenuRoute* PullDownMenuRoute::of(const QWidget* view) {
    for (const QWidget* at = view; at != nullptr; at = at->parentWidget()) {
        if (auto* route = qobject_cast<PullDownMenuRoute*>(const_cast<QWidget*>(at))) {
            return route;
        }
    }
    return nullptr;
}

double PullDownMenuRoute::animationValue() const {
    return menu_->progress();
}

// The order matters: the backdrop is grabbed at the menu's geometry, so layout comes first, and
// grabbing before show() keeps the route out of the picture. The focused widget is noted before
// the route takes the focus, so that it can be restored on closing.
void PullDownMenuRoute::push() {
    relayout();
    captureBackdrop();
    menu_->setProgress(0);
    menu_->hide();
    focusBefore_ = QApplication::focusWidget();
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
    startTransition(true);
}

// Only the first call counts: a later Escape, barrier tap or button destruction cannot replace the
// stored result or restart the closing.
void PullDownMenuRoute::pop(Action result) {
    if (closing_) {
        return;
    }
    closing_ = true;
    result_ = std::move(result);
    startTransition(false);
}

// Each run starts at its own end of the range, 0 for opening and 1 for closing, so a pop halfway
// through the opening shrinks from full size and not from the value reached.
void PullDownMenuRoute::startTransition(bool forward) {
    animation_.stop();
    transition_->setGeometry(rect());
    transition_->capture();
    transition_->show();
    transition_->raise();
    // The live menu is hidden while the transition view shows, or both would be seen at once.
    menu_->hide();
    const double from = forward ? 0.0 : 1.0;
    animation_.setEasingCurve(forward ? MenuAnimation::forwardCurve()
                                      : MenuAnimation::reverseCurve());
    animation_.setDirection(forward ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    // Applies the starting value before the animation runs, so no frame shows the progress left
    // from earlier.
    onAnimationValue(from);
    animation_.start();
}

void PullDownMenuRoute::onAnimationValue(double value) {
    menu_->setProgress(value);
    transition_->refresh();
    // The route repaints as well, because the shadow's strength and scale follow the menu's
    // progress.
    update();
}

// Both directions end here and closing_ tells them apart. After opening, the live menu takes the
// transition view's place; after closing, the route winds itself up.
void PullDownMenuRoute::onAnimationFinished() {
    if (!closing_) {
        menu_->setProgress(1);
        transition_->hide();
        menu_->show();
        update();
        emit opened();
        return;
    }
    if (completed_) {
        return;
    }
    completed_ = true;
    hide();
    if (focusBefore_ != nullptr) {
        focusBefore_->setFocus(Qt::PopupFocusReason);
    }
    // The callback and result are moved into locals before the call, so neither relies on the
    // route's members while it runs.
    Completion completion = std::move(completion_);
    Action result = std::move(result_);
    // Deletion waits for the event loop, since this runs inside a signal of the route's own
    // animation.
    deleteLater();
    if (completion) {
        completion(std::move(result));
    }
}

void PullDownMenuRoute::relayout() {
    const QSizeF screen = QSizeF(size());
    const QSizeF room = layout_.maxSizeForChild(screen);
    // The size is capped before the position is computed, as the position depends on it: a natural
    // height of 900 in a room of 600 is placed as 600.
    const double width = std::min<double>(menu_->width(), room.width());
    const double height = std::min<double>(menu_->naturalHeight(), room.height());
    const QPointF at = layout_.positionForChild(screen, QSizeF(width, height));
    menu_->setGeometry(QRectF(at, QSizeF(width, height)).toRect());
    // The cached shadow was drawn for the old size; the next paint that needs it draws it anew.
    shadow_ = QImage();
    // A layout change in mid-animation needs a new capture, or the transition would go on showing
    // the old one.
    if (transition_->isVisible()) {
        transition_->setGeometry(rect());
        transition_->capture();
    }
    update();
}

// Uses the menu's geometry directly in the navigator's coordinates, which works because the route
// covers the navigator from its origin.
void PullDownMenuRoute::captureBackdrop() {
    MenuDecoration* decoration = menu_->decoration();
    if (!decoration->usesBackdrop() || navigator_ == nullptr) {
        return;
    }
    const bool shown = isVisible();
    // What lies behind is the window without the menu on it.
    if (shown) {
        hide();
    }
    const QImage behind = navigator_->grab(menu_->geometry()).toImage();
    if (shown) {
        show();
    }
    decoration->setBackdrop(behind, MenuContext::of(this).isDark());
}

bool PullDownMenuRoute::eventFilter(QObject* watched, QEvent* event) {
    if (watched == navigator_ && event->type() == QEvent::Resize) {
        setGeometry(navigator_->rect());
        // Lays out at once with the old button rectangle, so the menu fits the new size until the
        // deferred call finds the button's new place.
        relayout();
        // The window's layouts move the button once they have seen the new size.
        QTimer::singleShot(0, this, &PullDownMenuRoute::followButton);
    }
    // The event is only observed; the navigator still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// If the button is gone, its last known rectangle stays in use. Layout and backdrop are renewed
// even when the button has not moved, since the window's size has changed.
void PullDownMenuRoute::followButton() {
    if (button_ != nullptr && navigator_ != nullptr) {
        const PopupMenuRouteLayout moved = layoutFor(PullDownButton::getRect(button_, navigator_));
        if (moved.shouldRelayout(layout_)) {
            layout_ = moved;
        }
    }
    relayout();
    captureBackdrop();
}

void PullDownMenuRoute::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        pop({});
        return;
    }
    QWidget::keyPressEvent(event);
}

// The base handler is not called, so the press stays accepted and does not pass on to the
// navigator.
void PullDownMenuRoute::mousePressEvent(QMouseEvent* event) {
    barrierPressed_ = event->button() == Qt::LeftButton;
}

void PullDownMenuRoute::mouseReleaseEvent(QMouseEvent* event) {
    // A tap on the barrier; a swipe's release never reaches here.
    if (barrierPressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint())) {
        // Needs a left press that also began on the barrier; releasing outside the route cancels
        // the tap.
        pop({});
    }
    barrierPressed_ = false;
}

// Drawn on first use and kept until relayout() clears it. With no blur radius it stays null, and
// paintEvent() then draws no shadow.
const QImage& PullDownMenuRoute::shadowImage() {
    const BoxShadow shadow = *menu_->theme().shadow;
    if (!shadow_.isNull() || shadow.blurRadius <= 0) {
        return shadow_;
    }
    const double sigma = sigmaOfBlurRadius(shadow.blurRadius);
    // Three sigmas hold nearly all of a Gaussian's spread. A radius of 20 gives a margin of 37, so
    // a menu 250 wide needs a picture 324 wide, drawn at 81 and scaled back up.
    const int margin = qCeil(3 * sigma);
    const QSize full = menu_->size() + QSize(2 * margin, 2 * margin);
    QImage small(full / kShadowReduction, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        // The inner block ends the painter before the blur reads the picture.
        QPainter painter(&small);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(1.0 / kShadowReduction, 1.0 / kShadowReduction);
        const double radius = menu_->theme().borderRadius.value_or(0);
        const QRectF box = QRectF(QPointF(margin, margin), QSizeF(menu_->size()))
                               .adjusted(-shadow.spreadRadius, -shadow.spreadRadius,
                                         shadow.spreadRadius, shadow.spreadRadius);
        QPainterPath path;
        path.addRoundedRect(box, radius, radius);
        // Filled opaque on purpose: paintEvent() applies the colour's alpha as opacity, and using
        // it here too would count it twice.
        painter.fillPath(path,
                         QColor(shadow.color.red(), shadow.color.green(), shadow.color.blue()));
    }
    // Sigma shrinks with the picture, so the blur has the intended width once scaled up.
    shadow_ = BlurUtils::gaussian(small, sigma / kShadowReduction)
                  .scaled(full, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return shadow_;
}

// The barrier is clear; it paints only the panel's shadow, which fades in with the opening.
void PullDownMenuRoute::paintEvent(QPaintEvent*) {
    const double factor = menu_->shadowFactor();
    const BoxShadow shadow = *menu_->theme().shadow;
    if (factor <= 0 || shadow.color.alpha() == 0) {
        return;
    }
    const QImage& image = shadowImage();
    if (image.isNull()) {
        return;
    }
    const QRectF panel = menu_->geometry();
    const QPointF anchor = alignmentPoint(menu_->alignment(), panel);
    // Recovers the margin from the picture's width: (324 - 250) / 2 is 37.
    const double margin = (image.width() - panel.width()) / 2;
    QPainter painter(this);
    // Scales about the anchor, so the point the menu grows from stays still while the shadow
    // grows.
    painter.translate(anchor);
    painter.scale(menu_->scale(), menu_->scale());
    painter.translate(-anchor);
    painter.setOpacity(shadow.color.alphaF() * factor);
    painter.drawImage(panel.topLeft() + shadow.offset - QPointF(margin, margin), image);
}

}  // namespace tarnwell
