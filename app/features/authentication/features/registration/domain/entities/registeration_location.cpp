/*
 * Converts a registration's map view between the server's JSON object and its value type, and
 * gives the text and hash forms. Reading and writing use the same five keys, so a change to one
 * needs the same change in the other.
 */
#include "registeration_location.h"

#include "core/domain/text_form.h"
#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

namespace {

// A missing key and an explicit null both give an empty optional; zero stays a value, and an
// integer such as 52 becomes 52.0.
std::optional<double> numberOrNull(const Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return std::nullopt;
    }
    if (!found->is_number()) {
        throw JsonTypeError(std::string("\"") + key + "\" is not a number or null");
    }
    return found->get<double>();
}

}  // namespace

RegisterationLocation RegisterationLocation::fromJson(const Json& json) {
    return RegisterationLocation{
        .visualCentre = json::stringOrNull(json, "visualCentre"),
        .latitude = numberOrNull(json, "y"),
        .longitude = numberOrNull(json, "x"),
        .zoom = numberOrNull(json, "zoom"),
        .geometry = json::stringOrNull(json, "geometry"),
    };
}

Json RegisterationLocation::toJson() const {
    Json json = Json::object();
    json["visualCentre"] = optionalJson(visualCentre);
    json["y"] = optionalJson(latitude);
    json["x"] = optionalJson(longitude);
    json["zoom"] = optionalJson(zoom);
    json["geometry"] = optionalJson(geometry);
    return json;
}

QString RegisterationLocation::toString() const {
    return QStringLiteral(
               "RegistrationLocation(visualCentre: %1, latitude: %2, longitude: %3, zoom: %4, "
               "geometry: %5)")
        .arg(textForm(visualCentre), textForm(latitude), textForm(longitude), textForm(zoom),
             textForm(geometry));
}

// An absent member hashes like an empty text or 0.0, so a location without a zoom and one with
// zoom 0.0 collide; operator== still tells them apart.
size_t qHash(const RegisterationLocation& location, size_t seed) {
    return qHashMulti(seed, QStringLiteral("RegistrationLocation"),
                      location.visualCentre.value_or(QString()), location.latitude.value_or(0.0),
                      location.longitude.value_or(0.0), location.zoom.value_or(0.0),
                      location.geometry.value_or(QString()));
}

}  // namespace tarnwell
