#pragma once

#include "i_registration_state_source.h"

namespace tarnwell {

class AppRouter;

// A failed registration shows the error alert with its message; a completed one goes on to the
// initial-synchronisation check; other states change nothing.
class RegistrationBlocListener {
public:
    explicit RegistrationBlocListener(AppRouter& router) : router_(router) {}

    void operator()(const IRegistrationStateSource::Outcome& outcome) const;

private:
    AppRouter& router_;
};

}  // namespace tarnwell
