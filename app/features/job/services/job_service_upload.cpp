// The job upload of JobService.
#include <stdexcept>
#include <string>

#include "core/error/exception.h"
#include "core/utils/crash_reporter.h"
#include "features/authentication/data/registration_local_storage.h"
#include "job_service.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace tarnwell {

namespace {

const QString kAttemptUploadFailed = QStringLiteral("Job attempt upload failed.");
const QString kAdditionalPartsKey = JobPayLoad::kDefaultAdditionalPartsKey;

// The same two states are tested in holdsMediaWaitingForUpload; the two must stay in step, or jobs
// would be sent without their waiting media being noticed.
bool waitsForUpload(const JobModel& job) {
    return job.syncStatus == JobSyncStatus::pendingSync
           && job.lifecycleStatus == JobLifecycleStatus::completed;
}

Json answersJson(const quillmere::ValueMap& answers) {
    return quillmere::Serialiser::toJson(quillmere::Value(answers));
}

// Describes a job made on the device to a server that does not know it yet. The entity is the
// first in the list, hence the check for an empty one; further entities are not sent.
AdhocJob adhocJobOf(const JobModel& job) {
    if (!job.adhocAssociatedData || job.adhocAssociatedData->entityTypes.empty()) {
        throw std::invalid_argument("The adhoc job " + std::to_string(job.id)
                                    + " has no adhoc data with an entity");
    }
    const AdhocAssociatedData& adhoc = *job.adhocAssociatedData;
    AdhocJob request;
    request.adhocFormKey = adhoc.formkey;
    request.entityType = adhoc.entityTypes.front().entityType;
    request.entityId = adhoc.entityTypes.front().entityId;
    request.address = job.address;
    request.title = job.title;
    request.details = job.details;
    request.latitude = job.lat;
    request.longitude = job.long_;
    request.card = job.jobCardTemplate;
    request.info = job.jobDetailsTemplate;
    request.formId = adhoc.formId;
    return request;
}

// An unset time stays unset.
std::optional<DateTime> inUtc(const std::optional<DateTime>& value) {
    return value ? std::optional(value->toUtc()) : std::nullopt;
}

// The first media file of that name, primary part first, then the parts in order.
QString localPathOf(const QString& name,
                    const std::vector<std::vector<quillmere::MediaFile>>& mediaFiles) {
    for (const auto& part : mediaFiles) {
        for (const quillmere::MediaFile& file : part) {
            if (file.name == name) {
                return file.path;
            }
        }
    }
    // An unknown name gives an empty path, not an error.
    return {};
}

QString mimeTypeOf(const QString& name, const InwardsInstructions& instructions) {
    // Searched in the same order as localPathOf, primary part first, so a name used in two parts
    // gets path and type from the same part.
    std::vector<const std::vector<FileUpload>*> lists = {&instructions.filesToUpload};
    for (const auto& part : instructions.additionalFilesToUpload) {
        lists.push_back(&part);
    }
    for (const std::vector<FileUpload>* list : lists) {
        for (const FileUpload& file : *list) {
            if (file.name == name) {
                // The first match ends the search even when it has no type; the result is then
                // empty.
                return file.mimeType.value_or(QString());
            }
        }
    }
    return {};
}

// The message is filled in last, so a percent sign followed by a digit in the server's text is not
// taken for a placeholder.
void reportRefusal(const JobModel& job, const SaveJobApiResponse& reply) {
    CrashReporter::instance().recordError(
        QStringLiteral("The server did not accept job %1: status %2, %3")
            .arg(job.id)
            .arg(reply.statusCode)
            .arg(reply.message),
        QString());
}

RefusedJobUpload refusalOf(const JobModel& job, const SaveJobApiResponse& reply) {
    return {{job.code, job.title}, reply.statusCode, reply.message};
}

// A job whose files failed raises both counters: one full success and one such job give uploaded 2
// and fileUploadFailed 1. A cancelled job raises neither and is listed through its refusal.
void count(UploadJobServerStatus status, JobUploadResult& result) {
    switch (status) {
        case UploadJobServerStatus::all_upload_success:
        case UploadJobServerStatus::
            job_upload_success_although_it_has_been_completed_on_another_device:
            ++result.uploaded;
            break;
        case UploadJobServerStatus::job_upload_success_but_file_upload_failed:
            ++result.uploaded;
            ++result.fileUploadFailed;
            break;
        case UploadJobServerStatus::upload_failed_due_to_server_cancelled_the_job:
            break;
    }
}

}  // namespace

