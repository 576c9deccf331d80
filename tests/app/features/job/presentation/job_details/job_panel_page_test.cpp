// The job page's buttons, copies and rotation, its history boxes and inline map, its files' taps,
// and the health-and-safety record's page.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "core/analytics/screen_tracker.h"
#include "core/platform/platform.h"
#include "core/presentation/widgets/alert/alert_message_dialog.h"
#include "core/presentation/widgets/figma/elided_label.h"
#include "core/presentation/widgets/figma/files_value_widget.h"
#include "core/presentation/widgets/figma/health_and_safety_element_content.h"
#include "core/presentation/widgets/figma/health_and_safety_section.h"
#include "core/presentation/widgets/figma/health_and_safety_section_box.h"
#include "core/presentation/widgets/figma/history_section_box.h"
#include "core/presentation/widgets/figma/info_details_container.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/health_and_safety/presentation/widgets/i_health_and_safety_item_deselector.h"
#include "features/job/presentation/widgets/job_locations_map_box.h"
#include "job_panel_fixture.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "support/fake_platform.h"

namespace tarnwell::testing {

namespace {

// Counts the calls instead of changing a selection. The test keeps its own shared pointer to it
// and reads the count after the close handlers have run.
class RecordingDeselector final : public IHealthAndSafetyItemDeselector {
public:
    void deselectItem() override { ++deselected; }
    int deselected = 0;
};

// Runs the same table twice, first with no button factory registered and then with one. The order
// matters, because once the factory is registered the pages opened later in this test would find
// it.
TEST_F(JobPanelTest, ScreenNameAndDeletabilityChooseTheButtons) {
    struct ButtonCase {
        std::optional<ScreenName> screen;
        std::int64_t id;
        bool adhoc;
        QStringList withFactory;
        QStringList withoutFactory;
    };
    // The screen chooses the first button: the job list gives Map, the map gives Jobs, and no
    // screen name gives neither, leaving two buttons. The job chooses the next one: id 41 has
    // Navigate, while id -5, or id 0 with ad hoc data, has Delete in its place. Capture is
    // inactive throughout. Without the factory the same buttons appear in the same places, with
    // "off:" before their labels.
    const ButtonCase cases[] = {
        {ScreenName::jobList,
         41,
         false,
         {"Map", "off:Navigate", "off:Capture"},
         {"off:Map", "off:Navigate", "off:Capture"}},
        {ScreenName::map,
         41,
         false,
         {"Jobs", "off:Navigate", "off:Capture"},
         {"off:Jobs", "off:Navigate", "off:Capture"}},
        {std::nullopt, 41, false, {"off:Navigate", "off:Capture"}, {"off:Navigate", "off:Capture"}},
        {ScreenName::jobList,
         -5,
         false,
         {"Map", "Delete", "off:Capture"},
         {"off:Map", "off:Delete", "off:Capture"}},
        {ScreenName::map,
         0,
         true,
         {"Jobs", "Delete", "off:Capture"},
         {"off:Jobs", "off:Delete", "off:Capture"}},
    };
    // Builds a new job for each page, since openJobPage() takes the job over and moves it into the
    // page.
    const auto jobOf = [](const ButtonCase& entry) {
        JobModel job = jobWith("[]", entry.id);
        if (entry.adhoc) {
            // A default-constructed value is enough: its presence makes the job deletable here,
            // not its contents.
            job.adhocAssociatedData = AdhocAssociatedData{};
        }
        return job;
    };
    for (const ButtonCase& entry : cases) {
        EXPECT_EQ(buttonLabels(*openJobPage(jobOf(entry), entry.screen)), entry.withoutFactory)
            << entry.id;
    }
    // The container is lazy, so the lambda runs when a page first asks for the factory and not at
    // this line.
    sl().registerLazySingleton<IJobPageActionButtonFactory>(
        [] { return std::make_shared<NamedJobPageButtons>(); });
    for (const ButtonCase& entry : cases) {
        // The page is held in a variable here, unlike in the first loop, because it is initialised
        // a second time below.
        const auto page = openJobPage(jobOf(entry), entry.screen);
        EXPECT_EQ(buttonLabels(*page), entry.withFactory) << entry.id;
        // A second initialisation starts the list afresh.
        page->initRootContainer(context_, new DefaultCloseButton({}), drawer_, {}, entry.screen);
        // For the first case this means three labels again, not six.
        EXPECT_EQ(buttonLabels(*page), entry.withFactory) << entry.id;
    }
}

// In a split screen the first button follows the notifier's flag while the page stays open: it
// turns from "Map" to "off:Map" and back. The other two must keep their state through both
// changes.
TEST_F(JobPanelTest, SplitScreenButtonsFollowTheActionableFlag) {
    sl().registerLazySingleton<IJobPageActionButtonFactory>(
        [] { return std::make_shared<NamedJobPageButtons>(); });
    const auto notifier = sl().get<ActionableDetailsWidgetNotifier>();
    // One id on each side of zero: 41 expects the inactive Navigate button in second place, -7
    // expects Delete.
    for (const std::int64_t id : {std::int64_t{41}, std::int64_t{-7}}) {
        auto page = std::make_shared<JobDetailsRootContainer>(jobWith("[]", id));
        page->initRootContainerForSplittableScreen(context_);
        page->addActionButtonsForSplittableScreen(window_, window_, window_, window_);
        // Reads the page anew on each call, so the three checks below see the buttons present at
        // that moment and not an earlier list.
        const auto shown = [&page] {
            QStringList labels;
            for (QWidget* slot : page->actionButtons()) {
                // Here the page's action buttons are slots that contain the real button, so the
                // first IActionButton inside is the one to label. value(0) gives null for an empty
                // slot and labelOf() needs a button, so a slot must not be empty.
                labels << labelOf(slot->findChildren<IActionButton*>().value(0));
            }
            return labels;
        };
        const QString second = id < 0 ? QStringLiteral("Delete") : QStringLiteral("off:Navigate");
        EXPECT_EQ(shown(), (QStringList{"Map", second, "off:Capture"}));
        notifier->inactionDetailsWidget();
        settle();
        EXPECT_EQ(shown(), (QStringList{"off:Map", second, "off:Capture"}));
        // Besides checking the way back, this leaves the notifier actionable for the second id,
        // whose first check expects "Map" again.
        notifier->actionDetailsWidget();
        settle();
        EXPECT_EQ(shown(), (QStringList{"Map", second, "off:Capture"}));
    }
}

// The map is made anew whenever the flag changes, and the factory records whether it was asked for
// an expandable one. The list of those answers is therefore the history of the box.
TEST_F(JobPanelTest, TheInlineMapIgnoresTapsWhileTheDetailsAreNotActionable) {
    auto maps = std::make_shared<RecordingJobLocationMaps>();
    // The lambda returns the object the test holds, so the maps made by the page are recorded
    // where the checks below can read them.
    sl().registerLazySingleton<IJobLocationMapFactory>([maps] { return maps; });
    JobModel job = jobWith();
    // The feature list in this JSON is empty, yet the page is still expected to have a map box.
    job.currentLocations = QString::fromLatin1(kCurrentLocations);
    auto page = openJobPage(std::move(job), ScreenName::jobList);
    auto* body = qobject_cast<InfoDetailsContainer*>(page->detailsContainer());
    ASSERT_NE(body, nullptr);
    auto* box = body->findChild<JobLocationsMapBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->height(), JobLocationsMapBox::kHeight);
    const auto notifier = sl().get<ActionableDetailsWidgetNotifier>();
    notifier->inactionDetailsWidget();
    notifier->actionDetailsWidget();
    // The first true comes from opening the page, the false from the inaction call and the last
    // true from the action call. There is no settle() in between, so the new maps have to be made
    // during the notifications themselves.
    EXPECT_EQ(maps->expandable, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(maps->jobIds.front(), 41);
    ASSERT_NE(box->map(), nullptr);
    // As a child of the box, the map is deleted along with it.
    EXPECT_EQ(box->map()->parent(), box);
}

// With no map factory registered the box still appears, without a map in it but at its full
// height. Historic locations alone are enough for the box to be there.
TEST_F(JobPanelTest, WithoutAMapFeatureTheLocationsBoxKeepsItsHeight) {
    JobModel job = jobWith();
    job.historicLocations = QString::fromLatin1(kHistoricLocations);
    // Replaces the fixture's 412 by 860 with a tablet's portrait size. It comes before the page is
    // opened, so the box is built with the new size in place.
    root_->resize(800, 1280);
    auto page = openJobPage(std::move(job), ScreenName::map);
    auto* box = page->detailsContainer()->findChild<JobLocationsMapBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->map(), nullptr);
    EXPECT_EQ(box->height(), JobLocationsMapBox::kTabletPortraitHeight);
}

// Rotation and clone() carry over different things. A rotated page is complete, with header, close
// button and action buttons, while a clone has the sections, the screen name and a body, but no
// header and no buttons.
TEST_F(JobPanelTest, RotationKeepsTheScreenNameAndCopiesShareTheSections) {
    JobModel job =
        jobWith(R"([{"Label":"Job","SectionItems":[{"Items":[{"Label":"A","Value":"x"}]}]}])");
    auto page = openJobPage(std::move(job), ScreenName::map);
    ASSERT_EQ(page->sectionList().size(), 1);

    const auto rotated = page->createRotatedWindowRootContainer(context_, window_);
    ASSERT_NE(dynamic_cast<JobDetailsRootContainer*>(rotated.get()), nullptr);
    EXPECT_EQ(rotated->currentScreenName(), ScreenName::map);
    EXPECT_NE(rotated->closeButton(), nullptr);
    EXPECT_NE(rotated->containerHeader(), nullptr);
    // "off:Jobs" in first place shows that the map screen name was used to build the buttons and
    // not merely copied. The labels are "off:" because this test registers no factory.
    EXPECT_EQ(buttonLabels(*rotated), (QStringList{"off:Jobs", "off:Navigate", "off:Capture"}));
    EXPECT_EQ(page->createRotatedDrawerRootContainer(context_, drawer_)->currentScreenName(),
              ScreenName::map);

    const auto copy = std::dynamic_pointer_cast<JobDetailsRootContainer>(page->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->viewKey(), IActionButton::kCloneWidgetKey);
    EXPECT_EQ(copy->currentScreenName(), ScreenName::map);
    EXPECT_EQ(copy->containerHeader(), nullptr);
    EXPECT_TRUE(copy->actionButtons().isEmpty());
    // The lists hold shared pointers, which compare by address, so this demands the very same
    // section objects and not equal copies.
    EXPECT_EQ(copy->sectionList(), page->sectionList());
    ASSERT_NE(copy->detailsContainer(), nullptr);
    // The sections are shared but the body is not, since a widget can have only one parent at a
    // time.
    EXPECT_NE(copy->detailsContainer(), page->detailsContainer());
    EXPECT_EQ(copy->detailsContainer()->property("viewKey").toString(),
              JobDetailsRootContainer::kShadowCopyWidgetKey);
    EXPECT_TRUE(page->isReinitialisedOnBack());
    // A page never initialised copies without a body.
    EXPECT_EQ(JobDetailsRootContainer(jobWith()).clone()->detailsContainer(), nullptr);
}

// Builds two history boxes that differ in their header and puts both through the same clicks:
// expand, collapse, expand.
TEST_F(JobPanelTest, HistoryBoxesMarkAttachmentsAndLogEveryExpansion) {
    auto analytics = std::make_shared<RecordingAnalyticsService>();
    sl().registerLazySingleton<IAnalyticsService>([analytics] { return analytics; });
    ScreenTracker::setCurrentScreen(QStringLiteral("job_list"));
    // The first header has two values and the icon "Attachment", the second has one value and
    // "attachment" in lower case. That single letter decides the mark, and the missing second
    // value calls for the fallback text.
    JobModel job = jobWith(
        R"([{"Label":"history","SectionItems":[)"
        R"({"Header":{"Value":[{"Value":"Routine"},{"Value":"12/03/25"}],"TrailingIcon":"Attachment"},)"
        R"("Items":[{"Label":"By","Value":"Ann"},{"Label":"Note","Value":"ok"}]},)"
        R"({"Header":{"Value":[{"Value":"Annual"}],"TrailingIcon":"attachment"},)"
        R"("Items":[{"Label":"By","Value":"Bo"}]}]}])");
    const auto sections = JobDetailsRootContainer::buildSectionList(job);
    // The label is "history" in the JSON and "History" on the section, so building the list also
    // capitalises it.
    ASSERT_EQ(describe(sections), QStringList{"History:History[History,History]"});
    for (int index = 0; index < 2; ++index) {
        auto* history =
            dynamic_cast<HistorySectionBox*>(sections[0]->sectionBoxList()[index].get());
        QWidget* view = history->build(context_);
        // Gives the view a parent and a size and shows it, which the clicks below depend on.
        column(view);
        QWidget* collapsed = view->findChild<QWidget*>(QStringLiteral("collapsedButton"));
        QWidget* expanded = view->findChild<QWidget*>(QStringLiteral("expandedButton"));
        ASSERT_NE(collapsed, nullptr);
        ASSERT_NE(expanded, nullptr);
        // Only the exact spelling "Attachment" of the first box brings the mark, and it must be
        // there in both the collapsed and the expanded header.
        const bool marked = index == 0;
        EXPECT_EQ(collapsed->findChild<QWidget*>(QStringLiteral("fileAttachmentMark")) != nullptr,
                  marked);
        EXPECT_EQ(expanded->findChild<QWidget*>(QStringLiteral("fileAttachmentMark")) != nullptr,
                  marked);
        EXPECT_EQ(collapsed->findChild<QLabel*>(QStringLiteral("historyFirstText"))->text(),
                  index == 0 ? QStringLiteral("Routine") : QStringLiteral("Annual"));
        EXPECT_EQ(collapsed->findChild<ElidedLabel*>(QStringLiteral("historySecondText"))->text(),
                  index == 0 ? QStringLiteral("12/03/25") : QStringLiteral("Unknown Second Value"));
        QTest::mouseClick(collapsed, Qt::LeftButton, {}, QPoint(4, 4));
        settle();
        EXPECT_EQ(ScreenTracker::currentScreen(), QString());
        // The expansion has just left the current screen name empty, so it is set again before the
        // next clicks.
        ScreenTracker::setCurrentScreen(QStringLiteral("job_list"));
        QTest::mouseClick(expanded, Qt::LeftButton, {}, QPoint(4, 4));
        settle();
        QTest::mouseClick(collapsed, Qt::LeftButton, {}, QPoint(4, 4));
        settle();
        // column() made the view a child of context_. Deleting it takes it out again, so the
        // second box is not shown on top of the first.
        delete view;
    }
    // Two boxes with two expansions each make four events. The collapsing click in between must
    // add none.
    EXPECT_EQ(analytics->names(),
              (std::vector<QString>(4, QStringLiteral("expand_inspectionHistory"))));
    for (const auto& event : analytics->events) {
        // The parameters must be an empty JSON object; a JSON null would not be equal to it.
        EXPECT_EQ(event.parameters, Json::object());
    }
}

// Taps two file rows while the fake platform returns a chosen answer. The platform records the
// paths it was asked to open, and the dialogs show what the user is told.
TEST_F(JobPanelTest, AFileNotOnTheDeviceAlertsWithItsPath) {
    auto platform = std::make_shared<FakePlatform>();
    Platform::setCurrent(platform);
    // Spaces, quotes, "&", "$(...)" and "%" are in the path so that any quoting, expansion or
    // formatting on the way to the platform or into a message would change it and fail a
    // comparison.
    const QString path = QStringLiteral("/srv/HVDC/attachments/a & b; $(rm -rf ~) \"q\" 100%.pdf");
    Json downloaded = Json::object();
    downloaded["FileName"] = "pump.pdf";
    downloaded["FileSize"] = "512";
    downloaded["FileURL"] = path.toStdString();
    Json missing = Json::object();
    missing["FileName"] = "plan";
    missing["FileSize"] = "";
    missing["FileURL"] = "";
    QList<Json> entries;
    entries << downloaded << missing;
    FilesValueWidget files(entries);
    QWidget* view = column(files.build(context_));
    const QList<QWidget*> rows = view->findChildren<QWidget*>(QStringLiteral("fileItem"));
    ASSERT_EQ(rows.size(), 2);
    // The size is counted in thousands: 512 / 1000 = 0.512, shown as 0.51. Dividing by 1024 would
    // give 0.50.
    EXPECT_EQ(rows[0]->findChild<QLabel*>(QStringLiteral("fileSize"))->text(), "0.51 KB");
    // The name "plan" has no dot, so there is no extension to show.
    EXPECT_EQ(rows[1]->findChild<QLabel*>(QStringLiteral("fileExtension"))->text(), QString());

    // The message dialogs open over the page, and only they.
    const auto messages = [this] {
        std::vector<QString> texts;
        for (QWidget* dialog : quillmere::PageHost::of(root_.get())->dialogs()) {
            auto* message = qobject_cast<AlertMessageDialog*>(dialog);
            // A dialog of another type adds an empty text instead of being skipped, so it still
            // counts and upsets the comparison.
            texts.push_back(message != nullptr ? message->messageLabel()->text() : QString());
        }
        return texts;
    };
    QTest::mouseClick(rows[0], Qt::LeftButton, {}, QPoint(2, 2));
    settle();
    // The fake's initial answer brings up no message, so a tap on a file that opens stays silent.
    EXPECT_TRUE(messages().empty());
    // The answer has to be set before the click, because the platform is asked while the tap is
    // handled.
    platform->openAnswer = FileOpenResult::fileNotFound;
    QTest::mouseClick(rows[1], Qt::LeftButton, {}, QPoint(2, 2));
    settle();
    // The row with an empty path is passed to the platform too. The alert follows from the
    // platform's answer, not from a check of the path beforehand.
    EXPECT_EQ(platform->openedFiles, (std::vector<QString>{path, QString()}));
    EXPECT_EQ(messages(),
              std::vector<QString>{QStringLiteral("Please download the file. File local path: ")});
    // A file no application could open says so instead of doing nothing.
    platform->openAnswer = FileOpenResult::error;
    QTest::mouseClick(rows[0], Qt::LeftButton, {}, QPoint(2, 2));
    settle();
    // The dialogs are never closed here, so they pile up: the second message is at index 1 and the
    // third at index 2. The size is asserted first because the next line indexes into the list.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1], QStringLiteral("No application was found to open the file ") + path);
    // A missing file's path is shown as typed, with its characters as they stand.
    platform->openAnswer = FileOpenResult::fileNotFound;
    QTest::mouseClick(rows[0], Qt::LeftButton, {}, QPoint(2, 2));
    settle();
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_EQ(messages()[2], FilesValueWidget::kNotDownloadedAlert + path);
    const auto* shown =
        qobject_cast<AlertMessageDialog*>(quillmere::PageHost::of(root_.get())->dialogs()[2]);
    // With QLabel's automatic format, a path that looks like markup could be rendered as rich text
    // and no longer read as typed.
    EXPECT_EQ(shown->messageLabel()->textFormat(), Qt::PlainText);
    // The current platform is static state that outlives this test, so the fake is taken out
    // again.
    Platform::setCurrent(nullptr);
}

TEST_F(JobPanelTest, TheHealthAndSafetyPageIsOneYellowBoxWithoutALabel) {
    HealthAndSafetyViewModel record;
    record.id = 9;
    record.selected = true;
    record.title = QStringLiteral("Confined space");
    record.description = QStringLiteral("Gas test before entry");
    // The second round uses two null strings. The section, box, row and icon must all be there
    // even when the record has no text.
    for (const auto& [title, description] :
         {std::pair{record.title, record.description}, std::pair{QString(), QString()}}) {
        HealthAndSafetyViewModel shown = record;
        shown.title = title;
        shown.description = description;
        HealthAndSafetyDetailsRootContainer page(shown);
        page.initRootContainer(context_, new DefaultCloseButton({}), drawer_);
        auto* body = qobject_cast<InfoDetailsContainer*>(page.detailsContainer());
        ASSERT_NE(body, nullptr);
        ASSERT_EQ(body->sectionList().size(), 1);
        const auto& section = *body->sectionList()[0];
        EXPECT_NE(dynamic_cast<const HealthAndSafetySection*>(&section), nullptr);
        EXPECT_FALSE(section.showLabel());
        ASSERT_EQ(section.sectionBoxList().size(), 1);
        const auto* box =
            dynamic_cast<const HealthAndSafetySectionBox*>(section.sectionBoxList()[0].get());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->backgroundColor(), QColor(0xFF, 0xFA, 0xE9));
        ASSERT_EQ(box->elementContentList().size(), 1);
        const auto& row = *box->elementContentList()[0];
        EXPECT_NE(dynamic_cast<const HealthAndSafetyElementContent*>(&row), nullptr);
        EXPECT_EQ(row.nameWidget()->name(), title);
        EXPECT_EQ(row.valueWidget()->description(), description);
        EXPECT_NE(body->findChild<QWidget*>(QStringLiteral("healthAndSafetyIcon")), nullptr);
        EXPECT_TRUE(page.actionButtons().isEmpty());
    }
    // The source page is a temporary that is gone after this statement, so the copy must hold its
    // own data. It was never initialised, which is why the copy has no body.
    const auto copy = std::dynamic_pointer_cast<HealthAndSafetyDetailsRootContainer>(
        HealthAndSafetyDetailsRootContainer(record).clone());
    EXPECT_FALSE(copy->containerData().selected);
    // The record is selected and the copy is not, yet they must be equal, so the comparison has to
    // leave the selection out.
    EXPECT_EQ(copy->containerData(), record);
    EXPECT_EQ(copy->detailsContainer(), nullptr);
}

