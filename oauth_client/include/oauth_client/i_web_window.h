#pragma once

#include <QCoroTask>
#include <QUrl>
#include <functional>

namespace tarnwell::oauth {

// One open sign-in window. The listeners run on the UI thread, after the call that caused them
// has returned; an empty one removes it.
class IWebWindow {
public:
    using UrlRequestListener = std::function<void(const QUrl& address)>;
    using ClosedListener = std::function<void()>;

    virtual ~IWebWindow() = default;

    // Before each address the window is about to load.
    virtual void setUrlRequestListener(UrlRequestListener listener) = 0;
    // Once, when the window has closed, by the user or by close().
    virtual void setClosedListener(ClosedListener listener) = 0;

    [[nodiscard]] virtual QCoro::Task<void> loadUrl(QUrl address) = 0;
    [[nodiscard]] virtual QCoro::Task<void> close() = 0;
};

}  // namespace tarnwell::oauth
