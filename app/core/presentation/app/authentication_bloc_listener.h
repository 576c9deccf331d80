#pragma once

#include "i_authentication_state_source.h"

namespace tarnwell {

class AppRouter;

// Sends a signed-out user to the welcome screen and a signed-in one to the registration check;
// other statuses change nothing.
class AuthenticationBlocListener {
public:
    explicit AuthenticationBlocListener(AppRouter& router) : router_(router) {}

    void operator()(IAuthenticationStateSource::Status status) const;

private:
    AppRouter& router_;
};

}  // namespace tarnwell
