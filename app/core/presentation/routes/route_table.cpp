/*
 * Maps each route name to a location, an optional screen name and event, and a function that
 * builds the page. The router looks a route up by name and calls its build function with the
 * navigation's extra argument and the root view's state holders. State comes from two places: some
 * build functions take the root's holders, which may be missing, while others ask the service
 * locator. The pages are created without a parent, and a build function that cannot make its page
 * throws.
 */
#include "route_table.h"

#include <QWidget>
#include <stdexcept>

#include "app_routes.h"
#include "core/error/exception.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/utils/service_locator.h"
#include "features/authentication/features/check_registration/presentation/check_app_initial_data_sync.h"
#include "features/authentication/features/check_registration/presentation/check_registration.h"
#include "features/authentication/features/registration/presentation/cubit/create_registration_cubit.h"
#include "features/erp_instance/presentation/create_registration_starter.h"
#include "features/erp_instance/presentation/device_erp_instance_list.h"
#include "features/home/presentation/home_navigation.h"
#include "features/job_location/presentation/pages/job_location_details_map.h"
#include "features/login/presentation/device_external_login_screen.h"
#include "features/login/presentation/local_authentication/device_create_local_authentication.h"
#include "features/map/presentation/pages/pin_location_screen.h"
#include "features/onboarding_data_synchronisation/domain/usecases/is_data_synced_use_case.h"
#include "features/onboarding_data_synchronisation/presentation/device_onboarding_data_synchronisation.h"
#include "features/oops/presentation/device_oops.h"