// Sends the jobs one after another. A refused job does not stop the run, but an exception does:
// jobs already sent stay sent, while the counts gathered so far give way to the failure.
QCoro::Task<SynchronisationOutcome> JobService::attemptUpload() {
    try {
        const std::vector<JobModel> jobs = co_await getJobs();
        JobUploadResult result;
        for (const JobModel& job : jobs) {
            if (!waitsForUpload(job)) {
                continue;
            }
            const SavedJobOutcome outcome = co_await saveJobToServer(job);
            if (outcome.status) {
                count(*outcome.status, result);
            }
            if (outcome.refusal) {
                result.refused.push_back(*outcome.refusal);
            }
            // A full success has deleted the job with its folder, so there is nothing to look up.
            // An empty status compares unequal and goes on to the media check.
            if (outcome.status == UploadJobServerStatus::all_upload_success) {
                continue;
            }
            // The states read before sending still hold here, since saveJobToServer changes them
            // on the full-success path alone.
            if (co_await holdsMediaWaitingForUpload(job.id, job.lifecycleStatus, job.syncStatus)) {
                result.filesWaiting.push_back({job.code, job.title});
            }
        }
        // Cleaning waits until the loop is over, when the rows of the jobs that were sent are
        // gone.
        co_await fileService_->cleanUnreferencedFiles();
        co_await formService().cleanUnreferencedForms();
        co_return Right(SynchronisationResult(result));
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        co_return Left(AnyFailure(DBFailure(kAttemptUploadFailed, exceptionText(error))));
    }
}

// Builds the request, sends it, then uploads the files the server asks for. The local job is
// removed at the very end, so each earlier return or exception before that leaves it on the
// device.
QCoro::Task<JobService::SavedJobOutcome> JobService::saveJobToServer(JobModel job) {
    const PreparedUpload prepared = co_await prepareUpload(job);
    const SaveJobApiResponse reply = co_await jobApi().saveJobAsync(prepared.request);
    SavedJobOutcome outcome;
    // Neither kind of 409 sends media or touches the local job.
    if (reply.statusCode == 409) {
        outcome.status = UploadJobServerStatus::
            job_upload_success_although_it_has_been_completed_on_another_device;
        // The message text alone tells the two cases apart, and the match is case-sensitive.
        if (reply.message.contains(QLatin1String("cancelled"))) {
            outcome.status = UploadJobServerStatus::upload_failed_due_to_server_cancelled_the_job;
            outcome.refusal = refusalOf(job, reply);
        }
        co_return outcome;
    }
    // The status stays empty, so attemptUpload counts nothing and lists the refusal.
    if (reply.statusCode != 200) {
        reportRefusal(job, reply);
        outcome.refusal = refusalOf(job, reply);
        co_return outcome;
    }
    // An empty list means that the server wants no media, and the job goes straight on to removal.
    if (!reply.data.files.empty()) {
        // Without a target the server still waits for the files: the job must stay.
        bool sent = false;
        if (reply.data.uploadResponse) {
            sent = co_await uploadRequestedFiles(reply.data, prepared);
        }
        if (!sent) {
            outcome.status = UploadJobServerStatus::job_upload_success_but_file_upload_failed;
            co_return outcome;
        }
    }
    // Marked before the delete: if the delete then fails, the job is no longer pendingSync and the
    // next upload does not send it again.
    co_await jobDataAccess_->updateJobSyncStatus(job.id, JobSyncStatus::synced);
    co_await deleteJob(job.id);
    outcome.status = UploadJobServerStatus::all_upload_success;
    co_return outcome;
}

