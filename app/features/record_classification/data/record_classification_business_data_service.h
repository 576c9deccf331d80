#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/record_classification/domain/models/record_classification_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"

namespace tarnwell {

// The record-classification dataset on the download engine, at the path "record-classification".
class RecordClassificationBusinessDataService
    : public ReferenceBusinessDataService<RecordClassificationModel, DB_RecordClassification,
                                          DB_StagingRecordClassification> {
public:
    static inline const QString kPath = QStringLiteral("record-classification");

    RecordClassificationBusinessDataService(std::shared_ptr<const DataAccess> access,
                                            std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const RecordClassificationModel& model) const override;
    // The staged columns without the risk, which the download never writes.
    PrimaryValues toPrimaryUpdateCompanion(
        const DB_StagingRecordClassification& row) const override;
    bool convertsStagedRowsByCopy() const override { return false; }
};

}  // namespace tarnwell
