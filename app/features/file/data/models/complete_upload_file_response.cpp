/*
 * Leaves the parsing to the envelope reader, choosing only the type it fills.
 */
#include "complete_upload_file_response.h"

#include "core/utils/json_envelope.h"

namespace tarnwell {

CompleteUploadFileResponse CompleteUploadFileResponse::fromJson(const Json& json) {
    return json::readEnvelope<CompleteUploadFileResponse>(json);
}

}  // namespace tarnwell
