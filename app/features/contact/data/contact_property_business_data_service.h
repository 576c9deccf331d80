#pragma once

#include "contact_property_business_data_access.h"
#include "features/contact/data/models/api_contact_property_model.h"
#include "features/data_synchronisation_management/data/business_data_service.h"

namespace tarnwell {

// The "property-contacts" dataset on the download engine: links of contacts to properties.
class ContactPropertyBusinessDataService final
    : public BusinessDataService<ApiContactPropertyModel, DB_Contact_Property,
                                 DB_StagingContactProperty> {
public:
    static inline const QString kPath = QStringLiteral("property-contacts");

    ContactPropertyBusinessDataService(std::shared_ptr<const DataAccess> access,
                                       std::shared_ptr<RestApiClient> restApi, QString path = kPath)
        : BusinessDataService(std::move(access), std::move(restApi), std::move(path)) {}

    ApiContactPropertyModel toBusinessDataModel(const Json& record) const override;
    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const ApiContactPropertyModel& model) const override;
    PrimaryValues toPrimaryUpdateCompanion(const DB_StagingContactProperty& row) const override;
};

}  // namespace tarnwell
