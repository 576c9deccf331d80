/*
 * Lets a test open a job's form parts and drive them through the form use cases over a real
 * database. SetUp stores one job and one form definition but no part, so a test calls insertPart,
 * then openForms, and then the helpers that look up a part's engine. The row helpers write and
 * read the tables with plain SQL, which lets a test compare what the use cases stored without
 * asking the services under test. Engines sit in the global map of FormEngineManager under their
 * part id, while the fixture owns the window, the views and the scheduler they share. That global
 * state is cleared both before and after a test.
 */
#pragma once

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "core/config/map_constants.h"
#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/utils/service_locator.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/file/data/file_data_access.h"
#include "features/file/services/file_service.h"
#include "features/file/services/file_storage_manager.h"
#include "features/form/data/form_definition_access.h"
#include "features/form/data/form_history_data_access.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/form/domain/usecases/complete_form_use_case.h"
#include "features/form/domain/usecases/get_form_use_case.h"
#include "features/form/domain/usecases/request_for_change_form_use_case.h"
#include "features/form/domain/usecases/request_for_change_location_use_case.h"
#include "features/form/domain/usecases/save_form_use_case.h"
#include "features/form/domain/usecases/uncomplete_form_use_case.h"
#include "features/form/presentation/engine_theme_adapter.h"
#include "features/form/services/form_service.h"
#include "features/job/data/job_data_access.h"
#include "features/job/services/job_service.h"
#include "features/map/domain/job_map_layer_view_model.h"
#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/form_widgets/refresh_scheduler.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "service_locator_functions.h"
#include "support/fake_crash_reporter.h"
#include "support/scoped_data_home.h"
#include "support/settle_form.h"
#include "support/stored_registration.h"

namespace tarnwell::testing {

// A job with form parts on a real encrypted file, the real form service, job service and use
// cases over it, and the parts' real form views built offscreen when the forms are opened.
class JobFormsFixture : public TableTest {
protected:
    // insertJob and insertAdhocForm write the instance 7 and the user 3 as literals in their SQL,
    // so a change to kInstance or kUser has to be made there too.
    static constexpr std::int64_t kInstance = 7;
    static constexpr std::int64_t kUser = 3;
    static constexpr std::int64_t kJob = 101;
    // Serves both as the form_id of inserted jobs and as the default form of inserted parts.
    static constexpr std::int64_t kForm = 501;

    // One required question: a part is valid once "site_name" has an answer.
    static inline const QString kDefinition = QStringLiteral(
        R"({"type":"dynamic_form","id":"drain","args":{"children":[{"type":"input_question",)"
        R"("id":"site_name","args":{"caption":"Site name","requiredIf":true}}]}})");
    // Keyed by the question id in kDefinition; renaming the question there without changing this
    // key would leave the required question unanswered.
    static inline const QString kValid = QStringLiteral(R"({"site_name":"Pump 4"})");
    // Registry key that isMarkedCompleted reads. It has to match the engine's spelling exactly,
    // since a key that is not found reads as not completed.
    static inline const QString kCompletedMark = QStringLiteral("Form~!Completed");

    // The two dates are reduced to set or null, so a test can check that a use case stamped the
    // job without knowing the time it used.
    struct JobRow {
        QString lifecycle;
        QString sync;
        bool hasCompletedOn = false;
        bool hasStartedOn = false;
    };
    // The history row flagged is_lasted = 1, with the integer is_completed column turned into a
    // bool.
    struct LatestRow {
        QString data;
        bool isCompleted = false;
    };

