/*
 * Holds buckets and their objects in memory, filled from a folder and changed by uploads.
 * loadFolder reads and checks the store file and keeps the loaded objects in samples_; objects_
 * starts as a copy and takes the uploads, and reset copies samples_ over it again. The helpers
 * report a bad store by throwing InvalidStore, which loadFolder turns into its error value. put,
 * find, list and reset hold the mutex while they touch objects_.
 */
#include "object_store.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <sstream>

#include "credential_store.h"
#include "digest.h"

namespace tarnwell::devserver {

namespace {

constexpr const char* kStoreFile = "buckets.json";

// The first segments of the other parties' paths.
constexpr std::array kOtherPartiesRoots{"admin", "api", "health", "identity", "maps"};

struct InvalidStore {
    std::string message;
};

[[noreturn]] void refuseStore(std::string message) {
    throw InvalidStore{std::move(message)};
}

std::string textField(const Json& entry, const char* field, const std::string& where) {
    if (!entry.is_object() || !entry.contains(field) || !entry[field].is_string()) {
        refuseStore(where + " needs a text '" + field + "'");
    }
    return entry[field].get<std::string>();
}

// An absent field gives empty text, while one that is present with a wrong type, null included, is
// still refused.
std::string optionalTextField(const Json& entry, const char* field, const std::string& where) {
    return entry.contains(field) ? textField(entry, field, where) : std::string();
}

std::string fileBytes(const std::filesystem::path& folder, const std::string& name,
                      const std::string& where) {
    // A plain file name, so that an entry cannot read outside the folder.
    if (name.empty() || std::filesystem::path(name).filename().string() != name || name == ".."
        || name == ".") {
        refuseStore(where + " must name a file of the objects folder");
    }
    std::ifstream stream(folder / name, std::ios::binary);
    if (!stream) {
        refuseStore(where + ": cannot read " + (folder / name).string());
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

Json readStoreFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        refuseStore("cannot read " + file.string());
    }
    Json json = Json::parse(stream, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        refuseStore(file.string() + " is not a JSON object");
    }
    return json;
}

StoredObject objectOf(std::string body, std::string contentType, std::string contentDisposition) {
    // The hash is taken before the body is moved into the shared string; afterwards this variable
    // no longer holds the content.
    std::string etag = md5Hex(body);
    return StoredObject{std::make_shared<const std::string>(std::move(body)),
                        contentType.empty() ? "binary/octet-stream" : std::move(contentType),
                        std::move(contentDisposition), std::move(etag),
                        CredentialStore::systemClock()};
}

}  // namespace

// The pattern allows 3 to 63 characters: one at each end and 1 to 61 between. "my.files" passes;
// "ab" is too short, "a..b" has two dots in a row, and "admin" is refused because a bucket of that
// name would share its first path segment with another party.
bool ObjectStore::isValidBucketName(const std::string& name) {
    static const std::regex rule("[a-z0-9][a-z0-9.-]{1,61}[a-z0-9]");
    return std::regex_match(name, rule) && name.find("..") == std::string::npos
           && std::ranges::find(kOtherPartiesRoots, name) == kOtherPartiesRoots.end();
}

std::expected<std::shared_ptr<ObjectStore>, std::string> ObjectStore::loadFolder(
    const std::filesystem::path& folder) {
    auto store = std::shared_ptr<ObjectStore>(new ObjectStore());
    const auto file = folder / kStoreFile;
    // A folder without the store file is no error and gives a store with no buckets or objects.
    if (!std::filesystem::exists(file)) {
        return store;
    }
    try {
        const Json json = readStoreFile(file);
        const std::string where = file.string();
        if (json.contains("maxObjectBytes")) {
            // The parser gives the unsigned type to numbers without a minus or a fraction, so -1
            // and 2.5 are refused before the conversion to size_t.
            if (!json["maxObjectBytes"].is_number_unsigned()) {
                refuseStore(where + ": 'maxObjectBytes' must be a whole number");
            }
            store->maxObjectBytes_ = json["maxObjectBytes"].get<std::size_t>();
        }
        for (const Json& entry : json.value("buckets", Json::array())) {
            Bucket bucket{textField(entry, "name", where + ": a bucket"),
                          textField(entry, "region", where + ": a bucket")};
            // Buckets join the store one at a time, so findBucket also sees a repeat within the
            // file. They must be loaded before the objects below, which have to name a known one.
            if (!isValidBucketName(bucket.name) || store->findBucket(bucket.name)) {
                refuseStore(where + ": bucket name '" + bucket.name + "' is not valid or repeated");
            }
            store->buckets_.push_back(std::move(bucket));
        }
        for (const Json& entry : json.value("objects", Json::array())) {
            const std::string at = where + ": an object";
            const std::string bucket = textField(entry, "bucket", at);
            const std::string key = textField(entry, "key", at);
            if (!store->findBucket(bucket) || key.empty()) {
                refuseStore(at + " needs a known bucket and a key");
            }
            store->samples_.insert_or_assign(
                std::pair(bucket, key),
                objectOf(fileBytes(folder, textField(entry, "file", at), at),
                         optionalTextField(entry, "contentType", at),
                         optionalTextField(entry, "contentDisposition", at)));
        }
    } catch (const InvalidStore& invalid) {
        return std::unexpected(invalid.message);
    }
    store->objects_ = store->samples_;
    return store;
}

// The pointer leads into buckets_, so it must not be kept across a change to that container.
const ObjectStore::Bucket* ObjectStore::findBucket(const std::string& name) const {
    auto found = std::ranges::find(buckets_, name, &Bucket::name);
    return found == buckets_.end() ? nullptr : &*found;
}

StoredObject ObjectStore::put(const std::string& bucket, const std::string& key, std::string body,
                              std::string contentType, std::string contentDisposition) {
    // The body is hashed before the lock is taken, so a large upload does not hold up other calls
    // on the store.
    StoredObject object =
        objectOf(std::move(body), std::move(contentType), std::move(contentDisposition));
    std::lock_guard lock(mutex_);
    objects_.insert_or_assign(std::pair(bucket, key), object);
    return object;
}

std::optional<StoredObject> ObjectStore::find(const std::string& bucket,
                                              const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto found = objects_.find(std::pair(bucket, key));
    // The object is copied out under the lock, so a later put or reset does not change what the
    // caller holds.
    return found == objects_.end() ? std::nullopt : std::optional(found->second);
}

Json ObjectStore::list() const {
    std::lock_guard lock(mutex_);
    Json list = Json::array();
    for (const auto& [place, object] : objects_) {
        list.push_back(object.describe(place.first, place.second));
    }
    return list;
}

void ObjectStore::reset() {
    std::lock_guard lock(mutex_);
    // Uploaded objects are dropped, and samples that an upload had replaced come back.
    objects_ = samples_;
}

}  // namespace tarnwell::devserver
