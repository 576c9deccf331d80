#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dataset_clock.h"
#include "dataset_store.h"
#include "json.h"

namespace tarnwell::devserver {

// Each ERP instance's files, read from "<code>.json" of the files folder: what "file-info"
// lists (id, name, fileSize, contentType, fileTimestamp, isHistory) and, for the server only,
// the object a file stands for ("object": bucket and key), its readiness and modifiedOn.
//
// Readiness: "ready", "never" (never ready), "failed" or "expired"; "readyAfterAsks": N makes
// the first N asks for a ready file answer "not ready yet". Shared by every server thread.
class FileStore {
public:
    // One file as GET "files" answers it; the object only for a ready file.
    struct Status {
        std::int64_t id = 0;
        bool known = false;
        bool ready = false;
        bool failed = false;
        bool expired = false;
        std::string bucket;
        std::string key;
    };

    explicit FileStore(std::filesystem::path folder);

    // The file-information pages, as the dataset pages are served.
    DatasetStore& listing() { return listing_; }

    // Counts one ask of each id.
    std::vector<Status> ask(const std::string& erpInstanceCode,
                            const std::vector<std::int64_t>& ids);

    // Adds or changes files by id: modified now, with the fileTimestamp given or now.
    std::optional<std::string> upsert(const std::string& erpInstanceCode, const Json& files);
    // The file's readiness from now on, its asks counted afresh; its listing does not change.
    std::optional<std::string> setReadiness(const std::string& erpInstanceCode, std::int64_t id,
                                            const Json& readiness);

    void keepReport(const std::string& erpInstanceCode, Json files);
    // Every "downloaded-files" body's files, in the order they came.
    Json reports(const std::string& erpInstanceCode);

    void reset();

private:
    using FileKey = std::pair<std::string, std::int64_t>;

    Status statusOf(const Json& file, int asksBefore) const;

    DatasetStore listing_;
    DatasetClock clock_;
    std::mutex mutex_;
    std::map<FileKey, Json> readiness_;  // set while a test runs, over the file's own
    std::map<FileKey, int> asks_;
    std::map<std::string, Json> reports_;
};

}  // namespace tarnwell::devserver