    void SetUp() override {
        ASSERT_TRUE(registration_.isValid());
        ASSERT_TRUE(data_.isValid());
        // Emptied before the inserts below, so that row counts and lookups by the fixed ids 101
        // and 501 see only what this test stored.
        for (const char* table : {"form_schema", "job_form_part_schema", "form_history_schema",
                                  "adhoc_form_schema", "job_schema"}) {
            empty(QString::fromLatin1(table));
        }
        // Emptying tables leaves triggers in place, so one made by failHistoryWritesOf has to be
        // dropped separately. IF EXISTS makes this harmless when there is none.
        finish(db().executeScript(QStringLiteral("DROP TRIGGER IF EXISTS failing_history;")));
        injectDynamicFormServiceLocator();
        FormEngineManager::clearAll();
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
        insertJob(kJob);
        insertForm(kForm);
        window_ = std::make_unique<QWidget>();
        // The layout is owned by the window it is constructed with, so it needs no delete of its
        // own.
        new QVBoxLayout(window_.get());
        scheduler_.watchWindow(window_.get());
    }
    void TearDown() override {
        // The views were built against the window and the scheduler, so they go first, then the
        // window, and the engines only once no view is left to use them.
        views_.clear();
        window_.reset();
        FormEngineManager::clearAll();
        finish(db().executeScript(QStringLiteral("DROP TRIGGER IF EXISTS failing_history;")));
        // The forms feature's registration ties its page to a manager of this locator.
        DetailsWidgetStateManagerRegistry::reset();
        sl().reset();
    }

    // Leaves completed_on and started_on out of the insert and starts as unSynced, so a later
    // change in JobRow comes from the code under test. The lifecycle is a parameter for tests that
    // begin from another state.
    static void insertJob(std::int64_t id, const char* lifecycle = "assigned") {
        finish(db().execute(
            QStringLiteral("INSERT INTO job_schema (erp_instance_id, id, code, user_id, form_id, "
                           "title, details, job_sync_status, job_lifecycle_status, "
                           "assigned_date, long, lat) VALUES (7, ?, 'J', 3, ?, 'Job', '', "
                           "'unSynced', ?, 0, 174.5, -36.5)"),
            {SqlValue(id), SqlValue(kForm), SqlValue(QString::fromLatin1(lifecycle))}));
    }
    // The name is derived from the id, so form 501 is stored as "Form 501".
    static void insertForm(std::int64_t id, const QString& definition = kDefinition) {
        finish(db().execute(
            QStringLiteral("INSERT INTO form_schema (id, name, definition, is_form_part, "
                           "is_request_for_change) VALUES (?, ?, ?, 0, 0)"),
            {SqlValue(id), SqlValue(QStringLiteral("Form %1").arg(id)), SqlValue(definition)}));
    }
    // Uses the same definition as the ordinary form, so a part filled from it needs the same
    // "site_name" answer to be valid.
    static void insertAdhocForm(std::int64_t id, const QString& key) {
        finish(
            db().execute(QStringLiteral("INSERT INTO adhoc_form_schema (erp_instance_id, id, name, "
                                        "adhoc_form_key, definition, is_adhoc_job_form, version) "
                                        "VALUES (7, ?, ?, ?, ?, 0, 1)"),
                         {SqlValue(id), SqlValue(QStringLiteral("Adhoc %1").arg(id)), SqlValue(key),
                          SqlValue(kDefinition)}));
    }
    // A part whose first answers are given (none: it opens empty and is invalid).
    static std::int64_t insertPart(std::optional<QString> initialData = std::nullopt,
                                   std::int64_t formId = kForm, std::int64_t jobId = kJob) {
        // The id column is left to the database, and the result of the insert is the part id that
        // engineOf, latestRow and historyRowsOf take. Without initialData a default SqlValue is
        // bound, which differs from storing an empty text.
        return finish(db().insert(
            QStringLiteral("INSERT INTO job_form_part_schema (job_id, form_id, is_form_part, "
                           "is_completed, created_time, initial_data) VALUES (?, ?, 0, 0, 0, ?)"),
            {SqlValue(jobId), SqlValue(formId),
             initialData ? SqlValue(*initialData) : SqlValue()}));
    }
    // Every later history row of the part fails to insert.
    static void failHistoryWritesOf(std::int64_t partId) {
        // The part id is put into the text because SQLite accepts no bound parameters inside
        // CREATE TRIGGER. ABORT undoes the failing insert, while rows already stored and inserts
        // for other parts are unaffected. The trigger name is fixed, so a test can arm this for
        // one part at a time.
        finish(db().executeScript(
            QStringLiteral("CREATE TRIGGER failing_history BEFORE INSERT ON form_history_schema "
                           "WHEN NEW.form_part_id = %1 BEGIN SELECT RAISE(ABORT, 'disk full'); "
                           "END;")
                .arg(partId)));
    }

