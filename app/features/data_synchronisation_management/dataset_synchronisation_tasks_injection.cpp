/*
 * Builds the synchronisation tasks of the reference datasets and puts them together as the offline
 * data group. A task comes about in one of three ways: datasetTask binds it to the attemptDownload
 * of a service, enterpriseJob binds it to a function of its download service, and notAvailable
 * gives it only the names of the datasets it stands for. Building a task looks no service up;
 * downloadDatasetOf does that when the task runs, so the services may be registered after the
 * tasks are built.
 */
#include "dataset_synchronisation_tasks_injection.h"

#include <memory>

#include "core/utils/service_locator.h"
#include "features/adhoc_job/data/adhoc_form_data_service.h"
#include "features/contact/data/contact_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job/services/enterprise_job_download_service.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/record_classification/data/record_classification_business_data_service.h"

namespace tarnwell::dataset_synchronisation_tasks {

namespace {

// Looked up when the task runs, and held until its download has ended.
template <typename Service>
[[nodiscard]] QCoro::Task<SynchronisationOutcome> downloadDatasetOf() {
    // The pointer lives in the coroutine frame and so outlasts the suspension below. Returning the
    // service's own task without awaiting it here would drop the pointer at once, and a service
    // that nobody else holds would be destroyed in the middle of its download.
    const std::shared_ptr<Service> service = sl().get<Service>();
    SynchronisationOutcome outcome = co_await service->attemptDownload();
    co_return outcome;
}

// Service needs an attemptDownload whose awaited result is a single SynchronisationOutcome. The
// operation is a plain function pointer: it captures nothing, and each run makes its own look-up.
template <typename Service>
SynchronisationTask datasetTask(QString traceName) {
    return SynchronisationTask::ofOne(std::move(traceName), &downloadDatasetOf<Service>);
}

}  // namespace

// No operation is attached, only the five datasets that the task answers for, so a dataset left
// out of the list would go unmentioned by this task.
SynchronisationTask location(QString traceName) {
    return SynchronisationTask::notAvailable(
        std::move(traceName),
        {DatasetName::location, DatasetName::locationType, DatasetName::locationExternalRenderer,
         DatasetName::locationAttribute, DatasetName::locationTypeAttribute});
}

SynchronisationTask recordClassification(QString traceName) {
    return datasetTask<RecordClassificationBusinessDataService>(std::move(traceName));
}

SynchronisationTask healthAndSafety(QString traceName) {
    return datasetTask<HealthAndSafetyBusinessDataService>(std::move(traceName));
}

// The contactProperty dataset belongs to this task and not to contact, which runs a single
// service.
SynchronisationTask property(QString traceName) {
    return SynchronisationTask::notAvailable(std::move(traceName),
                                             {DatasetName::property, DatasetName::contactProperty});
}

SynchronisationTask contact(QString traceName) {
    return datasetTask<ContactBusinessDataService>(std::move(traceName));
}

// The list covers the species datasets together with the habitat and regional ones, which are the
// values with index 12 (habitat) to 33 (regionalPestManagementStatus) of DatasetName: 33 - 12 + 1
// = 22. Its order is its own and not that of the enum.
SynchronisationTask species(QString traceName) {
    return SynchronisationTask::notAvailable(std::move(traceName),
                                             {DatasetName::species,
                                              DatasetName::speciesClass,
                                              DatasetName::speciesCommonGroupName,
                                              DatasetName::speciesConservationStatus,
                                              DatasetName::speciesFamily,
                                              DatasetName::speciesGenus,
                                              DatasetName::habitat,
                                              DatasetName::speciesIucnCategory,
                                              DatasetName::speciesKingdom,
                                              DatasetName::speciesNationalCategory,
                                              DatasetName::speciesNationalThreatCategory,
                                              DatasetName::speciesOrder,
                                              DatasetName::speciesPhylum,
                                              DatasetName::speciesRegionalContext,
                                              DatasetName::regionalPestManagementStatus,
                                              DatasetName::regionalSpecies,
                                              DatasetName::regionalSpeciesPestManagementStatus,
                                              DatasetName::regionalSpeciesThreatCategory,
                                              DatasetName::regionalSpeciesThreatStatus,
                                              DatasetName::speciesHabitat,
                                              DatasetName::speciesName,
                                              DatasetName::speciesWetlandStatus});
}

SynchronisationTask adhocForm(QString traceName) {
    return datasetTask<AdhocFormDataService>(std::move(traceName));
}

SynchronisationTask register_(QString traceName) {
    return SynchronisationTask::notAvailable(
        std::move(traceName),
        {DatasetName::register_, DatasetName::registerType, DatasetName::registerSubType,
         DatasetName::registerContact, DatasetName::registerGroup, DatasetName::registerLocation});
}

// The function's address goes straight to the constructor, without ofOne, which serves the tasks
// that yield one outcome. No object is bound to it, so nothing has to be kept alive here.
SynchronisationTask enterpriseJob(QString traceName) {
    return {std::move(traceName), &EnterpriseJobDownloadService::attemptDownload};
}

SynchronisationTask planComponent(QString traceName) {
    return SynchronisationTask::notAvailable(
        std::move(traceName), {DatasetName::planComponent, DatasetName::planComponentType});
}

// Each call builds a new list, in the order written. Five of the ten tasks (location, property,
// species, register_ and planComponent) are notAvailable ones and still take their place in it.
// The literals are the trace names, so changing one changes the name under which that task is
// traced.
SynchronisationTaskList offlineData() {
    return {
        location(QStringLiteral("location-data-mgmt-download-duration")),
        recordClassification(QStringLiteral("record-classification-data-mgmt-download-duration")),
        healthAndSafety(QStringLiteral("health-safety-data-mgmt-download-duration")),
        property(QStringLiteral("property-data-mgmt-download-duration")),
        contact(QStringLiteral("contact-data-mgmt-download-duration")),
        species(QStringLiteral("species-data-mgmt-download-duration")),
        adhocForm(QStringLiteral("adhoc-form-data-mgmt-download-duration")),
        register_(QStringLiteral("register-data-mgmt-download-duration")),
        enterpriseJob(QStringLiteral("enterpriseJob-data-mgmt-download-duration")),
        planComponent(QStringLiteral("plan-component-data-mgmt-download-duration")),
    };
}

}  // namespace tarnwell::dataset_synchronisation_tasks
