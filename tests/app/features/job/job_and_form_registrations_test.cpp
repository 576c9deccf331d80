// The jobs' and job forms' registrations: every type resolves with its kind once both functions
// have run, and registering builds nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/map_constants.h"
#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/form_details_state_manager.h"
#include "core/presentation/widgets/details_widget/job_details_widget_state_manager.h"
#include "core/utils/dot_env.h"
#include "core/utils/service_locator.h"
#include "features/adhoc_job/data/adhoc_form_business_data_access.h"
#include "features/adhoc_job/data/adhoc_form_data_service.h"
#include "features/authentication/domain/usecases/get_authenticated_token_use_case.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/file/services/i_file_storage_manager.h"
#include "features/form/data/form_definition_access.h"
#include "features/form/data/form_history_data_access.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/form/domain/usecases/complete_form_use_case.h"
#include "features/form/domain/usecases/get_form_use_case.h"
#include "features/form/domain/usecases/request_for_change_form_use_case.h"
#include "features/form/domain/usecases/request_for_change_location_use_case.h"
#include "features/form/domain/usecases/save_form_use_case.h"
#include "features/form/domain/usecases/uncomplete_form_use_case.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "features/form/services/i_form_service.h"
#include "features/form_demo/domain/repositories/i_form_demo_repository.h"
#include "features/form_demo/domain/usecases/start_form_demo_use_case.h"
#include "features/form_demo/presentation/bloc/form_demo_bloc.h"
#include "features/job/data/datasources/i_job_api_service.h"
#include "features/job/data/i_job_data_access.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/job/presentation/notifier/job_layer_visibility_notifier.h"
#include "features/job/services/i_job_service.h"
#include "features/map/domain/job_map_layer_view_model.h"
#include "features/map/presentation/cubit/job_selection_cubit.h"
#include "quillmere/i_file_path_manager.h"
#include "quillmere/i_form_analytics_service.h"
#include "quillmere/i_local_lookup.h"
#include "quillmere/src/api/forms_engine.h"
#include "service_locator_functions.h"

