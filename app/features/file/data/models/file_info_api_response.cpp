#include "file_info_api_response.h"

#include "file_api_envelope.h"

namespace tarnwell {

FileInfoApiResponse FileInfoApiResponse::fromJson(const Json& body) {
    FileApiEnvelope envelope = FileApiEnvelope::read(body);
    // The values follow the declaration order of the members. Moving the texts out leaves
    // envelope.records usable, as it points into body.
    FileInfoApiResponse response{std::move(envelope.version),          envelope.statusCode,
                                 std::move(envelope.message),          envelope.timestamp,
                                 std::move(envelope.nextRequestToken), {}};
    response.records.reserve(envelope.records->size());
    for (const Json& record : *envelope.records) {
        response.records.push_back(FileInfoApiRecord::fromJson(record));
    }
    return response;
}

FileInfoApiResponse FileInfoApiResponse::not200(int status) {
    FileInfoApiResponse response;
    response.statusCode = status;
    // Replaces the epoch default; version and message stay empty.
    response.timestamp = DateTime::now().toLocal();
    return response;
}

}  // namespace tarnwell