    static JobRow jobRow(std::int64_t id = kJob) {
        const SqlRows rows =
            select(QStringLiteral("SELECT job_lifecycle_status, job_sync_status, completed_on, "
                                  "started_on FROM job_schema WHERE id = ?"),
                   {SqlValue(id)});
        // The job must exist and have both status columns set, since neither the row nor the two
        // texts are checked before use.
        const SqlRow& row = rows.front();
        return {*row.text(QStringLiteral("job_lifecycle_status")),
                *row.text(QStringLiteral("job_sync_status")),
                row.integer(QStringLiteral("completed_on")).has_value(),
                row.integer(QStringLiteral("started_on")).has_value()};
    }
    static std::optional<LatestRow> latestRow(std::int64_t partId) {
        const SqlRows rows =
            select(QStringLiteral("SELECT data, is_completed FROM form_history_schema WHERE "
                                  "form_part_id = ? AND is_lasted = 1"),
                   {SqlValue(partId)});
        // No flagged row is a normal answer here: it tells a test that nothing has been saved for
        // the part yet.
        if (rows.empty()) {
            return std::nullopt;
        }
        return LatestRow{*rows.front().text(QStringLiteral("data")),
                         *rows.front().integer(QStringLiteral("is_completed")) != 0};
    }
    static std::int64_t historyRowsOf(std::int64_t partId) {
        // An aggregate without GROUP BY returns one row even when nothing matches, so front() has
        // a row to read and the result is 0. Superseded rows count too, which shows whether a save
        // added a row or changed one.
        return *select(QStringLiteral("SELECT count(*) AS n FROM form_history_schema WHERE "
                                      "form_part_id = ?"),
                       {SqlValue(partId)})
                    .front()
                    .integer(QStringLiteral("n"));
    }
    static std::vector<std::int64_t> partsOf(std::int64_t jobId = kJob) {
        std::vector<std::int64_t> ids;
        // The rows returned by select live until the loop ends because the range holds them.
        // Ordering by id gives tests a stable sequence to compare with.
        for (const SqlRow& row :
             select(QStringLiteral("SELECT id FROM job_form_part_schema WHERE job_id = ? "
                                   "ORDER BY id"),
                    {SqlValue(jobId)})) {
            ids.push_back(*row.integer(QStringLiteral("id")));
        }
        return ids;
    }

