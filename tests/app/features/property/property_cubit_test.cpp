// The property layer's states and state holder: value equality, the emission of each
// operation, the tap test over the drawn outlines, the selection with its contacts and its
// one analytics event, overlapping loads and the closed holder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <stdexcept>

#include "core/utils/service_locator.h"
#include "features/property/presentation/cubit/property_cubit.h"
#include "features/property/presentation/notifier/property_layer_visibility_notifier.h"
#include "features/property/presentation/view_model/property_layer_view_model.h"
#include "property_test_support.h"
#include "support/stored_registration.h"
#include "task_outcome.h"

namespace tarnwell::testing {

namespace property_cubit_cases {

// Stored in the registration and expected as the first number of each contact read, which shows
// that the holder takes it from there: no test passes it in.
constexpr std::int64_t kErp = 7;

ContactWithTypeModel contactNamed(const QString& name) {
    ContactWithTypeModel contact;
    contact.fullName = name;
    contact.contactType = QStringLiteral("Owner");
    return contact;
}

// Runs the real holder and view model on a scripted source, recorded analytics and a contact
// loader of the fixture's own. The tests start an operation, wait for it with finish() and compare
// three things: the states that listeners received, the selection in the view model and the
// recorded reads and events.
class PropertyCubitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(registration_.isValid());
        sl().reset();
        // The holder is not handed the visibility in its constructor, so it has to be in the
        // locator before the holder is made. It starts as visible, which lets a test tap without
        // further preparation.
        sl().registerSingleton<PropertyLayerVisibilityNotifier>(visibility_);
        visibility_->setLayerVisibilityZoomLevel(true, 14);
        cubit_ = std::make_shared<PropertyCubit>(
            source_, analytics_, viewModel_,
            [this](std::int64_t erp, std::int64_t id) { return loadContacts(erp, id); });
        // Records what listeners are told, not what the holder tried to emit: a state equal to the
        // current one raises no signal and so leaves no entry. The tests about repeated operations
        // rest on this difference.
        QObject::connect(cubit_.get(), &StateHolderBase::stateChanged, cubit_.get(),
                         [this] { delivered_.push_back(cubit_->state()); });
    }
    void TearDown() override { sl().reset(); }

    // The read is noted before the failure, so a failed read is counted too. As the function is a
    // coroutine, the exception travels in the task and comes out where the task is awaited.
    QCoro::Task<std::vector<ContactWithTypeModel>> loadContacts(std::int64_t erp, std::int64_t id) {
        contactReads_.push_back({erp, id});
        if (contactsFail_) {
            throw std::runtime_error("broken contact links");
        }
        co_return std::vector<ContactWithTypeModel>{
            contactNamed(QStringLiteral("Owner %1").arg(id))};
    }

    // Two overlapping squares, 1 then 2, and 3 with a hole, as the layer drew them.
    void drawThree() {
        viewModel_->properties = {squareProperty(1, -41.0, 174.0, 0.02),
                                  squareProperty(2, -40.99, 174.01, 0.02),
                                  squareProperty(3, -41.0, 174.1, 0.04, true)};
    }
    // Waits until the task has ended, contacts included, and passes its result on. An exception
    // from the task comes out here, which the test of failed reads relies on.
    bool tap(double lat, double lng) { return finish(cubit_->tapOnProperty(MapPoint(lat, lng))); }
    std::vector<PropertyState::Kind> deliveredKinds() const {
        std::vector<PropertyState::Kind> kinds;
        for (const PropertyState& state : delivered_) {
            kinds.push_back(state.kind());
        }
        return kinds;
    }
    // Gives -1 when nothing is selected, so a table of steps can state the empty selection as a
    // number.
    std::int64_t selectedId() const {
        return viewModel_->selectedProperty ? viewModel_->selectedProperty->id() : -1;
    }

