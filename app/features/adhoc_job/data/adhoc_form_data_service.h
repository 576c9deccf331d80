#pragma once

#include "features/adhoc_job/domain/models/adhoc_form_model.h"
#include "features/data_synchronisation_management/data/business_data_service.h"

namespace tarnwell {

// The adhoc form dataset at "adhoc-forms", always downloaded in full.
class AdhocFormDataService final
    : public BusinessDataService<AdhocFormModel, DB_Adhoc_Form, DB_Staging_Adhoc_Form> {
public:
    static inline const QString kPath = QStringLiteral("adhoc-forms");

    AdhocFormDataService(std::shared_ptr<const DataAccess> access,
                         std::shared_ptr<RestApiClient> restApi, QString path = kPath)
        : BusinessDataService(std::move(access), std::move(restApi), std::move(path)) {}

    // The dataset is never downloaded incrementally: a definition removed on the server goes
    // at the next download.
    [[nodiscard]] QCoro::Task<SynchronisationOutcome> download() override {
        return forceFullDownload();
    }

    // A record without one of its six keys, or with a value of another type, throws.
    AdhocFormModel toBusinessDataModel(const Json& record) const override;
    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const AdhocFormModel& model) const override;
    PrimaryValues toPrimaryUpdateCompanion(const DB_Staging_Adhoc_Form& row) const override;
};

}  // namespace tarnwell
