// A job from the local server through its form to the server and the object store again, with
// every component real: the download, the form service's engines and views, the completion
// use case, the upload with its media chain.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QVBoxLayout>
#include <QWidget>

#include "core/presentation/theme/app_theme.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/form/domain/usecases/complete_form_use_case.h"
#include "features/form/presentation/engine_theme_adapter.h"
#include "job_sync_fixture.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/form_widgets/refresh_scheduler.h"
#include "quillmere/src/models/file_item.h"
#include "quillmere/src/models/lookup_entry.h"
#include "quillmere/src/models/option_selection_set.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "support/settle_form.h"

namespace tarnwell::testing {

namespace job_round_trip_cases {

using OrderedJson = nlohmann::ordered_json;

// The length 25 is counted by hand: 3 escaped bytes, 21 characters of text and the literal's
// closing zero byte. Changing the text means changing the number too, since a larger one would
// read past the literal and a smaller one would cut the photo short.
const QByteArray kPhoto("\xFF\xD8\xFF the pump's nameplate", 25);

// Adds real form views to the job sync fixture. A test downloads a job, opens its forms with
// openForms, sets answers through the engine of a part, and then completes and uploads with the
// services the base class built.
class JobRoundTripTest : public JobSyncTest {
protected:
    // Builds each part's view in an offscreen window, which starts its form element.
    void showViews(const std::vector<FormBuilderModel>& models) {
        // A new window replaces the one of an earlier call, which is destroyed here. openForms has
        // released the old views by then, so no view outlives the window its context was built on.
        window_ = std::make_unique<QWidget>();
        new QVBoxLayout(window_.get());
        scheduler_.watchWindow(window_.get());
        window_->resize(390, 844);
        window_->show();
        const auto theme = std::make_shared<const quillmere::EngineTheme>(
            EngineThemeAdapter::fromTheme(smallTheme()));
        for (const FormBuilderModel& model : models) {
            quillmere::ElementContext context =
                quillmere::ElementContext(window_.get(), QSizeF(390, 844), theme)
                    .withScheduler(&scheduler_);
            // The builder hands over ownership of the view. It is kept in views_ because dropping
            // it here would destroy the view before the test could fill in the form.
            views_.push_back(model.builder(context));
        }
        // Runs after the last view is built, so the test sets its answers on forms that have
        // settled rather than halfway through their first refresh.
        settleForm(scheduler_);
    }
    // The job's forms as its download stored them, each part's view shown.
    std::vector<FormBuilderModel> openForms(std::int64_t jobId) {
        // Lets go of the views of an earlier call while their window still exists. The second test
        // opens job 70 twice and depends on this order.
        views_.clear();
        std::vector<FormBuilderModel> models =
            finish(formService_->getFormBuilderModelListByJobId(false, jobId));
        showViews(models);
        return models;
    }
    // A photo taken into the job's media folder; its path.
    QString takePhoto(std::int64_t jobId) {
        const QString path = mediaFolder(jobId) + QStringLiteral("/photo_1.jpg");
        // QFile does not create folders, so the folder must be there before the open. mkpath also
        // succeeds when it already exists.
        EXPECT_TRUE(QDir().mkpath(mediaFolder(jobId)));
        QFile photo(path);
        EXPECT_TRUE(photo.open(QIODevice::WriteOnly));
        // The write may stay in QFile's buffer. The file is closed and flushed when photo goes out
        // of scope at the return, so the caller gets the path of a complete file.
        photo.write(kPhoto);
        return path;
    }
    // Views go first, then the window they were built on, and last the base class, which clears
    // the form engines and the locator. The reverse would pull engines away from live views.
    void TearDown() override {
        views_.clear();
        window_.reset();
        JobSyncTest::TearDown();
    }

