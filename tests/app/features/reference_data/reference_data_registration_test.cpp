/*
 * Checks what the service locator gives once the reference data features have registered
 * themselves: when an instance comes into being, how long it lives, which keys lead to the same
 * object, and what the new objects hold. Function templates turn each key type into a record of
 * plain functions, so that the tests can loop over unrelated types. A first request creates a lazy
 * instance and thereby changes the locator, so each test starts from a new registration, and the
 * alias test registers again for each order of requests. No test here starts a download.
 */
#include <QStringList>
#include <functional>
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/widgets/details_widget/location_details_state_manager.h"
#include "core/presentation/widgets/details_widget/property_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/register_details_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/location_feature/location_attribute/data/location_attribute_business_data_service.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_service.h"
#include "features/location_feature/location_type/data/location_type_business_data_service.h"
#include "features/location_feature/location_type_attribute/data/location_type_attribute_business_data_service.h"
#include "features/map/presentation/cubit/select_location_on_map_layer_cubit.h"
#include "features/plan_component/data/plan_component_business_data_access.h"
#include "features/plan_component/data/plan_component_business_data_service.h"
#include "features/plan_component/data/plan_component_type_business_data_access.h"
#include "features/plan_component/data/plan_component_type_business_data_service.h"
#include "features/property/data/property_business_data_access.h"
#include "features/property/data/property_business_data_service.h"
#include "features/property/presentation/notifier/property_layer_visibility_notifier.h"
#include "features/record_classification/data/record_classification_business_data_access.h"
#include "features/record_classification/data/record_classification_business_data_service.h"
#include "features/register_feature/register/data/register_business_data_service.h"
#include "features/register_feature/register_contact/data/register_contact_business_data_service.h"
#include "features/register_feature/register_group/data/register_group_business_data_service.h"
#include "features/register_feature/register_location/data/register_location_business_data_service.h"
#include "features/register_feature/register_sub_type/data/register_sub_type_business_data_service.h"
#include "features/register_feature/register_type/data/register_type_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell::testing {

