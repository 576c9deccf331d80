/*
 * Rules on each navigation the page is asked to accept, refusing those that match the blocked
 * origin.
 */
#include "navigation_guard_page.h"

namespace tarnwell::plugins {

NavigationGuardPage::NavigationGuardPage(QWebEngineProfile* profile, BlockedOrigin blocked,
                                         UrlRequestListener onUrlRequest, QObject* parent)
    : QWebEnginePage(profile, parent),
      blocked_(std::move(blocked)),
      onUrlRequest_(std::move(onUrlRequest)) {
}

bool NavigationGuardPage::acceptNavigationRequest(const QUrl& url, NavigationType,
                                                  bool isMainFrame) {
    // Told before the verdict, so a refused address is reported too. An empty listener is skipped,
    // as calling it would throw.
    if (isMainFrame && onUrlRequest_) {
        onUrlRequest_(url);
    }
    // Blocked in frames too: the redirect's query must reach nobody.
    return !blocked_.matches(url);
}

}  // namespace tarnwell::plugins
