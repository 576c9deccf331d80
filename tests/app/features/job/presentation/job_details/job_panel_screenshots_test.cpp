// Draws a rich job's page from the encrypted file, as the job list opens it, and a
// health-and-safety record's page, on a virtual display into the screenshot folder for review.
#include <gtest/gtest.h>

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "features/health_and_safety/presentation/widgets/health_and_safety_details_root_container.h"
#include "features/job/presentation/job_list_screen_fixture.h"
#include "features/job/presentation/widgets/job_details_page_factory.h"
#include "features/job/presentation/widgets/job_details_root_container.h"

namespace tarnwell::testing {

namespace {

const QString kRichJobTemplate = QStringLiteral(R"({"Sections":[
{"Label":"Job details","SectionType":"General","SectionItems":[
 {"Items":[
  {"Label":"Work order","Value":"WO-20931"},
  {"Label":"Due","Value":"2025-03-14T02:30:00Z","ItemType":"DateTime"},
  {"Label":"Scope","Value":"<p>Replace the <b>inlet valve</b> and test the pump.</p>"},
  {"Label":"Priority","Value":"High","ItemType":"TextWithTrailingIcon","Icon":"HealthAndSafetyIcon"}]},
 {"Header":{"Label":"Asset","Value":"PS-0042 Harbour pump","ExpandedByDefault":true},
  "Items":[{"Label":"Make","Value":"Grundfos"},{"Label":"Installed","Value":"2011-06-01","ItemType":"Date"}]}]},
{"Label":"Site hazards","SectionType":"HealthAndSafety","SectionItems":[
 {"Items":[{"Label":"Confined space","Value":"Gas test before entering the wet well.","ItemType":"HealthAndSafety"}]}]},
{"Label":"contacts","SectionType":"Contacts","SectionItems":[
 {"Items":[{"Label":"Site manager","Value":"Ada Pennick"},
  {"Label":"Phone","Value":"021 555 0142,04 555 0199","ItemType":"Phone"},
  {"Label":"Email","Value":"ada.pennick@hvdc.example","ItemType":"Email"},
  {"Value":"17","ItemType":"RFCForm","SharedDefinitionKey":"{\"FormKey\":\"rfc\",\"FormId\":17}"}]}]},
{"Label":"history","SectionType":"History","SectionItems":[
 {"Header":{"Value":[{"Value":"Routine inspection"},{"Value":"12/02/25 Ben Cole"}],"TrailingIcon":"Attachment"},
  "Items":[{"Label":"Outcome","Value":"Pump vibration within limits"},{"Label":"Notes","Value":"Seal replaced"}]},
 {"Header":{"Value":[{"Value":"Call-out"}]},
  "Items":[{"Label":"Outcome","Value":"Blocked screen cleared"}]}]}]})");

class JobPanelScreenshotsTest : public JobListScreenTest {
protected:
    std::shared_ptr<IJobDetailsPageFactory> jobPages() const override {
        return std::make_shared<JobDetailsPageFactory>();
    }

    void SetUp() override {
        JobListScreenTest::SetUp();
        DetailsWidgetStateManagerRegistry::registerStateManager<JobDetailsRootContainer>(
            detailsManager_);
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
        insertJobs({{1, QStringLiteral("Inspect harbour pump station")},
                    {2, QStringLiteral("Read meters")}});
        finish(db().execute(
            QStringLiteral("UPDATE job_schema SET job_details_template = ?, download_time = ?, "
                           "current_locations = ? WHERE id = 1"),
            {SqlValue(kRichJobTemplate), SqlValue(std::int64_t{1741900000}),
             SqlValue(QStringLiteral(R"({"type":"FeatureCollection","features":[]})"))}));
        addFile(31, QStringLiteral("Pump station site plan.v2.pdf"), 2480000);
        addFile(32, QStringLiteral("Valve datasheet.docx"), 512);
    }

    void addFile(std::int64_t id, const QString& name, std::int64_t size) {
        finish(db().execute(
            QStringLiteral("INSERT INTO file_schema (erp_instance_id, id, name, file_size, "
                           "content_type, file_timestamp, is_history) VALUES (?, ?, ?, ?, "
                           "'application/pdf', 500, 0)"),
            {SqlValue(kInstance), SqlValue(id), SqlValue(name), SqlValue(size)}));
        finish(db().execute(
            QStringLiteral("INSERT INTO job_file_schema (erp_instance_id, job_id, user_id, "
                           "file_id, is_active) VALUES (?, 1, ?, ?, 1)"),
            {SqlValue(kInstance), SqlValue(kUser), SqlValue(id)}));
    }

    void shoot(const QString& name) {
        QTest::qWait(700);
        settle();
        saveScreenshot(root_.get(), name);
    }

    // Scrolls the shown job page's body by a share of its height.
    void scrollBody(double share) {
        for (auto* body : root_->findChildren<InfoDetailsContainer*>()) {
            if (body->isVisible()) {
                QScrollBar* bar = body->scrollArea()->verticalScrollBar();
                bar->setValue(int(bar->maximum() * share));
            }
        }
        settle();
    }

    std::shared_ptr<IDetailsWidgetStateManager> detailsManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
};

TEST_F(JobPanelScreenshotsTest, RichJobInTheDrawerAndTheWindow) {
    showScreen(kPhone);
    tap(1);
    shoot(QStringLiteral("job_panel_phone"));
    scrollBody(1.0);
    shoot(QStringLiteral("job_panel_phone_end"));
    root_.reset();
    settle();
    IDetailsWidget::clearAllRootContainerStack();
    DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
    cubit_->resetJobListState();

    showScreen(kTabletLandscape);
    tap(1);
    shoot(QStringLiteral("job_panel_tablet_landscape"));
    scrollBody(0.6);
    shoot(QStringLiteral("job_panel_tablet_landscape_end"));
    root_.reset();
    settle();
    IDetailsWidget::clearAllRootContainerStack();
    DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
    cubit_->resetJobListState();

    showScreen(kTabletPortrait);
    tap(1);
    shoot(QStringLiteral("job_panel_tablet_portrait"));
}

TEST_F(JobPanelScreenshotsTest, HealthAndSafetyRecordAtEachDeviceSize) {
    HealthAndSafetyViewModel record;
    record.title = QStringLiteral("Confined space");
    record.description = QStringLiteral(
        "Wet well at the pump station: gas test and a standby person before anyone enters.");
    const std::pair<const char*, QSize> devices[] = {
        {"phone", kPhone}, {"tablet_portrait", kTabletPortrait}, {"tablet_landscape", {393, 800}}};
    for (const auto& [suffix, size] : devices) {
        root_ = std::make_unique<QWidget>();
        root_->resize(size);
        root_->setStyleSheet(QStringLiteral("background: #F2F4F8;"));
        auto drawer = std::make_shared<DrawerWidget>();
        auto page = std::make_shared<HealthAndSafetyDetailsRootContainer>(record);
        page->initRootContainer(root_.get(), new DefaultCloseButton({}), drawer);
        auto* column = new QVBoxLayout(root_.get());
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(page->containerHeader());
        column->addWidget(page->detailsContainer(), 1);
        root_->show();
        shoot(QStringLiteral("health_and_safety_panel_") + QString::fromLatin1(suffix));
        root_.reset();
        settle();
    }
}

}  // namespace

}  // namespace tarnwell::testing