    // Declared before the window and the views, so it is destroyed after them: both were handed
    // its address.
    quillmere::RefreshScheduler scheduler_;
    std::unique_ptr<QWidget> window_;
    std::vector<std::unique_ptr<quillmere::ElementView>> views_;
};

// Follows one job through download, filling in, completion and upload, then looks at both ends:
// the request body and stored object on the server, and the rows and folder left on the device.
TEST_F(JobRoundTripTest, ADownloadedJobIsFilledInCompletedAndUploadedWithItsPhoto) {
    const OrderedJson definition = {
        {"type", "dynamic_form"},
        {"id", "pump"},
        {"args",
         {{"children",
           OrderedJson::array({{{"type", "input_question"},
                                {"id", "site_name"},
                                {"args", {{"caption", "Site name"}, {"requiredIf", true}}}}})}}}};
    // The definition is dumped to text first, so the server gives it out as a JSON string inside
    // the form and not as a nested object.
    serveJobs({serverJob(
        70, "assigned",
        {{"code", "HV-0070"},
         {"form", {{"id", 570}, {"name", "Pump check"}, {"definition", definition.dump()}}}})});
    ASSERT_TRUE(finish(service_->attemptDownload()).isRight());

    const std::vector<FormBuilderModel> models = openForms(70);
    ASSERT_EQ(models.size(), 1u);
    const QString photoPath = takePhoto(70);
    // The engine is looked up by the part's id, so openForms has to come first: showing the view
    // is what starts the form. Values set on its registry stand in for typing into the widgets.
    const auto engine = FormEngineManager::engineOf(models[0].jobFormPartId);
    engine->registry()->setValue(QStringLiteral("site_name"), QStringLiteral("Pump 4"));
    // The definition above has no element called photos. The list is put straight into the
    // registry, and its one file item points to the photo in the job's media folder.
    engine->registry()->setValue(QStringLiteral("photos"),
                                 quillmere::ValueList{quillmere::Value::of(quillmere::FileItem(
                                     photoPath, DateTime::utc(2026, 12, 16, 9)))});

    CompleteFormUseCase complete(formService_, service_, sharedDb());
    const auto completed = finish(complete.call(JobFormParams{70, 570}));
    ASSERT_TRUE(completed.isRight()) << completed.left().message().toStdString();
    // Completing does not send anything by itself: the row stays on the device, marked as waiting,
    // until attemptUpload runs.
    EXPECT_EQ(jobRows(), (QStringList{"70|completed|Pending sync"}));

    server->clearRequests();
    const SynchronisationOutcome uploaded = finish(service_->attemptUpload());
    ASSERT_TRUE(uploaded.isRight()) << uploaded.left().detail().toStdString();
    // Both counts matter, because a job could be sent while its photo failed. One job uploaded and
    // no failed file means that the two went through together.
    EXPECT_EQ(uploaded.right().jobUploadResult()->uploaded, 1);
    EXPECT_EQ(uploaded.right().jobUploadResult()->fileUploadFailed, 0);

    // The path is compared whole, so the page requests to /jobs are not counted as requests to
    // /job.
    const std::vector<OrderedJson> sent = requestsTo(kJobPath);
    ASSERT_EQ(sent.size(), 1u);
    QFile golden(
        QStringLiteral(TARNWELL_APP_SOURCE_DIR
                       "/../tests/app/features/job/data/save_job_request_round_trip.json"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Parsing and dumping both sides evens out whitespace but keeps the order of keys, so a
    // reordered body fails too. The comparison can be exact because the fixture's clock and the
    // photo's date are fixed.
    EXPECT_EQ(OrderedJson::parse(sent[0]["body"].get<std::string>()).dump(2),
              OrderedJson::parse(golden.readAll().toStdString()).dump(2));

    // The store holds the photo under the key of the target, and the chain is complete.
    const OrderedJson book = server->admin("GET", "/admin/upload-batches", nullptr, 200);
    ASSERT_EQ(book.size(), 1u);
    EXPECT_FALSE(book[0]["open"]);
    ASSERT_EQ(book[0]["files"].size(), 1u);
    const OrderedJson& file = book[0]["files"][0];
    EXPECT_TRUE(file["completed"]);
    EXPECT_EQ(file["name"], "photo_1.jpg");
    const OrderedJson object = server->admin(
        "GET", "/admin/objects/" + kBucket + "/" + file["targetKey"].get<std::string>(), nullptr,
        200);
    // The admin answer carries the body in base64. Decoding it compares all 25 bytes, including
    // the closing zero.
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(object["bodyBase64"])), kPhoto);
    EXPECT_EQ(object["contentType"], "image/jpeg");
    EXPECT_EQ(object["contentDisposition"], "attachment; filename=photo_1.jpg");

    // The job left the device; a second upload has nothing to send.
    EXPECT_TRUE(jobRows().isEmpty());
    EXPECT_EQ(count(QStringLiteral("form_history_schema")), 0);
    EXPECT_EQ(count(QStringLiteral("job_form_part_schema")), 0);
    // mediaFolder works out the path again after the upload. The photo must be gone along with its
    // folder, not just the rows that pointed to it.
    EXPECT_FALSE(QDir(mediaFolder(70)).exists());
    server->clearRequests();
    ASSERT_TRUE(finish(service_->attemptUpload()).isRight());
    EXPECT_TRUE(requestsTo(kJobPath).empty());
}

// A filled form goes to the server and comes back with the job: every answer is read back into
// its question, so the form completes again and goes back to the server as it came.
TEST_F(JobRoundTripTest, AnswersTheServerSendsBackCompleteTheFormAgain) {
    // Covers four shapes of answer: a list of options, a list of lookups, a single lookup and a
    // photo. Each question is required, so the second completion fails if one of them is not read
    // back.
    const OrderedJson definition = {
        {"type", "dynamic_form"},
        {"id", "pump"},
        {"args",
         {{"children",
           OrderedJson::array(
               {{{"type", "option_question"},
                 {"id", "hazards"},
                 {"args",
                  {{"requiredIf", true},
                   {"displayType", "horizontalcheckboxes"},
                   {"options", OrderedJson::array({{{"value", "dogs"}, {"text", "Dogs"}},
                                                   {{"value", "ice"}, {"text", "Ice"}}})}}}},
                {{"type", "local_lookup"},
                 {"id", "species"},
                 {"args",
                  {{"requiredIf", true}, {"lookupType", "species"}, {"multiSelect", true}}}},
                {{"type", "local_lookup"},
                 {"id", "owner"},
                 {"args", {{"requiredIf", true}, {"lookupType", "contact"}}}},
                {{"type", "photo_question"},
                 {"id", "photos"},
                 {"args", {{"requiredIf", true}}}}})}}}};
    const OrderedJson form = {
        {"id", 570}, {"name", "Pump check"}, {"definition", definition.dump()}};
    serveJobs(serverJob(70, "assigned", {{"code", "HV-0070"}, {"form", form}}));
    ASSERT_TRUE(finish(service_->attemptDownload()).isRight());
    const std::vector<FormBuilderModel> filled = openForms(70);
    ASSERT_EQ(filled.size(), 1u);
    const QString photoPath = takePhoto(70);
    // Builds a lookup answer as the map form of an entry, with the name filling both text
    // arguments. The upload reduces it to its id: 42 for the owner, 301 and 302 for the species.
    const auto entry = [](qint64 id, const char* name) {
        return quillmere::Value(quillmere::LookupEntry(id, name, name).toMap());
    };
    auto registry = FormEngineManager::engineOf(filled[0].jobFormPartId)->registry();
    registry->setValue(QStringLiteral("hazards"),
                       quillmere::Value::of(quillmere::OptionSelectionSet{
                           quillmere::OptionSelection("dogs", "Dogs", "Hazards"),
                           quillmere::OptionSelection("ice", "Ice", "Hazards")}));
    registry->setValue(QStringLiteral("species"),
                       quillmere::ValueList{entry(301, "Kauri"), entry(302, "Rimu")});
    registry->setValue(QStringLiteral("owner"), entry(42, "Mere Tait"));
    registry->setValue(QStringLiteral("photos"),
                       quillmere::ValueList{quillmere::Value::of(
                           quillmere::FileItem(photoPath, DateTime::utc(2026, 12, 16, 9)))});
    CompleteFormUseCase complete(formService_, service_, sharedDb());
    ASSERT_TRUE(finish(complete.call(JobFormParams{70, 570})).isRight());
    ASSERT_TRUE(finish(service_->attemptUpload(), 30000).isRight());
    const std::vector<OrderedJson> first = requestsTo(kJobPath);
    ASSERT_EQ(first.size(), 1u);
    const OrderedJson sent = OrderedJson::parse(first[0]["body"].get<std::string>());
    // A reference into sent, which therefore has to live to the end of the test: the answers are
    // served back below and compared once more at the end.
    const OrderedJson& answers = sent["Payload"]["formData"];
    EXPECT_EQ(answers["hazards"], OrderedJson::array({"dogs", "ice"}));
    EXPECT_EQ(answers["species"], OrderedJson::array({301, 302}));
    EXPECT_EQ(answers["owner"], 42);
    // The device must have let go of the job before the server hands it back. Otherwise the second
    // round could pass on answers still stored locally.
    ASSERT_TRUE(jobRows().isEmpty());

    // The office hands the job back as it was uploaded.
    serveJobs(
        serverJob(70, "inProgress",
                  {{"code", "HV-0070"}, {"form", form}, {"payload", {{"formData", answers}}}}));
    ASSERT_TRUE(finish(service_->attemptDownload()).isRight());
    // Opening the forms again reads the returned answers into new views. No value is set by hand
    // this time, so the completion below rests on what the server sent.
    ASSERT_EQ(openForms(70).size(), 1u);
    const auto completed = finish(complete.call(JobFormParams{70, 570}));
    ASSERT_TRUE(completed.isRight()) << completed.left().message().toStdString();

    server->clearRequests();
    ASSERT_TRUE(finish(service_->attemptUpload(), 30000).isRight());
    const std::vector<OrderedJson> again = requestsTo(kJobPath);
    ASSERT_EQ(again.size(), 1u);
    const OrderedJson resent = OrderedJson::parse(again[0]["body"].get<std::string>());
    // Comparing the dumped text also checks the order of keys and list items, so the answers must
    // return exactly as they were first sent.
    EXPECT_EQ(resent["Payload"]["formData"].dump(2), answers.dump(2));
    // The photo stayed with the server: nothing to upload for it.
    EXPECT_EQ(resent["InwardsInstructions"]["FilesToUpload"], OrderedJson::array());
}

}  // namespace job_round_trip_cases

}  // namespace tarnwell::testing
