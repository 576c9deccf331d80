/*
 * Gives tests HTTP-following windows and a cookie store that acts on the same cookies. The windows
 * use the factory's one network access manager, so a sign-in in one is remembered in the next
 * until HttpFollowingCookieStore empties the jar.
 */
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <memory>
#include <vector>

#include "http_following_web_window.h"
#include "oauth_client/i_cookie_store.h"
#include "oauth_client/i_web_window_factory.h"

namespace tarnwell::oauth::testing {

// Opens HTTP-following windows that share one cookie jar, like windows on one profile.
class HttpFollowingWebWindowFactory final : public IWebWindowFactory {
public:
    // Copied into each window as it opens, so a change affects later windows only.
    HttpFollowingWebWindow::Behaviour behaviour;
    std::vector<WebWindowOptions> opened;
    std::vector<std::shared_ptr<HttpFollowingWebWindow>> windows;

    [[nodiscard]] QCoro::Task<std::shared_ptr<IWebWindow>> open(WebWindowOptions options) override {
        opened.push_back(options);
        auto window = std::make_shared<HttpFollowingWebWindow>(network_, options, behaviour);
        // Keeps the window after the client lets go of it, so its page count stays readable.
        windows.push_back(window);
        std::shared_ptr<IWebWindow> opening = window;
        co_return opening;
    }

    int signInPagesSeen() const {
        int pages = 0;
        for (const auto& window : windows) {
            pages += window->signInPagesSeen();
        }
        return pages;
    }

    // The manager takes ownership of the new jar. Windows already open lose their cookies too,
    // since they use the same manager.
    void clearCookies() { network_.setCookieJar(new QNetworkCookieJar()); }

private:
    QNetworkAccessManager network_;
};

// The cookie store of the factory's windows.
class HttpFollowingCookieStore final : public ICookieStore {
public:
    explicit HttpFollowingCookieStore(std::shared_ptr<HttpFollowingWebWindowFactory> windows)
        : windows_(std::move(windows)) {}

    std::vector<QString> clearedFolders;

    // The folder is only recorded and does not select anything: the one shared jar is emptied
    // whatever folder is named.
    [[nodiscard]] QCoro::Task<void> deleteAllCookies(QString userDataFolder) override {
        clearedFolders.push_back(userDataFolder);
        windows_->clearCookies();
        co_return;
    }

private:
    std::shared_ptr<HttpFollowingWebWindowFactory> windows_;
};

}  // namespace tarnwell::oauth::testing
