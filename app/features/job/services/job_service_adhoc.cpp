// The job service's jobs made on the device.
#include <QString>

#include "job_service.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace tarnwell {

namespace {

QCoro::Task<void> insertFormPartIn(IQueryExecutor& transaction,
                                   std::shared_ptr<IFormService> formService, std::int64_t formId,
                                   std::int64_t jobId, quillmere::ValueMap initialData) {
    co_await formService->insertJobFormPart(formId, jobId, std::move(initialData), &transaction);
}

}  // namespace

QCoro::Task<std::optional<JobModel>> JobService::createAdhocJob(AdhocJobParams params,
                                                                AdhocFormModel adhocForm) {
    // Without the form service it throws here, before anything is written.
    formService();
    // The answers a property gives belong to this job's part alone, not to its form type.
    quillmere::ValueMap initialData = quillmere::Serialiser::deSerializeData(
        QString::fromStdString(params.initialFormData.dump()));
    IJobDataAccess::AdhocFormPartWriter addFormPart =
        [formService = formService_, formId = adhocForm.id, initialData = std::move(initialData)](
            IQueryExecutor& transaction, std::int64_t jobId) -> QCoro::Task<void> {
        return insertFormPartIn(transaction, formService, formId, jobId, initialData);
    };
    const std::int64_t jobId = co_await jobDataAccess_->createAdhocJob(
        std::move(params), std::move(adhocForm), std::move(addFormPart));
    co_return co_await getJobById(jobId);
}

QCoro::Task<bool> JobService::doesPropertyHaveAdhocJobCreated(MapPolygon polygon) {
    const std::vector<JobModel> jobs = co_await getJobs();
    for (const JobModel& job : jobs) {
        const bool madeAsAdhoc = job.id < 0 || job.adhocAssociatedData.has_value();
        if (madeAsAdhoc && polygon.isPointInside(MapPoint(job.lat, job.long_))) {
            co_return true;
        }
    }
    co_return false;
}

}  // namespace tarnwell
