/*
 * Gives a tenant its JSON, text and hash forms; a missing id becomes null in the JSON.
 */
#include "tenant.h"

#include "core/domain/text_form.h"

namespace tarnwell {

Json Tenant::toJson() const {
    Json json = Json::object();
    json["id"] = id_ ? Json(*id_) : Json(nullptr);
    json["code"] = code_;
    json["name"] = name_;
    return json;
}

QString Tenant::toString() const {
    return QStringLiteral("Tenant(id: %1, code: %2, name: %3)").arg(textForm(id_), code_, name_);
}

// The has_value flag keeps a missing id, hashed as -1 and false, apart from a real id of -1.
size_t qHash(const Tenant& tenant, size_t seed) {
    return qHashMulti(seed, QStringLiteral("Tenant"), tenant.id().value_or(-1),
                      tenant.id().has_value(), tenant.code(), tenant.name());
}

}  // namespace tarnwell
