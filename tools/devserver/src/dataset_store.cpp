/*
 * Serves datasets page by page from memory and applies changes to them. A dataset is read from its
 * file at first use and kept from then on. page() either starts a download, fixing its record
 * texts in a snapshot, or follows a token to a cursor, which pairs a snapshot with an offset. A
 * successful write or a reload raises the dataset's version, and tokens whose snapshot has another
 * version are refused. Public methods that reach the shared maps lock mutex_ directly or through
 * write(); datasetOf(), pageOf() and issueToken() expect it to be held already.
 */
#include "dataset_store.h"

#include <algorithm>
#include <fstream>

#include "identity_tokens.h"
#include "json_response.h"

namespace tarnwell::devserver {

namespace {

// Old cursors are dropped past this many, so abandoned downloads do not pile up.
constexpr std::size_t kMaximumCursors = 256;

// Matched exactly. A slash leads into a subfolder: "species-library/genus" is read from
// species-library/genus.json.
const std::vector<std::string> kDatasetPaths{
    "location",
    "location-type",
    "location-external-renderers",
    "location-attributes",
    "location-type-attributes",
    "register",
    "register-types",
    "register-sub-types",
    "register-contacts",
    "register-groups",
    "register-locations",
    "plan-components",
    "plan-component-types",
    "properties",
    "property-contacts",
    "record-classification",
    "health-and-safety",
    "contacts",
    "adhoc-forms",
    "job-resource-bookings",
    "enterprise-jobs",
    "enterprise-job-types",
    "enterprise-job-sub-types",
    "enterprise-job-contacts",
    "enterprise-job-groups",
    "enterprise-job-locations",
    "species-library/species",
    "species-library/class",
    "species-library/common-group-name",
    "species-library/conservation-status",
    "species-library/family",
    "species-library/genus",
    "species-library/habitat",
    "species-library/iucn-category",
    "species-library/kingdom",
    "species-library/national-category",
    "species-library/national-threat-category",
    "species-library/order",
    "species-library/phylum",
    "species-library/regional-context",
    "species-library/regional-pest-management-status",
    "species-library/regional-species",
    "species-library/regional-species-pest-management-status",
    "species-library/regional-threat-category",
    "species-library/regional-threat-status",
    "species-library/species-habitat",
    "species-library/species-name",
    "species-library/wetland-indicator-status"};

// Only a JSON integer counts: 7 passes, while 7.0 and "7" give nothing.
std::optional<std::int64_t> idOf(const Json& record) {
    if (!record.is_object() || !record.contains("id") || !record["id"].is_number_integer()) {
        return std::nullopt;
    }
    return record["id"].get<std::int64_t>();
}

// A missing or unreadable date becomes 0, so the record appears in full downloads but not in an
// incremental one that asks for a later time.
std::int64_t modifiedOnOf(const Json& record) {
    auto found = record.find("modifiedOn");
    if (found == record.end() || !found->is_string()) {
        return 0;
    }
    return DatasetClock::parseUtc(found->get<std::string>()).value_or(0);
}

// Works on its own copy, so the caller's record keeps the keys. The record must be an object,
// which idOf() has established before stored() is reached; a key it lacks is ignored.
Json withoutKeys(Json record, const std::vector<std::string>& keys) {
    record.erase("modifiedOn");
    for (const std::string& key : keys) {
        record.erase(key);
    }
    return record;
}

// The texts in [begin, end), joined by commas.
std::string joinedTexts(const std::vector<std::shared_ptr<const std::string>>& texts,
                        std::size_t begin, std::size_t end) {
    // Counting a comma for each text overshoots by one, so the append loop never reallocates:
    // texts of 10 and 20 bytes reserve 32 and use 31.
    std::size_t size = 0;
    for (std::size_t i = begin; i < end; ++i) {
        size += texts[i]->size() + 1;
    }
    std::string joined;
    joined.reserve(size);
    for (std::size_t i = begin; i < end; ++i) {
        if (i > begin) {
            joined += ',';
        }
        joined += *texts[i];
    }
    return joined;
}

}  // namespace

DatasetStore::DatasetStore(std::filesystem::path folder, std::vector<std::string> serverOnlyKeys)
    : folder_(std::move(folder)), serverOnlyKeys_(std::move(serverOnlyKeys)) {
}

const std::vector<std::string>& DatasetStore::paths() {
    return kDatasetPaths;
}

bool DatasetStore::isKnown(const std::string& path) {
    return std::ranges::find(kDatasetPaths, path) != kDatasetPaths.end();
}

DatasetStore::Dataset DatasetStore::loadFile(const std::string& path) const {
    Dataset dataset;
    const std::filesystem::path file = folder_ / (path + ".json");
    // A missing file is no error: the dataset starts empty and can be filled by writes.
    if (!std::filesystem::exists(file)) {
        return dataset;
    }
    std::ifstream stream(file);
    // With exceptions turned off, bad syntax yields a discarded value, which is not an array and
    // so ends in the same loadError as a wrong top-level type.
    const Json records = Json::parse(stream, nullptr, false);
    if (!records.is_array()) {
        dataset.loadError = "data file " + file.string() + " is not a JSON list";
        return dataset;
    }
    for (const Json& record : records) {
        const std::optional<std::int64_t> id = idOf(record);
        if (!id) {
            dataset.loadError = "data file " + file.string() + " has a record without a whole id";
            return dataset;
        }
        // When a file repeats an id, the later record wins.
        dataset.records[*id] = stored(record);
    }
    return dataset;
}

DatasetStore::StoredRecord DatasetStore::stored(Json record) const {
    StoredRecord entry;
    entry.modifiedOn = modifiedOnOf(record);
    entry.text =
        std::make_shared<const std::string>(jsonText(withoutKeys(record, serverOnlyKeys_)));
    // Moved last, because the date and the text are both worked out from the record first.
    entry.record = std::move(record);
    return entry;
}

// Loads at most once per path until reset(), so edits to a file go unnoticed before then, and a
// failed load is remembered too. The reference stays valid while other datasets are added, since
// map nodes do not move.
DatasetStore::Dataset& DatasetStore::datasetOf(const std::string& path) {
    auto found = datasets_.find(path);
    if (found == datasets_.end()) {
        found = datasets_.emplace(path, loadFile(path)).first;
    }
    return found->second;
}

DatasetStore::Answer DatasetStore::page(const std::string& path, const DatasetQuery& query) {
    std::lock_guard lock(mutex_);
    Dataset& dataset = datasetOf(path);
    if (!dataset.loadError.empty()) {
        return {500, nullptr, dataset.loadError};
    }
    if (query.requestToken) {
        // Looking a token up does not use it up, so a client can repeat a request. A token whose
        // cursor was dropped for space gets the same 400 as one never issued.
        auto cursor = cursors_.find(*query.requestToken);
        if (cursor == cursors_.end() || cursor->second.snapshot->path != path) {
            return {400, nullptr, "requestToken was not issued for this dataset"};
        }
        if (cursor->second.snapshot->version != dataset.version) {
            return {410, nullptr, "The dataset changed since the download began"};
        }
        return pageOf(cursor->second.snapshot, cursor->second.offset, query.limit);
    }
    // Strictly earlier: with a reload at 1000, a request since 999 gets 416 and one since 1000
    // goes on. Only first pages need this check, as a reload also raises the version and so ends
    // the downloads under way with 410.
    if (query.modifiedSince && dataset.reloadedAt && *query.modifiedSince < *dataset.reloadedAt) {
        return {416, nullptr, "The dataset was reloaded: download it in full"};
    }
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->path = path;
    snapshot->version = dataset.version;
    // Taken once per download, so each of its pages reports the same timestamp however late it is
    // fetched.
    snapshot->timestamp = DatasetClock::isoText(clock_.tick());
    snapshot->records =
        query.modifiedSince ? textsModifiedSince(dataset, *query.modifiedSince) : allTexts(dataset);
    if (query.modifiedSince && snapshot->records->empty()) {
        return {304, nullptr, {}};
    }
    return pageOf(snapshot, 0, query.limit);
}

std::shared_ptr<const DatasetStore::Texts> DatasetStore::allTexts(Dataset& dataset) {
    // The list is not altered once published here. A later write only lets go of this pointer, so
    // snapshots can share the list without copying it.
    if (!dataset.texts) {
        auto texts = std::make_shared<Texts>();
        texts->reserve(dataset.records.size());
        for (const auto& [id, entry] : dataset.records) {
            texts->push_back(entry.text);
        }
        dataset.texts = std::move(texts);
    }
    return dataset.texts;
}

std::shared_ptr<const DatasetStore::Texts> DatasetStore::textsModifiedSince(
    const Dataset& dataset, std::int64_t modifiedSince) {
    auto texts = std::make_shared<Texts>();
    for (const auto& [id, entry] : dataset.records) {
        // Inclusive, so a record changed at exactly the requested time is sent again rather than
        // missed.
        if (entry.modifiedOn >= modifiedSince) {
            texts->push_back(entry.text);
        }
    }
    return texts;
}

DatasetStore::Answer DatasetStore::pageOf(const std::shared_ptr<Snapshot>& snapshot,
                                          std::size_t offset, int limit) {
    // With 250 records and a limit of 100, offset 0 ends at 100 and issues a token for offset 100;
    // offset 200 ends at 250, and the null token tells the client it is done.
    const std::size_t end =
        std::min(snapshot->records->size(), offset + static_cast<std::size_t>(limit));
    const Json nextToken =
        end < snapshot->records->size() ? Json(issueToken(snapshot, end)) : Json(nullptr);
    Json data{{"timestamp", snapshot->timestamp},
              {"nextRequestToken", nextToken},
              {"records", Json::array()}};
    return {200, std::move(data), {}, joinedTexts(*snapshot->records, offset, end)};
}

std::string DatasetStore::issueToken(std::shared_ptr<Snapshot> snapshot, std::size_t offset) {
    if (cursors_.size() >= kMaximumCursors) {
        cursors_.erase(cursors_.begin());
    }
    // Numbered so that the oldest cursor sorts first, random so that tokens cannot be guessed.
    char number[24];
    // Padding to sixteen hex digits makes text order equal number order for the whole 64-bit
    // counter: 9 and 16 become ...09 and ...10, where unpadded "10" would sort before "9".
    // Eviction through begin() depends on this.
    std::snprintf(number, sizeof(number), "%016llx", static_cast<unsigned long long>(++lastToken_));
    std::string token = std::string(number) + "-" + randomToken();
    cursors_[token] = {std::move(snapshot), offset};
    return token;
}

std::optional<std::string> DatasetStore::write(const std::string& path, const Json& records,
                                               bool replaceAll) {
    // A lone record is treated as a list of one.
    const Json list = records.is_array() ? records : Json::array({records});
    // The whole list is checked before anything is touched, so a bad record leaves the dataset
    // unchanged.
    for (const Json& record : list) {
        if (!idOf(record)) {
            return "every record must be a JSON object with a whole-number \"id\"";
        }
    }
    std::lock_guard lock(mutex_);
    Dataset& dataset = datasetOf(path);
    // A replacement needs nothing from the file, so it also clears a load error. An upsert leaves
    // the error in place, and page() goes on answering 500.
    if (replaceAll) {
        dataset.records.clear();
        dataset.loadError.clear();
    }
    // One time for the whole batch. It overwrites any modifiedOn the caller sent, and stored()
    // parses it back from this text, so the number used for filtering agrees with the text.
    const std::string now = DatasetClock::isoText(clock_.tick());
    for (const Json& record : list) {
        Json withDate = record;
        withDate["modifiedOn"] = now;
        dataset.records[*idOf(record)] = stored(std::move(withDate));
    }
    dataset.texts.reset();
    // Raised even for an empty list, so tokens issued earlier get 410.
    ++dataset.version;
    return std::nullopt;
}

std::optional<std::string> DatasetStore::replace(const std::string& path, const Json& records) {
    // Checked here because write() would wrap a single object and replace the whole dataset with
    // it.
    if (!records.is_array()) {
        return "the records must be a JSON list";
    }
    return write(path, records, true);
}

std::optional<std::string> DatasetStore::upsert(const std::string& path, const Json& records) {
    return write(path, records, false);
}

void DatasetStore::markReloaded(const std::string& path) {
    std::lock_guard lock(mutex_);
    Dataset& dataset = datasetOf(path);
    dataset.reloadedAt = clock_.tick();
    // The records are unchanged, so the cached texts stay; only the downloads under way are ended.
    ++dataset.version;
}

void DatasetStore::reset() {
    std::lock_guard lock(mutex_);
    datasets_.clear();
    // Must go together with the datasets: reloaded ones start again at version 0, which an old
    // cursor could match. lastToken_ keeps counting, so new tokens still sort after earlier ones.
    cursors_.clear();
}

Json DatasetStore::records(const std::string& path) {
    std::lock_guard lock(mutex_);
    Json list = Json::array();
    for (const auto& [id, entry] : datasetOf(path).records) {
        // The full stored record, including the serverOnlyKeys_ that downloads leave out.
        list.push_back(entry.record);
    }
    return list;
}

}  // namespace tarnwell::devserver
