#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "oauth_client/core_oauth.h"
#include "oauth_client/token_result.h"

namespace tarnwell::oauth {

// The sign-in client as the system uses it: one for the life of the process.
class AadOAuth {
public:
    explicit AadOAuth(std::unique_ptr<CoreOAuth> flow) : flow_(std::move(flow)) {}

    [[nodiscard]] QCoro::Task<TokenResult> login() { return flow_->login(); }
    [[nodiscard]] QCoro::Task<std::optional<QString>> getAccessToken() {
        return flow_->getAccessToken();
    }
    [[nodiscard]] QCoro::Task<void> logout() { return flow_->logout(); }

private:
    std::unique_ptr<CoreOAuth> flow_;
};

}  // namespace tarnwell::oauth