namespace {

// A lazySingleton is built at its first request and then shared; a factory builds a new instance
// for each request.
enum class Lifetime { lazySingleton, factory };

// One key: how long what it gives lives, whether it exists before its first request, and the
// address of what it gives (as its most derived object, so that keys of one object compare).
struct KeyCase {
    // Names the key in the message of a failed check; nothing is looked up by it.
    const char* key;
    Lifetime lifetime;
    // Asks about the key without requesting it, so that the question does not itself create the
    // instance.
    std::function<bool()> isCreated;
    // Holding what it gives keeps it alive, so that a new instance never takes a freed one's
    // address.
    std::function<std::shared_ptr<const void>()> request;
};

// Key appears in the two lambdas alone, which capture nothing; the record they go into no longer
// depends on the type. The name has to be given by hand, and a wrong one would mislead the failure
// message without failing a test.
template <typename Key>
KeyCase keyOf(const char* name, Lifetime lifetime) {
    return {name, lifetime, [] { return sl().isCreated<Key>(); },
            []() -> std::shared_ptr<const void> {
                const std::shared_ptr<Key> instance = sl().get<Key>();
                // Builds a shared pointer that shares ownership with instance but stores the
                // address of the complete object. The dynamic_cast to a void pointer finds that
                // address even when Key is a base at an offset, and it requires Key to have at
                // least one virtual function.
                return {instance, dynamic_cast<const void*>(instance.get())};
            }};
}

// Shortens the generic service keys in the tables below. It is an alias, so it names the same
// type, and therefore the same key, as the template written out.
template <typename Model, typename Primary, typename Staging>
using Dataset = BusinessDataService<Model, Primary, Staging>;

// The expected lifetime of each key. The data accesses and services of plan components and
// properties are factories, while the state manager and the visibility notifier of the property
// feature are shared like the rest. A class key and its interface or generic key have entries of
// their own, since each is a registration that can go wrong by itself.
std::vector<KeyCase> keyCases() {
    using L = Lifetime;
    return {
        keyOf<RecordClassificationBusinessDataAccess>("RecordClassificationBusinessDataAccess",
                                                      L::lazySingleton),
        keyOf<BusinessDataAccess<DB_RecordClassification, DB_StagingRecordClassification>>(
            "BusinessDataAccess<DB_RecordClassification, DB_StagingRecordClassification>",
            L::lazySingleton),
        keyOf<RecordClassificationBusinessDataService>("RecordClassificationBusinessDataService",
                                                       L::lazySingleton),
        keyOf<LocationBusinessDataAccess>("LocationBusinessDataAccess", L::lazySingleton),
        keyOf<BusinessDataAccess<DB_Location, DB_StagingLocation>>(
            "BusinessDataAccess<DB_Location, DB_StagingLocation>", L::lazySingleton),
        keyOf<LocationBusinessDataService>("LocationBusinessDataService", L::lazySingleton),
        keyOf<LocationDetailsStateManager>("LocationDetailsStateManager", L::lazySingleton),
        keyOf<SelectLocationOnMapLayerCubit>("SelectLocationOnMapLayerCubit", L::lazySingleton),
        keyOf<LocationTypeBusinessDataService>("LocationTypeBusinessDataService", L::lazySingleton),
        keyOf<ILocationTypeBusinessDataService>("ILocationTypeBusinessDataService",
                                                L::lazySingleton),
        keyOf<LocationAttributeBusinessDataService>("LocationAttributeBusinessDataService",
                                                    L::lazySingleton),
        keyOf<LocationExternalRendererBusinessDataService>(
            "LocationExternalRendererBusinessDataService", L::lazySingleton),
        keyOf<LocationTypeAttributeBusinessDataService>("LocationTypeAttributeBusinessDataService",
                                                        L::lazySingleton),
        keyOf<RegisterBusinessDataService>("RegisterBusinessDataService", L::lazySingleton),
        keyOf<RegisterDetailsStateManager>("RegisterDetailsStateManager", L::lazySingleton),
        keyOf<RegisterTypeBusinessDataService>("RegisterTypeBusinessDataService", L::lazySingleton),
        keyOf<IRegisterTypeBusinessDataService>("IRegisterTypeBusinessDataService",
                                                L::lazySingleton),
        keyOf<RegisterSubTypeBusinessDataService>("RegisterSubTypeBusinessDataService",
                                                  L::lazySingleton),
        keyOf<RegisterGroupBusinessDataService>("RegisterGroupBusinessDataService",
                                                L::lazySingleton),
        keyOf<RegisterContactBusinessDataService>("RegisterContactBusinessDataService",
                                                  L::lazySingleton),
        keyOf<RegisterLocationBusinessDataService>("RegisterLocationBusinessDataService",
                                                   L::lazySingleton),
        keyOf<BusinessDataAccess<DB_PlanComponent, DB_StagingPlanComponent>>(
            "BusinessDataAccess<DB_PlanComponent, DB_StagingPlanComponent>", L::factory),
        keyOf<BusinessDataAccess<DB_PlanComponentType, DB_StagingPlanComponentType>>(
            "BusinessDataAccess<DB_PlanComponentType, DB_StagingPlanComponentType>", L::factory),
        keyOf<PlanComponentBusinessDataService>("PlanComponentBusinessDataService", L::factory),
        keyOf<PlanComponentTypeBusinessDataService>("PlanComponentTypeBusinessDataService",
                                                    L::factory),
        keyOf<Dataset<PlanComponentModel, DB_PlanComponent, DB_StagingPlanComponent>>(
            "BusinessDataService<PlanComponentModel, ...>", L::factory),
        keyOf<PropertyDetailsWidgetStateManager>("PropertyDetailsWidgetStateManager",
                                                 L::lazySingleton),
        keyOf<BusinessDataAccess<DB_Property, DB_StagingProperty>>(
            "BusinessDataAccess<DB_Property, DB_StagingProperty>", L::factory),
        keyOf<PropertyBusinessDataAccess>("PropertyBusinessDataAccess", L::factory),
        keyOf<Dataset<ApiPropertyModel, DB_Property, DB_StagingProperty>>(
            "BusinessDataService<ApiPropertyModel, ...>", L::factory),
        keyOf<PropertyBusinessDataService>("PropertyBusinessDataService", L::factory),
        keyOf<PropertyLayerVisibilityNotifier>("PropertyLayerVisibilityNotifier", L::lazySingleton),
    };
}

// Keys that give the instance of another key, whichever of the two is requested first.
struct AliasCase {
    // Used in failure messages, where the test adds which of the two keys was requested first.
    const char* alias;
    // A plain address is enough here because the locator keeps a shared instance alive after the
    // request has returned. The pair therefore suits lazy singletons: with a factory, the object
    // could be gone before its address is compared.
    std::function<const void*()> requestAlias;
    std::function<const void*()> requestOriginal;
};

template <typename Alias, typename Original>
AliasCase aliasOf(const char* name) {
    // Both addresses are those of the complete object, so an interface key and its class key
    // compare equal for one instance even if their base parts lie at different places in it.
    return {name, [] { return dynamic_cast<const void*>(sl().get<Alias>().get()); },
            [] {
                return dynamic_cast<const void*>(sl().get<Original>().get());
            }};
}

// The data access that a service holds, for the access key that must give it.
template <typename Service, typename Access>
AliasCase heldAccessOf(const char* name) {
    // Goes through the service to the data access it holds and compares that with what the access
    // key gives. It uses the same record as a real alias, so the test also covers both orders: the
    // service built before the access was requested, and after.
    return {name, [] { return dynamic_cast<const void*>(&sl().get<Service>()->dataAccess()); },
            [] {
                return dynamic_cast<const void*>(sl().get<Access>().get());
            }};
}

// Three kinds of pairs: an interface key against its class, a generic template key against its
// class, and a service's own data access against the access key. A separate instance behind any of
// them would split state that is meant to be shared.
std::vector<AliasCase> aliasCases() {
    return {
        aliasOf<ILocationTypeBusinessDataService, LocationTypeBusinessDataService>(
            "ILocationTypeBusinessDataService"),
        aliasOf<BusinessDataAccess<DB_Location, DB_StagingLocation>, LocationBusinessDataAccess>(
            "the location access's generic key"),
        aliasOf<BusinessDataAccess<DB_RecordClassification, DB_StagingRecordClassification>,
                RecordClassificationBusinessDataAccess>(
            "the record classification access's generic key"),
        heldAccessOf<LocationBusinessDataService, LocationBusinessDataAccess>(
            "the location service's access"),
        heldAccessOf<RecordClassificationBusinessDataService,
                     RecordClassificationBusinessDataAccess>(
            "the record classification service's access"),
        aliasOf<Dataset<LocationModel, DB_Location, DB_StagingLocation>,
                LocationBusinessDataService>("the location service's generic key"),
        aliasOf<Dataset<RegisterModel, DB_Register, DB_StagingRegister>,
                RegisterBusinessDataService>("the register service's generic key"),
        aliasOf<IRegisterTypeBusinessDataService, RegisterTypeBusinessDataService>(
            "IRegisterTypeBusinessDataService"),
    };
}

// Each of the fourteen services, by its class key.
struct ServiceCase {
    // The expected path as well as the label in failure messages.
    const char* path;
    // The address of the client that the service holds, for comparison with the one in the
    // locator.
    std::function<const RestApiClient*()> restApi;
    // Returns the path by value, so the text outlives a service that exists for this one request.
    std::function<QString()> pathOf;
};

template <typename Service>
ServiceCase serviceOf(const char* path) {
    // Requests the service anew in each lambda. For a factory key that is a temporary service,
    // gone when the lambda returns; the client's address stays valid as long as the locator holds
    // the client too.
    return {path, [] { return sl().get<Service>()->restApi().get(); },
            [] {
                return sl().get<Service>()->path();
            }};
}

class ReferenceDataRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override { registerAll(); }
    void TearDown() override { sl().reset(); }

