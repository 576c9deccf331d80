#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "core/utils/json.h"

namespace tarnwell {

// The default map view of a registration as the server gives it. The centre the server
// describes in words is read but never stored.
struct RegisterationLocation {
    std::optional<QString> visualCentre;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<double> zoom;
    // The boundary, kept as the text the server sent.
    std::optional<QString> geometry;

    // "y" is the latitude and "x" the longitude; integers are taken as decimals. A member of
    // another type throws JsonTypeError.
    static RegisterationLocation fromJson(const Json& json);
    Json toJson() const;
    QString toString() const;

    bool operator==(const RegisterationLocation&) const = default;
};

using RegistrationLocation = RegisterationLocation;

size_t qHash(const RegisterationLocation& location, size_t seed = 0);

}  // namespace tarnwell
