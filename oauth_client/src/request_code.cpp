/*
 * Runs one sign-in in a web window and yields the authorization code together with its PKCE
 * verifier. requestCode makes a fresh state and PKCE pair, puts the state and challenge into the
 * address, opens the window and hands over to waitForCode. That coroutine feeds the window's URL
 * requests and its closing into a shared attempt and awaits the attempt's result. The verifier is
 * kept back until a code has come, because the token request needs both.
 */
#include "oauth_client/request_code.h"

#include <QCoroFuture>
#include <exception>

#include "oauth_client/authorization_attempt.h"
#include "oauth_client/pkce_pair.h"
#include "oauth_client/random_text.h"

namespace tarnwell::oauth {

namespace {

constexpr int kStateBytes = 16;

FormFields attemptParameters(const QString& state, const PkcePair& pkce) {
    return {{QStringLiteral("state"), state},
            {QStringLiteral("code_challenge"), pkce.challenge},
            {QStringLiteral("code_challenge_method"), QString::fromLatin1(PkcePair::kMethod)}};
}

// Called before the window is closed by us, so that our own close() is not reported to the attempt
// as a closing.
void stopListening(IWebWindow& window) {
    window.setUrlRequestListener({});
    window.setClosedListener({});
}

}  // namespace

RequestCode::RequestCode(const Config& config, std::shared_ptr<IWebWindowFactory> windows,
                         std::shared_ptr<ICookieStore> cookies, WebViewDataFolder dataFolder)
    : authorizationRequest_(config),
      redirect_(config.redirectUri),
      windows_(std::move(windows)),
      cookies_(std::move(cookies)),
      dataFolder_(std::move(dataFolder)) {
}

QCoro::Task<std::optional<AuthorizationCode>> RequestCode::requestCode() {
    const QString state = randomUrlSafeText(kStateBytes);
    const PkcePair pkce = PkcePair::generate();
    const QString address = authorizationRequest_.addressWith(attemptParameters(state, pkce));

    WebWindowOptions options;
    options.userDataFolder = dataFolder_.prepare();
    options.redirectUrl = redirect_.url().toString();
    std::shared_ptr<IWebWindow> window = co_await windows_->open(std::move(options));

    const std::optional<QString> code = co_await waitForCode(window, address, state);
    std::optional<AuthorizationCode> result;
    if (code) {
        result = AuthorizationCode{*code, pkce.verifier};
    }
    co_return result;
}

// The parameters are taken by value because the coroutine suspends; references to the caller's
// objects could dangle by the time it resumes.
QCoro::Task<std::optional<QString>> RequestCode::waitForCode(std::shared_ptr<IWebWindow> window,
                                                             QString address, QString state) {
    auto attempt = std::make_shared<AuthorizationAttempt>(redirect_, state);
    // Both listeners are set before the page loads, so that a redirect during loadUrl is not
    // missed.
    window->setUrlRequestListener(
        [attempt](const QUrl& requested) { attempt->onUrlRequest(requested); });
    window->setClosedListener([attempt] { attempt->onClosed(); });

    std::optional<QString> code;
    // co_await is not allowed inside a catch handler, so the exception is carried out of it and
    // rethrown once the window is closed.
    std::exception_ptr failure;
    try {
        const QUrl url = QUrl::fromEncoded(address.toUtf8());
        co_await window->loadUrl(url);
        QFuture<std::optional<QString>> ended = attempt->code();
        code = co_await ended;
    } catch (...) {
        failure = std::current_exception();
    }
    stopListening(*window);
    if (!attempt->isWindowClosed()) {
        co_await window->close();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return code;
}

QCoro::Task<void> RequestCode::clearCookies() {
    const QString folder = dataFolder_.path();
    co_await cookies_->deleteAllCookies(folder);
}

}  // namespace tarnwell::oauth