    void registerAll() {
        // Starting from an empty locator lets a test call this again in its middle and get new
        // instances.
        sl().reset();
        // Registered as a lazy singleton, so a test can tell whether a registration requested the
        // client too early. The function uses the fixture's tokens when it is first called, so it
        // must not outlive the fixture; TearDown clears the locator in time.
        sl().registerLazySingleton<RestApi<Entity>>([this] {
            return std::make_shared<RestApi<Entity>>(tokens_,
                                                     QStringLiteral("http://127.0.0.1:1/api/"));
        });
        // The functions are called before any key is requested, so a lazy registration may depend
        // on one further down the list. The braced list needs them to share one type.
        for (auto registration :
             {&injectPropertyServiceLocator, &injectRecordClassificationServiceLocator,
              &injectLocationServiceLocator, &injectLocationTypeServiceLocator,
              &injectLocationAttributeServiceLocator, &injectLocationExternalRendererServiceLocator,
              &injectLocationTypeAttributeServiceLocator, &injectRegisterServiceLocator,
              &injectRegisterTypeServiceLocator, &injectRegisterSubTypeServiceLocator,
              &injectRegisterGroupServiceLocator, &injectRegisterContactServiceLocator,
              &injectRegisterLocationServiceLocator, &injectPlanComponentServiceLocator}) {
            registration();
        }
    }

