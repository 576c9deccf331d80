// The layer panel of the full-screen job location map: its list made from the job's locations or
// the run's choice, its distinct rows, and what a row tap hands on, logs and switches off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "core/analytics/screen_tracker.h"
#include "core/presentation/assets/app_assets.h"
#include "core/utils/service_locator.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_cubit.h"
#include "features/job_location/presentation/utils/job_location_layer_list.h"
#include "features/job_location/presentation/widgets/circular_icon_button.h"
#include "features/job_location/presentation/widgets/job_location_layer_row.h"
#include "features/job_location/presentation/widgets/job_location_layer_selection.h"
#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "support/printers.h"
#include "time_zone.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace job_location_layer_panel_cases {

using Row = JobLocationLayerList::Row;
using Rows = std::vector<Row>;

// The tests compare this by text with the layer names, so it has to stay the exact name the list
// gives its row for the current locations.
const QString kCurrent = QStringLiteral("Current Locations");

// A job's locations from the JSON of its two keys; a key left out is absent.
JobLocationsModel locationsFrom(const char* json) {
    // The JSON carries no job id, so one is set on a copy afterwards.
    return JobLocationsModel::fromJson(Json::parse(json))
        .copyWith({.jobId = std::optional<qint64>(5)});
}

// Order and repeated names are kept as given. Each call makes new entry objects, so two lists
// built from the same pairs hold the same values but different pointers.
JobLocationMapFilterState::LayerSelection lines(std::vector<std::pair<QString, bool>> entries) {
    JobLocationMapFilterState::LayerSelection selection;
    for (auto& [name, selected] : entries) {
        selection.push_back(std::make_shared<const JobLocationLayerSelectionModel>(name, selected));
    }
    return selection;
}

// Turns the shared entries into plain name and flag pairs, so that lists made separately can be
// compared by value. Comparing the lists themselves would compare pointers.
std::vector<std::pair<QString, bool>> entriesOf(
    const JobLocationMapFilterState::LayerSelection& list) {
    std::vector<std::pair<QString, bool>> entries;
    for (const auto& entry : list) {
        entries.emplace_back(entry->layerName(), entry->isSelected());
    }
    return entries;
}

// One job and the rows its default list should show. `what` becomes part of the test's name, so it
// may hold letters, digits and underscores only and must be unique in the suite.
struct DefaultListCase {
    const char* what;
    const char* json;
    Rows rows;
};

// GoogleTest finds this by argument lookup and prints the case's short name in a failure message
// instead of its raw bytes.
void PrintTo(const DefaultListCase& job, std::ostream* out) {
    *out << job.what;
}

class JobLocationLayerListTest : public ::testing::TestWithParam<DefaultListCase> {
protected:
    // Fixes which local day a UTC time falls on. Auckland is at UTC+13 in early March, so 01:00Z
    // and 09:00Z on 5 March are 14:00 and 22:00 of the same day.
    ScopedTimeZone zone_{kAuckland};
};

TEST_P(JobLocationLayerListTest, TheDefaultListShowsTheCurrentLocationsAndTheDatedDaysOldestFirst) {
    // The empty second argument stands for a run without a choice, which makes `layerList` fall
    // back on the job's own locations.
    const JobLocationsModel locations = locationsFrom(GetParam().json);
    const auto list = JobLocationLayerList::layerList(locations, {});
    EXPECT_EQ(JobLocationLayerList::rows(list), GetParam().rows);
    // Made afresh each time, and never handed to the holder by itself.
    EXPECT_EQ(entriesOf(JobLocationLayerList::defaultList(locations)), entriesOf(list));
}

const char* const kCollection = R"({"type":"FeatureCollection","features":[]})";