    StoredRegistration registration_{kErp, 3};
    std::shared_ptr<PropertyLayerVisibilityNotifier> visibility_ =
        std::make_shared<PropertyLayerVisibilityNotifier>();
    std::shared_ptr<ScriptedPropertySource> source_ = std::make_shared<ScriptedPropertySource>();
    std::shared_ptr<RecordingPropertyAnalytics> analytics_ =
        std::make_shared<RecordingPropertyAnalytics>();
    std::shared_ptr<PropertyLayerViewModel> viewModel_ = std::make_shared<PropertyLayerViewModel>();
    std::shared_ptr<PropertyCubit> cubit_;
    std::vector<PropertyState> delivered_;
    std::vector<std::pair<std::int64_t, std::int64_t>> contactReads_;
    bool contactsFail_ = false;
};

using Kind = PropertyState::Kind;

TEST(PropertyStateTest, StatesCompareByKindAndMessageAndTheSelectionByIdAlone) {
    struct Case {
        const char* name;
        PropertyState a;
        PropertyState b;
        bool equal;
    };
    // Ready states are equal even when their lists differ. Since the holder does not deliver an
    // equal state, a new list reaches listeners only because another state, getting data, comes
    // before it.
    const Case cases[] = {
        {"two inits", PropertyInitState(), PropertyInitState(), true},
        {"ready states whatever their lists", PropertyDataReadyState({}),
         PropertyDataReadyState({squareProperty(1, 0, 0, 1)}), true},
        {"selections of one id", PropertySelectedState(4), PropertySelectedState(4), true},
        {"selections of two ids", PropertySelectedState(4), PropertySelectedState(5), false},
        {"no selection against a selection", PropertySelectedState(-1), PropertySelectedState(4),
         false},
        {"two misses", PropertyOnTapNotFoundState(), PropertyOnTapNotFoundState(), true},
        {"two deselections", PropertyDeselectedOnDetailsWidgetClosedActionState(),
         PropertyDeselectedOnDetailsWidgetClosedActionState(), true},
        {"getting data against ready", PropertyGettingDataState(), PropertyDataReadyState({}),
         false},
        {"init against a miss", PropertyInitState(), PropertyOnTapNotFoundState(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
    }
    EXPECT_EQ(PropertyInitState().message(), "Init");
    EXPECT_EQ(PropertyGettingDataState().message(), "Getting Data");
    EXPECT_EQ(PropertyDataReadyState({}).message(), "Data is Ready");
    EXPECT_EQ(PropertySelectedState(1).message(), "property selected");
    EXPECT_EQ(PropertyOnTapNotFoundState().message(), "No property found in the tap area.");
    EXPECT_EQ(PropertyDeselectedOnDetailsWidgetClosedActionState().message(),
              "property de-selected");
}

TEST_F(PropertyCubitTest, TapsSelectMissOrDeselectAndRepeatsReachNoListener) {
    drawThree();
    struct Step {
        const char* name;
        bool visible;
        double lat;
        double lng;
        bool result;
        std::int64_t selected;
        std::vector<Kind> delivered;
    };
    // The steps build on one another and must stay in this order. A second miss equals the state
    // already there and delivers nothing. A tap into the hole reports a miss but keeps property 1
    // selected. With the layer hidden, a tap returns false even on a property and clears the
    // selection; the next one finds nothing left to clear.
    const Step steps[] = {
        {"a miss", true, -42, 170, false, -1, {Kind::onTapNotFound}},
        {"a second miss", true, -42, 170, false, -1, {}},
        {"inside both 1 and 2: the first loaded",
         true,
         -40.985,
         174.015,
         true,
         1,
         {Kind::selected}},
        {"the selected property again", true, -41.0 + 0.005, 174.005, false, 1, {}},
        {"inside 3's hole", true, -40.98, 174.12, false, 1, {Kind::onTapNotFound}},
        {"inside 3's outer band", true, -40.995, 174.105, true, 3, {Kind::selected}},
        {"hidden layer", false, -40.995, 174.105, false, -1, {Kind::deselected}},
        {"hidden layer again", false, -40.995, 174.105, false, -1, {}},
    };
    for (const Step& step : steps) {
        // Cleared before the visibility changes, so each step's list holds just what that step
        // brought about.
        delivered_.clear();
        visibility_->setVisible(step.visible);
        EXPECT_EQ(tap(step.lat, step.lng), step.result) << step.name;
        EXPECT_EQ(selectedId(), step.selected) << step.name;
        EXPECT_EQ(deliveredKinds(), step.delivered) << step.name;
    }
    // One event per selection, with its single parameter.
    ASSERT_EQ(analytics_->events.size(), 2U);
    for (const auto& event : analytics_->events) {
        EXPECT_EQ(event.name, "drilldown_mapElement");
        EXPECT_EQ(event.parameters, (Json{{"map_element_type", "Property"}}));
    }
    EXPECT_EQ(contactReads_,
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{kErp, 1}, {kErp, 3}}));
}