    std::shared_ptr<FakeTokenUseCase> tokens_ = std::make_shared<FakeTokenUseCase>();
};

// The untouched state is checked first, because each get() would create something and spoil the
// answer for the keys that depend on it.
TEST_F(ReferenceDataRegistrationTest, OnlyTheViewModelExistsAfterRegistrationWithEmptyCaches) {
    for (const KeyCase& key : keyCases()) {
        EXPECT_FALSE(key.isCreated()) << key.key;
    }
    // The client is requested by the services when they are built. That it does not exist yet
    // shows that no registration built one on the way.
    EXPECT_FALSE(sl().isCreated<RestApi<Entity>>());
    // Asserted, because the next line would create a lazy view model by itself and hide that the
    // registration had not.
    ASSERT_TRUE(sl().isCreated<LocationSelectionViewModel>());
    // The view model is taken as registration left it, so the five checks below describe its
    // starting state: each list exists and has no entries.
    const auto viewModel = sl().get<LocationSelectionViewModel>();
    EXPECT_TRUE(viewModel->locationTypes->empty());
    EXPECT_TRUE(viewModel->layerSelections->empty());
    EXPECT_TRUE(viewModel->markerViews->empty());
    EXPECT_TRUE(viewModel->mapLocations->empty());
    EXPECT_TRUE(viewModel->externalRenderers->empty());
}

TEST_F(ReferenceDataRegistrationTest, SingletonsGiveOneInstanceAndFactoriesANewOneEachTime) {
    for (const KeyCase& key : keyCases()) {
        // Both results are held until the comparison is done. A freed first instance could
        // otherwise lend its address to the second and make a factory look like a singleton.
        const std::shared_ptr<const void> first = key.request();
        const std::shared_ptr<const void> second = key.request();
        // One line covers both lifetimes: for a lazySingleton both sides must be true, for a
        // factory both must be false. A shared factory instance fails it just as a singleton built
        // twice does.
        EXPECT_EQ(first == second, key.lifetime == Lifetime::lazySingleton) << key.key;
    }
}

TEST_F(ReferenceDataRegistrationTest, AliasesGiveTheOriginalsInstanceWhicheverComesFirst) {
    for (const AliasCase& alias : aliasCases()) {
        // A first request creates the shared instance, so the other order can be tried only after
        // a new registration. An alias that built an object of its own might pass in one order and
        // fail in the other.
        registerAll();
        const void* viaAlias = alias.requestAlias();
        EXPECT_EQ(viaAlias, alias.requestOriginal()) << alias.alias << ", alias first";
        // The addresses from the first half belong to instances the locator has now dropped; they
        // are not used again below.
        registerAll();
        const void* original = alias.requestOriginal();
        EXPECT_EQ(alias.requestAlias(), original) << alias.alias << ", original first";
    }
}

TEST_F(ReferenceDataRegistrationTest, EveryServiceHoldsTheOneRestClientAndItsExactPath) {
    // Each service is paired with its exact path, since the client builds requests from such text
    // and a swapped pair of similar paths, as with register-types and register-sub-types, would
    // not show in the types.
    const std::vector<ServiceCase> services = {
        serviceOf<LocationBusinessDataService>("location"),
        serviceOf<LocationTypeBusinessDataService>("location-type"),
        serviceOf<LocationAttributeBusinessDataService>("location-attributes"),
        serviceOf<LocationExternalRendererBusinessDataService>("location-external-renderers"),
        serviceOf<LocationTypeAttributeBusinessDataService>("location-type-attributes"),
        serviceOf<RegisterBusinessDataService>("register"),
        serviceOf<RegisterTypeBusinessDataService>("register-types"),
        serviceOf<RegisterSubTypeBusinessDataService>("register-sub-types"),
        serviceOf<RegisterGroupBusinessDataService>("register-groups"),
        serviceOf<RegisterContactBusinessDataService>("register-contacts"),
        serviceOf<RegisterLocationBusinessDataService>("register-locations"),
        serviceOf<PlanComponentBusinessDataService>("plan-components"),
        serviceOf<PlanComponentTypeBusinessDataService>("plan-component-types"),
        serviceOf<RecordClassificationBusinessDataService>("record-classification"),
        serviceOf<PropertyBusinessDataService>("properties"),
    };
    // This request creates the client, which the locator keeps, so the plain address remains good
    // through the loop.
    const RestApiClient* shared = sl().get<RestApi<Entity>>().get();
    for (const ServiceCase& service : services) {
        // Compares identity and not settings: a second client with the same address and tokens
        // would still fail.
        EXPECT_EQ(service.restApi(), shared) << service.path;
        EXPECT_EQ(service.pathOf(), QString::fromLatin1(service.path));
    }
}