// An empty collection still gives the ticked current row while an absent one gives no row: the
// presence of the key counts, not the number of features. Day rows start unticked.
INSTANTIATE_TEST_SUITE_P(
    Jobs, JobLocationLayerListTest,
    ::testing::Values(
        DefaultListCase{"current_only",
                        R"({"currentLocations":{"type":"FeatureCollection","features":[
                            {"type":"Feature","geometry":{"type":"Point","coordinates":[174,-41]}}]}})",
                        {{kCurrent, true}}},
        DefaultListCase{"collection_absent", R"({"historicLocations":[]})", {}},
        DefaultListCase{"collection_empty",
                        R"({"currentLocations":{"type":"FeatureCollection","features":[]}})",
                        {{kCurrent, true}}},
        // Without a date, without ids or with an empty id list: no row. Two entries of one
        // local day make one row; days run oldest first whatever the job's order.
        DefaultListCase{"history",
                        R"({"currentLocations":{"type":"FeatureCollection","features":[]},
                            "historicLocations":[
                              {"date":"2024-04-01T01:00:00Z","locationsIDs":[22]},
                              {"date":null,"locationsIDs":[23]},
                              {"date":"2024-03-05T01:00:00Z","locationsIDs":[21]},
                              {"date":"2024-02-01T01:00:00Z"},
                              {"date":"2024-01-01T01:00:00Z","locationsIDs":[]},
                              {"date":"2024-03-05T09:00:00Z","locationsIDs":[24]}]})",
                        {{kCurrent, true},
                         {QStringLiteral("05/03/2024"), false},
                         {QStringLiteral("01/04/2024"), false}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(JobLocationLayerChoiceTest, AChoiceIsShownAsItIsAndATapFlipsEveryEntryOfTheName) {
    // The day stands here twice with opposite flags, so that the checks can tell "first entry
    // wins" in the rows from "every entry flips" in the tap.
    const auto choice = lines({{kCurrent, false},
                               {QStringLiteral("05/03/2024"), true},
                               {QStringLiteral("01/04/2024"), false},
                               {QStringLiteral("05/03/2024"), false}});
    // This job would give no rows of its own, so whatever the list shows can only come from the
    // choice.
    const JobLocationsModel locations = locationsFrom(R"({"historicLocations":[]})");
    const auto list = JobLocationLayerList::layerList(locations, choice);
    // Compares the entries as pointers: the choice has to come back with the very same objects,
    // not with equal copies.
    EXPECT_EQ(list, choice);
    // A name twice shows once, with its first entry's flag.
    EXPECT_EQ(JobLocationLayerList::rows(list), (Rows{{kCurrent, false},
                                                      {QStringLiteral("05/03/2024"), true},
                                                      {QStringLiteral("01/04/2024"), false}}));

    const auto next = JobLocationLayerList::toggled(list, QStringLiteral("05/03/2024"));
    // Each entry of the day is flipped from its own flag, not set to one shared value: true, false
    // becomes false, true.
    EXPECT_EQ(entriesOf(next),
              (std::vector<std::pair<QString, bool>>{{kCurrent, false},
                                                     {QStringLiteral("05/03/2024"), false},
                                                     {QStringLiteral("01/04/2024"), false},
                                                     {QStringLiteral("05/03/2024"), true}}));
    // The other entries stay the very same entries.
    EXPECT_EQ(next[0], list[0]);
    EXPECT_EQ(next[2], list[2]);
    // The entries are const and may still be held by an earlier state, so a flip has to put a new
    // object in the list rather than change the old one.
    EXPECT_NE(next[1], list[1]);
}

// The panel on a map-sized parent, with the run's choice and an analytics recorder.
class JobLocationLayerPanelTest : public ::testing::Test {
protected:
    // Runs before a panel is made: the locator is emptied first, so that the recorder registered
    // next is the only service in it.
    void SetUp() override {
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        sl().reset();
        sl().registerSingleton<IAnalyticsService>(analytics);
        // A known starting screen lets the tests see whether a tap touched the tracker: it still
        // reads "job_list" if not, and is empty after a day is ticked.
        ScreenTracker::reset(QStringLiteral("job_list"), QString());
        parent.resize(412, 860);
    }
    void TearDown() override {
        sl().reset();
        AppAssets::setFolder(QString());
    }

    // The parent widget owns the panel, so the returned pointer is good until the fixture goes and
    // must not be deleted. Both history entries fall on 5 March in Auckland (14:00 and 17:00),
    // which gives three entries in the list but only two rows. A null `follow` is allowed.
    JobLocationLayerSelection* panel(std::shared_ptr<LocationCubit> follow) {
        auto* made = new JobLocationLayerSelection(
            locationsFrom(R"({"currentLocations":{"type":"FeatureCollection","features":[]},
                              "historicLocations":[
                                {"date":"2024-03-05T01:00:00Z","locationsIDs":[21]},
                                {"date":"2024-03-05T04:00:00Z","locationsIDs":[11]}]})"),
            filter, std::move(follow), &parent);
        // Shown only after the panel is made: Qt shows children along with their parent, but a
        // child added to a visible parent stays hidden until it is shown itself.
        parent.show();
        return made;
    }
    // Time for the analytics calls started to run: where none should come, a wrong one would
    // show by then, which a slow machine only hides, never fails by.
    static void letLogsRun() { QTest::qWait(20); }

    ScopedTimeZone zone_{kAuckland};
    std::shared_ptr<RecordingAnalyticsService> analytics =
        std::make_shared<RecordingAnalyticsService>();
    // Shared with the panel, so a test reads here the list that a tap handed on.
    std::shared_ptr<JobLocationMapFilterCubit> filter =
        std::make_shared<JobLocationMapFilterCubit>();
    // Declared last and so destroyed first: the panel inside it goes while the filter and the
    // recorder still exist.
    QWidget parent;
};

