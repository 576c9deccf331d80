/*
 * Checks what the species registration puts into the service locator: which keys exist, when their
 * objects are made, how long they live and which objects they share. Each key becomes a
 * SpeciesKey, whose two functions ask the locator whether the object exists and fetch it.
 * Requesting one key can create others, so the order of checks within a test matters. The fixture
 * registers everything anew before each test and empties the locator after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/domain/entities/entity.h"
#include "features/species/domain/usecases/get_species_list_use_case.h"
#include "features/species/presentation/cubit/species_dropdown_cubit.h"
#include "service_locator_functions.h"
#include "species_dataset_members.h"

namespace tarnwell::testing {

namespace species_registration_cases {

// A lazy singleton is made at its first request and then kept; a factory makes a new object for
// each request.
enum class Lifetime { lazySingleton, factory };

using SpeciesDataset = BusinessDataService<SpeciesModel, DB_Species, DB_StagingSpecies>;

// One key of the species registration: how long what it gives lives, whether it exists, and
// the address of what it gives as its most derived object.
struct SpeciesKey {
    // Serves only to name the key in failure messages.
    std::string key;
    Lifetime lifetime;
    std::function<bool()> isCreated;
    // The pointer both keeps the object alive and gives its address, so two results are equal only
    // if they are the same object.
    std::function<std::shared_ptr<const void>()> request;
};

template <typename Key>
SpeciesKey keyOf(std::string name, Lifetime lifetime) {
    return {std::move(name), lifetime, [] { return sl().isCreated<Key>(); },
            []() -> std::shared_ptr<const void> {
                const std::shared_ptr<Key> instance = sl().get<Key>();
                // Shares ownership with the instance but points to the start of the complete
                // object. The cast needs a Key with virtual functions and gives one address
                // whichever base class the key names.
                return {instance, dynamic_cast<const void*>(instance.get())};
            }};
}

// Every key the species registration makes, in its order.
std::vector<SpeciesKey> speciesKeys() {
    using L = Lifetime;
    std::vector<SpeciesKey> keys{
        keyOf<SpeciesDropdownCubit>("SpeciesDropdownCubit", L::factory),
        keyOf<GetSpeciesListUseCase>("GetSpeciesListUseCase", L::lazySingleton),
        keyOf<SpeciesBusinessDataAccess>("SpeciesBusinessDataAccess", L::lazySingleton),
        keyOf<SpeciesDataset>("BusinessDataService<SpeciesModel, DB_Species, DB_StagingSpecies>",
                              L::lazySingleton),
        keyOf<SpeciesBusinessDataService>("SpeciesBusinessDataService", L::lazySingleton),
    };
    const std::vector<SpeciesMember> members = speciesMembers();
    // Starts at the second member, because the species dataset has its keys in the list above,
    // where its data access goes by class. That makes 5 + 2 * 21 = 47 keys for 22 datasets.
    for (auto member = members.begin() + 1; member != members.end(); ++member) {
        // The functions below outlive the local members vector, so they capture their own copy of
        // the binding and not the iterator.
        const auto binding = member->binding;
        keys.push_back({"BusinessDataAccess of " + member->dataAccessClass, L::lazySingleton,
                        [binding] { return binding->isDataAccessCreated(); },
                        [binding] {
                            return binding->requestDataAccess();
                        }});
        keys.push_back({"BusinessDataService of " + member->dataServiceClass, L::lazySingleton,
                        [binding] { return binding->isServiceCreated(); },
                        [binding] {
                            return binding->requestService();
                        }});
    }
    return keys;
}

class SpeciesRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override { registerSpecies(); }
    void TearDown() override { sl().reset(); }

    void registerSpecies() {
        // Emptying the locator first allows a second call within one test, as the loop over the
        // datasets does.
        sl().reset();
        // Registered lazily, so a test can show that the registration alone does not create the
        // client.
        sl().registerLazySingleton<RestApi<Entity>>([this] {
            return std::make_shared<RestApi<Entity>>(tokens_,
                                                     QStringLiteral("http://127.0.0.1:1/api/"));
        });
        injectSpeciesServiceLocator();
    }

    std::shared_ptr<FakeTokenUseCase> tokens_ = std::make_shared<FakeTokenUseCase>();
};

TEST_F(SpeciesRegistrationTest, ItsFortySevenKeysExistOnlyOnceRequestedAndKeepTheirLifetime) {
    const std::vector<SpeciesKey> keys = speciesKeys();
    ASSERT_EQ(keys.size(), 47u);
    // All keys are checked before the first request, since requesting a service also creates the
    // data access it works on.
    for (const SpeciesKey& key : keys) {
        EXPECT_FALSE(key.isCreated()) << key.key;
    }
    EXPECT_FALSE(sl().isCreated<RestApi<Entity>>());
    for (const SpeciesKey& key : keys) {
        const std::shared_ptr<const void> first = key.request();
        // The first object is still held here, so a factory's second object cannot land on the
        // same address and look like the first.
        const std::shared_ptr<const void> second = key.request();
        EXPECT_EQ(first == second, key.lifetime == Lifetime::lazySingleton) << key.key;
        // A factory's objects are not kept by the locator, so its key counts as not created even
        // after two requests.
        EXPECT_EQ(key.isCreated(), key.lifetime == Lifetime::lazySingleton) << key.key;
    }
}

TEST_F(SpeciesRegistrationTest, TheSpeciesClassAndGenericKeysGiveTwoServicesOnOneDataAccess) {
    const auto generic = sl().get<SpeciesDataset>();
    const auto byClass = sl().get<SpeciesBusinessDataService>();
    EXPECT_NE(dynamic_cast<const void*>(generic.get()), dynamic_cast<const void*>(byClass.get()));
    // The plain pointer stays valid after the temporary shared pointer is gone, because the
    // locator keeps the singleton.
    const SpeciesBusinessDataAccess* access = sl().get<SpeciesBusinessDataAccess>().get();
    EXPECT_EQ(&generic->dataAccess(), access);
    EXPECT_EQ(&byClass->dataAccess(), access);
    EXPECT_EQ(byClass->speciesDataAccess().get(), access);
    // The cast throws if the object under the generic key is of another class, so this also proves
    // that both keys build a SpeciesBusinessDataService.
    EXPECT_EQ(dynamic_cast<const SpeciesBusinessDataService&>(*generic).speciesDataAccess().get(),
              access);
}

TEST_F(SpeciesRegistrationTest, EachDatasetBuildsItsOwnClassesOnTheSharedRestClientAndItsPath) {
    for (const SpeciesMember& member : speciesMembers()) {
        SCOPED_TRACE(member.dataServiceClass);
        // Each dataset starts from an untouched locator; otherwise objects created in an earlier
        // round would spoil the check that nothing exists yet.
        registerSpecies();
        const bool isSpecies = member.datasetName == "species";
        // The species data access is registered under its own class, so it is asked for there and
        // not through the binding.
        const auto accessCreated = [&member, isSpecies] {
            return isSpecies ? sl().isCreated<SpeciesBusinessDataAccess>()
                             : member.binding->isDataAccessCreated();
        };
        EXPECT_FALSE(accessCreated());
        const std::shared_ptr<const void> service = member.binding->requestService();
        // Only the service was requested, so its data access was created along with it.
        EXPECT_TRUE(accessCreated());
        EXPECT_EQ(member.binding->registeredServiceClass(), member.dataServiceClass);
        EXPECT_EQ(member.binding->path(), member.path);
        EXPECT_EQ(member.binding->restApi(), sl().get<RestApi<Entity>>().get());
        // Both branches give an address without a type, which is compared with the one the service
        // holds.
        const void* access =
            isSpecies ? dynamic_cast<const void*>(sl().get<SpeciesBusinessDataAccess>().get())
                      : member.binding->requestDataAccess().get();
        EXPECT_EQ(member.binding->heldDataAccess(), access);
        EXPECT_EQ(member.binding->requestService(), service);
    }
}

TEST_F(SpeciesRegistrationTest, TheDropdownHoldersAreNewEachTimeAndStartInTheirInitialState) {
    const auto first = sl().get<SpeciesDropdownCubit>();
    EXPECT_NE(first, sl().get<SpeciesDropdownCubit>());
    EXPECT_EQ(first->state(), SpeciesDropdownState(SpeciesDropdownInitialState()));
    EXPECT_TRUE(sl().isCreated<GetSpeciesListUseCase>());
    EXPECT_TRUE(sl().isCreated<SpeciesBusinessDataService>());
    // The dropdown reaches the data through the service registered by class. The one under the
    // generic key is a separate object and stays unmade.
    EXPECT_FALSE(sl().isCreated<SpeciesDataset>());
}

}  // namespace species_registration_cases

}  // namespace tarnwell::testing
