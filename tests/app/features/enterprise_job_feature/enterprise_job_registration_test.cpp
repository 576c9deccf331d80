// The registrations of the enterprise job family and of the resource bookings.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/widgets/details_widget/enterprise_job_details_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/enterprise_job_feature/enterprise_job/data/enterprise_job_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_contact/data/enterprise_job_contact_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_group/data/enterprise_job_group_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_location/data/enterprise_job_location_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_sub_type/data/enterprise_job_sub_type_business_data_service.h"
#include "features/enterprise_job_feature/enterprise_job_type/data/enterprise_job_type_business_data_service.h"
#include "features/job_resource_booking/data/job_resource_booking_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell::testing {

namespace enterprise_job_registration_cases {

// What a key gives, as its most derived object, so that keys of one object compare; holding it
// keeps it alive.
using Instance = std::shared_ptr<const void>;

// Works for polymorphic keys only, as the cast to void needs a virtual table to find the whole
// object.
template <typename Key>
Instance instanceOf() {
    const std::shared_ptr<Key> instance = sl().get<Key>();
    // Joins the ownership of the first pointer to the address of the most derived object. A plain
    // conversion to void would keep the address of the base part, which can differ between two
    // keys of one object.
    return {instance, dynamic_cast<const void*>(instance.get())};
}

// A dataset's two registered services: under its class and under the engine's generic class.
struct ServicePair {
    // More than a label: the test also expects it to be the dataset's path.
    const char* name;
    std::function<Instance()> concrete;
    std::function<Instance()> generic;
    // True as soon as either of the two services exists, so a single check covers both.
    std::function<bool()> created;
    std::function<QString()> path;
    // A bare pointer, used only to compare identity with the client in the locator; it keeps
    // nothing alive.
    std::function<const RestApiClient*()> restApi;
};

// Stores functions and resolves nothing itself, so a pair can be built without creating a service.
// The check that the services are lazy depends on this.
template <typename Service, typename Generic>
ServicePair pairOf(const char* name) {
    return {name,
            &instanceOf<Service>,
            &instanceOf<Generic>,
            [] { return sl().isCreated<Service>() || sl().isCreated<Generic>(); },
            [] { return sl().get<Service>()->path(); },
            [] {
                // Goes through the service registered under its class, and so creates that service
                // if it does not exist yet.
                return sl().get<Service>()->restApi().get();
            }};
}

// Takes the generic key from the service's own nested Engine type, so a service class without one
// cannot be listed this way and has to name both keys to pairOf().
template <typename Service>
ServicePair familyPairOf(const char* name) {
    return pairOf<Service, typename Service::Engine>(name);
}

// The six family datasets only; the bookings are registered under an interface and a generic
// class, and have a test of their own.
std::vector<ServicePair> pairs() {
    return {
        familyPairOf<EnterpriseJobBusinessDataService>("enterprise-jobs"),
        familyPairOf<EnterpriseJobTypeBusinessDataService>("enterprise-job-types"),
        familyPairOf<EnterpriseJobSubTypeBusinessDataService>("enterprise-job-sub-types"),
        familyPairOf<EnterpriseJobGroupBusinessDataService>("enterprise-job-groups"),
        familyPairOf<EnterpriseJobContactBusinessDataService>("enterprise-job-contacts"),
        familyPairOf<EnterpriseJobLocationBusinessDataService>("enterprise-job-locations"),
    };
}

class EnterpriseJobRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        sl().reset();
        // The client is made when first asked for, from the fixture's tokens. The function holds a
        // pointer to the fixture, so the locator has to be emptied before the fixture goes, which
        // TearDown does.
        sl().registerLazySingleton<RestApi<Entity>>([this] {
            // These tests resolve services and read their properties without downloading, so
            // nothing has to answer at this address.
            return std::make_shared<RestApi<Entity>>(tokens_,
                                                     QStringLiteral("http://127.0.0.1:1/api/"));
        });
        for (auto registration :
             {&injectEnterpriseJobServiceLocator, &injectEnterpriseJobTypeServiceLocator,
              &injectEnterpriseJobSubTypeServiceLocator, &injectEnterpriseJobGroupServiceLocator,
              &injectEnterpriseJobContactServiceLocator, &injectEnterpriseJobLocationServiceLocator,
              &injectJobResourceBookingServiceLocator}) {
            registration();
        }
    }
    void TearDown() override { sl().reset(); }

    std::shared_ptr<FakeTokenUseCase> tokens_ = std::make_shared<FakeTokenUseCase>();
};

