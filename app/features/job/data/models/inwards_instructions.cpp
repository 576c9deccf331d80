/*
 * Writes the instructions for an uploaded job as one JSON object. Flags and reasons are written
 * even when unset, and both kinds of file list go through one helper.
 */
#include "inwards_instructions.h"

namespace tarnwell {

namespace {

Json filesJson(const std::vector<FileUpload>& files) {
    Json list = Json::array();
    for (const FileUpload& file : files) {
        list.push_back(file.toJson());
    }
    return list;
}

}  // namespace

Json InwardsInstructions::toJson() const {
    Json json = Json::object();
    json["IsCompleted"] = isCompleted;
    json["IsCancelled"] = isCancelled;
    json["CancelReason"] = cancelReason;
    json["IsReassigned"] = isReassigned;
    json["ReassignReason"] = reassignReason;
    json["IsRescheduled"] = isRescheduled;
    json["IsFormChanged"] = isFormChanged;
    json["FilesToUpload"] = filesJson(filesToUpload);
    Json additional = Json::array();
    // A part without files still adds an empty array, which keeps positions in step with the
    // parts: 2, 0 and 1 files give three inner arrays.
    for (const std::vector<FileUpload>& files : additionalFilesToUpload) {
        additional.push_back(filesJson(files));
    }
    json["AdditionalFilesToUpload"] = std::move(additional);
    return json;
}

}  // namespace tarnwell
