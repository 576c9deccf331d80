/*
 * Turns a whole reply into typed records in the server's order; one bad record throws and so
 * rejects the entire reply.
 */
#include "file_api_response.h"

#include "file_api_envelope.h"

namespace tarnwell {

FileApiResponse FileApiResponse::fromJson(const Json& body) {
    const FileApiEnvelope envelope = FileApiEnvelope::read(body);
    FileApiResponse response;
    response.records.reserve(envelope.records->size());
    for (const Json& record : *envelope.records) {
        response.records.push_back(FileApiRecord::fromJson(record));
    }
    return response;
}

}  // namespace tarnwell
