/*
 * Reads one download-status record, with the message as the only field that may be missing.
 */
#include "file_api_record.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

FileApiRecord FileApiRecord::fromJson(const Json& json) {
    FileApiRecord record;
    record.id = json::requireInteger(json, "id");
    // The three flags are taken as sent and not checked against each other.
    record.readyToDownload = json::requireBool(json, "readyToDownload");
    record.failed = json::requireBool(json, "failed");
    record.expired = json::requireBool(json, "expired");
    record.message = json::stringOrNull(json, "message");
    record.preSignedDownloadUrl = json::requireString(json, "preSignedDownloadUrl");
    return record;
}

}  // namespace tarnwell