TEST_F(ReferenceDataRegistrationTest, EachPlanComponentServiceHasADataAccessOfItsOwn) {
    // Both services are kept in variables, so their data accesses are alive together and different
    // addresses mean different objects.
    const auto first = sl().get<PlanComponentBusinessDataService>();
    const auto second = sl().get<PlanComponentBusinessDataService>();
    EXPECT_NE(&first->dataAccess(), &second->dataAccess());
    const auto firstType = sl().get<PlanComponentTypeBusinessDataService>();
    const auto secondType = sl().get<PlanComponentTypeBusinessDataService>();
    EXPECT_NE(&firstType->dataAccess(), &secondType->dataAccess());
    const auto property = sl().get<PropertyBusinessDataService>();
    // The second service is a temporary that lives until the whole comparison is done, so its data
    // access still exists when the addresses are compared.
    EXPECT_NE(&property->dataAccess(), &sl().get<PropertyBusinessDataService>()->dataAccess());
}

TEST_F(ReferenceDataRegistrationTest, NewHoldersStartInactiveAndInTheirInitialState) {
    // Each of the three managers is requested here for the first time in the test, so the answer
    // is its state on creation.
    EXPECT_TRUE(sl().get<LocationDetailsStateManager>()->isDetailsWidgetInactive());
    EXPECT_TRUE(sl().get<RegisterDetailsStateManager>()->isDetailsWidgetInactive());
    EXPECT_TRUE(sl().get<PropertyDetailsWidgetStateManager>()->isDetailsWidgetInactive());
    // The state is compared by value with a newly made initial state, not by identity.
    EXPECT_EQ(sl().get<SelectLocationOnMapLayerCubit>()->state(),
              SelectLocationOnMapLayerInitState());
}

TEST_F(ReferenceDataRegistrationTest, AResetReplacesTheCachesAndKeepsListsTakenBefore) {
    const auto viewModel = sl().get<LocationSelectionViewModel>();
    // Two of the caches get an entry, so that a reset has something to replace and the lists taken
    // below have something to lose.
    viewModel->locationTypes->push_back(std::make_shared<const LocationTypeModel>());
    viewModel->externalRenderers->push_back(
        std::make_shared<const LocationExternalRendererModel>());
    // Taken after the entries went in. These copies keep the old lists alive, as a reader would
    // that was still using them when the reset came.
    const auto takenTypes = viewModel->locationTypes;
    const auto takenRenderers = viewModel->externalRenderers;

    viewModel->reset();
    // The second call meets caches that are already new and empty, and must leave the same result
    // as the first.
    viewModel->reset();
    EXPECT_EQ(takenTypes->size(), 1u);
    EXPECT_EQ(takenRenderers->size(), 1u);
    // A different list and not the old one emptied. The old one is still held, so the new list
    // cannot have its address by chance.
    EXPECT_NE(viewModel->locationTypes, takenTypes);
    EXPECT_TRUE(viewModel->locationTypes->empty());
    EXPECT_TRUE(viewModel->layerSelections->empty());
    EXPECT_TRUE(viewModel->markerViews->empty());
    EXPECT_TRUE(viewModel->mapLocations->empty());
    EXPECT_TRUE(viewModel->externalRenderers->empty());
    // The reset changes what the view model holds, not the view model itself: the locator still
    // gives the same instance, so those who hold it see the new lists.
    EXPECT_EQ(sl().get<LocationSelectionViewModel>(), viewModel);
}

}  // namespace

}  // namespace tarnwell::testing
