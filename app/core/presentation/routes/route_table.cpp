#include "route_table.h"

#include <QWidget>
#include <stdexcept>

#include "app_routes.h"
#include "core/error/exception.h"
#include "core/presentation/screens/placeholder_screen.h"
#include "features/home/presentation/home_navigation.h"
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
                  return new PlaceholderScreen(QStringLiteral("Welcome"));
              }},
        placeholder(AppRoutes::kCheckRegistration, QStringLiteral("Checking registration")),
        placeholder(AppRoutes::kCheckAppInitialDataSync, QStringLiteral("Checking data")),
        placeholder(AppRoutes::kSyncDataToStart, QStringLiteral("Synchronisation")),
        Route{AppRoutes::kErpInstanceListScreen, named(AppRoutes::kErpInstanceListScreen),
              QStringLiteral("Env choice"), QStringLiteral("view_devChoice"),
              [](const Extra&) {
                  return new PlaceholderScreen(QStringLiteral("Environments"));
              }},
        placeholder(AppRoutes::kCreateLocalAuthenticationScreen,
                    QStringLiteral("Local authentication")),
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
