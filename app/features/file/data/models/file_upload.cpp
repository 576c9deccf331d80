/*
 * Writes one media file's entry for a job request, keeping a missing MIME type as an explicit
 * null.
 */
#include "file_upload.h"

namespace tarnwell {

Json FileUpload::toJson() const {
    Json json = Json::object();
    json["Name"] = name;
    json["SymbolName"] = symbolName;
    json["Description"] = description;
    json["FileSize"] = fileSize;
    json["RequiresUpload"] = requiresUpload;
    json["MimeType"] = optionalJson(mimeType);
    return json;
}

}  // namespace tarnwell
