#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

#include "oauth_client/aad_oauth_failure.h"
#include "oauth_client/core_oauth.h"

namespace tarnwell::testing {

// The sign-in client's flow without window or network: a cached access token, and what the
// window would give.
class FakeSignInFlow final : public oauth::CoreOAuth {
public:
    static inline const QString kDenied =
        QStringLiteral("Access denied or authentication canceled.");

    // What getAccessToken answers.
    std::optional<QString> cachedToken;
    // The access token a sign-in in the window gives and stores; none: the user closes it.
    std::optional<QString> windowToken;
    // Thrown by login, as an error of the window component would be.
    std::optional<std::string> loginError;
    // Thrown by logout after the steps it counts.
    std::optional<std::string> logoutError;
    // Runs at the start of logout, to see what the rest of the system looks like then.
    std::function<void()> onLogout;

    int logins = 0;
    int lookups = 0;
    int logouts = 0;

    [[nodiscard]] QCoro::Task<oauth::TokenResult> login() override {
        ++logins;
        if (loginError) {
            throw std::runtime_error(*loginError);
        }
        if (!windowToken) {
            oauth::TokenResult denied = std::unexpected(oauth::AadOauthFailure(
                oauth::ErrorType::accessDeniedOrAuthenticationCanceled, kDenied));
            co_return denied;
        }
        cachedToken = windowToken;
        oauth::Token token;
        token.accessToken = windowToken;
        token.tokenType = QStringLiteral("Bearer");
        co_return token;
    }

    [[nodiscard]] QCoro::Task<std::optional<QString>> getAccessToken() override {
        ++lookups;
        std::optional<QString> token = cachedToken;
        co_return token;
    }

    [[nodiscard]] QCoro::Task<void> logout() override {
        ++logouts;
        if (onLogout) {
            onLogout();
        }
        if (logoutError) {
            throw std::runtime_error(*logoutError);
        }
        cachedToken.reset();
        co_return;
    }

    [[nodiscard]] QCoro::Task<oauth::TokenResult> refreshToken() override {
        oauth::Token token;
        co_return token;
    }
};

}  // namespace tarnwell::testing