TEST_F(EnterpriseJobRegistrationTest, EachDatasetHasTwoSeparateLazyServicesOnTheOneClient) {
    for (const ServicePair& dataset : pairs()) {
        SCOPED_TRACE(dataset.name);
        // Has to come before the next two lines, since asking for a service is what creates it. It
        // also shows that registering alone made neither.
        EXPECT_FALSE(dataset.created());
        // Both instances are held for the rest of the pass, so two equal addresses can only mean
        // one object and not memory used again.
        const Instance concrete = dataset.concrete();
        const Instance generic = dataset.generic();
        EXPECT_NE(concrete, generic);
        // A second request must give the same object, which tells a lazy singleton from a factory.
        EXPECT_EQ(dataset.concrete(), concrete);
        EXPECT_EQ(dataset.generic(), generic);
        EXPECT_EQ(dataset.path(), QString::fromLatin1(dataset.name));
        EXPECT_EQ(dataset.restApi(), sl().get<RestApi<Entity>>().get());
    }
}

TEST_F(EnterpriseJobRegistrationTest, AliasesGiveTheInstanceOfTheirClass) {
    // The two keys may point at different parts of the object, and they compare equal because
    // instanceOf() reduces both to the whole object's address.
    EXPECT_EQ(instanceOf<IEnterpriseJobTypeBusinessDataService>(),
              instanceOf<EnterpriseJobTypeBusinessDataService>());
    using EnterpriseJobTables = BusinessDataAccess<DB_EnterpriseJob, DB_StagingEnterpriseJob>;
    // Held in a variable because its address is compared twice: once with the class's own key, and
    // once with the data access inside the service.
    const Instance tables = instanceOf<EnterpriseJobTables>();
    EXPECT_EQ(tables, instanceOf<EnterpriseJobBusinessDataAccess>());
    // The service keeps a data access of its own.
    EXPECT_NE(static_cast<const void*>(&sl().get<EnterpriseJobBusinessDataService>()->dataAccess()),
              tables.get());
}

TEST_F(EnterpriseJobRegistrationTest, TheBookingsHaveTwoSeparateServicesAtTheirPath) {
    using Generic = IBusinessDataService<JobResourceBookingModel, DB_JobResourceBooking,
                                         DB_StagingJobResourceBooking>;
    // Asked before the first request for the interface, for the same reason as in the family's
    // test.
    EXPECT_FALSE(sl().isCreated<IJobResourceBookingBusinessDataService>());
    const Instance synchronised = instanceOf<IJobResourceBookingBusinessDataService>();
    const Instance generic = instanceOf<Generic>();
    EXPECT_NE(synchronised, generic);
    EXPECT_EQ(instanceOf<IJobResourceBookingBusinessDataService>(), synchronised);
    // The generic key gives only the base type, so the cast shows which class stands behind it.
    // The bare pointer stays valid because the instance taken above still holds the object.
    const auto* service =
        dynamic_cast<const JobResourceBookingBusinessDataService*>(sl().get<Generic>().get());
    // Stops the test here, as the next lines read through the pointer.
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->path(), QStringLiteral("job-resource-bookings"));
    EXPECT_EQ(service->datasetName(), DatasetName::jobResourceBooking);
}

TEST_F(EnterpriseJobRegistrationTest, TheDetailsStateManagerIsOneAndStartsInactive) {
    EXPECT_FALSE(sl().isCreated<EnterpriseJobDetailsStateManager>());
    const auto manager = sl().get<EnterpriseJobDetailsStateManager>();
    EXPECT_FALSE(manager->isDrawerActive());
    EXPECT_FALSE(manager->isWindowActive());
    // Compares the shared pointers themselves: a second request has to return the first manager,
    // so that its users see one drawer and window state.
    EXPECT_EQ(sl().get<EnterpriseJobDetailsStateManager>(), manager);
}

}  // namespace enterprise_job_registration_cases

}  // namespace tarnwell::testing
