/*
 * Keeps one stack of routes and one queue of snack bars in a widget laid over the window. Pages
 * and dialogs both enter through open, which appends the route with a promise, and leave through
 * close, which finishes that promise and deletes what was shown; the destructor finishes the
 * promises still open. Both open and close end with restack, focusTop and routesChanged, in that
 * order. Snack bars run beside the stack, one at a time, each timer starting the next. The
 * geometry must be laid out before restack, which cuts the mask from it.
 */
#include "quillmere/src/reusable_widgets/page_host.h"

#include <QApplication>
#include <QCoroFuture>
#include <QKeyEvent>
#include <QRegion>
#include <QTimer>

#include "quillmere/src/reusable_widgets/dialog_barrier.h"
#include "quillmere/src/reusable_widgets/i_hosted_page.h"
#include "quillmere/src/reusable_widgets/snack_bar.h"

namespace quillmere {

namespace {

// Waits on a route's closing by value: the host may be gone when it ends.
[[nodiscard]] QCoro::Task<std::any> awaitRouteClosing(QFuture<std::any> closing) {
    std::any result = co_await closing;
    co_return result;
}

}  // namespace

PageHost* PageHost::of(QWidget* widget) {
    QWidget* window = widget ? widget->window() : nullptr;
    if (!window) {
        return nullptr;
    }
    // Direct children only, so the host of a child window deeper in the tree is not taken for this
    // window's.
    if (auto* existing = window->findChild<PageHost*>(QString(), Qt::FindDirectChildrenOnly)) {
        return existing;
    }
    return new PageHost(window);
}

PageHost::PageHost(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("pageHost"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::ClickFocus);
    setGeometry(window->rect());
    // No layout manages the host, so the window's resize events are its only cue to follow the
    // size.
    window->installEventFilter(this);
    hide();
}

PageHost::~PageHost() {
    // Whoever waits for a route hears that it ended without a result.
    for (Route& route : routes_) {
        if (route.widget) {
            // The child widgets are deleted later, by the base destructor; their destroyed signal
            // must not reach routeDestroyed once routes_ is gone.
            disconnect(route.widget, nullptr, this, nullptr);
        }
        route.closing->addResult(std::any());
        route.closing->finish();
    }
}

void PageHost::push(QWidget* page) {
    static_cast<void>(open(Route{.widget = page, .barrier = nullptr, .closing = nullptr}));
}

// Not a coroutine itself: the page opens during the call, and the coroutine it returns holds the
// future, not the host.
QCoro::Task<std::any> PageHost::pushAndWait(QWidget* page) {
    return awaitRouteClosing(open(Route{.widget = page, .barrier = nullptr, .closing = nullptr}));
}

void PageHost::showDialog(QWidget* dialog, bool barrierDismissible) {
    static_cast<void>(showDialogAndWait(dialog, barrierDismissible));
}

QCoro::Task<std::any> PageHost::showDialogAndWait(QWidget* dialog, bool barrierDismissible) {
    std::function<void()> onDismiss;
    if (barrierDismissible) {
        // Held weakly: should the dialog be gone when the barrier calls back, pop gets null and
        // does nothing.
        const QPointer<QWidget> shown(dialog);
        onDismiss = [this, shown] {
            pop(shown);
        };
    }
    auto* barrier = new DialogBarrier(dialog, std::move(onDismiss), this);
    return awaitRouteClosing(open(Route{.widget = dialog, .barrier = barrier, .closing = nullptr}));
}

QFuture<std::any> PageHost::open(Route route) {
    if (routes_.empty()) {
        // Only the first route records the focus, as later ones would record a widget inside the
        // host. Focus in another window is not recorded.
        QWidget* focused = QApplication::focusWidget();
        focusBefore_ = focused && focused->window() == window() ? focused : nullptr;
    }
    route.closing = std::make_shared<QPromise<std::any>>();
    route.closing->start();
    QFuture<std::any> closing = route.closing->future();
    if (!route.barrier) {
        // setParent hides the widget, which is why open shows it explicitly further down.
        route.widget->setParent(this);
    }
    // Catches a widget deleted by other hands, so its route still closes and its waiter is
    // released.
    connect(route.widget, &QObject::destroyed, this, &PageHost::routeDestroyed);
    // Read before the move below empties route.
    QWidget* shown = route.barrier ? static_cast<QWidget*>(route.barrier) : route.widget.data();
    routes_.push_back(std::move(route));
    // The mask may still be cut to a lone snack bar, which would clip the new route.
    clearMask();
    show();
    raise();
    layOutRoutes();
    shown->show();
    restack();
    focusTop();
    emit routesChanged();
    return closing;
}

void PageHost::pop(QWidget* route, std::any result) {
    // Null must stop here: a page's barrier is null, so the search below would match the first
    // page.
    if (!route) {
        return;
    }
    for (auto found = routes_.begin(); found != routes_.end(); ++found) {
        if (found->widget == route || found->barrier == route) {
            close(found, std::move(result));
            return;
        }
    }
}

bool PageHost::maybePop() {
    if (routes_.empty()) {
        return false;
    }
    Route& top = routes_.back();
    auto* hosted = dynamic_cast<IHostedPage*>(top.widget.data());
    // A dialog is not asked, and a page that is no IHostedPage cannot refuse.
    if (!top.barrier && hosted && !hosted->mayPop()) {
        return false;
    }
    close(routes_.end() - 1, std::any());
    return true;
}

QCoro::Task<void> PageHost::handleBackRequest() {
    if (routes_.empty()) {
        co_return;
    }
    if (routes_.back().barrier) {
        close(routes_.end() - 1, std::any());
        co_return;
    }
    // The host and the page may both go while the page decides, so weak pointers are taken before
    // the wait and checked after it. If another page is on top by then, the request is dropped.
    const QPointer<PageHost> self(this);
    const QPointer<QWidget> page = routes_.back().widget;
    const bool handled = co_await askPage(page);
    if (!handled && self && page && self->topPage() == page) {
        self->maybePop();
    }
}

// Static, with the pointer by value, so the coroutine does not depend on the host staying alive. A
// page that is no IHostedPage counts as not having handled the request.
QCoro::Task<bool> PageHost::askPage(QPointer<QWidget> page) {
    auto* hosted = dynamic_cast<IHostedPage*>(page.data());
    if (!hosted) {
        co_return false;
    }
    const bool handled = co_await hosted->didPopRoute();
    co_return handled;
}

void PageHost::close(std::vector<Route>::iterator route, std::any result) {
    // The route leaves the stack before its promise finishes or a signal goes out, so whoever
    // reacts sees the stack without it. The iterator is invalid after the erase.
    Route closed = std::move(*route);
    routes_.erase(route);
    if (closed.widget) {
        // Otherwise the deletion scheduled below would come back as routeDestroyed for a route
        // already closed.
        disconnect(closed.widget, nullptr, this, nullptr);
    }
    closed.closing->addResult(std::move(result));
    closed.closing->finish();
    QWidget* shown = closed.barrier ? static_cast<QWidget*>(closed.barrier) : closed.widget.data();
    if (shown) {
        shown->hide();
        // Deferred, because the call may come from an event handler of the very widget being
        // closed.
        shown->deleteLater();
    }
    restack();
    focusTop();
    emit routesChanged();
}

void PageHost::routeDestroyed(QObject* widget) {
    for (auto found = routes_.begin(); found != routes_.end(); ++found) {
        // Qt clears QPointers before it emits destroyed, so the route is recognised by its null
        // pointer.
        if (found->widget == widget || found->widget.isNull()) {
            close(found, std::any());
            return;
        }
    }
}

std::vector<QWidget*> PageHost::pages() const {
    std::vector<QWidget*> shown;
    for (const Route& route : routes_) {
        if (!route.barrier && route.widget) {
            shown.push_back(route.widget);
        }
    }
    return shown;
}

std::vector<QWidget*> PageHost::dialogs() const {
    std::vector<QWidget*> shown;
    for (const Route& route : routes_) {
        if (route.barrier && route.widget) {
            shown.push_back(route.widget);
        }
    }
    return shown;
}

// Dialogs do not count: with page A under a dialog, A is still the top page.
QWidget* PageHost::topPage() const {
    const std::vector<QWidget*> shown = pages();
    return shown.empty() ? nullptr : shown.back();
}

SnackBar* PageHost::snackBar() const {
    return snackBar_;
}

QStringList PageHost::waitingSnackBars() const {
    QStringList texts;
    for (const PendingSnackBar& waiting : pendingSnackBars_) {
        texts.push_back(waiting.text);
    }
    return texts;
}

void PageHost::showSnackBar(const QString& text, const QColor& background,
                            std::chrono::milliseconds duration) {
    // Queued even when nothing shows, so both cases take the same path through showNextSnackBar.
    pendingSnackBars_.push_back({text, background, duration});
    if (!snackBar_) {
        showNextSnackBar();
    }
}

void PageHost::showNextSnackBar() {
    if (pendingSnackBars_.empty()) {
        return;
    }
    const PendingSnackBar next = pendingSnackBars_.front();
    pendingSnackBars_.pop_front();
    snackBar_ = new SnackBar(next.text, next.background, next.duration, this);
    // The bar is the timer's context, so a bar destroyed early cannot end a later one.
    QTimer::singleShot(next.duration, snackBar_, [this] { snackBarEnded(); });
    show();
    raise();
    layOutRoutes();
    snackBar_->show();
    restack();
}

void PageHost::snackBarEnded() {
    if (snackBar_) {
        snackBar_->hide();
        snackBar_->deleteLater();
        snackBar_ = nullptr;
    }
    showNextSnackBar();
    // Needed when the queue was empty and showNextSnackBar returned early: this hides the host or
    // clears its mask.
    restack();
}

bool PageHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        layOutRoutes();
        restack();
    }
    return QWidget::eventFilter(watched, event);
}

