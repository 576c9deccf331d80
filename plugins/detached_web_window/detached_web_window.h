#pragma once

#include <QWidget>
#include <functional>

#include "detached_web_window_options.h"

class QWebEngineView;

namespace tarnwell::plugins {

// One separate top-level window with a web view on the profile of its data folder.
class DetachedWebWindow : public QWidget {
public:
    using UrlRequestListener = std::function<void(const QUrl& address)>;
    using ClosedListener = std::function<void()>;

    DetachedWebWindow(const DetachedWebWindowOptions& options, UrlRequestListener onUrlRequest,
                      ClosedListener onClosed);

    void load(const QUrl& address);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void place(const DetachedWebWindowOptions& options);

    QWebEngineView* view_;
    ClosedListener onClosed_;
};

}  // namespace tarnwell::plugins
