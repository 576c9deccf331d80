// The contact and form lookup registrations over the test's database.
#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/contact/data/contact_business_data_service.h"
#include "features/contact/data/contact_property_business_data_service.h"
#include "features/lookup/services/form_analytics_service.h"
#include "features/lookup/services/local_lookup_service.h"
#include "service_locator_functions.h"

namespace tarnwell::testing {

namespace contact_injection_cases {

// Fills the service locator with the database and a REST client, then runs the two injection
// functions whose registrations the test inspects.
class ContactInjectionTest : public TableTest {
protected:
    void SetUp() override {
        // The locator is shared state, so it is emptied first. The database and the client are
        // registered before the injection functions run, so that whatever these resolve, at once
        // or on a later lookup, is already there.
        sl().reset();
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        sl().registerSingleton<RestApi<Entity>>(std::make_shared<RestApi<Entity>>(
            std::make_shared<FakeTokenUseCase>(), QStringLiteral("http://127.0.0.1:9/api/")));
        injectContactServiceLocator();
        injectDynamicFormServiceLocator();
    }
    void TearDown() override { sl().reset(); }
};

// Kept alive, so that a second instance cannot take the first one's address.
template <typename T>
std::shared_ptr<void> lookUp() {
    // The conversion to a void pointer keeps the ownership and the right deleter, and gives the
    // lookups of all types one signature.
    return sl().get<T>();
}

// Looks each type up twice and compares the addresses, then checks which concrete classes stand
// behind the interfaces and base types.
TEST_F(ContactInjectionTest, ContactsAreFactoriesTheLookupIsSharedAndAnalyticsArePerEngine) {
    using ContactTables = BusinessDataAccess<DB_Contact, DB_StagingContact>;
    using LinkTables = BusinessDataAccess<DB_Contact_Property, DB_StagingContactProperty>;
    using ContactDataset = BusinessDataService<ApiContactModel, DB_Contact, DB_StagingContact>;
    using LinkDataset = BusinessDataService<ApiContactPropertyModel, DB_Contact_Property,
                                            DB_StagingContactProperty>;
    // A plain function pointer lets one table hold lookups of unrelated types; shared tells
    // whether two lookups must give the same object.
    struct Case {
        const char* key;
        bool shared;
        std::shared_ptr<void> (*lookUp)();
    };
    for (const Case& c : {
             Case{"contact tables", false, &lookUp<ContactTables>},
             Case{"ContactBusinessDataAccess", false, &lookUp<ContactBusinessDataAccess>},
             Case{"link tables", false, &lookUp<LinkTables>},
             Case{"ContactPropertyBusinessDataAccess", false,
                  &lookUp<ContactPropertyBusinessDataAccess>},
             Case{"contact dataset", false, &lookUp<ContactDataset>},
             Case{"ContactBusinessDataService", false, &lookUp<ContactBusinessDataService>},
             Case{"link dataset", false, &lookUp<LinkDataset>},
             Case{"ContactPropertyBusinessDataService", false,
                  &lookUp<ContactPropertyBusinessDataService>},
             Case{"ILocalLookup", true, &lookUp<quillmere::ILocalLookup>},
             Case{"IFormAnalyticsService", false, &lookUp<quillmere::IFormAnalyticsService>},
         }) {
        SCOPED_TRACE(c.key);
        const std::shared_ptr<void> first = c.lookUp();
        ASSERT_NE(first, nullptr);
        // The first object is still held here, so an equal address means the same instance. For
        // the contact tables the comparison must give false, for ILocalLookup true.
        EXPECT_EQ(first == c.lookUp(), c.shared);
    }
    // The temporary shared pointer lives until the end of the full expression, so the raw pointer
    // is valid during the cast. A null lookup would fail here too, as the cast of null gives null.
    EXPECT_TRUE(dynamic_cast<LocalLookupService*>(sl().get<quillmere::ILocalLookup>().get()));
    EXPECT_TRUE(
        dynamic_cast<FormAnalyticsService*>(sl().get<quillmere::IFormAnalyticsService>().get()));
    // Asking for the general dataset type must give the contact service itself, not a plain
    // instance of the template.
    EXPECT_TRUE(dynamic_cast<ContactBusinessDataService*>(sl().get<ContactDataset>().get()));
    EXPECT_EQ(sl().get<ContactBusinessDataService>()->path(), QStringLiteral("contacts"));
    EXPECT_EQ(sl().get<LinkDataset>()->path(), QStringLiteral("property-contacts"));
    EXPECT_EQ(sl().get<ContactTables>()->datasetName(), DatasetName::contact);
    EXPECT_EQ(sl().get<LinkTables>()->datasetName(), DatasetName::contactProperty);
}

}  // namespace contact_injection_cases

}  // namespace tarnwell::testing
