/*
 * Builds a form definition from its JSON record and describes it as text.
 */
#include "adhoc_form_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

AdhocFormModel AdhocFormModel::fromJson(const Json& json) {
    // Filled by position, so the order must match the struct's fields.
    return {
        json::requireInteger(json, "id"),          json::requireString(json, "name"),
        json::requireString(json, "adhocFormKey"), json::requireString(json, "orvaleDefinition"),
        json::requireInteger(json, "version"),     json::requireBool(json, "isAdhocJobForm")};
}

QString AdhocFormModel::toString() const {
    // All values are put in by one arg() call, so a "%1" inside a name is not taken for a
    // placeholder.
    return QStringLiteral(
               "AdhocFormModel{id: %1, name: %2, adhocFormKey: %3, "
               "orvaleDefinition: %4, version: %5}")
        .arg(QString::number(id), name, adhocFormKey, orvaleDefinition, QString::number(version));
}

}  // namespace tarnwell
