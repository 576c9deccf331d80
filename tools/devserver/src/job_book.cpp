/*
 * Keeps jobs in memory and plays the server's part in a device's download and upload. page hands
 * out job records in pages, save accepts a finished job and opens a chain of files to upload, and
 * confirm walks that chain one file at a time, giving the target of the next file with each reply.
 * The public methods take mutex_ and the private helpers expect it to be held, the constructor
 * aside. version_ ties the downloads to the jobs: a change to a job or a newly loaded scenario
 * ends the downloads under way.
 */
#include "job_book.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "identity_tokens.h"
#include "job_request_shapes.h"
#include "json_response.h"

namespace tarnwell::devserver {

namespace {

// Old cursors are dropped past this many, so abandoned downloads do not pile up.
constexpr std::size_t kMaximumJobCursors = 256;
constexpr std::chrono::seconds kUploadCredentialLifetime{900};
// The lowest id an adhoc job gets; createAdhocJob goes higher when the book already holds an id
// this high.
constexpr std::int64_t kFirstAdhocServerId = 90001;

const std::set<std::string> kJobStatuses{"assigned",  "unassigned", "inProgress",
                                         "completed", "overdue",    "cancelled"};

JobBook::Reply refusal(int status, const std::string& message) {
    return {status, statusMessageBody(status, message)};
}

// The device reads a 409's "data" as the reason; only a cancelled job's says "cancelled".
JobBook::Reply conflict(const std::string& message) {
    return {409, Json{{"version", "1"}, {"data", message}}};
}

// A job of a scenario in the device's download form, its keys in the order the device reads
// them; keys a scenario leaves out get plain values, keys beyond these stay at the end.
Json withDefaults(const Json& job, const std::string& assignedOn) {
    const std::int64_t id = job["id"].get<std::int64_t>();
    const Json defaults{
        {"id", id},
        {"code", "JOB-" + std::to_string(id)},
        {"title", "Job " + std::to_string(id)},
        {"details", ""},
        {"address", nullptr},
        {"card", nullptr},
        {"info", nullptr},
        {"jobStatus", "assigned"},
        {"assignedOn", assignedOn},
        {"longitude", 0.0},
        {"latitude", 0.0},
        {"form",
         {{"id", id},
          {"name", "Job " + std::to_string(id)},
          {"definition", R"({"type":"dynamic_form","id":"job","args":{"children":[]}})"}}},
        {"payload", {{"formData", Json::object()}}},
        {"requestForChangeForms", Json::array()},
        {"filesToDownload", Json::array()},
        {"scheduledDateLocal", nullptr},
        {"scheduledTimeLocal", nullptr},
        {"currentLocations", nullptr},
        {"editLocationSharedDefinitionKey", nullptr},
        {"historicLocations", nullptr}};
    // Only top-level keys are filled in: a job with its own "form" or "payload" replaces the
    // default whole, so parts it leaves out of them stay out. A key given as null counts as given
    // and stays null.
    Json record = Json::object();
    for (const auto& [key, value] : defaults.items()) {
        record[key] = job.contains(key) ? job[key] : value;
    }
    for (const auto& [key, value] : job.items()) {
        if (!record.contains(key)) {
            record[key] = value;
        }
    }
    return record;
}

// A missing "jobStatus" is no error, which lets patch change other fields alone and lets load fall
// back to "assigned". The callers make sure that fields is an object first.
std::optional<std::string> jobStatusError(const Json& fields) {
    const auto status = fields.find("jobStatus");
    if (status != fields.end()
        && (!status->is_string() || !kJobStatuses.contains(status->get<std::string>()))) {
        return "jobStatus must be one of assigned, unassigned, inProgress, completed, overdue, "
               "cancelled";
    }
    return std::nullopt;
}

// Every name the job asks to upload, primary files first, each once.
std::vector<std::string> fileNamesOf(const Json& instructions) {
    // The order matters, as openChain turns it into the order of upload and confirmation. Primary
    // files A and B with additional lists [B, C] and [D] give A, B, C, D. save checks the request
    // with saveJobRequestError before this reads it.
    std::vector<std::string> names;
    const auto addAll = [&names](const Json& files) {
        for (const Json& file : files) {
            const std::string name = file["Name"].get<std::string>();
            if (std::ranges::find(names, name) == names.end()) {
                names.push_back(name);
            }
        }
    };
    addAll(instructions["FilesToUpload"]);
    for (const Json& files : instructions["AdditionalFilesToUpload"]) {
        addAll(files);
    }
    return names;
}

std::string statusOf(const Json& record) {
    return record.value("jobStatus", "assigned");
}

}  // namespace

// The upload bucket is taken from the sample alone and stays for the life of the book; a scenario
// given to replace later does not change it. A sample without one leaves uploadBucket_ empty, and
// targetFor then answers with an error message in place of a target. No lock is needed, since no
// other thread can know the book yet.
JobBook::JobBook(Json sample, ObjectStore& objects, ICredentialIssuer& credentials)
    : sample_(std::move(sample)), objects_(objects), credentials_(credentials) {
    if (sample_.is_object() && sample_.contains("uploadBucket")) {
        uploadBucket_ = sample_.value("uploadBucket", "");
        const ObjectStore::Bucket* bucket = objects_.findBucket(uploadBucket_);
        if (bucket == nullptr) {
            throw std::runtime_error("jobs.json: uploadBucket \"" + uploadBucket_
                                     + "\" is not a bucket of the object store");
        }
        uploadRegion_ = bucket->region;
    }
    if (auto error = load(sample_)) {
        throw std::runtime_error("jobs.json: " + *error);
    }
}

// Builds the new jobs in a local map and touches the book only when the whole scenario has passed,
// so a refused scenario leaves jobs, uploads and chains as they were. Apart from the constructor,
// callers hold mutex_.
std::optional<std::string> JobBook::load(const Json& scenario) {
    if (!scenario.is_object() || !scenario.contains("accounts")
        || !scenario["accounts"].is_array()) {
        return "a scenario is an object with a list of \"accounts\"";
    }
    const Json pageSize = scenario.value("pageSize", Json(JobQuery::kMaximumLimit));
    if (!pageSize.is_number_integer() || pageSize.get<int>() < 1) {
        return "pageSize must be a whole number above 0";
    }
    std::map<std::int64_t, StoredJob> jobs;
    const std::string now = JobClock::isoText(clock_.tick());
    for (const Json& account : scenario["accounts"]) {
        // A missing key reads as null here, so it fails the type check and gets the same message
        // as a value of the wrong type.
        if (!account.is_object() || !account.value("erpInstanceCode", Json()).is_string()
            || !account.value("oid", Json()).is_string()
            || !account.value("jobs", Json()).is_array()) {
            return "every account has an \"erpInstanceCode\", an \"oid\" and a list of \"jobs\"";
        }
        const JobAccount owner{account["erpInstanceCode"], account["oid"]};
        for (const Json& job : account["jobs"]) {
            if (!job.is_object() || !job.value("id", Json()).is_number_integer()
                || job["id"].get<std::int64_t>() < 1) {
                return "every job is an object with a whole \"id\" above 0";
            }
            if (auto error = jobStatusError(job)) {
                return error;
            }
            const std::int64_t id = job["id"].get<std::int64_t>();
            // Ids are unique over the whole book, not within an account, because jobs_ is keyed by
            // id alone: emplace refuses the second job 7 even when it belongs to somebody else.
            if (!jobs.emplace(id, StoredJob{owner, withDefaults(job, now), clock_.tick()}).second) {
                return "job " + std::to_string(id) + " is given twice";
            }
        }
    }
    jobs_ = std::move(jobs);
    pageSize_ = pageSize.get<int>();
    // Cursors stay in the map but no longer match the version, so a download begun before gets a
    // 410 and not a mix of old and new jobs. lastChainId_ and lastToken_ are left alone too, so
    // chain ids and cursor numbers go on counting and do not come twice.
    ++version_;
    uploads_.clear();
    chains_.clear();
    replyShapes_.clear();
    return std::nullopt;
}

// Without a token this picks the jobs afresh; with one it goes on through the ids picked for the
// first page, and modifiedSince and exclude no longer count. A cursor is not used up by reading
// it, so the same page can be asked for again while the jobs stay unchanged.
JobBook::Reply JobBook::page(const JobAccount& account, const JobQuery& query) {
    std::lock_guard lock(mutex_);
    if (query.requestToken) {
        const auto cursor = cursors_.find(*query.requestToken);
        // Another account's token gets the same answer as an unknown one. This comes before the
        // version check, so a 410 goes only to the account that began the download.
        if (cursor == cursors_.end() || !(cursor->second.account == account)) {
            return refusal(400, "requestToken was not issued for these jobs");
        }
        if (cursor->second.version != version_) {
            return refusal(410, "The jobs changed since the download began");
        }
        return pageFrom(cursor->second.ids, cursor->second.offset, query.limit, account);
    }
    std::vector<std::int64_t> ids;
    for (const auto& [id, job] : jobs_) {
        // The comparison is strict: with modifiedSince 100, a job changed at 100 is left out and
        // one changed at 101 is sent. The exclude list holds back only jobs that did not change
        // since then, so an excluded job 7 changed at 101 is sent again; without modifiedSince it
        // stays out.
        const bool changedSince = !query.modifiedSince || job.changedOn > *query.modifiedSince;
        const bool excluded = query.exclude.contains(id) && !(query.modifiedSince && changedSince);
        if (job.account == account && changedSince && !excluded) {
            ids.push_back(id);
        }
    }
    return pageFrom(std::move(ids), 0, query.limit, account);
}

// Takes ids by value on purpose: dropping the oldest cursor below may drop the very one the ids
// came from. With 5 ids and a page of 2, the offsets run 0, 2, 4; the first two pages carry a
// token and the last, ending at 5, has null.
JobBook::Reply JobBook::pageFrom(std::vector<std::int64_t> ids, std::size_t offset, int limit,
                                 const JobAccount& account) {
    const std::size_t size = static_cast<std::size_t>(std::min(limit, pageSize_));
    const std::size_t end = std::min(ids.size(), offset + size);
    Json records = Json::array();
    for (std::size_t i = offset; i < end; ++i) {
        // at finds every id, because jobs leave the book only in load, which raises version_ and
        // so ends older cursors before they get here.
        records.push_back(jobs_.at(ids[i]).record);
    }
    Json token = nullptr;
    if (end < ids.size()) {
        if (cursors_.size() >= kMaximumJobCursors) {
            cursors_.erase(cursors_.begin());
        }
        // Numbered so that the oldest cursor sorts first, random so that tokens cannot be
        // guessed.
        char number[24];
        // Sixteen digits with leading zeros make the text order of the map the order of issue:
        // ...09 comes before ...0a, and that before ...10. Without the padding, begin() would not
        // be the oldest cursor.
        std::snprintf(number, sizeof(number), "%016llx",
                      static_cast<unsigned long long>(++lastToken_));
        const std::string issued = std::string(number) + "-" + randomToken();
        cursors_[issued] = Cursor{account, version_, std::move(ids), end};
        token = issued;
    }
    return {200, envelope(200, "Success",
                          Json{{"timestamp", JobClock::isoText(clock_.tick())},
                               {"nextRequestToken", token},
                               {"records", std::move(records)}})};
}

// Checks the request's form before taking the lock, then finds or creates the job, then looks at
// its status. A job of another account is answered with the same 404 as one that does not exist.
// An Id of 0 ends there as well, since load takes only ids above 0.
JobBook::Reply JobBook::save(const JobAccount& account, const Json& request) {
    if (auto error = saveJobRequestError(request)) {
        return refusal(400, *error);
    }
    std::lock_guard lock(mutex_);
    std::int64_t id = request["Id"].get<std::int64_t>();
    if (id < 0) {
        if (!request["AdhocJob"].is_object()) {
            return refusal(400, "An adhoc job (a negative Id) needs its \"AdhocJob\"");
        }
        // The new job belongs to this account and is "assigned", so it passes the checks below and
        // goes on to accept like a downloaded one; the reply's "jobId" tells the device its new
        // id.
        id = createAdhocJob(account, request);
    }
    const auto found = jobs_.find(id);
    if (found == jobs_.end() || !(found->second.account == account)) {
        return refusal(404, "Job " + std::to_string(id) + " was not found");
    }
    const std::string status = statusOf(found->second.record);
    if (status == "cancelled") {
        return conflict("Job " + std::to_string(id) + " has been cancelled");
    }
    // A job this account sent before is taken again, so that files that did not arrive can
    // still come; one the office or another device completed is not.
    if (status == "completed" && !wasAcceptedFrom(id, account)) {
        return conflict("Job " + std::to_string(id) + " has already been completed");
    }
    return accept(found->second, account, request);
}

// Takes one more than the highest id, which is the map's last key, but at least
// kFirstAdhocServerId: with jobs 1 to 12 the first adhoc job is 90001 and the next 90002, while a
// scenario holding 95000 leads to 95001. version_ is not raised here, as save goes straight on to
// accept, which raises it under the same lock.
std::int64_t JobBook::createAdhocJob(const JobAccount& account, const Json& request) {
    const std::int64_t id =
        std::max(kFirstAdhocServerId, jobs_.empty() ? 0 : jobs_.rbegin()->first + 1);
    const Json& adhoc = request["AdhocJob"];
    const Json job{
        {"id", id},
        {"code", "ADHOC-" + std::to_string(id)},
        {"title", adhoc["title"]},
        {"details", adhoc["details"]},
        {"address", adhoc["address"]},
        {"card", adhoc["card"]},
        {"info", adhoc["info"]},
        {"jobStatus", "assigned"},
        {"longitude", adhoc["longitude"]},
        {"latitude", adhoc["latitude"]},
        {"form", {{"id", adhoc["formId"]}, {"name", adhoc["adhocFormKey"]}, {"definition", "{}"}}}};
    jobs_.emplace(
        id, StoredJob{account, withDefaults(job, JobClock::isoText(clock_.tick())), clock_.tick()});
    return id;
}

// Stores the upload, then works out which files are still wanted and opens a chain for them. The
// job is completed from here on, even when none of its files ever arrive.
JobBook::Reply JobBook::accept(StoredJob& job, const JobAccount& account, const Json& request) {
    const std::int64_t id = job.record["id"].get<std::int64_t>();
    job.record["jobStatus"] = "completed";
    job.record["payload"] = request["Payload"];
    changed(job);
    // This entry is what wasAcceptedFrom finds when the same account sends the job again; without
    // it the repeat would get a 409, as the job is now completed.
    uploads_.push_back(Upload{id, account, clock_.tick(), request});

    ReplyShape shape;
    if (auto shaped = replyShapes_.find(id); shaped != replyShapes_.end()) {
        shape = shaped->second;
        // A shape serves one accepted reply and is then gone, even if no chain is opened. Saves
        // that are refused return before this and leave it waiting.
        replyShapes_.erase(shaped);
    }
    std::vector<std::string> names = fileNamesOf(request["InwardsInstructions"]);
    // Files that arrived through an earlier chain are not asked for again. If A, B and C are named
    // and A was confirmed as completed, the new chain holds B and C; a file confirmed as not
    // completed is wanted once more.
    std::erase_if(names, [arrived = arrivedFileNames(id)](const std::string& name) {
        return arrived.contains(name);
    });
    // Added after the filter, so a test can have the server ask for a file that has already
    // arrived or that the job never named.
    if (shape.extraFileName && std::ranges::find(names, *shape.extraFileName) == names.end()) {
        names.push_back(*shape.extraFileName);
    }
    Json data{{"jobId", id}, {"referenceCode", job.record["code"]}, {"files", Json::array()}};
    // With nothing to upload the reply has empty "files", no "uploadResponse", and no chain is
    // kept.
    if (names.empty()) {
        return {200, envelope(200, "Job saved", std::move(data))};
    }
    openChain(account, id, names, shape, data);
    return {200, envelope(200, "Job saved", std::move(data))};
}

// Appends a chain to chains_ and writes its "files" and first target into data. names must not be
// empty, since the target is that of the first file; accept returns earlier when it has none. Only
// the first target is given here, and confirm gives the later ones.
void JobBook::openChain(const JobAccount& account, std::int64_t jobId,
                        const std::vector<std::string>& names, const ReplyShape& shape,
                        Json& data) {
    Chain chain{++lastChainId_, jobId, account, {}, 0};
    data["files"] = Json::array();
    for (const std::string& name : names) {
        const std::string fileKey = randomToken();
        chain.files.push_back(
            ChainFile{name, fileKey,
                      account.erpInstanceCode + "/jobs/" + std::to_string(jobId) + "/" + fileKey});
        data["files"].push_back(Json{{"name", name}, {"randomUrlKey", fileKey}});
    }
    if (!shape.withoutTarget) {
        // A shaped targetFilePath changes only what the device is told and what the credentials
        // are issued for. The chain keeps its own targetKey, and completionError looks for the
        // object there.
        data["uploadResponse"] = targetFor(
            shape.targetFilePath.value_or(chain.files.front().targetKey), shape.targetErrorMessage);
    }
    chains_.push_back(std::move(chain));
}

bool JobBook::wasAcceptedFrom(std::int64_t jobId, const JobAccount& account) const {
    return std::ranges::any_of(uploads_, [&](const Upload& upload) {
        return upload.jobId == jobId && upload.account == account;
    });
}

std::set<std::string> JobBook::arrivedFileNames(std::int64_t jobId) const {
    std::set<std::string> names;
    for (const Chain& chain : chains_) {
        if (chain.jobId != jobId) {
            continue;
        }
        for (const ChainFile& file : chain.files) {
            if (file.completed) {
                names.insert(file.name);
            }
        }
    }
    return names;
}

// The job need not exist: "jobId" only labels the chain and becomes part of the object keys. Names
// must differ, as a save's do after fileNamesOf, but here a repeat is refused and not dropped.
JobBook::Reply JobBook::openBatch(const Json& request) {
    if (auto error = uploadBatchError(request)) {
        return refusal(400, *error);
    }
    const JobAccount account{request["erpInstanceCode"], request.value("oid", "")};
    std::vector<std::string> names;
    for (const Json& name : request["names"]) {
        if (std::ranges::find(names, name.get<std::string>()) != names.end()) {
            return refusal(400, "The file " + name.get<std::string>() + " is named twice");
        }
        names.push_back(name);
    }
    std::lock_guard lock(mutex_);
    Json data{{"jobId", request.value("jobId", 0)}};
    openChain(account, data["jobId"].get<std::int64_t>(), names, ReplyShape{}, data);
    // openChain has just raised lastChainId_ under this same lock, so it is the id of the new
    // chain.
    data["batchId"] = lastChainId_;
    return {200, envelope(200, "Batch opened", std::move(data))};
}

// Issues fresh credentials for one object key, good for 900 seconds. An errorMessage from a
// reply's shape goes out beside a complete target; only a book without a bucket sends blank
// fields.
Json JobBook::targetFor(const std::string& key, const std::optional<std::string>& errorMessage) {
    if (uploadBucket_.empty()) {
        return Json{{"region", ""},
                    {"bucketName", ""},
                    {"filePath", ""},
                    {"accessKeyId", ""},
                    {"secretAccessKey", ""},
                    {"sessionToken", ""},
                    {"errorMessage", "The server has no bucket for uploads"}};
    }
    const TemporaryCredentials issued =
        credentials_.issueUploadCredentials(uploadBucket_, key, kUploadCredentialLifetime);
    return Json{{"region", uploadRegion_},
                {"bucketName", uploadBucket_},
                {"filePath", key},
                {"accessKeyId", issued.accessKeyId},
                {"secretAccessKey", issued.secretAccessKey},
                {"sessionToken", issued.sessionToken},
                {"errorMessage", errorMessage ? Json(*errorMessage) : Json(nullptr)}};
}

// Sets chain only when it finds the file. Both pointers lead into the vectors of chains_, so they
// hold only until a chain is added or the chains are cleared; confirm uses them within one lock.
JobBook::ChainFile* JobBook::findChainFile(const JobAccount& account, const std::string& fileKey,
                                           Chain*& chain) {
    for (Chain& candidate : chains_) {
        if (!(candidate.account == account)) {
            continue;
        }
        for (ChainFile& file : candidate.files) {
            if (file.fileKey == fileKey) {
                chain = &candidate;
                return &file;
            }
        }
    }
    return nullptr;
}

// Expects file to be chain.files[chain.next], which confirm has checked. The ETag must equal the
// stored object's as exact text.
std::optional<std::string> JobBook::completionError(const Chain& chain, const ChainFile& file,
                                                    const Json& confirmation) const {
    if (!confirmation["ETag"].is_string()) {
        return "A completed file needs its ETag";
    }
    const std::optional<StoredObject> stored = objects_.find(uploadBucket_, file.targetKey);
    if (!stored) {
        return "Nothing was uploaded to " + file.targetKey;
    }
    if (stored->etag != confirmation["ETag"].get<std::string>()) {
        return "The ETag is not the one of the object uploaded to " + file.targetKey;
    }
    const bool last = chain.next + 1 == chain.files.size();
    // Despite its name, "NextFilePath" carries the next file's fileKey, not its object key. In a
    // chain of three, confirming the first (next 0) must name files[1], and confirming the last
    // (next 2) must give null.
    const Json expected = last ? Json(nullptr) : Json(chain.files[chain.next + 1].fileKey);
    if (confirmation["NextFilePath"] != expected) {
        return last ? std::string("NextFilePath must be null for the last file")
                    : "NextFilePath must name the next file, " + expected.get<std::string>();
    }
    return std::nullopt;
}

JobBook::Reply JobBook::confirm(const JobAccount& account, const Json& confirmation) {
    if (auto error = uploadConfirmationError(confirmation)) {
        return refusal(400, *error);
    }
    std::lock_guard lock(mutex_);
    const std::string fileKey = confirmation["FileKey"].get<std::string>();
    Chain* chain = nullptr;
    ChainFile* file = findChainFile(account, fileKey, chain);
    if (file == nullptr) {
        return refusal(400, "FileKey " + fileKey + " is not a file of an upload under way");
    }
    // Has to come before the order check: in a closed chain next equals files.size(), and
    // files[next] would read past the end. A file not yet confirmed means next is at most its own
    // index, because files are confirmed strictly in order.
    if (file->confirmed) {
        return refusal(400, "File " + fileKey + " was confirmed already");
    }
    if (&chain->files[chain->next] != file) {
        return refusal(400, "File " + fileKey + " comes out of order: "
                                + chain->files[chain->next].fileKey + " is to be confirmed first");
    }
    const bool completed = confirmation["Completed"].get<bool>();
    // A file the device gave up on skips these checks, NextFilePath included; the reasons are
    // stored and the chain still moves on, so one failed file does not block those behind it.
    if (completed) {
        if (auto error = completionError(*chain, *file, confirmation)) {
            return refusal(400, *error);
        }
        file->etag = confirmation["ETag"];
    }
    file->confirmed = true;
    file->completed = completed;
    file->notCompletedReason = confirmation["NotCompletedReason"];
    file->batchFailedReason = confirmation["BatchFailedReason"];
    file->confirmedOn = JobClock::isoText(clock_.tick());
    ++chain->next;
    // The device reads a target from every reply; after the last file it goes unused.
    const std::string nextKey = chain->next < chain->files.size()
                                    ? chain->files[chain->next].targetKey
                                    : chain->account.erpInstanceCode + "/jobs/"
                                          + std::to_string(chain->jobId) + "/" + randomToken();
    return {200, envelope(200, "Success", targetFor(nextKey))};
}

// Moves the job past any earlier modifiedSince and ends the downloads under way of every account,
// not only the job's own.
void JobBook::changed(StoredJob& job) {
    job.changedOn = clock_.tick();
    ++version_;
}

// An "uploadBucket" in the scenario is ignored, and after an error message the book is unchanged.
std::optional<std::string> JobBook::replace(const Json& scenario) {
    std::lock_guard lock(mutex_);
    return load(scenario);
}

// "id" is refused because jobs_ is keyed by it, and the record would no longer match its key.
// Values replace whole fields, and null is stored as null, not taken as a removal. Even an empty
// object counts as a change and renews the change time.
JobBook::Reply JobBook::patch(std::int64_t id, const Json& fields) {
    if (!fields.is_object() || fields.contains("id")) {
        return refusal(400, "The change is a JSON object of fields other than \"id\"");
    }
    if (auto error = jobStatusError(fields)) {
        return refusal(400, *error);
    }
    std::lock_guard lock(mutex_);
    const auto found = jobs_.find(id);
    if (found == jobs_.end()) {
        return refusal(404, "Job " + std::to_string(id) + " was not found");
    }
    for (const auto& [key, value] : fields.items()) {
        found->second.record[key] = value;
    }
    changed(found->second);
    return {200, jobJson(found->second)};
}

JobBook::Reply JobBook::shapeNextReply(std::int64_t id, const Json& shape) {
    if (!shape.is_object()) {
        return refusal(400, "The reply's shape is a JSON object");
    }
    // Collected in full before it is stored, so an unknown key leaves the shape set earlier in
    // place. A new shape replaces the old one and is not merged with it; an empty object brings
    // back the plain reply.
    ReplyShape next;
    for (const auto& [key, value] : shape.items()) {
        if (key == "extraFileName" && value.is_string()) {
            next.extraFileName = value.get<std::string>();
        } else if (key == "withoutTarget" && value.is_boolean()) {
            next.withoutTarget = value.get<bool>();
        } else if (key == "targetErrorMessage" && value.is_string()) {
            next.targetErrorMessage = value.get<std::string>();
        } else if (key == "targetFilePath" && value.is_string()) {
            next.targetFilePath = value.get<std::string>();
        } else {
            return refusal(400, "Unknown or mistyped shape of a reply: " + key);
        }
    }
    std::lock_guard lock(mutex_);
    if (!jobs_.contains(id)) {
        return refusal(404, "Job " + std::to_string(id) + " was not found");
    }
    replyShapes_[id] = next;
    return {204, nullptr};
}

Json JobBook::jobJson(const StoredJob& job) const {
    return Json{{"erpInstanceCode", job.account.erpInstanceCode},
                {"oid", job.account.oid},
                {"changedOn", JobClock::isoText(job.changedOn)},
                {"record", job.record}};
}

Json JobBook::toJson() {
    std::lock_guard lock(mutex_);
    Json jobs = Json::array();
    for (const auto& [id, job] : jobs_) {
        jobs.push_back(jobJson(job));
    }
    Json uploads = Json::array();
    for (const Upload& upload : uploads_) {
        uploads.push_back(Json{{"jobId", upload.jobId},
                               {"erpInstanceCode", upload.account.erpInstanceCode},
                               {"oid", upload.account.oid},
                               {"receivedOn", JobClock::isoText(upload.receivedOn)},
                               {"body", upload.body}});
    }
    // Calls chainsJson and not batchesJson, which would lock mutex_ a second time on this thread;
    // a std::mutex does not allow that.
    return Json{{"pageSize", pageSize_},
                {"jobs", std::move(jobs)},
                {"uploads", std::move(uploads)},
                {"chains", chainsJson()}};
}

Json JobBook::batchesJson() {
    std::lock_guard lock(mutex_);
    return chainsJson();
}

// Needs mutex_ held by the caller. The etag, the reasons and confirmedOn are null until the file
// is confirmed, and "open" turns false once next has passed the last file.
Json JobBook::chainsJson() const {
    Json chains = Json::array();
    for (const Chain& chain : chains_) {
        Json files = Json::array();
        for (const ChainFile& file : chain.files) {
            files.push_back(Json{{"name", file.name},
                                 {"fileKey", file.fileKey},
                                 {"bucket", uploadBucket_},
                                 {"targetKey", file.targetKey},
                                 {"confirmed", file.confirmed},
                                 {"completed", file.completed},
                                 {"etag", file.etag},
                                 {"notCompletedReason", file.notCompletedReason},
                                 {"batchFailedReason", file.batchFailedReason},
                                 {"confirmedOn", file.confirmedOn}});
        }
        chains.push_back(Json{{"id", chain.id},
                              {"jobId", chain.jobId},
                              {"erpInstanceCode", chain.account.erpInstanceCode},
                              {"oid", chain.account.oid},
                              {"open", chain.next < chain.files.size()},
                              {"files", std::move(files)}});
    }
    return chains;
}

void JobBook::reset() {
    std::lock_guard lock(mutex_);
    // The message is not looked at, since the constructor has loaded this same unchanging sample
    // once already.
    load(sample_);
}

}  // namespace tarnwell::devserver