void PageHost::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !routes_.empty()) {
        // Accepted at once, since the page's answer may come only after this handler has returned.
        event->accept();
        static_cast<void>(handleBackRequest());
        return;
    }
    QWidget::keyPressEvent(event);
}

void PageHost::layOutRoutes() {
    for (const Route& route : routes_) {
        QWidget* shown = route.barrier ? static_cast<QWidget*>(route.barrier) : route.widget.data();
        if (shown) {
            shown->setGeometry(rect());
        }
    }
    if (snackBar_) {
        const int height = snackBar_->heightForWidth(width());
        // heightForWidth is negative for a widget whose height does not depend on its width; the
        // size hint serves then. In a host 600 high, a bar of 48 lies at y 552.
        const int barHeight = height > 0 ? height : snackBar_->sizeHint().height();
        snackBar_->setGeometry(0, this->height() - barHeight, width(), barHeight);
    }
}

// Routes in their order; the snack bar above the pages and under any dialog, as a message of the
// screen under the dialog.
void PageHost::restack() {
    // Raising each route in turn rebuilds the order, and a later page resets the pointer. For page
    // A, dialog D, page B, dialog E it ends at E, so the bar goes between B and E.
    QWidget* firstDialogAboveTopPage = nullptr;
    for (const Route& route : routes_) {
        if (route.barrier) {
            route.barrier->raise();
            if (!firstDialogAboveTopPage) {
                firstDialogAboveTopPage = route.barrier;
            }
        } else if (route.widget) {
            route.widget->raise();
            firstDialogAboveTopPage = nullptr;
        }
    }
    if (snackBar_) {
        if (firstDialogAboveTopPage) {
            snackBar_->stackUnder(firstDialogAboveTopPage);
        } else {
            snackBar_->raise();
        }
    }
    if (routes_.empty() && !snackBar_) {
        hide();
        return;
    }
    if (routes_.empty()) {
        // Outside the mask the host takes no clicks, so they reach the window below.
        setMask(QRegion(snackBar_->geometry()));
    } else {
        clearMask();
    }
}

void PageHost::focusTop() {
    if (routes_.empty()) {
        if (focusBefore_) {
            focusBefore_->setFocus(Qt::OtherFocusReason);
        }
        focusBefore_ = nullptr;
        return;
    }
    QWidget* top = routes_.back().widget;
    if (!top) {
        return;
    }
    QWidget* focused = QApplication::focusWidget();
    // Focus already inside the top route stays where it is, such as in a field the user is typing
    // in.
    if (focused && (focused == top || top->isAncestorOf(focused))) {
        return;
    }
    if (top->focusPolicy() != Qt::NoFocus) {
        top->setFocus(Qt::OtherFocusReason);
    } else {
        // The host takes the focus itself, so Escape still arrives at keyPressEvent.
        setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace quillmere
