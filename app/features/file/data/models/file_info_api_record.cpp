/*
 * Reads one file description strictly, so a record is returned complete or not at all.
 */
#include "file_info_api_record.h"

#include "core/utils/json_reader.h"
#include "features/data_synchronisation_management/data/dataset_server_timestamp.h"

namespace tarnwell {

FileInfoApiRecord FileInfoApiRecord::fromJson(const Json& json) {
    FileInfoApiRecord record;
    record.id = json::requireInteger(json, "id");
    record.name = json::requireString(json, "name");
    record.fileSize = json::requireInteger(json, "fileSize");
    record.contentType = json::requireString(json, "contentType");
    // The date goes through the same parser as the envelope's timestamp, so both follow one set of
    // rules.
    record.fileTimestamp = DatasetServerTimestamp::require(json, "fileTimestamp");
    record.isHistory = json::requireBool(json, "isHistory");
    return record;
}

}  // namespace tarnwell
