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
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "support/settle_form.h"

namespace tarnwell::testing {

namespace job_round_trip_cases {

using OrderedJson = nlohmann::ordered_json;

const QByteArray kPhoto("\xFF\xD8\xFF the pump's nameplate", 25);

class JobRoundTripTest : public JobSyncTest {
protected:
    // Builds each part's view in an offscreen window, which starts its form element.
    void showViews(const std::vector<FormBuilderModel>& models) {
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
            views_.push_back(model.builder(context));
        }
        settleForm(scheduler_);
    }
    void TearDown() override {
        views_.clear();
        window_.reset();
        JobSyncTest::TearDown();
    }

    quillmere::RefreshScheduler scheduler_;
    std::unique_ptr<QWidget> window_;
    std::vector<std::unique_ptr<quillmere::ElementView>> views_;
};

TEST_F(JobRoundTripTest, ADownloadedJobIsFilledInCompletedAndUploadedWithItsPhoto) {
    const OrderedJson definition = {
        {"type", "dynamic_form"},
        {"id", "pump"},
        {"args",
         {{"children",
           OrderedJson::array({{{"type", "input_question"},
                                {"id", "site_name"},
                                {"args", {{"caption", "Site name"}, {"requiredIf", true}}}}})}}}};
    serveJobs({serverJob(
        70, "assigned",
        {{"code", "HV-0070"},
         {"form", {{"id", 570}, {"name", "Pump check"}, {"definition", definition.dump()}}}})});
    ASSERT_TRUE(finish(service_->attemptDownload()).isRight());

    const std::vector<FormBuilderModel> models =
        finish(formService_->getFormBuilderModelListByJobId(false, 70));
    ASSERT_EQ(models.size(), 1u);
    showViews(models);
    const QString photoPath = mediaFolder(70) + QStringLiteral("/photo_1.jpg");
    ASSERT_TRUE(QDir().mkpath(mediaFolder(70)));
    QFile photo(photoPath);
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write(kPhoto);
    photo.close();
    const auto engine = FormEngineManager::engineOf(models[0].jobFormPartId);
    engine->registry()->setValue(QStringLiteral("site_name"), QStringLiteral("Pump 4"));
    engine->registry()->setValue(QStringLiteral("photos"),
                                 quillmere::ValueList{quillmere::Value::of(quillmere::FileItem(
                                     photoPath, DateTime::utc(2026, 12, 16, 9)))});

    CompleteFormUseCase complete(formService_, service_, sharedDb());
    const auto completed = finish(complete.call(JobFormParams{70, 570}));
    ASSERT_TRUE(completed.isRight()) << completed.left().message().toStdString();
    EXPECT_EQ(jobRows(), (QStringList{"70|completed|Pending sync"}));

    server->clearRequests();
    const SynchronisationOutcome uploaded = finish(service_->attemptUpload());
    ASSERT_TRUE(uploaded.isRight()) << uploaded.left().detail().toStdString();
    EXPECT_EQ(uploaded.right().jobUploadResult()->uploaded, 1);
    EXPECT_EQ(uploaded.right().jobUploadResult()->fileUploadFailed, 0);

    const std::vector<OrderedJson> sent = requestsTo(kJobPath);
    ASSERT_EQ(sent.size(), 1u);
    QFile golden(
        QStringLiteral(TARNWELL_APP_SOURCE_DIR
                       "/../tests/app/features/job/data/save_job_request_round_trip.json"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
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
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(object["bodyBase64"])), kPhoto);
    EXPECT_EQ(object["contentType"], "image/jpeg");
    EXPECT_EQ(object["contentDisposition"], "attachment; filename=photo_1.jpg");

    // The job left the device; a second upload has nothing to send.
    EXPECT_TRUE(jobRows().isEmpty());
    EXPECT_EQ(count(QStringLiteral("form_history_schema")), 0);
    EXPECT_EQ(count(QStringLiteral("job_form_part_schema")), 0);
    EXPECT_FALSE(QDir(mediaFolder(70)).exists());
    server->clearRequests();
    ASSERT_TRUE(finish(service_->attemptUpload()).isRight());
    EXPECT_TRUE(requestsTo(kJobPath).empty());
}

}  // namespace job_round_trip_cases

}  // namespace tarnwell::testing
