/*
 * Converts an ERP instance to and from JSON, and to a text form that its hash is built on. The
 * local ids are neither read nor written as JSON, so a round trip loses them.
 */
#include "erp_instance.h"

#include "core/domain/text_form.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

ErpInstance ErpInstance::fromJson(const Json& json) {
    return ErpInstance(std::nullopt, std::nullopt, json::requireString(json, "code"),
                       json::requireString(json, "name"), json::stringOrNull(json, "tenantName"));
}

Json ErpInstance::toJson() const {
    Json json = Json::object();
    json["code"] = code_;
    json["name"] = name_;
    json["tenantName"] = tenantName_ ? Json(*tenantName_) : Json(nullptr);
    return json;
}

QString ErpInstance::toString() const {
    // This arg() overload fills the placeholders in one pass, so a name containing "%5" is not
    // expanded again.
    return QStringLiteral("ErpInstance(id: %1, tenantId: %2, code: %3, name: %4, tenantName: %5)")
        .arg(textForm(id_), textForm(tenantId_), code_, name_, textForm(tenantName_));
}

size_t qHash(const ErpInstance& instance, size_t seed) {
    return qHashMulti(seed, QStringLiteral("ErpInstance"), instance.toString());
}

}  // namespace tarnwell