namespace tarnwell::testing {
namespace job_and_form_registrations {

// How a type answers repeated lookups: a lazy singleton is built at the first lookup and then
// shared, while a factory builds a new object at each lookup and keeps none.
enum class Kind { lazySingleton, factory };

// One registration to check. The type itself is hidden inside the two functions, so rows for
// unrelated types fit in one vector and one loop can test them.
struct Row {
    // Used in failure messages only; the lookups do not go through this text.
    std::string type;
    Kind kind;
    // Tells whether the locator already holds an instance, without causing one to be built.
    std::function<bool()> created;
    // Two lookups, as untyped pointers.
    std::function<std::pair<std::shared_ptr<void>, std::shared_ptr<void>>()> lookUpTwice;
};

// Binds the type into both functions through the template argument, so they need no captures. The
// label is passed by hand and is not checked against the type, so the two have to be changed
// together.
template <typename T>
Row row(const char* type, Kind kind) {
    return {type, kind, [] { return sl().isCreated<T>(); },
            [] {
                // The explicit pair types turn both results into untyped pointers that still share
                // ownership. That keeps the first object alive while the second exists; otherwise
                // a factory's second object could land at the freed address of the first and look
                // like the same one.
                return std::make_pair<std::shared_ptr<void>, std::shared_ptr<void>>(sl().get<T>(),
                                                                                    sl().get<T>());
            }};
}

using AdhocFormTables = BusinessDataAccess<DB_Adhoc_Form, DB_Staging_Adhoc_Form>;
using AdhocFormDataset = BusinessDataService<AdhocFormModel, DB_Adhoc_Form, DB_Staging_Adhoc_Form>;
constexpr Kind kLazy = Kind::lazySingleton;
constexpr Kind kFactory = Kind::factory;

// Both tables of registrations, each in its order.
std::vector<Row> registrationRows() {
    // The test walks this list and not the locator's own contents, so a new registration is
    // checked once it has a row here. The kind is what the test expects, and changing a
    // registration from shared to factory means changing its row too.
    return {
        row<JobSelectionCubit>("JobSelectionCubit", kLazy),
        row<JobListCubit>("JobListCubit", kLazy),
        row<CreateAdhocJobCubit>("CreateAdhocJobCubit", kFactory),
        row<JobDetailsWidgetStateManager>("JobDetailsWidgetStateManager", kLazy),
        row<IJobDataAccess>("IJobDataAccess", kLazy),
        row<IJobApiService>("IJobApiService", kLazy),
        row<IJobService>("IJobService", kLazy),
        row<JobMapLayerViewModel>("JobMapLayerViewModel", kLazy),
        row<JobLayerVisibilityNotifier>("JobLayerVisibilityNotifier", kLazy),

        row<quillmere::FormsEngine>("FormsEngine", kFactory),
        row<IFileStorageManager>("IFileStorageManager", kLazy),
        row<quillmere::IFilePathManager>("IFilePathManager", kLazy),
        row<quillmere::ILocalLookup>("ILocalLookup", kLazy),
        row<quillmere::IFormAnalyticsService>("IFormAnalyticsService", kFactory),
        row<FormDemoBloc>("FormDemoBloc", kFactory),
        row<FormDetailsStateManager>("FormDetailsStateManager", kLazy),
        row<IFormDefinitionAccess>("IFormDefinitionAccess", kLazy),
        row<IFormHistoryDataAccess>("IFormHistoryDataAccess", kLazy),
        row<FormActionCubit>("FormActionCubit", kLazy),
        row<StartFormDemoUseCase>("StartFormDemoUseCase", kLazy),
        row<GetFormUseCase>("GetFormUseCase", kLazy),
        row<CompleteFormUseCase>("CompleteFormUseCase", kLazy),
        row<UncompleteFormUseCase>("UncompleteFormUseCase", kLazy),
        row<SaveFormUseCase>("SaveFormUseCase", kLazy),
        row<RequestForChangeFormUseCase>("RequestForChangeFormUseCase", kLazy),
        row<RequestForChangeLocationUseCase>("RequestForChangeLocationUseCase", kLazy),
        row<IFormDemoRepository>("IFormDemoRepository", kLazy),
        row<IFormService>("IFormService", kLazy),
        row<AdhocFormDataService>("AdhocFormDataService", kLazy),
        row<AdhocFormDataset>("BusinessDataService<AdhocFormModel>", kLazy),
        row<AdhocFormBusinessDataAccess>("AdhocFormBusinessDataAccess", kLazy),
        row<AdhocFormTables>("BusinessDataAccess of the adhoc form tables", kLazy),
    };
}

// Gives each test a freshly filled locator: first the few objects that the registered types depend
// on, then the real registration functions. Nothing from the listed types is looked up here, so
// the tests see the state just after registering.
class JobAndFormRegistrationsTest : public TableTest {
protected:
    void SetUp() override {
        // Instances left by an earlier test would make the check that nothing has been built yet
        // fail, so the locator is emptied before anything is registered.
        sl().reset();
        // This state is static and lies outside the locator, so resetting the locator does not
        // clear it.
        FormEngineManager::clearAll();
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
        // The address is on the loopback host, so a request sent by mistake would stay on this
        // machine.
        DotEnv::instance().loadFromText(QStringLiteral("api_base_url=http://127.0.0.1:1/api/\n"));
        // What the other features register and these rows look up.
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        sl().registerSingleton<IAnalyticsService>(std::make_shared<RecordingAnalyticsService>());
        // The tests look types up and never ask for a token themselves, so the use case is given
        // null. The same object is registered and handed to the RestApi below, as one shared token
        // source.
        auto token = std::make_shared<GetAuthenticatedTokenUseCase>(nullptr);
        sl().registerSingleton<GetAuthenticatedTokenUseCase>(token);
        sl().registerSingleton<RestApi<Entity>>(
            std::make_shared<RestApi<Entity>>(token, QStringLiteral("http://127.0.0.1:1/api/")));
        // These run after the objects above are registered, so that whatever a row looks up while
        // it is being built can be found.
        injectFileServiceLocator();
        injectJobServiceLocator();
        injectDynamicFormServiceLocator();
    }
    // The static registries are emptied while the locator still holds its instances, and the
    // locator goes after them. The details registry is reset here because looking up the rows can
    // build the details managers.
    void TearDown() override {
        FormEngineManager::clearAll();
        DetailsWidgetStateManagerRegistry::reset();
        sl().reset();
        DotEnv::instance().loadFromText({});
    }
};

TEST_F(JobAndFormRegistrationsTest, RegisteringBuildsNothingAndEveryRowResolvesWithItsKind) {
    const std::vector<Row> rows = registrationRows();
    // This loop must finish before the first lookup, because building one type can build others.
    // Looking up FormDemoBloc, for example, also creates StartFormDemoUseCase and
    // IFormDemoRepository, whose rows would then seem to have been built by registering.
    for (const Row& entry : rows) {
        EXPECT_FALSE(entry.created()) << entry.type << " was built by registering";
    }
    for (const Row& entry : rows) {
        // Puts the row's type name on each failure below, as the loop's assertions share their
        // lines.
        SCOPED_TRACE(entry.type);
        std::pair<std::shared_ptr<void>, std::shared_ptr<void>> found;
        // A dependency that is not registered shows up here as an exception. The test stops at
        // that row, since without the two objects there is nothing to compare.
        ASSERT_NO_THROW(found = entry.lookUpTwice());
        // Checked before the comparison, because two null pointers are equal and would pass for a
        // shared singleton.
        ASSERT_NE(found.first, nullptr);
        ASSERT_NE(found.second, nullptr);
        if (entry.kind == kLazy) {
            EXPECT_EQ(found.first, found.second) << "a lazy singleton is shared";
            EXPECT_TRUE(entry.created());
        } else {
            // Both objects are still held by the pair at this point, so different addresses do
            // mean different objects.
            EXPECT_NE(found.first, found.second) << "a factory builds at every lookup";
            EXPECT_FALSE(entry.created()) << "a factory keeps nothing";
        }
    }
}

// The rows that share a construction but not an instance, and the one alias.
TEST_F(JobAndFormRegistrationsTest, TwinRegistrationsHoldSeparateInstancesAndTheAliasTheSame) {
    // The pointers are of different types, so they are cast to void and compared by address. Each
    // of these types is a shared singleton by itself, yet the two registrations must not end up
    // with one object between them.
    EXPECT_NE(std::static_pointer_cast<void>(sl().get<IFileStorageManager>()),
              std::static_pointer_cast<void>(sl().get<quillmere::IFilePathManager>()));
    EXPECT_NE(std::static_pointer_cast<void>(sl().get<AdhocFormDataService>()),
              std::static_pointer_cast<void>(sl().get<AdhocFormDataset>()));
    // Here the two types must lead to one object: whichever of them is asked for, the access to
    // the form tables is the same instance.
    EXPECT_EQ(std::static_pointer_cast<void>(sl().get<AdhocFormBusinessDataAccess>()),
              std::static_pointer_cast<void>(sl().get<AdhocFormTables>()));
}

// A demo state holder starts with nothing opened, and brings its use case and repository.
TEST_F(JobAndFormRegistrationsTest, TheDemoHolderStartsInitialWithItsUseCaseAndRepository) {
    // The only lookup in this test, so the use case and the repository found created below were
    // built on its behalf.
    const auto bloc = sl().get<FormDemoBloc>();
    EXPECT_TRUE(std::holds_alternative<FormDemoInitial>(bloc->state()));
    // A demo is already chosen by default although none has been started, which is why the state
    // is still the initial one.
    EXPECT_EQ(bloc->selectedDemo(), QStringLiteral("location_signature_photo"));
    EXPECT_TRUE(sl().isCreated<StartFormDemoUseCase>());
    EXPECT_TRUE(sl().isCreated<IFormDemoRepository>());
}

TEST_F(JobAndFormRegistrationsTest, ALookupOfAnUnregisteredTypeFailsWithItsName) {
    // Drops what SetUp registered, so the lookup below meets a type the locator does not know.
    sl().reset();
    try {
        static_cast<void>(sl().get<FormDemoBloc>());
        // Reached when the lookup returns normally. Another kind of exception is not caught below
        // and fails the test as well.
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        // Searches for the name inside the message, so the surrounding wording or a namespace in
        // front of it may change freely.
        EXPECT_NE(std::string(error.what()).find("FormDemoBloc"), std::string::npos)
            << error.what();
    }
}

}  // namespace job_and_form_registrations
}  // namespace tarnwell::testing
