/*
 * Works out, per ERP instance and file id, what a client is told about a file, from its listed
 * entry, a readiness set over it and the number of earlier asks. The ask method merges the first
 * two and passes the result with the count to statusOf, which changes nothing itself. Calls to
 * setReadiness and upsert change what later asks see, while reports are merely collected. The
 * mutex guards the three maps; the listing is read and changed outside it.
 */
#include "file_store.h"

#include <algorithm>

namespace tarnwell::devserver {

namespace {

const std::vector<std::string> kServerOnlyKeys{"object", "readiness", "readyAfterAsks"};
const std::vector<std::string> kReadinessValues{"ready", "never", "failed", "expired"};

bool isReadiness(const Json& readiness) {
    if (!readiness.is_object() || !readiness.contains("readiness")
        || !readiness["readiness"].is_string()) {
        return false;
    }
    const std::string value = readiness["readiness"].get<std::string>();
    const bool known = std::find(kReadinessValues.begin(), kReadinessValues.end(), value)
                       != kReadinessValues.end();
    // An absent count is valid and later reads as 0.
    const bool countValid = !readiness.contains("readyAfterAsks")
                            || (readiness["readyAfterAsks"].is_number_integer()
                                && readiness["readyAfterAsks"].get<int>() >= 0);
    return known && countValid;
}

std::string textOr(const Json& object, const char* key, const std::string& fallback) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : fallback;
}

}  // namespace

FileStore::FileStore(std::filesystem::path folder) : listing_(std::move(folder), kServerOnlyKeys) {
}

FileStore::Status FileStore::statusOf(const Json& file, int asksBefore) const {
    Status status;
    status.id = file["id"].get<std::int64_t>();
    status.known = true;
    const std::string readiness = textOr(file, "readiness", "ready");
    const int readyAfter = file.value("readyAfterAsks", 0);
    status.failed = readiness == "failed";
    status.expired = readiness == "expired";
    // With readyAfterAsks 2, asksBefore is 0, then 1, then 2, so the third ask is the first to
    // find the file ready. "never" sets none of the three flags.
    status.ready = readiness == "ready" && asksBefore >= readyAfter;
    if (file.contains("object") && file["object"].is_object()) {
        status.bucket = textOr(file["object"], "bucket", "");
        status.key = textOr(file["object"], "key", "");
    }
    return status;
}

std::vector<FileStore::Status> FileStore::ask(const std::string& erpInstanceCode,
                                              const std::vector<std::int64_t>& ids) {
    const Json files = listing_.records(erpInstanceCode);
    std::lock_guard lock(mutex_);
    std::vector<Status> answers;
    for (const std::int64_t id : ids) {
        const auto file = std::find_if(files.begin(), files.end(),
                                       [id](const Json& entry) { return entry["id"] == id; });
        if (file == files.end()) {
            // Only the id is set, so known stays false. The answer keeps its place in the list,
            // and no ask is counted.
            answers.push_back({id});
            continue;
        }
        Json effective = *file;
        if (auto set = readiness_.find({erpInstanceCode, id}); set != readiness_.end()) {
            // The file's own count has to go first, since update replaces only the keys it is
            // given: a file with readyAfterAsks 3 and a set {"readiness": "ready"} would otherwise
            // still be unready for three asks.
            effective.erase("readyAfterAsks");
            effective.update(set->second);
        }
        answers.push_back(statusOf(effective, asks_[{erpInstanceCode, id}]++));
    }
    return answers;
}

std::optional<std::string> FileStore::upsert(const std::string& erpInstanceCode,
                                             const Json& files) {
    // A lone object is treated as a list of one, and the whole batch shares a single time.
    Json list = files.is_array() ? files : Json::array({files});
    const std::string now = DatasetClock::isoText(clock_.tick());
    for (Json& file : list) {
        if (file.is_object() && !file.contains("fileTimestamp")) {
            file["fileTimestamp"] = now;
        }
    }
    return listing_.upsert(erpInstanceCode, list);
}

std::optional<std::string> FileStore::setReadiness(const std::string& erpInstanceCode,
                                                   std::int64_t id, const Json& readiness) {
    if (!isReadiness(readiness)) {
        return "readiness must be {\"readiness\": ready|never|failed|expired} with an optional "
               "whole \"readyAfterAsks\"";
    }
    std::lock_guard lock(mutex_);
    // The id need not be listed yet: the setting stays here and applies once upsert has added the
    // file.
    readiness_[{erpInstanceCode, id}] = readiness;
    asks_.erase({erpInstanceCode, id});
    return std::nullopt;
}

void FileStore::keepReport(const std::string& erpInstanceCode, Json files) {
    std::lock_guard lock(mutex_);
    Json& kept = reports_[erpInstanceCode];
    // The lookup above creates a null for a new instance. Without this step an empty first report
    // would make reports return null rather than an empty array.
    if (!kept.is_array()) {
        kept = Json::array();
    }
    for (Json& file : files) {
        kept.push_back(std::move(file));
    }
}

Json FileStore::reports(const std::string& erpInstanceCode) {
    std::lock_guard lock(mutex_);
    auto found = reports_.find(erpInstanceCode);
    return found == reports_.end() ? Json::array() : found->second;
}

void FileStore::reset() {
    listing_.reset();
    std::lock_guard lock(mutex_);
    readiness_.clear();
    asks_.clear();
    reports_.clear();
}

}  // namespace tarnwell::devserver
