/*
 * Fakes of the sign-in and registration sources that let a test decide when a state or outcome
 * arrives. Both keep their listeners in a FakeListeners and call them directly from their emit
 * method, so the effects in a listener have happened by the time it returns.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

#include "core/presentation/app/i_authentication_state_source.h"
#include "core/presentation/app/i_registration_state_source.h"

namespace tarnwell::testing {

// Listeners kept with their receivers; those whose receiver has gone are skipped.
template <typename Event>
class FakeListeners {
public:
    void add(QObject* receiver, std::function<void(const Event&)> listener) {
        entries_.emplace_back(receiver, std::move(listener));
    }
    void emitEvent(const Event& event) {
        // Works on a copy, so a listener may add another one while running; the new one hears the
        // next event. The copied QPointers still turn null if an earlier listener deletes a later
        // receiver.
        const auto entries = entries_;
        for (const auto& [receiver, listener] : entries) {
            if (receiver) {
                listener(event);
            }
        }
    }
    // Counts entries whose receiver is gone as well, since none is removed.
    size_t size() const { return entries_.size(); }

private:
    std::vector<std::pair<QPointer<QObject>, std::function<void(const Event&)>>> entries_;
};

// A sign-in state holder whose states a test emits.
class FakeAuthenticationStateSource final : public IAuthenticationStateSource {
public:
    QMetaObject::Connection listen(QObject* receiver,
                                   std::function<void(Status)> listener) override {
        listeners.add(receiver,
                      [listener = std::move(listener)](const Status& status) { listener(status); });
        // An empty connection: disconnecting it does not stop the listener, only the receiver's
        // deletion does.
        return {};
    }
    void requestLogout() override {
        ++logoutRequests;
        // As the real holder does once signed out.
        if (signOutOnRequest) {
            emitStatus(Status::unauthenticated);
        }
    }

    void emitStatus(Status status) { listeners.emitEvent(status); }

    FakeListeners<Status> listeners;
    int logoutRequests = 0;
    // Set to false to leave a logout request unanswered until the test emits a status itself.
    bool signOutOnRequest = true;
};

// A registration state holder whose outcomes a test emits.
class FakeRegistrationStateSource final : public IRegistrationStateSource {
public:
    QMetaObject::Connection listen(QObject* receiver,
                                   std::function<void(const Outcome&)> listener) override {
        listeners.add(receiver, std::move(listener));
        return {};
    }

    void emitOutcome(Kind kind, QString message = {}) {
        listeners.emitEvent(Outcome{kind, std::move(message)});
    }

    FakeListeners<Outcome> listeners;
};

}  // namespace tarnwell::testing
