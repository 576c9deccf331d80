/*
 * Fills a top-level window with one web view, hands the listener for addresses to the view's page
 * and reports the window's closing once. The constructor finishes page, layout and title before
 * place() shows the window; the owner loads an address separately.
 */
#include "detached_web_window.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "inline_web_view/shared_web_profile.h"
#include "navigation_guard_page.h"

namespace tarnwell::plugins {

DetachedWebWindow::DetachedWebWindow(const DetachedWebWindowOptions& options,
                                     UrlRequestListener onUrlRequest, ClosedListener onClosed)
    : view_(new QWebEngineView(this)), onClosed_(std::move(onClosed)) {
    // Parented to the view, which deletes it before itself; the shared profile outlives both.
    view_->setPage(new NavigationGuardPage(SharedWebProfile::forFolder(options.userDataFolder),
                                           BlockedOrigin(options.redirectUrl),
                                           std::move(onUrlRequest), view_));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setWindowTitle(options.title);
    place(options);
}

void DetachedWebWindow::place(const DetachedWebWindowOptions& options) {
    // Set before showing, so that the window does not first appear elsewhere and a maximised one
    // has a normal size to return to.
    if (options.applyPositionAndSize) {
        resize(options.width, options.height);
        move(options.x, options.y);
    }
    if (options.maximised) {
        showMaximized();
    } else {
        showNormal();
    }
}

void DetachedWebWindow::load(const QUrl& address) {
    view_->load(address);
}

void DetachedWebWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // The member is emptied before the call, so a second close event, even one raised by the
    // listener itself, reports nothing.
    if (ClosedListener closed = std::exchange(onClosed_, nullptr)) {
        closed();
    }
}

}  // namespace tarnwell::plugins
