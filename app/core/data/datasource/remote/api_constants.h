#pragma once

#include <QString>

namespace tarnwell {

// The two endpoint addresses that are not relative to a client's base address. Both read the
// environment at each call; before it is loaded, or without api_base_url, they throw
// std::logic_error.
class ApiConstants {
public:
    static QString getCreateRegistrationUrl(const QString& erpInstanceCode);
    static QString getControlRefreshUrl(const QString& erpInstanceCode);
    // api_base_url of the environment file, which must be loaded.
    static QString apiBaseUrl();
    // Throws Exception when the loaded environment has an api_base_url that is not an http or
    // https address: no request could be sent to it. An absent one is left to the clients.
    static void checkApiBaseUrl();
};

}  // namespace tarnwell