namespace tarnwell {

namespace {

using Extra = std::any;

// A state holder the root view provides; none without a root view or when it provides none.
template <typename T>
std::shared_ptr<T> rootHolder(TopLevelBlocs* blocs) {
    // The order matters: blocs may be null, and get is called only for a type that has reports. An
    // empty pointer is a normal result here, so callers must expect one.
    return blocs != nullptr && blocs->has<T>() ? blocs->get<T>() : nullptr;
}

// The welcome screen follows the root's sign-in state and shows the registration check once
// the user is signed in.
QWidget* buildWelcomeScreen(const Extra&, TopLevelBlocs* blocs) {
    // Either holder may be empty. The screen is built all the same and receives the sign-in holder
    // as it is.
    std::shared_ptr<AuthenticationStateHolder> signIn =
        rootHolder<AuthenticationStateHolder>(blocs);
    std::shared_ptr<CheckRegistrationCubit> check = rootHolder<CheckRegistrationCubit>(blocs);
    // The lambda captures both shared pointers by value, so the holders stay alive as long as the
    // screen keeps this function, however late it is called.
    auto registrationCheck = [check, signIn](QWidget* parent) -> QWidget* {
        // The registration check is built only with both holders. If one is missing, a blank
        // widget under the given parent takes its place, so the function does not return null.
        if (!check || !signIn) {
            return new QWidget(parent);
        }
        return new CheckRegistration(check, signIn, parent);
    };
    return new DeviceExternalLoginScreen(ExternalLoginSources{signIn, registrationCheck});
}

QWidget* buildHomeNavigation(const Extra& extra, TopLevelBlocs*) {
    // An empty extra is the normal case and gives a home page without a callback. A filled one
    // must hold exactly HomeNavigation::AfterBuild: any_cast compares the stored type and converts
    // nothing, so a bare lambda stored in the extra throws std::bad_any_cast.
    if (!extra.has_value()) {
        return new HomeNavigation();
    }
    // Anything but a callback is a programming error of the caller, and fails the page.
    return new HomeNavigation(std::any_cast<HomeNavigation::AfterBuild>(extra));
}

QWidget* buildJobLocationDetailsMap(const Extra& extra, TopLevelBlocs*) {
    // The pointer form of any_cast gives null both for an empty extra and for one of another type,
    // so the two cases share the exception below instead of raising std::bad_any_cast.
    const auto* args = std::any_cast<JobLocationDetailsArgs>(&extra);
    if (args == nullptr) {
        throw Exception(QStringLiteral("The job location map needs its arguments"));
    }
    return new JobLocationDetailsMap(*args);
}

// The registration check follows the one state holder of the application.
QWidget* buildCheckRegistration(const Extra&, TopLevelBlocs*) {
    // Both holders come from the service locator and not from the root view, so a null blocs makes
    // no difference here.
    return new CheckRegistration(sl().get<CheckRegistrationCubit>(),
                                 sl().get<AuthenticationStateHolder>());
}

QWidget* buildCheckAppInitialDataSync(const Extra&, TopLevelBlocs*) {
    // The follow-up pages are passed as functions, so neither is built before it is called for;
    // each takes the parent its page is to have.
    CheckAppInitialDataSync::NextPages next{
        .home = [](QWidget* parent) { return new HomeNavigation({}, parent); },
        .firstRunSynchronisation =
            [](QWidget* parent) { return new DeviceOnboardingDataSynchronisation(parent); },
    };
    return new CheckAppInitialDataSync(sl().get<IsDataSyncedUseCase>(), std::move(next));
}

// Each opening of the picker gets a state holder of its own; registrations run on the root's.
QWidget* buildErpInstanceList(const Extra&, TopLevelBlocs* blocs) {
    // Either source may stay empty: signIn when the root has no such holder, registration when
    // CreateRegistrationCubit::of gives none.
    ErpInstancePickerSources sources;
    sources.signIn = rootHolder<AuthenticationStateHolder>(blocs);
    if (std::shared_ptr<CreateRegistrationCubit> registration =
            CreateRegistrationCubit::of(blocs)) {
        // The starter is made only around an existing cubit, so a filled registration source has a
        // cubit behind it.
        sources.registration = std::make_shared<CreateRegistrationStarter>(std::move(registration));
    }
    return new DeviceErpInstanceList(sl().get<ErpInstanceListCubit>(), std::move(sources));
}

// Never returns: the exception takes the place of a page, so opening this route exercises whatever
// handles a failing build function.
QWidget* failAppCrash(const Extra&, TopLevelBlocs*) {
    throw Exception(RouteTable::kAppCrashMessage);
}

std::vector<Route> buildRoutes() {
    // For example, "oops_screen" becomes "/oops_screen".
    auto named = [](const QString& name) {
        return QLatin1Char('/') + name;
    };
    // Empty braces for the screen name and event mean that opening the route records nothing, as
    // recordsScreen() is then false. The names must differ from each other: byName returns the
    // first match, so a second entry of the same name would never be reached.
    return {
        Route{AppRoutes::kWelcomeScreen, QStringLiteral("/"), QStringLiteral("Welcome"),
              QStringLiteral("view_welcome"), &buildWelcomeScreen},
        Route{AppRoutes::kCheckRegistration,
              named(AppRoutes::kCheckRegistration),
              {},
              {},
              &buildCheckRegistration},
        Route{AppRoutes::kCheckAppInitialDataSync,
              named(AppRoutes::kCheckAppInitialDataSync),
              {},
              {},
              &buildCheckAppInitialDataSync},
        Route{AppRoutes::kSyncDataToStart,
              named(AppRoutes::kSyncDataToStart),
              {},
              {},
              [](const Extra&, TopLevelBlocs*) {
                  return new DeviceOnboardingDataSynchronisation();
              }},
        Route{AppRoutes::kErpInstanceListScreen, named(AppRoutes::kErpInstanceListScreen),
              QStringLiteral("Env choice"), QStringLiteral("view_devChoice"),
              &buildErpInstanceList},
        Route{AppRoutes::kCreateLocalAuthenticationScreen,
              named(AppRoutes::kCreateLocalAuthenticationScreen),
              {},
              {},
              [](const Extra&, TopLevelBlocs*) {
                  return new DeviceCreateLocalAuthentication();
              }},
        Route{AppRoutes::kHomeNavigation,
              named(AppRoutes::kHomeNavigation),
              {},
              {},
              &buildHomeNavigation},
        Route{AppRoutes::kOopsScreen, named(AppRoutes::kOopsScreen),
              QStringLiteral("No permissions"), QStringLiteral("no_permission"),
              [](const Extra&, TopLevelBlocs*) {
                  return new DeviceOops();
              }},
        Route{AppRoutes::kAppCrash, named(AppRoutes::kAppCrash), QStringLiteral("System Error"),
              QStringLiteral("system_error"), &failAppCrash},
        Route{AppRoutes::kPinLocationScreen,
              named(AppRoutes::kPinLocationScreen),
              {},
              {},
              [](const Extra&, TopLevelBlocs*) {
                  return new PinLocationScreen();
              }},
        Route{AppRoutes::kJobLocationDetailsMapScreen,
              named(AppRoutes::kJobLocationDetailsMapScreen),
              {},
              {},
              &buildJobLocationDetailsMap},
    };
}

}  // namespace

const std::vector<Route>& RouteTable::routes() {
    // Built on the first call and kept until the program ends; C++ runs this initialisation once
    // even if several threads arrive together.
    static const std::vector<Route> table = buildRoutes();
    return table;
}

// Searches the table in order with a case-sensitive comparison. The reference points into the
// static table, so a caller may hold on to it.
const Route& RouteTable::byName(const QString& name) {
    for (const Route& route : routes()) {
        if (route.name == name) {
            return route;
        }
    }
    // The router looks the name up before it changes its stack, so an unknown name leaves the
    // stack and the page as they were.
    throw std::invalid_argument("No route is named " + name.toStdString());
}

}  // namespace tarnwell
