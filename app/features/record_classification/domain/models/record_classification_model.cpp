/*
 * Decodes one record-classification JSON object, one key per field. Only the id and the active
 * flag are required; the others stay empty optionals without a value. A throw on the way returns
 * no half-filled model.
 */
#include "record_classification_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

RecordClassificationModel RecordClassificationModel::fromJson(const Json& json) {
    RecordClassificationModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    model.code = json::stringOrNull(json, "code");
    model.name = json::stringOrNull(json, "name");
    model.colour = json::stringOrNull(json, "colour");
    model.confidential = json::boolOrNull(json, "confidential");
    model.dataSensitivity = json::stringOrNull(json, "dataSensitivity");
    model.icon = json::stringOrNull(json, "icon");
    model.recordNote = json::stringOrNull(json, "recordNote");
    return model;
}

}  // namespace tarnwell
