/*
 * Plays a fixed list of window events to the client in place of a real browser. The listeners must
 * be set before the events run; loadUrl queues the script and play delivers it step by step from
 * the event loop. A close by the user and one by the client both end in play, where closed_ lets
 * only the first take effect.
 */
#pragma once

#include <QTimer>
#include <QUrlQuery>
#include <memory>
#include <stdexcept>
#include <vector>

#include "oauth_client/i_web_window_factory.h"

namespace tarnwell::oauth::testing {

// A window that, once loaded, plays a script of events: addresses it is about to load (with
// "{state}" standing for the state the authorize address sent) and the user closing it.
class ScriptedWebWindow final : public IWebWindow {
public:
    struct Step {
        // The address is used for Visit only; UserCloses leaves it empty.
        enum Kind { Visit, UserCloses } kind;
        QString address;
    };

    ScriptedWebWindow(std::vector<Step> script, bool failLoad)
        : script_(std::move(script)), failLoad_(failLoad) {}

    QUrl loaded;
    int closeCalls = 0;

    void setUrlRequestListener(UrlRequestListener listener) override {
        urlRequestListener_ = std::move(listener);
    }
    void setClosedListener(ClosedListener listener) override {
        closedListener_ = std::move(listener);
    }
    [[nodiscard]] QCoro::Task<void> loadUrl(QUrl address) override {
        // Recorded before the possible failure, so a test can see the address even when loading
        // throws.
        loaded = address;
        if (failLoad_) {
            throw std::runtime_error("the window cannot load");
        }
        const QString state = QUrlQuery(address).queryItemValue(QStringLiteral("state"));
        for (const Step& step : script_) {
            QString text = step.address;
            text.replace(QStringLiteral("{state}"), state);
            const Step::Kind kind = step.kind;
            // Runs after loadUrl has returned, in script order. Kind and text are copied because
            // the loop variables are gone by then, and context_ drops the pending steps when the
            // window is destroyed.
            QTimer::singleShot(0, &context_, [this, kind, text] { play(kind, text); });
        }
        co_return;
    }
    [[nodiscard]] QCoro::Task<void> close() override {
        // Counts each call, even on a closed window, so a needless close shows up in a test.
        ++closeCalls;
        if (!closed_) {
            // Joins the queue behind the steps already waiting. When the client closes at its
            // first redirect, a second redirect in the script is still reported to it.
            QTimer::singleShot(0, &context_, [this] { play(Step::UserCloses, {}); });
        }
        co_return;
    }

private:
    void play(Step::Kind kind, const QString& address) {
        // Steps left over after the close are dropped, as a closed window loads nothing more.
        if (closed_) {
            return;
        }
        if (kind == Step::UserCloses) {
            closed_ = true;
            if (closedListener_) {
                closedListener_();
            }
        } else if (urlRequestListener_) {
            urlRequestListener_(QUrl(address));
        }
    }

    std::vector<Step> script_;
    bool failLoad_;
    UrlRequestListener urlRequestListener_;
    ClosedListener closedListener_;
    bool closed_ = false;
    QObject context_;
};

// Opens one scripted window per call, all with the same script.
class ScriptedWebWindowFactory final : public IWebWindowFactory {
public:
    explicit ScriptedWebWindowFactory(std::vector<ScriptedWebWindow::Step> script)
        : script_(std::move(script)) {}

    std::vector<WebWindowOptions> opened;
    // Holds each window in opening order, so tests can inspect it after the client has released
    // it.
    std::vector<std::shared_ptr<ScriptedWebWindow>> windows;
    // Read at each open; it has no effect on windows that exist already.
    bool failLoad = false;

    [[nodiscard]] QCoro::Task<std::shared_ptr<IWebWindow>> open(WebWindowOptions options) override {
        opened.push_back(options);
        auto window = std::make_shared<ScriptedWebWindow>(script_, failLoad);
        windows.push_back(window);
        std::shared_ptr<IWebWindow> opening = window;
        co_return opening;
    }

private:
    std::vector<ScriptedWebWindow::Step> script_;
};

}  // namespace tarnwell::oauth::testing