TEST_F(JobLocationLayerPanelTest, TheButtonFlipsTheCardAndTheCardSitsUnderItAtTheRight) {
    JobLocationLayerSelection* shown = panel(nullptr);
    EXPECT_FALSE(shown->isOpen());
    EXPECT_TRUE(shown->button()->hasPicture());
    EXPECT_EQ(shown->button()->iconSide(), 28);
    // Closed, the panel is just the button: 48 square, 24 from the top and the right edge, so its
    // left is 412 - 24 - 48 = 340. No rows exist yet.
    EXPECT_EQ(shown->geometry(), QRect(412 - 24 - 48, 24, 48, 48));
    EXPECT_TRUE(shown->rowViews().isEmpty());

    QTest::mouseClick(shown->button(), Qt::LeftButton);
    ASSERT_TRUE(shown->isOpen());
    // `QRect::right()` is left + width - 1, hence the extra 1: the right edge stays 24 in from 412
    // and reads 387, while the panel grows leftwards to a width of 300.
    EXPECT_EQ(shown->geometry().right(), 412 - 24 - 1);
    EXPECT_EQ(shown->width(), 300);
    EXPECT_TRUE(shown->card()->isVisible());
    EXPECT_GT(shown->card()->geometry().top(), shown->button()->geometry().bottom());
    ASSERT_EQ(shown->rowViews().size(), 2);
    EXPECT_EQ(shown->rowViews()[0]->layerName(), kCurrent);
    EXPECT_TRUE(shown->rowViews()[0]->isSelected());

    QTest::mouseClick(shown->button(), Qt::LeftButton);
    EXPECT_FALSE(shown->isOpen());
    EXPECT_FALSE(shown->card()->isVisible());
}

TEST_F(JobLocationLayerPanelTest, TheFirstTapOnTheDefaultCurrentRowUnticksItWithoutAnEvent) {
    JobLocationLayerSelection* shown = panel(nullptr);
    shown->toggleOpen();
    QTest::mouseClick(shown->rowViews()[0], Qt::LeftButton);
    letLogsRun();
    // The holder was empty before the tap, so the whole default list has to be handed over, both
    // entries of the day included, and not just the changed row.
    EXPECT_EQ(entriesOf(filter->state().layerSelection()),
              (std::vector<std::pair<QString, bool>>{{kCurrent, false},
                                                     {QStringLiteral("05/03/2024"), false},
                                                     {QStringLiteral("05/03/2024"), false}}));
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(ScreenTracker::currentScreen(), QStringLiteral("job_list"));
    // The tap leaves the card open, showing the holder's list.
    EXPECT_TRUE(shown->isOpen());
    EXPECT_FALSE(shown->rowViews()[0]->isSelected());
}

TEST_F(JobLocationLayerPanelTest, TickingADayLogsOnceUntickingLogsNothingAndBothStopFollowing) {
    auto follow =
        std::make_shared<LocationCubit>(std::make_shared<ToggleFollowUserLocationUsecase>());
    JobLocationLayerSelection* shown = panel(follow);
    shown->toggleOpen();
    const QString day = QStringLiteral("05/03/2024");

    // Following is switched on before the tap, so that the unfollowed state checked below can only
    // come from the tap.
    follow->followUserLocation();
    shown->tapRow(day);
    // The event is logged some time after the tap returns, so the test waits for it instead of
    // reading the recorder at once.
    ASSERT_TRUE(waitUntil([this] { return !analytics->events.empty(); }, "the day's event"));
    EXPECT_EQ(analytics->names(),
              std::vector<QString>{QStringLiteral("view_jobMapHistoricalLocations")});
    EXPECT_EQ(analytics->events.front().parameters, Json::object());
    EXPECT_EQ(ScreenTracker::currentScreen(), QString());
    EXPECT_EQ(follow->state(), UnfollowLocationState());
    // Both entries of the day are on.
    EXPECT_EQ(entriesOf(filter->state().layerSelection()),
              (std::vector<std::pair<QString, bool>>{{kCurrent, true}, {day, true}, {day, true}}));
    ASSERT_EQ(shown->rows().size(), 2u);
    EXPECT_TRUE(shown->rows()[1].isSelected);

    // Following again matters here: without it the second check would pass on the state left by
    // the first tap.
    follow->followUserLocation();
    shown->tapRow(day);
    letLogsRun();
    // The count is still one from the ticking, after a pause in which a second event would have
    // arrived.
    EXPECT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(follow->state(), UnfollowLocationState());
    EXPECT_EQ(
        entriesOf(filter->state().layerSelection()),
        (std::vector<std::pair<QString, bool>>{{kCurrent, true}, {day, false}, {day, false}}));
}

TEST_F(JobLocationLayerPanelTest, WithoutAFollowHolderARowTapOnlyHandsOnTheList) {
    JobLocationLayerSelection* shown = panel(nullptr);
    shown->toggleOpen();
    shown->tapRow(QStringLiteral("05/03/2024"));
    // All three entries arrive, the current locations among them, though only the day was tapped.
    EXPECT_EQ(filter->state().layerSelection().size(), 3u);
    // A name the panel does not show changes nothing.
    shown->tapRow(QStringLiteral("31/12/1999"));
    EXPECT_EQ(filter->state().layerSelection().size(), 3u);
    // The size alone would not show a reset to the default list, which also has three entries; the
    // day still being ticked does.
    EXPECT_EQ(filter->state().layerSelection()[1]->isSelected(), true);
}

}  // namespace job_location_layer_panel_cases
}  // namespace tarnwell::testing
