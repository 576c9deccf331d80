/*
 * Creates the provider under the application view, lets the caller declare its types, then
 * attaches the navigation listeners.
 */
#include "register_top_level_blocs.h"

#include <QWidget>

#include "authentication_bloc_listener.h"
#include "i_authentication_state_source.h"
#include "i_registration_state_source.h"
#include "registration_bloc_listener.h"
#include "top_level_blocs.h"

namespace tarnwell {

TopLevelBlocs* registerTopLevelBlocs(QWidget* applicationView, AppRouter& router,
                                     const ProvideStateHolders& provide) {
    auto* blocs = new TopLevelBlocs(applicationView);
    // Runs before the checks below, since has() answers from what was declared.
    if (provide) {
        provide(*blocs);
    }
    if (blocs->has<IAuthenticationStateSource>()) {
        // The provider keeps the instance that get() returns, so the source listened to stays
        // alive with it.
        blocs->get<IAuthenticationStateSource>()->listen(applicationView,
                                                         AuthenticationBlocListener(router));
    }
    if (blocs->has<IRegistrationStateSource>()) {
        blocs->get<IRegistrationStateSource>()->listen(applicationView,
                                                       RegistrationBlocListener(router));
    }
    return blocs;
}

}  // namespace tarnwell
