// The five reference data groups against the local server's dataset routes, through the
// services their features register, with the layer step of the location group on the real
// layer store behind a recorder.
#include <QStringList>
#include <functional>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/error/failures.h"
#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "features/data_synchronisation_management/data/dataset_download_fixture.h"
#include "features/data_synchronisation_management/dataset_synchronisation_tasks_injection.h"
#include "features/data_synchronisation_management/services/synchronisation_task_runner.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/layer_selection/data/layer_selection_data_access.h"
#include "features/layer_selection/recording_layer_selection_data_access.h"
#include "features/location_feature/location/domain/models/map_location_model.h"
#include "features/location_feature/location/presentation/location_marker_view.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/location_feature/location/services/location_download_service.h"
#include "features/location_feature/location_external_renderer/domain/models/location_external_renderer_model.h"
#include "features/location_feature/location_type/domain/models/location_type_model.h"
#include "features/plan_component/services/plan_component_download_service.h"
#include "features/property/services/property_download_service.h"
#include "features/register_feature/register/services/register_download_service.h"
#include "features/species/services/species_download_service.h"
#include "features/species/species_dataset_members.h"
#include "service_locator_functions.h"
#include "support/stored_registration.h"

namespace tarnwell::testing {

namespace reference_data_group_cases {

using Layers = RecordingLayerSelectionDataAccess;

// The order is the order of the requests, and a path's index is its slot in the group's outcomes:
// location-type is slot 1. mid(0, 2) of this list is what precedes the layer step, so moving an
// entry changes what several tests expect.
const QStringList kLocationPaths = {"location", "location-type", "location-external-renderers",
                                    "location-attributes", "location-type-attributes"};
// Contacts come before groups here, unlike in the list of registrations in SetUp; the request
// order is the one that is compared.
const QStringList kRegisterPaths = {"register",          "register-types",  "register-sub-types",
                                    "register-contacts", "register-groups", "register-locations"};
const QStringList kPlanComponentPaths = {"plan-components", "plan-component-types"};
const QStringList kPropertyPaths = {"properties", "property-contacts"};

// The live tables of the groups' datasets, the species' apart.
const char* const kTables[] = {"location_schema",
                               "location_type_schema",
                               "location_external_renderer_schema",
                               "location_attribute_schema",
                               "location_type_attribute_schema",
                               "register_schema",
                               "register_type_schema",
                               "register_sub_type_schema",
                               "register_contact_schema",
                               "register_group_schema",
                               "register_location_schema",
                               "plan_component_schema",
                               "plan_component_type_schema",
                               "property_schema",
                               "contact_property_schema"};

// A device registered to HVDC-PROD as user 3, every dataset table and the layer tables empty,
// and the services registered as the application registers them, but for the layer store,
// which records.
class ReferenceDataGroupsDownloadTest : public DatasetDownloadTest {
protected:
    // The base fixture goes first, since the server and the database are used from the next line
    // on. The tables are emptied before any service is registered, and the recorded requests are
    // cleared last, so that a test's requestedPaths() starts from nothing.
    void SetUp() override {
        DatasetDownloadTest::SetUp();
        server->admin("POST", "/admin/datasets/reset");
        QStringList tables;
        for (const char* table : kTables) {
            tables << QString::fromLatin1(table);
        }
        for (const SpeciesMember& member : speciesMembers()) {
            tables << member.table;
        }
        // A live table and its staging twin, named with the prefix "staging_", are emptied as a
        // pair: register_schema goes with staging_register_schema. Rows left in either could
        // otherwise satisfy the later counts without any download.
        for (const QString& table : tables) {
            empty(table);
            empty(QStringLiteral("staging_") + table);
        }
        empty(QStringLiteral("map_layer_schema"));
        empty(QStringLiteral("user_layer_selection_schema"));
        insertUsers(db(), {kUser});
        // Registrations and instances of an earlier test go first, so that the singletons given
        // below are the ones the services resolve.
        sl().reset();
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        sl().registerSingleton<RestApi<Entity>>(
            std::make_shared<RestApi<Entity>>(tokens, apiBaseUrl()));
        sl().registerSingleton<MockCrashSyncNotifier>(notifier);
        // The recorder takes the key of the interface, so whatever asks for the layer store
        // through that key writes through it to the real tables, and the test sees the writes.
        sl().registerSingleton<ILayerSelectionDataAccess>(layers);
        // The braced list is deduced as one type, so each registration function added here must
        // have the same signature as the others.
        for (auto registration :
             {&injectPropertyServiceLocator, &injectLocationServiceLocator,
              &injectLocationTypeServiceLocator, &injectLocationAttributeServiceLocator,
              &injectLocationExternalRendererServiceLocator,
              &injectLocationTypeAttributeServiceLocator, &injectRegisterServiceLocator,
              &injectRegisterTypeServiceLocator, &injectRegisterSubTypeServiceLocator,
              &injectRegisterGroupServiceLocator, &injectRegisterContactServiceLocator,
              &injectRegisterLocationServiceLocator, &injectPlanComponentServiceLocator,
              &injectContactServiceLocator, &injectSpeciesServiceLocator}) {
            registration();
        }
        server->clearRequests();
    }
    void TearDown() override {
        // The locator lets go of its services while the base fixture still stands, the reverse of
        // the order in SetUp.
        sl().reset();
        DatasetDownloadTest::TearDown();
    }

