/*
 * Checks the outer layer that file replies share and leaves each record's own fields to the
 * caller's record type.
 */
#include "file_api_envelope.h"

#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"
#include "features/data_synchronisation_management/data/dataset_server_timestamp.h"

namespace tarnwell {

FileApiEnvelope FileApiEnvelope::read(const Json& body) {
    FileApiEnvelope envelope;
    envelope.version = json::requireString(body, "version");
    envelope.statusCode = static_cast<int>(json::requireInteger(body, "statusCode"));
    envelope.message = json::requireString(body, "message");
    const Json& data = json::requireObject(body, "data");
    envelope.timestamp = DatasetServerTimestamp::require(data, "timestamp");
    envelope.nextRequestToken = json::stringOrNull(data, "nextRequestToken");
    // This points into body instead of copying the array, so body must outlive the envelope and
    // stay unmodified.
    envelope.records = &json::requireArray(data, "records");
    // Checked here so that record parsers always receive an object; an empty list passes.
    for (const Json& record : *envelope.records) {
        if (!record.is_object()) {
            throw JsonTypeError("JSON member \"records\" holds a value that is not an object");
        }
    }
    return envelope;
}

}  // namespace tarnwell