    // Opens the job's parts as the application does and builds each part's view, which
    // starts its form element.
    std::vector<FormBuilderModel> openForms(std::int64_t jobId = kJob) {
        std::vector<FormBuilderModel> models =
            finish(formService_->getFormBuilderModelListByJobId(false, jobId));
        // The views stay in views_ while the models go back to the caller, who can pass them to
        // showViews again to rebuild the views.
        showViews(models);
        return models;
    }
    void showViews(const std::vector<FormBuilderModel>& models) {
        // Views of an earlier call are destroyed before new ones are built, so a part is not shown
        // by two views at once.
        views_.clear();
        const auto theme = std::make_shared<const quillmere::EngineTheme>(
            EngineThemeAdapter::fromTheme(smallTheme()));
        window_->resize(390, 844);
        window_->show();
        for (const FormBuilderModel& model : models) {
            // The parts share one window, theme and scheduler, so a single settle() covers the
            // refreshes of them all.
            quillmere::ElementContext context =
                quillmere::ElementContext(window_.get(), QSizeF(390, 844), theme)
                    .withScheduler(&scheduler_);
            views_.push_back(model.builder(context));
        }
        settle();
    }
    void settle() { settleForm(scheduler_); }
    static std::shared_ptr<quillmere::FormsEngine> engineOf(std::int64_t partId) {
        // The part's form must have been opened first; at() does not add a missing entry, so an
        // unopened part fails here instead of yielding a null engine.
        return FormEngineManager::jobFormPartIdFormEngineMap().at(partId);
    }
    // Whether the part's form shows a field error, as validation leaves it.
    static bool showsErrors(std::int64_t partId) {
        for (const auto& [key, value] : engineOf(partId)->registry()->values()) {
            // An error key with empty text counts as no error. With "site_name~!error" holding
            // "Required" the result is true; with "" the search goes on.
            if (key.endsWith(QStringLiteral("~!error")) && value.asText()
                && !value.asText()->isEmpty()) {
                return true;
            }
        }
        return false;
    }
    // What the last validation of the part's form found; null before any.
    static quillmere::Value validationOf(std::int64_t partId) {
        return engineOf(partId)->registry()->getValue(quillmere::EngineKeys::formValidation);
    }
    static bool isMarkedCompleted(std::int64_t partId) {
        const quillmere::Value mark = engineOf(partId)->registry()->getValue(kCompletedMark);
        // A mark that is missing or is not a bool counts as not completed.
        return mark.asBool() && *mark.asBool();
    }

    // Members are constructed in declaration order, before SetUp runs. The registration and the
    // data home therefore come ahead of the services and are destroyed after them.
    StoredRegistration registration_{kInstance, kUser, QStringLiteral("HVDC-PROD")};
    ScopedDataHome data_;
    FakeCrashReporter crashReporter_;
    // The use cases below share this one service, so what one of them stores is seen by the others
    // through the same object.
    std::shared_ptr<FormService> formService_ = std::make_shared<FormService>(
        std::make_shared<FormDefinitionAccess>(sharedDb()),
        std::make_shared<FormHistoryDataAccess>(),
        std::make_shared<AdhocFormBusinessDataAccess>(sharedDb()), sharedDb());
    // Given both to the job service and to the file service built for it, so it has to be declared
    // before jobService_.
    std::shared_ptr<FileDataAccess> files_ = std::make_shared<FileDataAccess>(sharedDb());
    std::shared_ptr<JobService> jobService_ = std::make_shared<JobService>(
        std::make_shared<JobDataAccess>(sharedDb()), files_, std::make_shared<FileStorageManager>(),
        std::make_shared<FileService>(files_), std::make_shared<JobMapLayerViewModel>(),
        std::make_shared<RecordingAnalyticsService>());
    std::shared_ptr<GetFormUseCase> getForm_ = std::make_shared<GetFormUseCase>(formService_);
    std::shared_ptr<SaveFormUseCase> save_ =
        std::make_shared<SaveFormUseCase>(formService_, jobService_);
    std::shared_ptr<CompleteFormUseCase> complete_ =
        std::make_shared<CompleteFormUseCase>(formService_, jobService_, sharedDb());
    std::shared_ptr<UncompleteFormUseCase> uncomplete_ =
        std::make_shared<UncompleteFormUseCase>(formService_, jobService_, sharedDb());
    std::shared_ptr<RequestForChangeFormUseCase> requestForm_ =
        std::make_shared<RequestForChangeFormUseCase>(formService_);
    std::shared_ptr<RequestForChangeLocationUseCase> requestLocation_ =
        std::make_shared<RequestForChangeLocationUseCase>(formService_);

    // Declared ahead of the window and the views because their contexts keep a plain pointer to
    // it; reverse destruction then lets it outlive them.
    quillmere::RefreshScheduler scheduler_;
    std::unique_ptr<QWidget> window_;
    std::vector<std::unique_ptr<quillmere::ElementView>> views_;
};

}  // namespace tarnwell::testing
