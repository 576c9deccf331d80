/*
 * Finds a place for a floating panel that does not cover the controls around it, and tells when
 * that place should be worked out again. An event filter on the application notices widgets
 * outside the panel's layer that move, resize, appear or change their enabled state, and restarts
 * a single-shot timer; its timeout is the signal to ask placeFor again. placeFor collects the
 * visible controls as rectangles in the layer's coordinates and leaves the choice to clearPlace,
 * which works on rectangles alone.
 */
#include "quillmere/src/custom_widgets/map/panel_clearance.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <limits>

namespace quillmere {

namespace {

// The casts also match subclasses, such as check boxes among the buttons. The line edit inside an
// editable combo box or a spin box is found as well and merely adds a rectangle within its
// owner's.
bool isControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) != nullptr
           || qobject_cast<const QComboBox*>(widget) != nullptr
           || qobject_cast<const QLineEdit*>(widget) != nullptr
           || qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

bool movesControls(QEvent::Type type) {
    switch (type) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        // Disabled controls are not avoided, so enabling or disabling one changes the free places
        // just as a move does.
        case QEvent::EnabledChange:
            return true;
        default:
            return false;
    }
}

bool isClear(QRect panel, const std::vector<QRect>& controls) {
    const QRect spaced = panel.adjusted(-PanelClearance::kGap + 1, -PanelClearance::kGap + 1,
                                        PanelClearance::kGap - 1, PanelClearance::kGap - 1);
    for (const QRect& control : controls) {
        if (spaced.intersects(control)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The panel is also the QObject parent, so this object is destroyed with it. panel_ is a QPointer
// that turns null when the panel goes, which is why the methods test it before use.
PanelClearance::PanelClearance(QWidget* panel) : QObject(panel), panel_(panel) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &PanelClearance::controlsSettled);
    // The screens under the panel change in any widget of the window, at any depth.
    qApp->installEventFilter(this);
}

PanelClearance::~PanelClearance() {
    qApp->removeEventFilter(this);
}

QPoint PanelClearance::placeFor(QPoint wanted) const {
    if (!panel_ || !panel_->parentWidget()) {
        return wanted;
    }
    // Before its first layout the panel's size is not yet its own.
    const QSize size = panel_->sizeHint().isValid() ? panel_->sizeHint() : panel_->size();
    return clearPlace(QRect(wanted, size), panel_->parentWidget()->rect(), controls());
}

// A wanted place that is clear is returned as it is, without a test against the bounds; only the
// alternatives must lie inside them.
QPoint PanelClearance::clearPlace(QRect panel, QRect bounds, const std::vector<QRect>& controls) {
    if (isClear(panel, controls)) {
        return panel.topLeft();
    }
    // Every clear place that touches a control's gap lies on these lines, or on the wanted ones.
    std::vector<int> xs{panel.left()};
    std::vector<int> ys{panel.top()};
    for (const QRect& control : controls) {
        // With a panel 100 wide and a control from x = 300 to 349, the panel may stand at 300 - 8
        // - 100 = 192 or at 349 + 1 + 8 = 358. The + 1 is there because QRect's right() and
        // bottom() are the last pixels inside.
        xs.push_back(control.left() - kGap - panel.width());
        xs.push_back(control.right() + 1 + kGap);
        ys.push_back(control.top() - kGap - panel.height());
        ys.push_back(control.bottom() + 1 + kGap);
    }
    const QPoint wanted = panel.topLeft();
    QPoint best = wanted;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    // Tries each x with each y: n controls give (2n + 1) squared places, 441 for ten controls, and
    // each one inside the bounds is tested against the controls.
    for (const int x : xs) {
        for (const int y : ys) {
            const QRect candidate(QPoint(x, y), panel.size());
            if (!bounds.contains(candidate) || !isClear(candidate, controls)) {
                continue;
            }
            const qint64 dx = x - wanted.x();
            const qint64 dy = y - wanted.y();
            // The strict comparison keeps the first of equally near places, so the result depends
            // on the order of the controls but not on chance. The squares are taken in 64 bits to
            // leave room for large distances.
            if (dx * dx + dy * dy < bestDistance) {
                bestDistance = dx * dx + dy * dy;
                best = candidate.topLeft();
            }
        }
    }
    return best;
}

std::vector<QRect> PanelClearance::controls() const {
    std::vector<QRect> found;
    QWidget* layer = panel_ ? panel_->parentWidget() : nullptr;
    if (!layer) {
        return found;
    }
    QWidget* window = layer->window();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!isControl(widget) || !widget->isVisible() || !widget->isEnabled()
            || !isOutsideLayer(widget)) {
            continue;
        }
        // A control partly scrolled out of view counts only with the part that shows, and one
        // scrolled out entirely is skipped below.
        const QRect visible = widget->visibleRegion().boundingRect();
        if (visible.isEmpty()) {
            continue;
        }
        // The way goes through the window because mapTo and mapFrom need an ancestor, and the
        // layer is not one of a control outside it.
        found.emplace_back(layer->mapFrom(window, widget->mapTo(window, visible.topLeft())),
                           visible.size());
    }
    return found;
}

// Sees the events of the whole application, so the cheap test of the event type comes before the
// look at the widget tree. Nothing is consumed here; the events go on to their receivers.
bool PanelClearance::eventFilter(QObject* watched, QEvent* event) {
    if (panel_ && movesControls(event->type()) && watched->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(watched);
        if (panel_->parentWidget() && widget->window() == panel_->window()
            && isOutsideLayer(widget)) {
            // Starting a running timer begins its interval again: moves at 0, 150 and 300 ms give
            // one signal, at 500 ms.
            settle_.start();
        }
    }
    return QObject::eventFilter(watched, event);
}

// Leaving out the layer and its subtree matters for the event filter too: moving the panel in
// answer to controlsSettled would otherwise restart the timer and bring on the next signal.
bool PanelClearance::isOutsideLayer(const QWidget* widget) const {
    const QWidget* layer = panel_ ? panel_->parentWidget() : nullptr;
    return layer && widget != layer && !layer->isAncestorOf(widget) && widget != layer->window();
}

}  // namespace quillmere