TEST_F(JobPanelTest, AfterARotationTheHealthAndSafetyCloseAlsoDeselectsTheRecord) {
    auto deselector = std::make_shared<RecordingDeselector>();
    // Made available at the top of the widget tree before any page exists, so the close handlers
    // can find it there.
    TopLevelBlocs::of(root_.get())->provide<IHealthAndSafetyItemDeselector>(deselector);
    HealthAndSafetyViewModel record;
    record.title = QStringLiteral("Confined space");
    auto page = std::make_shared<HealthAndSafetyDetailsRootContainer>(record);
    page->initRootContainer(context_, new DefaultCloseButton({}), drawer_);
    // Takes the page once into a window and once into the drawer. Both pointers are converted to
    // the common interface so that one loop serves them, and the comparison with window_ picks the
    // matching call.
    for (const std::shared_ptr<IDetailsWidget>& host :
         {std::shared_ptr<IDetailsWidget>(window_), std::shared_ptr<IDetailsWidget>(drawer_)}) {
        const std::shared_ptr<RootContainer> rotated =
            host == window_ ? page->createRotatedWindowRootContainer(context_, window_)
                            : page->createRotatedDrawerRootContainer(context_, drawer_);
        // The original page was initialised without a screen name, and rotation must not invent
        // one.
        EXPECT_EQ(rotated->currentScreenName(), std::nullopt);
        auto* close = qobject_cast<DefaultCloseButton*>(rotated->closeButton());
        ASSERT_NE(close, nullptr);
        // The handler is called directly and receives the button as its argument, so the button is
        // put into the widget tree under context_ first.
        close->setParent(context_);
        close->onPressed()(close);
        settle();
    }
    // One call for each of the two rotated pages. The original page's own close button is never
    // pressed and adds nothing.
    EXPECT_EQ(deselector->deselected, 2);
}

}  // namespace

}  // namespace tarnwell::testing