    // "id name off|on" of every layer, with its choices for user 3.
    static QStringList layersAndChoices() {
        // The left join keeps a layer that has no choice, and a layer with two choices gives two
        // rows, so a duplicate shows up in the comparison. The query sets no condition on the
        // user; the rows are sorted by layer and then by choice, which makes the list comparable
        // as it stands.
        QStringList rows;
        for (const SqlRow& row : select(
                 QStringLiteral("SELECT l.id AS id, l.name AS name, s.is_selected AS selected "
                                "FROM map_layer_schema l LEFT JOIN user_layer_selection_schema s "
                                "ON s.layer_id = l.id AND s.erp_instance_id = l.erp_instance_id "
                                "ORDER BY l.id, s.id"))) {
            // Null here means that the join found no choice row. It is written as "-", distinct
            // from "off", which stands for a stored choice of 0.
            const std::optional<std::int64_t> selected = row.integer(QStringLiteral("selected"));
            // Layer 10001 named Reserve with a stored 0 becomes "10001 Reserve off". The name and
            // the choice are passed in one arg call, which replaces both places at once, so a "%3"
            // inside a name would stay as text.
            rows << QStringLiteral("%1 %2 %3")
                        .arg(*row.integer(QStringLiteral("id")))
                        .arg(*row.text(QStringLiteral("name")), !selected ? QStringLiteral("-")
                                                                : *selected
                                                                    ? QStringLiteral("on")
                                                                    : QStringLiteral("off"));
        }
        return rows;
    }

    // The view model's caches as they stand, with one layer selection in its cache.
    static std::shared_ptr<LocationSelectionViewModel> viewModelWithALayerSelection() {
        auto viewModel = sl().get<LocationSelectionViewModel>();
        // Without an entry the list would be empty from the start, and a later check for an empty
        // list would pass even if the layer step had not touched the cache.
        viewModel->layerSelections->push_back(std::make_shared<LayerSelectionModel>(
            1, 3, QStringLiteral("Job"), std::nullopt, std::nullopt, kUser, kErpInstance, 1.0, true,
            true));
        return viewModel;
    }

