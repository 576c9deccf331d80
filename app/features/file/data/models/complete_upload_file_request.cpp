/*
 * Builds the JSON body that confirms one upload, turning absent optional fields into explicit
 * nulls so that the key set is the same for success and failure.
 */
#include "complete_upload_file_request.h"

namespace tarnwell {

Json CompleteUploadFileRequest::toJson() const {
    std::optional<QString> completedOnText;
    if (completedOn) {
        // The quoted T is literal text and zzz pads to three digits, so 45 ms ends in ".045".
        completedOnText =
            completedOn->toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    }
    Json json = Json::object();
    json["FileKey"] = fileKey;
    json["Annotations"] = nullptr;
    json["ETag"] = optionalJson(eTag);
    json["Completed"] = completed;
    json["NotCompletedReason"] = optionalJson(notCompletedReason);
    json["BatchFailedReason"] = optionalJson(batchFailedReason);
    json["NextFilePath"] = optionalJson(nextFilePath);
    json["IsThumbnail"] = false;
    json["CompletedOn"] = optionalJson(completedOnText);
    return json;
}

}  // namespace tarnwell
