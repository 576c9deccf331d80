// The health-and-safety layer's state holder and its two use cases over the real dataset service
// on an encrypted file: the transitions with their emissions and analytics, a tap handled while
// a load waits, and a holder closed while it loads.
#include "features/map/features/layers/presentation/bloc/health_and_safety_bloc.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QDeadlineTimer>
#include <QPromise>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/data/datasource/remote/rest_api.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/utils/service_locator.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/health_and_safety/data/health_and_safety_business_data_access.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/health_and_safety/health_and_safety_rows.h"
#include "features/reference_data/reference_data_fixture.h"
#include "service_locator_functions.h"
#include "support/fake_crash_reporter.h"

namespace tarnwell::testing {
namespace health_and_safety_bloc_cases {

using namespace health_and_safety_rows;
using Status = HealthAndSafetyStatus;
using Statuses = std::vector<Status>;

// Whose answer the test gives by hand: the load waits at the gate, then asks the service.
class GatedLoadUseCase final : public LoadHealthAndSafetyDataUseCase {
public:
    using LoadHealthAndSafetyDataUseCase::LoadHealthAndSafetyDataUseCase;

    // The gate is copied to a local before the wait: open() empties gate_, and the copy keeps the
    // promise alive until this coroutine has resumed. With no gate the call goes straight to the
    // real load.
    [[nodiscard]] QCoro::Task<Result> call(LoadHealthAndSafetyDataParams params) override {
        const std::shared_ptr<QPromise<void>> gate = gate_;
        if (gate != nullptr) {
            co_await gate->future();
        }
        co_return co_await LoadHealthAndSafetyDataUseCase::call(params);
    }

    // Loads called from now on wait. A load that has already passed the check is not held back.
    void close() {
        gate_ = std::make_shared<QPromise<void>>();
        gate_->start();
    }
    // Call only after close(), since the gate is used without a null check. Taking it out of gate_
    // before finishing means that loads started from then on, even by a handler this call resumes,
    // do not wait.
    void open() {
        const std::shared_ptr<QPromise<void>> gate = std::exchange(gate_, nullptr);
        gate->finish();
    }

private:
    // Null while the gate is open, which is also the initial state.
    std::shared_ptr<QPromise<void>> gate_;
};

// Never finishes logging: a caller that waits for it never gets its answer.
class StuckAnalytics final : public IAnalyticsService {
public:
    // The promise is started but never finished, so its future stays pending for as long as this
    // object lives.
    StuckAnalytics() { never_.start(); }
    [[nodiscard]] QCoro::Task<void> logEvent(QString name, Json, bool,
                                             const IDataContainerState*) override {
        // The name is noted before the wait, so a test can see that the call was made although it
        // never completes.
        names.push_back(name);
        co_await never_.future();
    }
    QStringList names;

private:
    QPromise<void> never_;
};

// What the developer log received while it lives.
class HealthAndSafetyLogCapture {
public:
    // Qt's message handler is a plain function pointer, so the lambda cannot capture `this` and
    // reaches the list through the static lines_. That allows one capture at a time. The pointer
    // is set before the handler is installed, so the first message already finds a list.
    HealthAndSafetyLogCapture() {
        lines_ = &lines;
        previous_ =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                      const QString& message) { lines_->push_back(message); });
    }
    // The old handler goes back first; clearing lines_ before that could let a message reach a
    // null pointer.
    ~HealthAndSafetyLogCapture() {
        qInstallMessageHandler(previous_);
        lines_ = nullptr;
    }
    QStringList lines;

private:
    static inline QStringList* lines_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

// Two overlapping squares, a line and a point in ERP instance 7, one record each.
class HealthAndSafetyBlocTest : public ReferenceDataTest {
protected:
    // Around the point only.
    static constexpr GeometryExtent kPointArea{-41.6, 174.4, -41.4, 174.6};

    void SetUp() override {
        ReferenceDataTest::SetUp();
        readyRecordTables(db());
        addClassification(db(), 1, QStringLiteral("Dog on site"), QStringLiteral("Call first."));
        addPlace(db(), {1, boxPolygonText(kSquare), kSquare});
        addPlace(db(), {2, boxPolygonText(kOverlapping), kOverlapping});
        addPlace(db(), {3, eastwardLineText(-41.2, 174.2, 174.3), {-41.2, 174.2, -41.2, 174.3}});
        addPlace(db(), {4, pointText(-41.5, 174.5), {-41.5, 174.5, -41.5, 174.5}});
        for (std::int64_t id = 1; id <= 4; ++id) {
            addRecord(db(), 100 + id, id);
        }
        makeBloc();
    }
    void TearDown() override {
        bloc_.reset();
        ReferenceDataTest::TearDown();
    }