TEST_F(PropertyCubitTest, TheSelectionCarriesItsLoadedContactsAsAProducedSequence) {
    drawThree();
    // This point lies in square 1 alone, below where square 2 begins, so the result does not
    // depend on the order of the list.
    ASSERT_TRUE(tap(-40.995, 174.005));
    const PropertyModel& selected = *viewModel_->selectedProperty;
    ASSERT_EQ(selected.contacts().items().size(), 1U);
    EXPECT_EQ(selected.contacts().items().front().fullName, "Owner 1");
    EXPECT_EQ(selected.contacts().kind(), PropertyContacts::Kind::producedSequence);
    // The contacts belong to the selected copy; the same property in the drawn list stays without
    // them.
    EXPECT_TRUE(viewModel_->properties.front().contacts().items().empty());
    EXPECT_EQ(delivered_.back().selectedPropertyId(), 1);
}

TEST_F(PropertyCubitTest, SelectingByIdKeepsTheContactsOfTheSameProperty) {
    source_->byId = {squareProperty(1, -41, 174, 0.02), squareProperty(9, -30, 170, 0.02)};
    finish(cubit_->selectPropertyById(9));
    EXPECT_EQ(selectedId(), 9);
    // A copy kept for later: isSameSequence() below asks whether it is still the very same
    // sequence, which freshly loaded contacts with equal names would not be.
    const PropertyContacts first = viewModel_->selectedProperty->contacts();
    EXPECT_EQ(deliveredKinds(), std::vector<Kind>{Kind::selected});

    // The same id: no new contacts, the event again, the equal selected state not delivered.
    finish(cubit_->selectPropertyById(9));
    EXPECT_TRUE(viewModel_->selectedProperty->contacts().isSameSequence(first));
    EXPECT_EQ(contactReads_.size(), 1U);
    EXPECT_EQ(analytics_->events.size(), 2U);
    EXPECT_EQ(deliveredKinds(), std::vector<Kind>{Kind::selected});

    // A ready state in between lets the same selection through again; loading keeps it.
    finish(cubit_->getPropertyByExtent(-40, 175, -42, 173));
    cubit_->hidePropertyLayer();
    EXPECT_EQ(selectedId(), 9);
    finish(cubit_->selectPropertyById(9));
    EXPECT_EQ(deliveredKinds(),
              (std::vector<Kind>{Kind::selected, Kind::gettingData, Kind::dataReady,
                                 Kind::gettingData, Kind::dataReady, Kind::selected}));

    // No such property: the task fails and the selection stays.
    EXPECT_THROW(finish(cubit_->selectPropertyById(404)), std::logic_error);
    EXPECT_EQ(selectedId(), 9);
}

TEST_F(PropertyCubitTest, FailedReadsLeaveStateAndSelectionAndLogNothing) {
    drawThree();
    // Contacts are read before anything else changes: when that read fails there is no selection,
    // no state and no event to take back.
    contactsFail_ = true;
    EXPECT_THROW(tap(-40.995, 174.005), std::runtime_error);
    EXPECT_EQ(selectedId(), -1);
    EXPECT_TRUE(delivered_.empty());
    EXPECT_TRUE(analytics_->events.empty());

    source_->failing = true;
    // Here the state has already moved on to getting data when the read fails, and it stays there,
    // as no ready state follows.
    EXPECT_THROW(finish(cubit_->getPropertyByExtent(-40, 175, -42, 173)), std::runtime_error);
    EXPECT_EQ(cubit_->state().kind(), Kind::gettingData);
}

