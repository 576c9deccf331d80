/*
 * Holds the route names shared by the route table and the code that navigates. The table finds a
 * route by exact comparison with these strings, so both sides must use the constants.
 */
#pragma once

#include <QString>

namespace tarnwell {

// The names of the routes; a named route's location is "/" followed by its name.
struct AppRoutes {
    // The router puts this name at the bottom of every stack it builds. Its location is "/" alone,
    // not "/welcome_screen".
    static inline const QString kWelcomeScreen = QStringLiteral("welcome_screen");
    static inline const QString kCheckRegistration = QStringLiteral("check_registration");
    static inline const QString kCheckAppInitialDataSync =
        QStringLiteral("check_app_initial_data_sync");
    static inline const QString kSyncDataToStart = QStringLiteral("sync_data_to_start");
    static inline const QString kErpInstanceListScreen = QStringLiteral("erp_instance_list_screen");
    static inline const QString kCreateLocalAuthenticationScreen =
        QStringLiteral("create_local_authentication_screen");
    static inline const QString kHomeNavigation = QStringLiteral("home_navigation");
    static inline const QString kOopsScreen = QStringLiteral("oops_screen");
    // The build function of this route throws instead of returning a page.
    static inline const QString kAppCrash = QStringLiteral("app_crash");
    static inline const QString kPinLocationScreen = QStringLiteral("pin_location_screen");
    static inline const QString kJobLocationDetailsMapScreen =
        QStringLiteral("job_location_details_map_screen");
};

}  // namespace tarnwell