    // Both use cases share one service, so a tap searches the list the last load left there. The
    // listener captures the holder as a raw pointer: a shared pointer held by the holder's own
    // connection would keep it alive for good, and the test that waits for it to be freed could
    // not pass.
    void makeBloc() {
        service_ = std::make_shared<HealthAndSafetyBusinessDataService>(
            std::make_shared<HealthAndSafetyBusinessDataAccess>(), nullptr);
        load_ = std::make_shared<GatedLoadUseCase>(service_);
        tap_ = std::make_shared<GetHealthAndSafetyByTapUseCase>(service_, analytics_);
        bloc_ = std::make_shared<HealthAndSafetyBloc>(load_, tap_);
        emitted_.clear();
        QObject::connect(bloc_.get(), &StateHolderBase::stateChanged, &listener_,
                         [this, bloc = bloc_.get()] { emitted_.push_back(bloc->state().status); });
    }

    // Lets every running handler end; fails the test after a few seconds.
    void settleBloc() {
        const QDeadlineTimer deadline(5000);
        // Waiting handlers resume from the event loop, so it has to be pumped here. The deadline
        // turns a handler that hangs into a failed expectation instead of an endless test.
        while (bloc_->runningHandlers() > 0 && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_EQ(bloc_->runningHandlers(), 0) << "a handler did not end";
    }
    // Adds the event, waits for its handler and gives what it emitted.
    Statuses run(HealthAndSafetyEvent event) {
        // Only the emissions added after this point are returned, so steps can be compared one by
        // one while emitted_ keeps the full history.
        const std::size_t before = emitted_.size();
        bloc_->add(std::move(event));
        settleBloc();
        return Statuses(emitted_.begin() + static_cast<std::ptrdiff_t>(before), emitted_.end());
    }

    // The marks live on the items in the service's list, not in the holder's state.
    std::vector<std::int64_t> selectedIds() const {
        std::vector<std::int64_t> ids;
        for (const HealthAndSafetyMapViewModel& item : *service_->items()) {
            if (item.selected) {
                ids.push_back(item.id);
            }
        }
        return ids;
    }
    // A box reaching 0.0005° from its centre: for latitude -40.92 it spans -40.9205 to -40.9195.
    static GeometryExtent tapBoxAt(double lat, double lng) { return around(lat, lng, 0.0005); }

    FakeCrashReporter crashReporter_;
    std::shared_ptr<RecordingAnalyticsService> analytics_ =
        std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<HealthAndSafetyBusinessDataService> service_;
    std::shared_ptr<GatedLoadUseCase> load_;
    std::shared_ptr<GetHealthAndSafetyByTapUseCase> tap_;
    std::shared_ptr<HealthAndSafetyBloc> bloc_;
    QObject listener_;
    Statuses emitted_;
};

TEST_F(HealthAndSafetyBlocTest, EachEventEmitsByTheTableWhateverTheStatusBefore) {
    // `emitted` holds what this step alone delivers, while `analyticsEvents` is the running total
    // since the start of the test and `selected` the marks left after the step.
    struct Step {
        const char* name;
        HealthAndSafetyEvent event;
        Statuses emitted;
        int analyticsEvents;
        std::vector<std::int64_t> selected;
        // A query ran and replaced the service's list.
        bool newList = false;
    };
    const HealthAndSafetyEvent loadWorld = HealthAndSafetyLoadOnMapEvent{kWorld};
    const HealthAndSafetyEvent tapOverlap = HealthAndSafetyOnTapEvent{tapBoxAt(-40.92, 174.07)};
    const HealthAndSafetyEvent tapEmpty = HealthAndSafetyOnTapEvent{tapBoxAt(-30, 170)};
    // The steps run on one holder and build on each other, so their order matters. A hit replaces
    // the marks: the tap beside the line lies 0.0003° from it, within the 0.0005° reach, and
    // leaves 103 in place of 101 and 102. A miss or a deselect leaves the marks alone, and a
    // status equal to the current one is not delivered, which is why the second miss gives an
    // empty list.
    const Step steps[] = {
        {"a tap before any load meets an empty cache",
         tapOverlap,
         {Status::onTapObjectNotFound},
         0,
         {}},
        {"a load", loadWorld, {Status::loading, Status::onMapLoadedSuccess}, 0, {}, true},
        {"the same extent again, from the cache",
         loadWorld,
         {Status::loading, Status::onMapLoadedSuccess},
         0,
         {}},
        {"a tap on two overlapping records",
         tapOverlap,
         {Status::onTap, Status::onTapLoadedSuccess},
         1,
         {101, 102}},
        {"the same tap again",
         tapOverlap,
         {Status::onTap, Status::onTapLoadedSuccess},
         2,
         {101, 102}},
        {"a miss keeps the marks", tapEmpty, {Status::onTapObjectNotFound}, 2, {101, 102}},
        {"a second miss delivers nothing", tapEmpty, {}, 2, {101, 102}},
        {"the deselect event keeps the marks",
         HealthAndSafetyDeselectItemEvent{},
         {Status::onItemDeselected},
         2,
         {101, 102}},
        {"a second deselect delivers nothing",
         HealthAndSafetyDeselectItemEvent{},
         {},
         2,
         {101, 102}},
        {"a tap beside the line within the box's height",
         HealthAndSafetyOnTapEvent{tapBoxAt(-41.2003, 174.25)},
         {Status::onTap, Status::onTapLoadedSuccess},
         3,
         {103}},
        {"the not-found event",
         HealthAndSafetyOnTapObjectNotFoundEvent{},
         {Status::onTapObjectNotFound},
         3,
         {103}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The list's address, not its content, tells whether a query replaced it: loading the same
        // extent again gives equal items in either case.
        const HealthAndSafetyMapItems* listBefore = service_->items().get();
        EXPECT_EQ(run(step.event), step.emitted);
        EXPECT_EQ(service_->items().get() != listBefore, step.newList);
        EXPECT_EQ(static_cast<int>(analytics_->events.size()), step.analyticsEvents);
        EXPECT_EQ(selectedIds(), step.selected);
    }
    // The first overlapping record in cache order won the details.
    ASSERT_TRUE(service_->selectedItem().has_value());
    // The tap beside the line was the last hit, and the not-found event after it does not clear
    // the selected item.
    EXPECT_EQ(service_->selectedItem()->id, 103);
    for (const RecordingAnalyticsService::Event& event : analytics_->events) {
        EXPECT_EQ(event.name, QStringLiteral("drilldown_mapElement"));
        EXPECT_EQ(event.parameters, (Json{{"map_element_type", "Health & Safety"}}));
    }
}

TEST_F(HealthAndSafetyBlocTest, TheFirstHitInCacheOrderIsTheOneTheTapGives) {
    run(HealthAndSafetyLoadOnMapEvent{kWorld});
    // The use case is called directly, without the holder, because the holder's status does not
    // show which record was given.
    const auto found = finish(tap_->call(LoadHealthAndSafetyDataParams{tapBoxAt(-40.92, 174.07)}));
    ASSERT_TRUE(found.isRight());
    ASSERT_TRUE(found.right().has_value());
    // The order in which the service holds the two squares is read from its list instead of being
    // assumed, so the test does not depend on the order of the query's rows.
    std::vector<std::int64_t> hitsInOrder;
    for (const HealthAndSafetyMapViewModel& item : *service_->items()) {
        if (item.id == 101 || item.id == 102) {
            hitsInOrder.push_back(item.id);
        }
    }
    EXPECT_EQ(found.right()->id, hitsInOrder.front());
    EXPECT_EQ(service_->selectedItem()->id, hitsInOrder.front());
}

TEST_F(HealthAndSafetyBlocTest, ALinesCorridorIsTheTapBoxsHeightSoAZoomedOutTapReachesFurther) {
    run(HealthAndSafetyLoadOnMapEvent{kWorld});
    // The line runs along latitude -41.2; the tap's centre lies 0.0015° north of it.
    const struct {
        const char* name;
        double halfHeight;
        bool hit;
    } taps[] = {
        {"zoomed in: a corridor of 0.0005° each side", 0.0005, false},
        {"zoomed out: a corridor of 0.002° each side", 0.002, true},
    };
    // The distance is 41.2 - 41.1985 = 0.0015°. A reach of 0.0005° falls short of the line, 0.002°
    // passes it. The place tapped is the same, so only the box's height decides.
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.name);
        const auto found = finish(
            tap_->call(LoadHealthAndSafetyDataParams{around(-41.1985, 174.25, tap.halfHeight)}));
        ASSERT_TRUE(found.isRight());
        EXPECT_EQ(found.right().has_value(), tap.hit);
    }
}

TEST_F(HealthAndSafetyBlocTest, FaultsOfTheDataEndInFailureAndOtherErrorsAreNotCaught) {
    run(HealthAndSafetyLoadOnMapEvent{kPointArea});
    // Holding the shared pointer keeps this list alive, so the address comparison below cannot be
    // fooled by a new list at the same place.
    const auto cached = service_->items();

    // Renaming the table makes the queries that read it fail, while the cached list still answers
    // which record was tapped.
    finish(
        db().execute(QStringLiteral("ALTER TABLE location_schema RENAME TO location_schema_away")));
    // A tap whose details cannot be read, with the marks the service had already set.
    EXPECT_EQ(run(HealthAndSafetyOnTapEvent{tapBoxAt(-41.5, 174.5)}), Statuses{Status::failure});
    // A failing load has already announced itself, so loading comes before the failure; the
    // failing tap above gives the failure alone, without onTap.
    EXPECT_EQ(run(HealthAndSafetyLoadOnMapEvent{kWorld}),
              (Statuses{Status::loading, Status::failure}));
    finish(
        db().execute(QStringLiteral("ALTER TABLE location_schema_away RENAME TO location_schema")));
    // The failed load left the earlier list in place, and the failed tap's mark on 104 is still
    // there.
    EXPECT_EQ(service_->items().get(), cached.get());
    EXPECT_EQ(selectedIds(), std::vector<std::int64_t>{104});

    // No registration stored is a programming error: the handler ends, only to the log.
    forgetErpInstance();
    // The capture begins only here, so messages from the failures above are not counted.
    const HealthAndSafetyLogCapture log;
    EXPECT_EQ(run(HealthAndSafetyLoadOnMapEvent{kSquare}), Statuses{Status::loading});
    // Nothing moves the status on after such an error: it stays at loading, without a failure for
    // the listeners.
    EXPECT_EQ(bloc_->state().status, Status::loading);
    EXPECT_EQ(log.lines.filter(QStringLiteral("A background task failed:")).size(), 1)
        << log.lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(HealthAndSafetyBlocTest, ATapIsHandledWhileALoadWaitsAgainstThePreviousList) {
    // Only the point's record 104 is cached now, which is what the tap below has to find.
    run(HealthAndSafetyLoadOnMapEvent{kPointArea});
    load_->close();
    bloc_->add(HealthAndSafetyLoadOnMapEvent{kSquare});
    // add() has already run the handler up to its first wait, so it counts as running without any
    // event being processed.
    EXPECT_EQ(bloc_->runningHandlers(), 1);
    // The point is not in the square's list, only in the one still cached.
    bloc_->add(HealthAndSafetyOnTapEvent{tapBoxAt(-41.5, 174.5)});
    const QDeadlineTimer deadline(5000);
    // The loop stops at one handler and not at none: the load cannot end while the gate is closed,
    // so the one left over is the load.
    while (bloc_->runningHandlers() > 1 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(emitted_, (Statuses{Status::loading, Status::onMapLoadedSuccess, Status::loading,
                                  Status::onTap, Status::onTapLoadedSuccess}));
    EXPECT_EQ(service_->selectedItem()->id, 104);

    load_->open();
    settleBloc();
    // Loading shows up a second time because the tap's statuses came in between. In an undisturbed
    // load the repeat equals the current status and is dropped, which is why the other tests see
    // it once.
    EXPECT_EQ(emitted_,
              (Statuses{Status::loading, Status::onMapLoadedSuccess, Status::loading, Status::onTap,
                        Status::onTapLoadedSuccess, Status::loading, Status::onMapLoadedSuccess}));
    std::vector<std::int64_t> loaded;
    for (const HealthAndSafetyMapViewModel& item : *service_->items()) {
        loaded.push_back(item.id);
    }
    // Sorted because the order of the cached items is not what is checked here; the square's
    // extent meets both overlapping records.
    std::ranges::sort(loaded);
    EXPECT_EQ(loaded, (std::vector<std::int64_t>{101, 102}));
}

TEST_F(HealthAndSafetyBlocTest, AHolderClosedWhileItLoadsEmitsNothingMoreAndIsFreedAfterwards) {
    load_->close();
    bloc_->add(HealthAndSafetyLoadOnMapEvent{kWorld});
    // Delivered straight from add(), before any event is processed.
    EXPECT_EQ(emitted_, Statuses{Status::loading});
    bloc_->close();
    // An event added after close() is ignored; had it been handled, onItemDeselected would show up
    // in the final comparison.
    bloc_->add(HealthAndSafetyDeselectItemEvent{});
    const std::weak_ptr<HealthAndSafetyBloc> held = bloc_;
    // This drops the test's only owning reference, so what keeps the holder alive from here is its
    // waiting handler.
    bloc_.reset();
    EXPECT_FALSE(held.expired()) << "freed while its handler waits";

    load_->open();
    const QDeadlineTimer deadline(5000);
    // The weak pointer is the end condition, since the holder can no longer be asked for its
    // running handlers.
    while (!held.expired() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_TRUE(held.expired());
    // Neither the deselect nor the success of the finished load reached the listener.
    EXPECT_EQ(emitted_, Statuses{Status::loading});
    // The load itself went through: the service holds the list.
    EXPECT_EQ(service_->items()->size(), 4U);
}

TEST_F(HealthAndSafetyBlocTest, AHitDoesNotWaitForItsAnalyticsEvent) {
    const auto stuck = std::make_shared<StuckAnalytics>();
    // Built over the fixture's service, so it searches the list that the holder's load puts there.
    GetHealthAndSafetyByTapUseCase useCase(service_, stuck);
    run(HealthAndSafetyLoadOnMapEvent{kWorld});
    // If the use case waited for the logging, this call would never get its answer.
    const auto found = finish(useCase.call({tapBoxAt(-41.5, 174.5)}));
    ASSERT_TRUE(found.isRight());
    ASSERT_TRUE(found.right().has_value());
    EXPECT_EQ(found.right()->id, 104);
    // The event was still sent: its name is noted although the logging never ends.
    EXPECT_EQ(stuck->names, QStringList{QStringLiteral("drilldown_mapElement")});
    // A miss logs nothing.
    EXPECT_FALSE(finish(useCase.call({tapBoxAt(-30, 170)})).right().has_value());
    EXPECT_EQ(stuck->names.size(), 1);
}

TEST_F(HealthAndSafetyBlocTest, TheLocatorMakesAHolderPerScreenOverSharedUseCases) {
    // What the feature's registrations depend on is put in by hand before they are resolved.
    sl().registerSingleton<RestApi<Entity>>(std::make_shared<RestApi<Entity>>(
        std::make_shared<FakeTokenUseCase>(), QStringLiteral("http://127.0.0.1:1/api/")));
    sl().registerSingleton<IAnalyticsService>(analytics_);
    injectHealthAndSafetyServiceLocator();
    // Registering alone creates nothing; the use case is made when something first asks for it.
    EXPECT_FALSE(sl().isCreated<LoadHealthAndSafetyDataUseCase>());
    const auto one = sl().get<HealthAndSafetyBloc>();
    const auto other = sl().get<HealthAndSafetyBloc>();
    // Two screens get separate holders and so separate statuses, while the checks below show that
    // both use cases are single shared objects.
    EXPECT_NE(one.get(), other.get());
    EXPECT_EQ(one->state().status, Status::initial);
    EXPECT_EQ(sl().get<LoadHealthAndSafetyDataUseCase>().get(),
              sl().get<LoadHealthAndSafetyDataUseCase>().get());
    EXPECT_EQ(sl().get<GetHealthAndSafetyByTapUseCase>().get(),
              sl().get<GetHealthAndSafetyByTapUseCase>().get());
    EXPECT_EQ(toString(Status::onTapLoadedSuccess),
              QStringLiteral("HealthAndSafetyStatus.onTapLoadedSuccess"));
    EXPECT_EQ(toString(Status::failure), QStringLiteral("HealthAndSafetyStatus.failure"));
    // The registry is reached through a static call and not owned by the fixture, so it is reset
    // here to keep its contents from reaching later tests.
    DetailsWidgetStateManagerRegistry::reset();
}

}  // namespace health_and_safety_bloc_cases
}  // namespace tarnwell::testing