TEST_F(PropertyCubitTest, OfOverlappingLoadsOnlyTheNewestDeliversItsList) {
    // Holds each read back until release() is called with its index, so the test decides which of
    // the two loads ends first.
    source_->gated = true;
    const std::vector<PropertyModel> older{squareProperty(1, -41, 174, 0.02)};
    // One property against two, so the size of the delivered list is enough to tell which load it
    // came from.
    const std::vector<PropertyModel> newer{squareProperty(2, -41, 174.1, 0.02),
                                           squareProperty(3, -41, 174.2, 0.02)};
    for (const bool olderFirst : {true, false}) {
        SCOPED_TRACE(olderFirst ? "the older load ends first" : "the newer load ends first");
        source_->pending.clear();
        delivered_.clear();
        auto first = cubit_->getPropertyByExtent(-40, 175, -42, 173);
        auto second = cubit_->getPropertyByExtent(-40.5, 175.5, -41.5, 173.5);
        ASSERT_EQ(source_->pending.size(), 2U);
        // Index 0 is the older read and 1 the newer, in the order the loads were started. The
        // first round releases 0 then 1, the second 1 then 0, each time with the list that belongs
        // to that read.
        source_->release(olderFirst ? 0 : 1, olderFirst ? older : newer);
        source_->release(olderFirst ? 1 : 0, olderFirst ? newer : older);
        finish(std::move(first));
        finish(std::move(second));
        std::vector<Kind> kinds = deliveredKinds();
        ASSERT_FALSE(kinds.empty());
        EXPECT_EQ(kinds.back(), Kind::dataReady);
        EXPECT_EQ(delivered_.back().properties().size(), 2U);
        // Exactly one ready state in either order: the older list is dropped both when it arrives
        // first and when it arrives last.
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::dataReady), 1);
        // The next round starts from a ready state.
        cubit_->hidePropertyLayer();
    }
    // The bounds reach the source unchanged and in their order.
    ASSERT_FALSE(source_->extents.empty());
    // The arguments -40, 175, -42, 173 are the greatest latitude, greatest longitude, least
    // latitude and least longitude. Four different values make any swap show up.
    EXPECT_EQ(source_->extents.front().maxLat, -40);
    EXPECT_EQ(source_->extents.front().maxLong, 175);
    EXPECT_EQ(source_->extents.front().minLat, -42);
    EXPECT_EQ(source_->extents.front().minLong, 173);
}

TEST_F(PropertyCubitTest, AHideOvertakesALoadStillReading) {
    source_->gated = true;
    auto load = cubit_->getPropertyByExtent(-40, 175, -42, 173);
    cubit_->hidePropertyLayer();
    // The read ends after the hide and brings a property, yet the empty list stays: the hide
    // counts as newer than the load that started before it.
    source_->release(0, {squareProperty(1, -41, 174, 0.02)});
    finish(std::move(load));
    EXPECT_EQ(cubit_->state().kind(), Kind::dataReady);
    EXPECT_TRUE(cubit_->state().properties().empty());
}

TEST_F(PropertyCubitTest, AClosedHolderEmitsNothing) {
    drawThree();
    source_->gated = true;
    auto load = cubit_->getPropertyByExtent(-40, 175, -42, 173);
    // The load has already delivered getting data before the holder closes. Clearing it here means
    // that the list must stay empty from the close onwards.
    delivered_.clear();
    cubit_->close();
    source_->release(0, {squareProperty(1, -41, 174, 0.02)});
    finish(std::move(load));
    // A load started after the close ends at once without asking the source, so the gated source
    // cannot leave it waiting.
    finish(cubit_->getPropertyByExtent(-40, 175, -42, 173));
    EXPECT_EQ(source_->pending.size(), 1U) << "a closed holder starts no read";
    cubit_->hidePropertyLayer();
    // The tap test itself still works and reports its hit; what a closed holder holds back is the
    // state. The last check shows that its state remains the one from before the close.
    EXPECT_TRUE(tap(-40.995, 174.005));
    cubit_->deselectPropertyOnDetailsWidgetClose();
    EXPECT_TRUE(delivered_.empty());
    EXPECT_EQ(cubit_->state().kind(), Kind::gettingData);
}

}  // namespace property_cubit_cases

}  // namespace tarnwell::testing
