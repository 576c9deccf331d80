#pragma once

#include <QMetaObject>
#include <functional>

class QObject;

namespace tarnwell {

// The sign-in state holder as the shell sees it: the status of each state it emits, and the
// sign-out request. The sign-in feature provides it under this type.
class IAuthenticationStateSource {
public:
    // The sign-in statuses, in their declared order.
    enum class Status { initial, unauthenticated, authenticating, authenticated, failure };

    virtual ~IAuthenticationStateSource() = default;

    // Calls the listener with the status of every state emitted from now on, never with the
    // one present now, for as long as the receiver lives.
    virtual QMetaObject::Connection listen(QObject* receiver,
                                           std::function<void(Status)> listener) = 0;
    // Sends the sign-out request (AuthenticationLogoutRequested).
    virtual void requestLogout() = 0;
};

}  // namespace tarnwell
