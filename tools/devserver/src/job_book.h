#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "i_credential_issuer.h"
#include "job_clock.h"
#include "job_query.h"
#include "json.h"
#include "object_store.h"

namespace tarnwell::devserver {

// Whose jobs a request sees: the ERP instance of its path and the account its bearer names
// (empty for a bearer that names no account).
struct JobAccount {
    std::string erpInstanceCode;
    std::string oid;

    bool operator==(const JobAccount&) const = default;
};

// The organisation's jobs as its server keeps them: each job in the form the device downloads
// it, with its server status ("jobStatus") and the time it last changed; the uploads the server
// accepted; and the upload chains that accepted jobs opened for their media files, which the
// device fills through the object store and confirms file by file. Shared by every server
// thread; everything is read and changed under one mutex.
class JobBook {
public:
    // An answer as the routes send it: its status and its JSON body.
    struct Reply {
        int status = 200;
        Json body;
    };

    // The scenario is the form of "jobs.json": {"uploadBucket", "pageSize", "accounts": [
    // {"erpInstanceCode", "oid", "jobs": [...]}]}. Throws std::runtime_error when the sample
    // does not load or its upload bucket is not one of the object store's.
    JobBook(Json sample, ObjectStore& objects, ICredentialIssuer& credentials);

    JobBook(const JobBook&) = delete;
    JobBook& operator=(const JobBook&) = delete;

    Reply page(const JobAccount& account, const JobQuery& query);
    Reply save(const JobAccount& account, const Json& request);
    Reply confirm(const JobAccount& account, const Json& confirmation);
    // Opens an upload chain as an accepted job does, for {"erpInstanceCode", "oid" (the
    // account's, "" by default), "jobId" (0 by default), "names"}: the reply's "data" holds the
    // "files" with their "randomUrlKey" and the first "uploadResponse".
    Reply openBatch(const Json& request);

    // The book becomes the scenario, with no uploads or chains; the message when it is not one.
    std::optional<std::string> replace(const Json& scenario);
    // Changes the job's fields ("jobStatus" among them) and its change time.
    Reply patch(std::int64_t id, const Json& fields);
    // How the next accepted reply of the job differs: {"extraFileName"}, {"withoutTarget"},
    // {"targetErrorMessage"}, {"targetFilePath"} (the first target's object key).
    Reply shapeNextReply(std::int64_t id, const Json& shape);
    Json toJson();
    // The upload chains, as "chains" of toJson.
    Json batchesJson();
    // Back to the sample.
    void reset();

private:
    struct StoredJob {
        JobAccount account;
        Json record;
        std::int64_t changedOn = 0;
    };
    struct ChainFile {
        std::string name;
        std::string fileKey;
        std::string targetKey;
        bool confirmed = false;
        bool completed = false;
        Json etag;
        Json notCompletedReason;
        Json batchFailedReason;
        Json confirmedOn;
    };
    struct Chain {
        int id = 0;
        std::int64_t jobId = 0;
        JobAccount account;
        std::vector<ChainFile> files;
        std::size_t next = 0;  // the file to be confirmed next; files.size() once closed
    };
    struct Upload {
        std::int64_t jobId = 0;
        JobAccount account;
        std::int64_t receivedOn = 0;
        Json body;
    };
    struct ReplyShape {
        std::optional<std::string> extraFileName;
        bool withoutTarget = false;
        std::optional<std::string> targetErrorMessage;
        std::optional<std::string> targetFilePath;
    };
    struct Cursor {
        JobAccount account;
        std::uint64_t version = 0;
        std::vector<std::int64_t> ids;
        std::size_t offset = 0;
    };

    std::optional<std::string> load(const Json& scenario);
    Reply pageFrom(std::vector<std::int64_t> ids, std::size_t offset, int limit,
                   const JobAccount& account);
    Reply accept(StoredJob& job, const JobAccount& account, const Json& request);
    std::int64_t createAdhocJob(const JobAccount& account, const Json& request);
    bool wasAcceptedFrom(std::int64_t jobId, const JobAccount& account) const;
    // The names of the job's files that were put and confirmed as completed.
    std::set<std::string> arrivedFileNames(std::int64_t jobId) const;
    void openChain(const JobAccount& account, std::int64_t jobId,
                   const std::vector<std::string>& names, const ReplyShape& shape, Json& data);
    Json chainsJson() const;
    Json targetFor(const std::string& key,
                   const std::optional<std::string>& errorMessage = std::nullopt);
    ChainFile* findChainFile(const JobAccount& account, const std::string& fileKey, Chain*& chain);
    std::optional<std::string> completionError(const Chain& chain, const ChainFile& file,
                                               const Json& confirmation) const;
    void changed(StoredJob& job);
    Json jobJson(const StoredJob& job) const;

    const Json sample_;
    ObjectStore& objects_;
    ICredentialIssuer& credentials_;
    std::string uploadBucket_;
    std::string uploadRegion_;
    JobClock clock_;
    std::mutex mutex_;
    std::map<std::int64_t, StoredJob> jobs_;
    int pageSize_ = JobQuery::kMaximumLimit;
    std::uint64_t version_ = 0;
    std::map<std::string, Cursor> cursors_;
    std::vector<Upload> uploads_;
    std::vector<Chain> chains_;
    std::map<std::int64_t, ReplyShape> replyShapes_;
    int lastChainId_ = 0;
    std::uint64_t lastToken_ = 0;
};

}  // namespace tarnwell::devserver
