#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebEngineView>

#include "detached_web_window/detached_web_window_plugin.h"
#include "identity_stand_in.h"
#include "inline_web_view/inline_web_view_plugin.h"
#include "memory_secure_store.h"
#include "memory_settings_store.h"
#include "message_router.h"
#include "oauth_client/channel_cookie_store.h"
#include "oauth_client/channel_web_window_factory.h"
#include "oauth_client/mobile_oauth.h"
#include "task_outcome.h"

namespace tarnwell::oauth {
namespace {

using tarnwell::testing::finish;

// The sizes of the web-view windows as they appear.
class ShownWindows : public QObject {
public:
    std::vector<QSize> sizes;

protected:
    // Installed on the application, this sees the events of every object, so the cast gives null
    // for anything that is not a widget and the null check must come before the widget is used.
    // Requiring a top-level widget with a web view inside leaves out child widgets and other
    // windows.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow()
            && widget->findChild<QWebEngineView*>() != nullptr) {
            sizes.push_back(widget->size());
        }
        // False lets the event go on to its receiver; true would swallow it and keep the window
        // from being shown.
        return false;
    }
};

// The whole sign-in with the real windows of Qt WebEngine on a display, over the plug-ins'
// channels, against the identity stand-in.
TEST(SignInWindowTest, SignsInThroughTheWindowAndAfterSignOutShowsTheSignInPageAgain) {
    testing::IdentityStandIn standIn;
    // A real listener on a free port: a browser that followed the redirect would connect here and
    // leave a pending connection, which the last check looks for.
    QTcpServer redirectListener;
    ASSERT_TRUE(redirectListener.listen(QHostAddress::LocalHost));
    Config config = standIn.config();
    config.redirectUri = QStringLiteral("http://localhost:%1").arg(redirectListener.serverPort());

    // Declared before the registrars and the client, so it is destroyed after them and their
    // messenger stays valid for as long as they exist.
    engine::MessageRouter router;
    TwPluginRegistrar windowRegistrar{"detached_web_window", router.messenger()};
    TwPluginRegistrar cookieRegistrar{"inline_web_view", router.messenger()};
    DetachedWebWindowPluginRegisterWithRegistrar(&windowRegistrar);
    InlineWebViewPluginRegisterWithRegistrar(&cookieRegistrar);

    QTemporaryDir shared;
    auto store = std::make_shared<testing::MemorySecureStore>();
    const QString sharedPath = shared.path();
    MobileOAuth client(
        config,
        OAuthPlatform{.secureStore = store,
                      .settings = std::make_shared<testing::MemorySettingsStore>(),
                      .windows = std::make_shared<ChannelWebWindowFactory>(router.messenger()),
                      .cookies = std::make_shared<ChannelCookieStore>(router.messenger()),
                      .dataFolder = WebViewDataFolder(
                          [sharedPath](const QString& name) -> std::optional<QString> {
                              // Only this variable is answered, with the temporary folder, so the
                              // web view's data lands there and not in a folder of the machine.
                              if (name == QLatin1String("ALLUSERSPROFILE")) {
                                  return sharedPath;
                              }
                              return std::nullopt;
                          },
                          WebViewDataFolder::Rule::Linux)});
    ShownWindows shown;
    qApp->installEventFilter(&shown);

    const TokenResult first = finish(client.login());
    ASSERT_TRUE(first.has_value()) << first.error().message().toStdString();
    EXPECT_TRUE(first->accessToken.has_value());
    EXPECT_TRUE(store->entries.contains("Token"));
    EXPECT_EQ(standIn.count("signInPage"), 1);
    EXPECT_EQ(standIn.count("codeExchange"), 1);
    // Comparing the whole vector checks two things at once: exactly one window appeared, and it
    // was 1280 by 720 when shown.
    EXPECT_EQ(shown.sizes, std::vector<QSize>{QSize(1280, 720)});
    const QFileInfo dataFolder(sharedPath + "/Orvale/webview");
    // The mask keeps just the read bits of group and others, so zero means that neither may read
    // the folder holding the session's cookies.
    EXPECT_EQ(dataFolder.permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

    finish(client.logout());
    EXPECT_FALSE(store->entries.contains("Token"));
    const TokenResult second = finish(client.login());
    ASSERT_TRUE(second.has_value()) << second.error().message().toStdString();
    EXPECT_EQ(standIn.count("signInPage"), 2) << "the session cookie went with the sign-out";

    EXPECT_EQ(shown.sizes.size(), 2u);
    EXPECT_FALSE(redirectListener.hasPendingConnections()) << "the code went to the redirect";
    qApp->removeEventFilter(&shown);
}

}  // namespace
}  // namespace tarnwell::oauth
