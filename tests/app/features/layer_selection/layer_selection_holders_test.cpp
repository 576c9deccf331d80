/*
 * Drives the panel's layer holder and the visibility holder and checks the exact sequence of what
 * they send out. For the panel, states arrive through the stateChanged signal and analytics events
 * through a recording service, and both go into one shared list, so a single comparison also
 * proves their order against each other. The service and data access below the holder are the real
 * ones, on the fixture's database. Tests clear the list before the step they examine, because
 * entries pile up over a test. The visibility holder needs no database and is watched by a state
 * recorder.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>
#include <stdexcept>

#include "core/analytics/i_analytics_service.h"
#include "core/error/state_error.h"
#include "core/presentation/utils/detached_task.h"
#include "features/layer_selection/presentation/cubit/layer_selection_cubit.h"
#include "features/layer_selection/presentation/cubit/layer_visibility_cubit.h"
#include "features/layer_selection/services/layer_selection_service.h"
#include "layer_selection_fixture.h"
#include "state_recorder.h"
#include "test_deadline.h"

namespace tarnwell::testing {
namespace {

// States and events of the layer holder in the order they happen.
struct LayerTimeline {
    QStringList entries;
};

// Shares the timeline with the fixture, so events line up with the states recorded there.
class TimelineAnalytics final : public IAnalyticsService {
public:
    explicit TimelineAnalytics(std::shared_ptr<LayerTimeline> timeline)
        : timeline_(std::move(timeline)) {}

    [[nodiscard]] QCoro::Task<void> logEvent(QString name, Json parameters, bool,
                                             const IDataContainerState*) override {
        // The parameters are written as compact JSON, so an event without any ends in {}.
        timeline_->entries << "event " + name + " " + QString::fromStdString(parameters.dump());
        co_return;
    }

private:
    std::shared_ptr<LayerTimeline> timeline_;
};

// Everything but the database is left out: a failing read.
class UnreadableExecutor final : public IQueryExecutor {
public:
    QCoro::Task<SqlRows> select(QString, SqlArguments) override {
        // The co_return after the throw is never reached, but it makes the function a coroutine.
        // Without it the exception would leave the call itself instead of surfacing when the task
        // is awaited.
        throw std::runtime_error("disk I/O error");
        co_return SqlRows{};
    }
    QCoro::Task<std::int64_t> execute(QString, SqlArguments) override { co_return 0; }
    QCoro::Task<std::int64_t> insert(QString, SqlArguments) override { co_return 0; }
    QCoro::Task<void> executeScript(QString) override { co_return; }
    QCoro::Task<void> batch(SqlBatch) override { co_return; }
    QCoro::Task<void> transaction(TransactionAction) override { co_return; }
};

// The panel's holder over the real service, with the three built-in layers merged for user 3.
class LayerSelectionCubitTest : public LayerSelectionTest {
protected:
    void SetUp() override {
        LayerSelectionTest::SetUp();
        // Needs the emptied tables and the registration from the base SetUp, and stores the
        // built-in layers with their choices for user 3.
        finish(service_->syncLayerSelection());
        QObject::connect(&cubit_, &StateHolderBase::stateChanged, [this] {
            const LayerSelectionState& state = cubit_.state();
            // Row ids are assigned by the database, so they are cut out: "Job #3 sel12 on" is
            // recorded as "Job #3 on".
            timeline_->entries << "state " + state.message() + " "
                                      + shown(state.layers())
                                            .join(", ")
                                            .replace(QRegularExpression(" sel\\d+"), "");
        });
    }

    // Callers dereference the result at once, so the name has to be that of a layer for which the
    // user has a choice.
    std::shared_ptr<const LayerSelectionModel> layerNamed(const QString& name) {
        return finish(service_->getOptionalLayerSelectionByLayerName(name));
    }

    // Members are initialised in the order of declaration, so the timeline and the service have to
    // stand before the holder, which is built from both.
    std::shared_ptr<LayerTimeline> timeline_ = std::make_shared<LayerTimeline>();
    std::shared_ptr<LayerSelectionService> service_ = std::make_shared<LayerSelectionService>(
        std::make_shared<LayerSelectionDataAccess>(sharedDb()));
    LayerSelectionCubit cubit_{service_, std::make_shared<TimelineAnalytics>(timeline_)};
};

TEST_F(LayerSelectionCubitTest, LoadingEmitsGettingDataThenDataReady) {
    EXPECT_EQ(cubit_.state(), LayerSelectionInitState());
    EXPECT_EQ(cubit_.state().message(), QStringLiteral("Init"));
    finish(cubit_.getLayers());
    finish(cubit_.logViewLayerSelection());
    EXPECT_EQ(
        timeline_->entries,
        (QStringList{"state Get Data ",
                     "state Data Ready Health And Safety #1 on locked, Job #3 on, Property #2 on",
                     "event select_Layers {}"}));

    // An instance without layers is ready with none.
    registerAs(kOtherErp, kUser);
    // Registering another instance does not reload the holder; the list is cleared so that only
    // the next load is compared.
    timeline_->entries.clear();
    finish(cubit_.getLayers());
    EXPECT_EQ(timeline_->entries, (QStringList{"state Get Data ", "state Data Ready "}));

    // A failed read leaves the holder getting data, and the task fails.
    forgetRegistration();
    EXPECT_THROW(finish(cubit_.getLayers()), std::logic_error);
    // The holder emits this state before it reads, and the failure brings no further state.
    EXPECT_EQ(cubit_.state().kind(), LayerSelectionState::Kind::gettingData);
}

TEST_F(LayerSelectionCubitTest, ADatabaseErrorLeavesTheHolderGettingData) {
    // This second holder is not connected to the timeline, so the test looks only at the state it
    // ends in.
    LayerSelectionCubit cubit(
        std::make_shared<LayerSelectionService>(
            std::make_shared<LayerSelectionDataAccess>(std::make_shared<UnreadableExecutor>())),
        std::make_shared<TimelineAnalytics>(timeline_));
    EXPECT_THROW(finish(cubit.getLayers()), std::runtime_error);
    EXPECT_EQ(cubit.state(), LayerSelectionGettingDataState());
}

TEST_F(LayerSelectionCubitTest, SwitchingEmitsTheReloadedListAndLogsOnlyAnEditableLayerSwitchedOn) {
    const struct {
        const char* layer;
        bool on;
        QStringList expected;
    } switches[] = {
        {"Property",
         false,
         {"state Get Data Health And Safety #1 on locked, Job #3 on, Property #2 off",
          "state layerSelected Health And Safety #1 on locked, Job #3 on, Property #2 off"}},
        {"Property",
         true,
         {"state Get Data Health And Safety #1 on locked, Job #3 on, Property #2 on",
          R"(event add_LayerFromLibrary {"layer_name":"Property"})",
          "state layerSelected Health And Safety #1 on locked, Job #3 on, Property #2 on"}},
        // Not editable: never logged, whatever its choice.
        {"Health And Safety",
         true,
         {"state Get Data Health And Safety #1 on locked, Job #3 on, Property #2 on",
          "state layerSelected Health And Safety #1 on locked, Job #3 on, Property #2 on"}},
    };
    for (const auto& step : switches) {
        SCOPED_TRACE(step.layer);
        timeline_->entries.clear();
        // The model passed in carries the wanted value; the holder stores it and does not invert
        // the old one.
        finish(cubit_.toggleSelection(layerNamed(step.layer)->copyWith(step.on)));
        EXPECT_EQ(timeline_->entries, step.expected);
    }
    // The states carry new lists: what the panel shows is what is stored.
    const LayerSelections shownLayers = cubit_.state().layers();
    finish(cubit_.toggleSelection(layerNamed("Job")->copyWith(true)));
    // Job was on already, so both lists read the same. They differ because the elements are shared
    // pointers, compared by address, and the reload made new models.
    EXPECT_NE(cubit_.state().layers(), shownLayers);
}

TEST_F(LayerSelectionCubitTest, TheLoggedNameIsCutToAHundredUnitsNeverInsideAPair) {
    const QString ninetyNine(99, QLatin1Char('a'));
    const QString pair = QString::fromUtf8("\xF0\x9F\x97\xBA");  // one character, two units
    // The third name has 105 units, and a cut at 100 would keep only the first half of the pair,
    // so the whole pair goes and 99 remain. In the fourth the x fills place 100 and the cut falls
    // between two characters. A name of exactly 100 units stays whole.
    const struct {
        QString name;
        QString logged;
    } names[] = {
        {QString(100, QLatin1Char('b')), QString(100, QLatin1Char('b'))},
        {QString(101, QLatin1Char('c')), QString(100, QLatin1Char('c'))},
        {ninetyNine + pair + "tail", ninetyNine},
        {ninetyNine + "x" + pair, ninetyNine + "x"},
        {"Short", "Short"},
    };
    for (const auto& name : names) {
        EXPECT_EQ(LayerSelectionCubit::cutLayerName(name.name), name.logged)
            << name.name.toStdString();
    }

    addLayer(kErp, 70, QString(150, QLatin1Char('L')));
    addSelection(kErp, kUser, 70, false);
    finish(cubit_.toggleSelection(layerNamed(QString(150, QLatin1Char('L')))->copyWith(true)));
    // Looks for the event alone, since the recorded states hold the full name of 150 units.
    EXPECT_TRUE(timeline_->entries.contains(R"(event add_LayerFromLibrary {"layer_name":")"
                                            + QString(100, QLatin1Char('L')) + "\"}"));
}

TEST_F(LayerSelectionCubitTest, TheJobLayerIsSwitchedOnAlsoWhenItIsOnAlready) {
    // A location type named "JOB" has a layer of that name; the built-in one is switched.
    addLocationType(kErp, 42, QStringLiteral("Point"));
    // Differs from the built-in layer only in case and starts switched off, so a lookup that
    // ignored case could switch the wrong one.
    addLayer(kErp, 10042, QStringLiteral("JOB"), 42);
    addSelection(kErp, kUser, 10042, false);
    timeline_->entries.clear();
    finish(cubit_.activeJobLayerSelection());
    // Allows for a switch that is still running when the task above has ended; the comparison
    // needs its last state.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return cubit_.state().kind() == LayerSelectionState::Kind::selected; },
        remainingTestWaitMs()));
    // The first state already shows Job as on, and the event is logged all the same: switching on
    // a layer that is on counts as a switch. JOB stays off throughout.
    EXPECT_EQ(timeline_->entries,
              (QStringList{"state Get Data Health And Safety #1 on locked, JOB #10042 off Point "
                           "type42, Job #3 on, Property #2 on",
                           R"(event add_LayerFromLibrary {"layer_name":"Job"})",
                           "state layerSelected Health And Safety #1 on locked, JOB #10042 off "
                           "Point type42, Job #3 on, Property #2 on"}));
    EXPECT_TRUE(selectionRows().contains("7/3 3 on"));
}

// Lives outside the fixture because a Qt message handler is a plain function and cannot capture
// the test object.
QStringList layerTimelineWarnings;

// Keeps only warnings about background tasks; while it is installed, other messages are dropped
// and not passed on to the previous handler.
void keepLayerTimelineWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg && message.contains(QStringLiteral("background task"))) {
        layerTimelineWarnings << message;
    }
}

TEST_F(LayerSelectionCubitTest, WithoutAJobLayerNothingIsSwitchedAndTheErrorIsLogged) {
    empty(QStringLiteral("user_layer_selection_schema"));
    // When awaited, the error reaches the caller; the detached run below has no caller, so the
    // same error can only show up as a logged warning.
    EXPECT_THROW(finish(cubit_.activeJobLayerSelection()), StateError);
    // Started without waiting, as its callers do.
    layerTimelineWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&keepLayerTimelineWarning);
    runDetached(cubit_.activeJobLayerSelection());
    // The result may be ignored, because after a timeout the count below is 0 and fails the test.
    static_cast<void>(
        QTest::qWaitFor([] { return !layerTimelineWarnings.isEmpty(); }, remainingTestWaitMs()));
    // Restored before the assertions, since a failing ASSERT returns at once and would leave the
    // handler in place for later tests.
    qInstallMessageHandler(previous);
    ASSERT_EQ(layerTimelineWarnings.size(), 1);
    EXPECT_TRUE(layerTimelineWarnings.front().contains("No element"));
    // Neither run emitted a state or logged an event, so the missing layer is noticed before the
    // switch begins.
    EXPECT_TRUE(timeline_->entries.isEmpty());
}

TEST(LayerVisibilityCubitTest, EverySwitchReachesTheListenersTwice) {
    LayerVisibilityCubit cubit;
    EXPECT_EQ(cubit.state(), MapLayerVisibilityInitialState());
    EXPECT_EQ(cubit.state().layerId(), -1);
    StateRecorder recorder(cubit);
    const LayerSelectionModel property(11, 2, "Property", std::nullopt, std::nullopt, 3, 7, 14.5,
                                       true, true);
    // Hiding and showing give the same pair of states: a state names the layer but not its new
    // visibility.
    cubit.toggleLayerVisibility(*property.copyWith(false));
    cubit.toggleLayerVisibility(property);
    // The start state lies between two otherwise equal change states. Without it, the second
    // switch of layer 2 would end in a state equal to the one already held.
    const std::vector<LayerVisibilityState> expected = {
        MapLayerStartVisibilityChangeState(2), MapLayerVisibilityChangeState(2),
        MapLayerStartVisibilityChangeState(2), MapLayerVisibilityChangeState(2)};
    EXPECT_EQ(recorder.states, expected);
    // The layer id takes part in the comparison, so switches of two layers are never equal states.
    EXPECT_NE(LayerVisibilityState(MapLayerVisibilityChangeState(2)),
              LayerVisibilityState(MapLayerVisibilityChangeState(3)));
}

}  // namespace
}  // namespace tarnwell::testing
