#include "dataset_synchronisation_tasks_injection.h"

#include "features/adhoc_job/data/adhoc_form_data_service.h"
#include "features/contact/data/contact_business_data_service.h"
#include "features/data_synchronisation_management/services/located_dataset_download.h"
#include "features/enterprise_job_feature/enterprise_job/services/enterprise_job_download_service.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/location_feature/location/services/location_download_service.h"
#include "features/plan_component/services/plan_component_download_service.h"
#include "features/property/services/property_download_service.h"
#include "features/record_classification/data/record_classification_business_data_service.h"
#include "features/register_feature/register/services/register_download_service.h"
#include "features/species/services/species_download_service.h"

namespace tarnwell::dataset_synchronisation_tasks {

namespace {

template <typename Service>
SynchronisationTask datasetTask(QString traceName) {
    return SynchronisationTask::ofOne(std::move(traceName), &downloadLocatedDataset<Service>);
}

}  // namespace

SynchronisationTask location(QString traceName) {
    return {std::move(traceName), &LocationDownloadService::attemptDownload};
}

SynchronisationTask recordClassification(QString traceName) {
    return datasetTask<RecordClassificationBusinessDataService>(std::move(traceName));
}

SynchronisationTask healthAndSafety(QString traceName) {
    return datasetTask<HealthAndSafetyBusinessDataService>(std::move(traceName));
}

SynchronisationTask property(QString traceName) {
    return {std::move(traceName), &PropertyDownloadService::attemptDownload};
}

SynchronisationTask contact(QString traceName) {
    return datasetTask<ContactBusinessDataService>(std::move(traceName));
}

SynchronisationTask species(QString traceName) {
    return {std::move(traceName), &SpeciesDownloadService::attemptDownload};
}

SynchronisationTask adhocForm(QString traceName) {
    return datasetTask<AdhocFormDataService>(std::move(traceName));
}

SynchronisationTask register_(QString traceName) {
    return {std::move(traceName), &RegisterDownloadService::attemptDownload};
}

SynchronisationTask enterpriseJob(QString traceName) {
    return {std::move(traceName), &EnterpriseJobDownloadService::attemptDownload};
}

SynchronisationTask planComponent(QString traceName) {
    return {std::move(traceName), &PlanComponentDownloadService::attemptDownload};
}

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

SynchronisationTaskList firstRunReferenceDataGroups() {
    return {
        property(QStringLiteral("property-first-time-download-duration")),
        species(QStringLiteral("species-first-time-download-duration")),
        location(QStringLiteral("location-first-time-download-duration")),
        register_(QStringLiteral("register-first-time-download-duration")),
        planComponent(QStringLiteral("plan-component-first-time-download-duration")),
    };
}

}  // namespace tarnwell::dataset_synchronisation_tasks
