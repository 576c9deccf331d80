/*
 * Sets up a registered device against the test server and offers the helpers a manual
 * synchronisation test needs: run once, then read the outcome. SetUp resets the server's data,
 * empties the local tables, registers the account and wires the features, and only then clears the
 * request log. After that, synchronise() drives one run, and its state goes to linesOf() for the
 * failures. What was asked of the server is read from the request log, which keeps growing across
 * runs until it is cleared.
 */
#pragma once

#include <QDir>
#include <QStringList>

#include "core/analytics/i_analytics_service.h"
#include "core/data/datasource/db/offline/dataset_seed.h"
#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "features/authentication/features/registration/presentation/cubit/create_registration_cubit.h"
#include "features/authentication/features/registration/support/registration_fixture.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_cubit.h"
#include "features/data_synchronisation_management/services/data_synchronisation_correction_service.h"
#include "features/file/services/file_storage_manager.h"
#include "features/species/species_dataset_members.h"
#include "support/scoped_data_home.h"

namespace tarnwell::testing {

namespace manual_synchronisation {

// The trailing slash matters: datasetRequests() cuts off exactly this many characters and expects
// a bare name such as "location" to be left. The instance name must match the one SetUp registers
// with.
inline const std::string kPrefix = "/api/HVDC-PROD/";
// The offline datasets, in the run's order: the location group, the record classifications,
// the health-and-safety records, the property group, the contacts, the species library, the
// adhoc forms, the register, enterprise job and plan component groups.
inline QStringList offlinePaths() {
    QStringList paths = {"location",
                         "location-type",
                         "location-external-renderers",
                         "location-attributes",
                         "location-type-attributes",
                         "record-classification",
                         "health-and-safety",
                         "properties",
                         "property-contacts",
                         "contacts"};
    // The species paths come from their own list and are spliced in here, between the contacts and
    // the adhoc forms, to keep the run's order.
    paths << speciesPaths();
    paths << QStringList{"adhoc-forms",
                         "register",
                         "register-types",
                         "register-sub-types",
                         "register-contacts",
                         "register-groups",
                         "register-locations",
                         "enterprise-jobs",
                         "enterprise-job-types",
                         "enterprise-job-sub-types",
                         "enterprise-job-contacts",
                         "enterprise-job-groups",
                         "enterprise-job-locations",
                         "plan-components",
                         "plan-component-types"};
    return paths;
}
// Built once and shared by every source that includes the header. datasetRequests() uses it only
// to test membership, while a test that compares whole lists depends on its order.
inline const QStringList kOfflinePaths = offlinePaths();

// A device registered with HVDC-PROD as the server's sample account Ada, every feature the manual
// synchronisation reaches registered over the suite's database, the server's datasets, files
// and objects as shipped, and no sync-control, job or file rows.
class ManualSynchronisationTest : public RegistrationTest {
protected:
    void SetUp() override {
        // The base fixture goes first, as the steps below use its server, account and service
        // locator.
        RegistrationTest::SetUp();
        ASSERT_TRUE(data_.isValid());
        // The server outlives a single test's changes, so its datasets, files and objects are put
        // back before anything is read from them.
        server().admin("POST", "/admin/datasets/reset");
        server().admin("POST", "/admin/files/reset");
        server().admin("POST", "/admin/objects/reset");
        // Emptied before the registration, so that a run starts without earlier sync dates, jobs,
        // files or links between the two.
        execute(
            QStringLiteral("DELETE FROM sync_control_schema; DELETE FROM job_schema; DELETE "
                           "FROM file_schema; DELETE FROM job_file_schema;"));
        finish(DatasetSeed::populateAppFeatureTable(db()));
        auto cubit = sl().get<CreateRegistrationCubit>();
        // Registers through the real cubit rather than by writing preferences, so the instance and
        // user ids are those the registration itself stores. The user is given without a local id,
        // only with the account's oid and name.
        finish(
            cubit->registerUser({QStringLiteral("HVDC-PROD"),
                                 User(std::nullopt, account->user.oid(), account->user.name())}));
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so a failed
        // registration is reported here and not as a confusing synchronisation result.
        ASSERT_TRUE(RegistrationLocalStorage::isActive());
        wireTheSynchronisation();
        // Must stay last: the registration above talks to the server too, and its requests would
        // otherwise be counted by requestsTo().
        server().clearRequests();
    }

