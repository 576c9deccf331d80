#include "route_table.h"

#include <QWidget>
#include <stdexcept>

#include "app_routes.h"
#include "core/error/exception.h"
#include "core/presentation/screens/placeholder_screen.h"
#include "core/utils/service_locator.h"
#include "features/authentication/features/check_registration/presentation/check_app_initial_data_sync.h"
#include "features/authentication/features/check_registration/presentation/check_registration.h"
#include "features/erp_instance/presentation/device_erp_instance_list.h"
#include "features/home/presentation/home_navigation.h"
#include "features/login/presentation/device_external_login_screen.h"
#include "features/login/presentation/local_authentication/device_create_local_authentication.h"
#include "features/onboarding_data_synchronisation/domain/usecases/is_data_synced_use_case.h"
#include "features/onboarding_data_synchronisation/presentation/device_onboarding_data_synchronisation.h"
#include "features/oops/presentation/device_oops.h"

namespace tarnwell {

namespace {

using Extra = std::any;

// Screens that later parts of the application build take these places until then.
Route placeholder(const QString& name, const QString& title) {
    return Route{name, QLatin1Char('/') + name, {}, {}, [title](const Extra&) {
                     return new PlaceholderScreen(title);
                 }};
}

QWidget* buildHomeNavigation(const Extra& extra) {
    if (!extra.has_value()) {
        return new HomeNavigation();
    }
    // Anything but a callback is a programming error of the caller, and fails the page.
    return new HomeNavigation(std::any_cast<HomeNavigation::AfterBuild>(extra));
}

QWidget* buildJobLocationDetailsMap(const Extra& extra) {
    if (!extra.has_value()) {
        throw Exception(QStringLiteral("The job location map needs its arguments"));
    }
    return new PlaceholderScreen(QStringLiteral("Job locations"));
}

// The registration check follows the one state holder of the application.
QWidget* buildCheckRegistration(const Extra&) {
    return new CheckRegistration(sl().get<CheckRegistrationCubit>(),
                                 sl().get<AuthenticationStateHolder>());
}

QWidget* buildCheckAppInitialDataSync(const Extra&) {
    return new CheckAppInitialDataSync(sl().get<IsDataSyncedUseCase>());
}

// Each opening of the picker gets a state holder of its own.
QWidget* buildErpInstanceList(const Extra&) {
    return new DeviceErpInstanceList(sl().get<ErpInstanceListCubit>());
}

QWidget* failAppCrash(const Extra&) {
    throw Exception(RouteTable::kAppCrashMessage);
}

std::vector<Route> buildRoutes() {
    auto named = [](const QString& name) {
        return QLatin1Char('/') + name;
    };
    return {
        Route{AppRoutes::kWelcomeScreen, QStringLiteral("/"), QStringLiteral("Welcome"),
              QStringLiteral("view_welcome"),
              [](const Extra&) {
                  return new DeviceExternalLoginScreen();
              }},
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
              [](const Extra&) {
                  return new DeviceOnboardingDataSynchronisation();
              }},
        Route{AppRoutes::kErpInstanceListScreen, named(AppRoutes::kErpInstanceListScreen),
              QStringLiteral("Env choice"), QStringLiteral("view_devChoice"),
              &buildErpInstanceList},
        Route{AppRoutes::kCreateLocalAuthenticationScreen,
              named(AppRoutes::kCreateLocalAuthenticationScreen),
              {},
              {},
              [](const Extra&) {
                  return new DeviceCreateLocalAuthentication();
              }},
        Route{AppRoutes::kHomeNavigation,
              named(AppRoutes::kHomeNavigation),
              {},
              {},
              &buildHomeNavigation},
        Route{AppRoutes::kOopsScreen, named(AppRoutes::kOopsScreen),
              QStringLiteral("No permissions"), QStringLiteral("no_permission"),
              [](const Extra&) {
                  return new DeviceOops();
              }},
        Route{AppRoutes::kAppCrash, named(AppRoutes::kAppCrash), QStringLiteral("System Error"),
              QStringLiteral("system_error"), &failAppCrash},
        placeholder(AppRoutes::kPinLocationScreen, QStringLiteral("Pin location")),
        Route{AppRoutes::kJobLocationDetailsMapScreen,
              named(AppRoutes::kJobLocationDetailsMapScreen),
              {},
              {},
              &buildJobLocationDetailsMap},
    };
}

}  // namespace

const std::vector<Route>& RouteTable::routes() {
    static const std::vector<Route> table = buildRoutes();
    return table;
}

const Route& RouteTable::byName(const QString& name) {
    for (const Route& route : routes()) {
        if (route.name == name) {
            return route;
        }
    }
    throw std::invalid_argument("No route is named " + name.toStdString());
}

}  // namespace tarnwell
