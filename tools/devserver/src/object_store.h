#pragma once

#include <cstddef>
#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json.h"
#include "stored_object.h"

namespace tarnwell::devserver {

// The buckets of the object store and what they hold, from "buckets.json" of the objects folder:
// each bucket with its one region, the largest object a put may bring ("maxObjectBytes"), and
// sample objects, each naming a file of that folder. A folder without that file is a store
// without buckets. Shared by every server thread.
class ObjectStore {
public:
    struct Bucket {
        std::string name;
        std::string region;
    };

    static constexpr std::size_t kDefaultMaxObjectBytes = 25 * 1024 * 1024;

    // Fails with a message naming the file and entry at fault.
    static std::expected<std::shared_ptr<ObjectStore>, std::string> loadFolder(
        const std::filesystem::path& folder);

    const std::vector<Bucket>& buckets() const { return buckets_; }
    const Bucket* findBucket(const std::string& name) const;
    std::size_t maxObjectBytes() const { return maxObjectBytes_; }

    // Replaces any object of that key; returns what was stored.
    StoredObject put(const std::string& bucket, const std::string& key, std::string body,
                     std::string contentType, std::string contentDisposition);
    std::optional<StoredObject> find(const std::string& bucket, const std::string& key) const;
    // Every object's description, by bucket and key.
    Json list() const;
    // Back to the sample objects.
    void reset();

    // S3's rule for names, and none that another party's path starts with.
    static bool isValidBucketName(const std::string& name);

private:
    using Objects = std::map<std::pair<std::string, std::string>, StoredObject>;

    ObjectStore() = default;

    std::vector<Bucket> buckets_;
    std::size_t maxObjectBytes_ = kDefaultMaxObjectBytes;
    Objects samples_;
    mutable std::mutex mutex_;
    Objects objects_;
};

}  // namespace tarnwell::devserver
