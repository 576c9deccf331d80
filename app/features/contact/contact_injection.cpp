/*
 * Registers factories for the table access and the data service of contacts and of contact
 * properties. Each object can be looked up by its concrete class or by its generic dataset base,
 * and both lookups run the same builder function. The builders fetch the database and the REST
 * client from the locator when they are called, so those two must be registered before the first
 * lookup, not before this registration.
 */
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/contact/data/contact_business_data_service.h"
#include "features/contact/data/contact_property_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

using ContactTables = BusinessDataAccess<DB_Contact, DB_StagingContact>;
using ContactPropertyTables = BusinessDataAccess<DB_Contact_Property, DB_StagingContactProperty>;
using ContactDataset = BusinessDataService<ApiContactModel, DB_Contact, DB_StagingContact>;
using ContactPropertyDataset =
    BusinessDataService<ApiContactPropertyModel, DB_Contact_Property, DB_StagingContactProperty>;

std::shared_ptr<ContactBusinessDataAccess> newContactAccess() {
    return std::make_shared<ContactBusinessDataAccess>(sl().get<OfflineDatabase>());
}

std::shared_ptr<ContactPropertyBusinessDataAccess> newContactPropertyAccess() {
    return std::make_shared<ContactPropertyBusinessDataAccess>(sl().get<OfflineDatabase>());
}

// Builds its access object directly instead of asking the locator, so registering another factory
// for the access type does not change what the service works on.
std::shared_ptr<ContactBusinessDataService> newContactService() {
    return std::make_shared<ContactBusinessDataService>(newContactAccess(),
                                                        sl().get<RestApi<Entity>>());
}

std::shared_ptr<ContactPropertyBusinessDataService> newContactPropertyService() {
    return std::make_shared<ContactPropertyBusinessDataService>(newContactPropertyAccess(),
                                                                sl().get<RestApi<Entity>>());
}

}  // namespace

// Every lookup builds new instances: callers keep their own.
void injectContactServiceLocator() {
    ServiceLocator& locator = sl();
    // Lookup goes by exact type, so the aliases must name the same template arguments as the bases
    // of the concrete classes. The builder's pointer to the concrete class converts to the base
    // pointer.
    locator.registerFactory<ContactTables>(&newContactAccess);
    locator.registerFactory<ContactBusinessDataAccess>(&newContactAccess);
    locator.registerFactory<ContactPropertyTables>(&newContactPropertyAccess);
    locator.registerFactory<ContactPropertyBusinessDataAccess>(&newContactPropertyAccess);
    locator.registerFactory<ContactDataset>(&newContactService);
    locator.registerFactory<ContactBusinessDataService>(&newContactService);
    locator.registerFactory<ContactPropertyDataset>(&newContactPropertyService);
    locator.registerFactory<ContactPropertyBusinessDataService>(&newContactPropertyService);
}

}  // namespace tarnwell
