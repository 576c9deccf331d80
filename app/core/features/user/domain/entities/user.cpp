/*
 * Converts a user to and from JSON under the keys "id", "oid" and "name", and renders it as text.
 */
#include "user.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

User User::fromJson(const Json& json) {
    return User(json::integerOrNull(json, "id"), json::requireString(json, "oid"),
                json::requireString(json, "name"));
}

Json User::toJson() const {
    Json json = Json::object();
    // A user without an id still writes the key, as null, which fromJson reads back as no id.
    json["id"] = id_ ? Json(*id_) : Json(nullptr);
    json["oid"] = oid_;
    json["name"] = name_;
    return json;
}

QString User::toString() const {
    const QString id = id_ ? QString::number(*id_) : QStringLiteral("null");
    // One arg() call with three texts replaces in a single pass, so a "%3" inside an oid stays as
    // it is.
    return QStringLiteral("User(id: %1, oid: %2, name: %3)").arg(id, oid_, name_);
}

}  // namespace tarnwell
