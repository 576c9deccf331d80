#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "dataset_clock.h"
#include "dataset_query.h"
#include "json.h"

namespace tarnwell::devserver {

// The organisation's reference datasets: the records of every dataset path, read from
// "<path>.json" of the datasets folder (a known path without a file is an empty dataset), each
// record in its dataset's format plus the server-only "modifiedOn". Downloads page through a
// snapshot taken at their first page. Shared by every server thread.
class DatasetStore {
public:
    // How a page request ends: a status, and the page for 200 or the error message otherwise.
    // The page's "records" list is empty: its elements come as text in records, each already
    // written as the answer writes JSON, joined by commas, so that a page is not built again
    // from its records on every request.
    struct Answer {
        int status = 200;
        Json page;
        std::string error;
        std::string records;
    };

    // Keys named in serverOnlyKeys, like "modifiedOn", are kept but never sent.
    explicit DatasetStore(std::filesystem::path folder,
                          std::vector<std::string> serverOnlyKeys = {});

    static const std::vector<std::string>& paths();
    static bool isKnown(const std::string& path);

    // One page: the first page of a download takes the snapshot (records at or after
    // modifiedSince for an incremental download, 304 when there are none); later pages come
    // from the snapshot of their token. A token issued before the dataset changed gets 410; an
    // incremental download from before the dataset's reload gets 416.
    Answer page(const std::string& path, const DatasetQuery& query);

    // The records replaced by the list, every one modified now; a token issued before gets 410.
    // The message when the list is not a list of records with whole-number ids.
    std::optional<std::string> replace(const std::string& path, const Json& records);
    // Adds or replaces the records by id, modified now.
    std::optional<std::string> upsert(const std::string& path, const Json& records);
    // An incremental download from before now gets 416 from now on.
    void markReloaded(const std::string& path);
    // Back to the files, with no reloads and no downloads under way.
    void reset();
    // The dataset's records with their modifiedOn, in id order.
    Json records(const std::string& path);

private:
    // A record as stored, and what downloads need of it, worked out once when it is stored.
    struct StoredRecord {
        Json record;  // with modifiedOn
        std::int64_t modifiedOn = 0;
        std::shared_ptr<const std::string> text;  // as sent: without modifiedOn
    };
    using Texts = std::vector<std::shared_ptr<const std::string>>;
    struct Dataset {
        std::map<std::int64_t, StoredRecord> records;  // by id
        std::int64_t version = 0;
        std::optional<std::int64_t> reloadedAt;
        std::string loadError;
        // Every record's text in id order, made at the first full download after a change and
        // shared by the snapshots of the full downloads until the next.
        std::shared_ptr<const Texts> texts;
    };
    struct Snapshot {
        std::string path;
        std::int64_t version = 0;
        std::string timestamp;
        std::shared_ptr<const Texts> records;  // their texts, in id order
    };
    struct Cursor {
        std::shared_ptr<Snapshot> snapshot;
        std::size_t offset = 0;
    };

    StoredRecord stored(Json record) const;
    static std::shared_ptr<const Texts> allTexts(Dataset& dataset);
    static std::shared_ptr<const Texts> textsModifiedSince(const Dataset& dataset,
                                                           std::int64_t modifiedSince);
    Dataset& datasetOf(const std::string& path);
    Dataset loadFile(const std::string& path) const;
    std::optional<std::string> write(const std::string& path, const Json& records, bool replaceAll);
    Answer pageOf(const std::shared_ptr<Snapshot>& snapshot, std::size_t offset, int limit);
    std::string issueToken(std::shared_ptr<Snapshot> snapshot, std::size_t offset);

    std::filesystem::path folder_;
    std::vector<std::string> serverOnlyKeys_;
    DatasetClock clock_;
    std::mutex mutex_;
    std::map<std::string, Dataset> datasets_;
    std::map<std::string, Cursor> cursors_;
    std::uint64_t lastToken_ = 0;
};

}  // namespace tarnwell::devserver
