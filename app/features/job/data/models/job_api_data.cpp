/*
 * Reads one page of downloaded jobs; a record that throws fails the whole page.
 */
#include "job_api_data.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

JobApiData JobApiData::fromJson(const Json& json) {
    JobApiData data;
    // Called for its exception alone: without a timestamp the next line would have no value to
    // dereference.
    json::requireString(json, "timestamp");
    data.timestamp = *json::isoDateTimeOrNull(json, "timestamp");
    data.nextRequestToken = json::stringOrNull(json, "nextRequestToken");
    const Json& records = json::requireArray(json, "records");
    data.records.reserve(records.size());
    for (const Json& record : records) {
        data.records.push_back(JobApiRecord::fromJson(record));
    }
    return data;
}

}  // namespace tarnwell
