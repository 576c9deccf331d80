#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "core/utils/json.h"
#include "registeration_location.h"

namespace tarnwell {

// The enrolment of one user on this device with one ERP instance: what the server issued and,
// once stored, the local ids it maps to.
struct Registration {
    std::optional<qint64> id;
    std::optional<qint64> userId;
    std::optional<QString> username;
    std::optional<qint64> erpInstanceId;
    std::optional<qint64> tenantId;
    QString registrationCode;
    std::optional<bool> isLatestSignIn;
    std::optional<QString> erpInstanceCode;
    std::optional<QString> erpInstanceName;
    std::optional<QString> tenantCode;
    std::optional<QString> tenantName;
    RegistrationLocation location;
    std::optional<QString> supportCode;

    // The server's registration object: "registrationCode" and "location" are required, the
    // codes, names and support code may be null. Anything else throws JsonTypeError.
    static Registration fromJson(const Json& json);
    // The same seven members as the server writes them.
    Json toJson() const;
    QString toString() const;

    bool operator==(const Registration&) const = default;
};

size_t qHash(const Registration& registration, size_t seed = 0);

}  // namespace tarnwell