QCoro::Task<JobService::PreparedUpload> JobService::prepareUpload(const JobModel& job) {
    // Stored answers may name any path; only files in the job's own folder are read.
    fileStorageManager_->switchInstance(RegistrationLocalStorage::erpInstanceCode(),
                                        RegistrationLocalStorage::userId());
    // Made after the switch, because it is given the job's id alone. The one guard serves the
    // primary answers and the additional parts.
    const quillmere::MediaPathGuard guard =
        co_await quillmere::MediaPathGuard::forJob(fileStorageManager_, QString::number(job.id));

    PreparedUpload prepared;
    const QString stored = co_await formService().getFormDataByJobId(job.id);
    const quillmere::FinalData primary = formService().postProcessDataForServer(stored, guard);
    // Index 0 is the primary part and additional part i follows at i + 1, the order localPathOf
    // relies on. With two additional parts this holds three lists and additionalFilesToUpload
    // holds two.
    prepared.mediaFiles.push_back(primary.mediaFiles);
    InwardsInstructions& instructions = prepared.request.inwardsInstructions;
    instructions.filesToUpload = co_await fileService_->prepareMediaFiles(primary.mediaFiles);

    Json parts = Json::array();
    const std::vector<AdditionalPartData> additional =
        co_await formService().getAdditionalPartDataByJobId(job.erpInstanceId, job.id);
    for (const AdditionalPartData& part : additional) {
        const quillmere::AdditionalFinalData data =
            formService().postProcessAdditionalDataForServer(part, guard);
        Json entry = Json::object();
        entry["SharedDefinitionKey"] = data.sharedDefinitionKey;
        entry["FormData"] = answersJson(data.formData);
        parts.push_back(std::move(entry));
        prepared.mediaFiles.push_back(data.mediaFiles);
        instructions.additionalFilesToUpload.push_back(
            co_await fileService_->prepareMediaFiles(data.mediaFiles));
    }
    // Taken from the job, because saveJobToServer can also be called for one that is not
    // completed.
    instructions.isCompleted = job.lifecycleStatus == JobLifecycleStatus::completed;

    JobPayLoad& payload = prepared.request.payload;
    // One reading serves both fields, so the scheduled start and end are equal.
    const DateTime sendingTime = clock_().toUtc();
    payload.scheduledStart = sendingTime;
    payload.scheduledEnd = sendingTime;
    payload.startedOn = inUtc(job.startedOn);
    payload.completedOn = inUtc(job.completedOn);
    Json formData = answersJson(primary.formData);
    // The parts travel inside the primary answers; an answer already stored under this key would
    // be replaced.
    formData[kAdditionalPartsKey.toStdString()] = std::move(parts);
    payload.formData = std::move(formData);

    prepared.request.id = job.id;
    prepared.request.code = job.code;
    // A negative id marks a job made on the device. If its adhoc data are missing, the exception
    // comes before anything is sent.
    if (job.id < 0) {
        prepared.request.adhocJob = adhocJobOf(job);
    }
    co_return prepared;
}

QCoro::Task<bool> JobService::uploadRequestedFiles(const SaveJobApiData& reply,
                                                   const PreparedUpload& prepared) {
    UploadFilesModel model;
    // The caller must have checked that uploadResponse is set; it is dereferenced here without a
    // test.
    model.uploadResponse = *reply.uploadResponse;
    // Goes by the server's list, not the job's: if it asks for one of three media files, one is
    // sent. The server's key for each file is handed on with it.
    for (const CaptureFileToUpload& file : reply.files) {
        model.files.push_back({file.name, localPathOf(file.name, prepared.mediaFiles),
                               mimeTypeOf(file.name, prepared.request.inwardsInstructions),
                               file.randomUrlKey});
    }
    co_return co_await fileService_->uploadFilesAsync(std::move(model));
}

}  // namespace tarnwell