    // The test and the locator share this instance, so a switch set on it in a test body reaches
    // the services. Each test has a fixture of its own, so no switch has to be set back.
    std::shared_ptr<MockCrashSyncNotifier> notifier = std::make_shared<MockCrashSyncNotifier>();
    // This initialiser runs while the fixture is constructed, before SetUp, so sharedDb() has to
    // work by then.
    std::shared_ptr<Layers> layers =
        std::make_shared<Layers>(std::make_shared<LayerSelectionDataAccess>(sharedDb()));
};

// The sample location types: 1 to 3, 5 and 6 active, 4 named Property, 7 inactive.
const QStringList kSampleTypeLayers = {"10001 Reserve off", "10002 Dog registration site off",
                                       "10003 Walking track off", "10005 Pest trap off",
                                       "10006 Consent area off"};

// Runs the groups one after the other as the first run does, then checks four things: the slots of
// each group, the order of the requests, the place of the layer step among them, and what became
// of the caches.
TEST_F(ReferenceDataGroupsDownloadTest, TheFirstRunsFiveGroupsDownloadEveryDatasetInOrder) {
    const std::shared_ptr<LocationSelectionViewModel> viewModel = viewModelWithALayerSelection();
    // These copies share ownership of the present lists. A list that is replaced therefore stays
    // alive, and its successor cannot take its address, which makes the pointer comparisons at the
    // end reliable.
    const auto layerSelections = viewModel->layerSelections;
    const auto locationTypes = viewModel->locationTypes;
    const auto markerViews = viewModel->markerViews;
    const auto mapLocations = viewModel->mapLocations;
    const auto renderers = viewModel->externalRenderers;
    QStringList askedBeforeTheLayers;
    // Takes a copy of the requests made so far when the recorder announces the first write of the
    // layer step. That copy places the step between two downloads, which the final list of
    // requests could not show.
    layers->onWrite = [&askedBeforeTheLayers](const QString& write) {
        if (write == QString::fromLatin1(Layers::kAddNewLayers)) {
            askedBeforeTheLayers = requestedPaths();
        }
    };

    std::vector<std::size_t> sizes;
    for (SynchronisationTask& task : dataset_synchronisation_tasks::firstRunReferenceDataGroups()) {
        SCOPED_TRACE(task.traceName.toStdString());
        // The task is moved into the runner, so its trace name has to be read before this call;
        // the loop variable is a non-const reference for the same reason.
        const SynchronisationOutcomes outcomes =
            finish(SynchronisationTaskRunner::run(std::move(task)));
        sizes.push_back(outcomes.size());
        for (const SynchronisationOutcome& outcome : outcomes) {
            // The streamed part is evaluated when the expectation fails, so left() is not called
            // on an outcome that succeeded.
            EXPECT_TRUE(outcome.isRight()) << outcome.left().message().toStdString() << " "
                                           << outcome.left().detail().toStdString();
        }
    }
    // Property, species, location, register and plan component.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 22, 5, 6, 2}));
    const QStringList before = kPropertyPaths + speciesPaths();
    // The comparison is exact and ordered: a path asked twice, left out or moved to another group
    // fails it. By the sizes above, it covers 2 + 22 + 5 + 6 + 2 = 37 slots.
    EXPECT_EQ(requestedPaths(), before + kLocationPaths + kRegisterPaths + kPlanComponentPaths);
    // The layer step ran once, after the location types and before the renderers.
    EXPECT_EQ(askedBeforeTheLayers, before + kLocationPaths.mid(0, 2));
    // One layer step makes these three writes, so a second step would lengthen the list and fail
    // here. The suffix is compared too, so a write recorded without it fails as well.
    EXPECT_EQ(layers->writes,
              (QStringList{"addNewLayers@transaction", "syncUserLayerSelection@transaction",
                           "removeLayers@transaction"}));
    // A layer's id is 10000 plus the id of its type: type 5 gives 10005. Types 4 and 7 have no
    // layer, and "off" shows that the other five each have a stored choice that is not selected.
    EXPECT_EQ(layersAndChoices(), kSampleTypeLayers);
    for (const char* table : kTables) {
        EXPECT_GT(count(QString::fromLatin1(table)), 0) << table;
    }
    EXPECT_EQ(crashReporter.reports.size(), 0u);

    // Only the layer selections are replaced, by a new empty list.
    EXPECT_NE(viewModel->layerSelections, layerSelections);
    EXPECT_TRUE(viewModel->layerSelections->empty());
    // The list taken before the run keeps its entry: the cache was given another list, and the old
    // one was not cleared under those who hold it.
    EXPECT_EQ(layerSelections->size(), 1u);
    EXPECT_EQ(viewModel->locationTypes, locationTypes);
    EXPECT_EQ(viewModel->markerViews, markerViews);
    EXPECT_EQ(viewModel->mapLocations, mapLocations);
    EXPECT_EQ(viewModel->externalRenderers, renderers);
}

// Each fault on one path, with the datasets of that path's group: only its slot fails, every
// dataset after it is still asked for in order, and the list keeps its length.
TEST_F(ReferenceDataGroupsDownloadTest, AFaultOnOnePathFailsOnlyItsSlot) {
    using Group = std::function<QCoro::Task<SynchronisationOutcomes>()>;
    struct FaultCase {
        const char* name;
        // The entry point is held as a function, so that groups of different services can share
        // one table and start inside the loop, after the fault is in place.
        Group group;
        QStringList paths;
        // Index into paths, and at the same time the index of the outcome that the fault is
        // expected to hit.
        int slot;
        Json fault;
        // False for a fault that the download should survive, as with the delay of 400 ms on the
        // registers, where every slot is expected to succeed.
        bool fails = true;
    };
    const FaultCase cases[] = {
        {"location attributes, 500",
         &LocationDownloadService::attemptDownload,
         kLocationPaths,
         3,
         {{"status", 500}}},
        {"location types, malformed",
         &LocationDownloadService::attemptDownload,
         kLocationPaths,
         1,
         {{"malformed", true}}},
        {"register sub types, dropped",
         &RegisterDownloadService::attemptDownload,
         kRegisterPaths,
         2,
         {{"drop", true}}},
        {"plan components, data changed",
         &PlanComponentDownloadService::attemptDownload,
         kPlanComponentPaths,
         0,
         {{"status", 410}}},
        {"property contacts, malformed",
         &PropertyDownloadService::attemptDownload,
         kPropertyPaths,
         1,
         {{"malformed", true}}},
        {"properties, 500",
         &PropertyDownloadService::attemptDownload,
         kPropertyPaths,
         0,
         {{"status", 500}}},
        {"habitats, 500",
         &SpeciesDownloadService::attemptDownload,
         speciesPaths(),
         6,
         {{"status", 500}}},
        {"registers, slow",
         &RegisterDownloadService::attemptDownload,
         kRegisterPaths,
         0,
         {{"delayMs", 400}},
         false},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The server outlives a case, so the fault and the requests of the case before have to go
        // first. The tables are not emptied between cases, which is why outcomes and paths are
        // checked here and row counts are not.
        server->clearFaults();
        server->clearRequests();
        Json fault = c.fault;
        // Slot 3 of the location paths gives "/api/HVDC-PROD/location-attributes". The fault is
        // bound to that one path, so the group's other requests get their usual answers.
        fault["path"] = "/api/HVDC-PROD/" + c.paths[c.slot].toStdString();
        server->addFault(fault);

        const SynchronisationOutcomes outcomes = finish(c.group());
        // The length is asserted, not merely expected, because the loop below indexes the outcomes
        // by the positions of the paths.
        ASSERT_EQ(outcomes.size(), static_cast<std::size_t>(c.paths.size()));
        for (int i = 0; i < c.paths.size(); ++i) {
            const bool failed = outcomes[i].isLeft();
            // Both sides are compared as booleans, so an unexpected success in the faulted slot
            // fails the test just as an unexpected failure elsewhere does.
            EXPECT_EQ(failed, c.fails && i == c.slot)
                << c.paths[i].toStdString() << " "
                << (failed ? outcomes[i].left().message().toStdString() : "");
        }
        QStringList asked = requestedPaths();
        // A faulted path may be asked more than once. Removing the repeats keeps the first
        // occurrence of each path, so the order is still checked while the number of attempts is
        // left open.
        asked.removeDuplicates();
        EXPECT_EQ(asked, c.paths);
    }
}

TEST_F(ReferenceDataGroupsDownloadTest, TheMockSwitchFailsThePropertiesAndTheirContactsStillCome) {
    notifier->setMockPropertyDataDownloadError(true);
    const SynchronisationOutcomes outcomes = finish(PropertyDownloadService::attemptDownload());
    ASSERT_EQ(outcomes.size(), 2u);
    ASSERT_TRUE(outcomes[0].isLeft());
    EXPECT_TRUE(outcomes[0].left().is<ServiceFailure>());
    EXPECT_EQ(outcomes[0].left().message(), QStringLiteral("Error downloading data."));
    EXPECT_EQ(outcomes[0].left().detail(),
              QStringLiteral("This is a mock exception for testing purposes: Mock failure on "
                             "property data download."));
    EXPECT_TRUE(outcomes[1].isRight());
    // The properties path is absent: the mock failure comes before any request for it is sent. The
    // contacts, next in the group, are still asked for and stored.
    EXPECT_EQ(requestedPaths(), QStringList{"property-contacts"});
    EXPECT_EQ(count(QStringLiteral("property_schema")), 0);
    EXPECT_GT(count(QStringLiteral("contact_property_schema")), 0);
}

// An error of the layer step does not end the location group: it is reported, takes the slot
// of types that downloaded, the cache is emptied and the last three datasets still come. Without
// the error, a failed type download still brings the layers into line with the stored types.
TEST_F(ReferenceDataGroupsDownloadTest, TheLayerStepAfterTheTypesWhateverEither) {
    struct Run {
        const char* name;
        bool layersFail;
        bool typesFail;
        // The message of slot 2.
        const char* typesSlot;
        // The layers and choices in the tables once the run is over. An empty list means that no
        // layer was left behind by the failed step.
        QStringList layersAfter;
        // Errors reported in the run: the server's refusal and the layer step's error.
        std::size_t reports;
    };
    // The order of the runs matters, since the tables are not emptied between them. The first run
    // stores the types although their slot fails, the second builds its layers from those stored
    // types, and the third expects to find the layers of the second untouched.
    const Run runs[] = {
        {"the layer step fails after the types came",
         true,
         false,
         "Error downloading data.",
         {},
         1},
        {"the types fail and the layer step works on those stored", false, true,
         "HttpClientException throws while making a GET request.", kSampleTypeLayers, 1},
        {"both fail: the types' own failure stays", true, true,
         "HttpClientException throws while making a GET request.", kSampleTypeLayers, 2},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        server->clearFaults();
        server->clearRequests();
        // The reports gather over the runs, so they are cleared for the count to be that of one
        // run.
        crashReporter.reports.clear();
        if (run.typesFail) {
            server->addFault({{"path", "/api/HVDC-PROD/location-type"}, {"status", 500}});
        }
        if (run.layersFail) {
            layers->failAfter = QString::fromLatin1(Layers::kAddNewLayers);
        } else {
            // The recorder is shared by the runs, so the failure set up by the first one has to be
            // taken back for the second.
            layers->failAfter.reset();
        }
        // The view model is the same in each run, and its cache was emptied by the run before.
        // Adding an entry again makes the later check for an empty list prove something about this
        // run.
        const std::shared_ptr<LocationSelectionViewModel> viewModel =
            viewModelWithALayerSelection();

        const SynchronisationOutcomes outcomes = finish(LocationDownloadService::attemptDownload());
        ASSERT_EQ(outcomes.size(), 5u);
        // Slot 1, the location types, is left out here and checked below, as it fails in each of
        // the runs for one reason or the other.
        for (std::size_t i : {0u, 2u, 3u, 4u}) {
            EXPECT_TRUE(outcomes[i].isRight()) << kLocationPaths[int(i)].toStdString();
        }
        ASSERT_TRUE(outcomes[1].isLeft());
        EXPECT_EQ(outcomes[1].left().message(), QString::fromLatin1(run.typesSlot));
        // When the types came, the slot holds the error of the layer step, with its text in the
        // detail. When the types failed themselves, their own failure stays and the step's error
        // shows in the reports alone.
        if (!run.typesFail) {
            EXPECT_TRUE(outcomes[1].left().is<ServiceFailure>());
            EXPECT_EQ(outcomes[1].left().detail(), QStringLiteral("addNewLayers failed"));
        }
        // Repeats are not removed here: each path is asked exactly once, the one answered with
        // status 500 included.
        EXPECT_EQ(requestedPaths(), kLocationPaths);
        EXPECT_EQ(layersAndChoices(), run.layersAfter);
        EXPECT_TRUE(viewModel->layerSelections->empty());
        EXPECT_EQ(crashReporter.reports.size(), run.reports);
        if (run.layersFail) {
            // The layer step runs after the type download, so when both fail its error is the
            // later of the two reports and stands at the back.
            EXPECT_TRUE(
                crashReporter.reports.back().error.contains(QStringLiteral("addNewLayers failed")))
                << crashReporter.reports.back().error.toStdString();
        }
    }
}

// The hazards are drawn where their locations lie: once the location group has moved one away,
// the map no longer draws its hazard in the view it loaded before.
TEST_F(ReferenceDataGroupsDownloadTest, AMovedLocationTakesItsHealthAndSafetyRecordOutOfTheView) {
    // These tables are not among those SetUp empties, and the staging table's name does not follow
    // the "staging_" prefix, so both are named here.
    for (const char* table : {"health_and_safety_schema", "health_and_safety_staging_schema"}) {
        empty(QString::fromLatin1(table));
    }
    injectHealthAndSafetyServiceLocator();
    const auto hazards = sl().get<HealthAndSafetyBusinessDataService>();
    // The hazards are downloaded this once. What is drawn later can therefore change through the
    // locations alone.
    ASSERT_TRUE(finish(hazards->attemptDownload()).isRight());
    const auto downloadLocations = [] {
        for (const SynchronisationOutcome& outcome :
             finish(LocationDownloadService::attemptDownload(), 120000)) {
            // A failed assertion returns from this lambda and not from the test, which goes on to
            // its next check. The lambda has to return nothing for the assertion to compile.
            ASSERT_TRUE(outcome.isRight()) << outcome.left().message().toStdString();
        }
    };
    const auto drawnAround = [&hazards] {
        // The extent is southern latitude, western longitude, northern latitude, eastern
        // longitude. The result is used as a success without a check, so the query has to succeed.
        const auto loaded = finish(hazards->getDataByExtent({-41.31, 174.75, -41.27, 174.80}));
        std::vector<std::int64_t> ids;
        for (const HealthAndSafetyMapViewModel& item : *loaded.right()) {
            ids.push_back(item.id);
        }
        // Sorted so that the comparison does not depend on the order in which the records are
        // returned.
        std::ranges::sort(ids);
        return ids;
    };
    downloadLocations();
    ASSERT_EQ(drawnAround(), (std::vector<std::int64_t>{900, 901, 902, 903, 904}));

    // The reserve of record 901 is redrawn 20 km south.
    Json reserve;
    for (const Json& location : server->admin("GET", "/admin/datasets/location", nullptr, 200)) {
        if (location.value("id", 0) == 401) {
            reserve = location;
        }
    }
    // The value stays null when no location has the id 401, and the edits below need an object.
    ASSERT_TRUE(reserve.is_object());
    reserve.erase("modifiedOn");
    // GeoJSON puts longitude first and closes the ring by repeating its first point. The
    // longitudes lie within the view's 174.75 to 174.80, so it is the latitude that takes the
    // reserve out: its northern edge at -41.487 is about 0.18 degrees south of the view's edge at
    // -41.31.
    reserve["geometry"] = R"({"type":"Polygon","coordinates":[[[174.774,-41.49],[174.777,-41.49],)"
                          R"([174.777,-41.487],[174.774,-41.487],[174.774,-41.49]]]})";
    // The middle of the new square: 174.7755 lies between 174.774 and 174.777, and -41.4885
    // between -41.49 and -41.487. The separate latitude fields below repeat the same numbers, so
    // that the record agrees with its geometry.
    reserve["visualCentreGeometry"] = R"({"type":"Point","coordinates":[174.7755,-41.4885]})";
    reserve["lat"] = -41.4885;
    reserve["latMin"] = -41.49;
    reserve["latMax"] = -41.487;
    server->admin("POST", "/admin/datasets/location/records", reserve);
    downloadLocations();
    // Record 901 is gone though no hazard was downloaded again, and the other four remain, so the
    // second location download removed nothing else from the view.
    EXPECT_EQ(drawnAround(), (std::vector<std::int64_t>{900, 902, 903, 904}));
}

}  // namespace reference_data_group_cases

}  // namespace tarnwell::testing