    // Every feature the manual synchronisation reaches, registered as the application does.
    void wireTheSynchronisation() {
        ServiceLocator& locator = sl();
        // Every remote call shares this base address. It ends in "/api/", and the instance name
        // and dataset path follow, which gives the paths that kPrefix matches.
        locator.registerSingleton<RestApi<Entity>>(
            std::make_shared<RestApi<Entity>>(sl().get<GetAuthenticatedTokenUseCase>(),
                                              server().baseUrl() + QStringLiteral("/api/")));
        locator.registerSingleton<IAnalyticsService>(std::make_shared<RecordingAnalyticsService>());
        // Registered as a factory function, so the notifier is built when it is first asked for
        // and not during SetUp.
        locator.registerLazySingleton<MockCrashSyncNotifier>(
            [] { return std::make_shared<MockCrashSyncNotifier>(); });
        // The braced list compiles only while all entries have the same function type. An inject
        // function with another signature has to be called separately.
        for (auto inject : {&injectLayerSelectionServiceLocator,
                            &injectLocationServiceLocator,
                            &injectLocationTypeServiceLocator,
                            &injectLocationExternalRendererServiceLocator,
                            &injectLocationAttributeServiceLocator,
                            &injectLocationTypeAttributeServiceLocator,
                            &injectPropertyServiceLocator,
                            &injectSpeciesServiceLocator,
                            &injectRegisterServiceLocator,
                            &injectRegisterTypeServiceLocator,
                            &injectRegisterSubTypeServiceLocator,
                            &injectRegisterContactServiceLocator,
                            &injectRegisterGroupServiceLocator,
                            &injectRegisterLocationServiceLocator,
                            &injectPlanComponentServiceLocator,
                            &injectHealthAndSafetyServiceLocator,
                            &injectContactServiceLocator,
                            &injectRecordClassificationServiceLocator,
                            &injectEnterpriseJobServiceLocator,
                            &injectEnterpriseJobTypeServiceLocator,
                            &injectEnterpriseJobSubTypeServiceLocator,
                            &injectEnterpriseJobGroupServiceLocator,
                            &injectEnterpriseJobContactServiceLocator,
                            &injectEnterpriseJobLocationServiceLocator,
                            &injectJobServiceLocator,
                            &injectDynamicFormServiceLocator,
                            &injectFileServiceLocator,
                            &injectOnboardingDataSynchronisationServiceLocator,
                            &injectDataManagementServiceLocator,
                            &injectJobResourceBookingServiceLocator}) {
            inject();
        }
    }

    // One run of a new driver with the groups, to its last state.
    static DataSynchronisationManagementState synchronise(bool jobs, bool attachments,
                                                          bool offline) {
        // The parameters here are jobs, attachments, offline, but synchroniseData() takes
        // attachments before jobs. All three are bool, so mixing up the order would compile and
        // run the wrong group. For example, synchronise(true, false, false) asks for jobs alone
        // and becomes synchroniseData(false, true, false).
        auto driver = sl().get<DataSynchronisationManagementCubit>();
        finish(driver->synchroniseData(attachments, jobs, offline));
        // Read only after finish() has waited for the run, so this is the final state and not one
        // of the progress states before it.
        return driver->state();
    }

    // The failure lines, as "message|detail|correction's dataset or -".
    static QStringList linesOf(const DataSynchronisationManagementState& state) {
        // Flattens each failure into one string so that a test can compare the whole list at once,
        // order included. A line that offers no correction ends in "|-", which tells it apart from
        // one that a retry would repair.
        QStringList lines;
        for (const SynchronisationFailureDetailsModel& line : state.failureDetails()) {
            lines << line.message + QLatin1Char('|') + line.details + QLatin1Char('|')
                         + (line.correction ? line.correction->datasetName.name()
                                            : QStringLiteral("-"));
        }
        return lines;
    }

    // The dataset paths asked for, in order, each with its query.
    static QStringList datasetRequests() {
        QStringList asked;
        for (const auto& request : server().requests()) {
            const std::string path = request.value("path", std::string());
            const QString name = QString::fromStdString(path.substr(kPrefix.size()));
            // Keeps requests under the registered instance that name an offline dataset. The job
            // resource bookings are not in kOfflinePaths and are admitted by name; anything else,
            // such as a file download, is left out.
            if (path.starts_with(kPrefix)
                && (kOfflinePaths.contains(name)
                    || name == QStringLiteral("job-resource-bookings"))) {
                // The path has no query, so the query is taken from the target. A target ending in
                // "location?a=1" gives "location?a=1", and one without a query gives "location?",
                // so the question mark is present either way.
                const std::string target = request.value("target", std::string());
                const auto mark = target.find('?');
                asked << name + QLatin1Char('?')
                             + QString::fromStdString(
                                 mark == std::string::npos ? "" : target.substr(mark + 1));
            }
        }
        return asked;
    }
    // Counts exact matches of method and full path, so the caller passes the path with its prefix
    // and without a query. Requests that differ only in their query count together.
    static int requestsTo(const std::string& method, const std::string& path) {
        int count = 0;
        for (const auto& request : server().requests()) {
            count += request.value("method", std::string()) == method
                             && request.value("path", std::string()) == path
                         ? 1
                         : 0;
        }
        return count;
    }
    static std::int64_t rowsOf(const char* table) { return count(QString::fromLatin1(table)); }
    // Takes the bare dataset name, as listed in offlinePaths(), and not the full path that
    // requestsTo() expects. This call goes to the server as well, so it is best made with the
    // request log in mind.
    static std::size_t sampleSize(const std::string& path) {
        return server().admin("GET", "/admin/datasets/" + path, nullptr, 200).size();
    }

    // As a member it exists before SetUp runs, so the scoped data home is already in place when
    // the base fixture and the features start, and it lasts until after TearDown.
    ScopedDataHome data_;
};

}  // namespace manual_synchronisation

}  // namespace tarnwell::testing
