#pragma once

#include <QWebEnginePage>
#include <functional>

#include "blocked_origin.h"

namespace tarnwell::plugins {

// A page that reports each address it is about to load and refuses those of the blocked
// origin, before any request goes there.
class NavigationGuardPage : public QWebEnginePage {
public:
    using UrlRequestListener = std::function<void(const QUrl& address)>;

    NavigationGuardPage(QWebEngineProfile* profile, BlockedOrigin blocked,
                        UrlRequestListener onUrlRequest, QObject* parent);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    BlockedOrigin blocked_;
    UrlRequestListener onUrlRequest_;
};

}  // namespace tarnwell::plugins
